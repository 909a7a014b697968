// A number typed on any page appears in the report with the value that the page shows.

#include <QRegularExpression>

#include "app/page_sets.h"
#include "app/page_window.h"
#include "core/numbers.h"
#include "report/report_text.h"
#include "support/window_bench.h"

namespace quillon {
namespace {

using testing::IsEmpty;

/// The report's lines that carry a value, as "label #t value".
QStringList Valued_lines(Workspace& workspace) {
    QStringList lines = Build_report_text(workspace).split(" #n ");
    return lines.filter(" #t ");
}

QString Value_of(const QString& line) {
    return line.section(" #t ", 1).trimmed();
}

class TypedNumbers : public testing::TestWithParam<QString> {};

TEST_P(TypedNumbers, AppearInTheReportAsThePageShowsThem) {
    WindowBench bench(GetParam());
    Trailer& trailer = bench.workspace.configuration().trailer();
    trailer.group_include.fill(true);
    trailer.report_summary_only = false;
    const QRegularExpression plain_number(R"(^-?\d+(\.\d*)?$)");

    QStringList names;
    for (const PageSet& set : bench.window.page_area().page_sets())
        names << set.pages;
    names << Pages_outside_sets(bench.workspace.model());
    names.removeDuplicates();

    QStringList disagreements;
    int compared = 0;
    for (const QString& name : names) {
        if (!std::unique_ptr<Page>(Make_page_named(name, bench.workspace)))
            continue;
        const User page = bench.Open(name);
        for (QLineEdit* box : page.window().findChildren<QLineEdit*>()) {
            if (!box->isEnabled() || !box->isVisible() || box->isReadOnly() ||
                box->objectName().isEmpty())
                continue;
            bench.workspace.New_configuration();
            const QStringList before = Valued_lines(bench.workspace);
            for (const char* typed : {"7", "3"}) {
                if (box->text() != typed) {
                    Type_into(*box, typed);
                    QTest::keyClick(box, Qt::Key_Return);
                    break;
                }
            }
            const QString shown = box->text().trimmed();
            QStringList changed = Valued_lines(bench.workspace);
            for (const QString& line : before)
                changed.removeOne(line);
            if (!shown.contains(plain_number) || changed.isEmpty())
                continue;
            const bool found = std::ranges::any_of(changed, [&](const QString& line) {
                return Value_of(line).contains(plain_number) &&
                       Leading_number(Value_of(line)) == Leading_number(shown);
            });
            ++compared;
            if (!found)
                disagreements << QString("%1/%2 shows %3, the report %4")
                                     .arg(name, box->objectName(), shown, changed.join(" | "));
        }
        if (PageWindow* window = bench.window.page_area().Window_named(name))
            window->showMinimized();
    }
    EXPECT_THAT(disagreements, IsEmpty());
    EXPECT_GT(compared, 0);
}

INSTANTIATE_TEST_SUITE_P(Models, TypedNumbers, testing::ValuesIn(All_designations()),
                         Designation_as_test_name);

}  // namespace
}  // namespace quillon
