// What must hold for the full report of every model's standard configuration.

#include <QRegularExpression>

#include "report/report_text.h"
#include "support/bench.h"

namespace quillon {
namespace {

using testing::IsEmpty;

/// The report's lines, each with the heading of its group before it.
struct ReportLines {
    explicit ReportLines(const QString& text) {
        for (const QString& piece : text.split(" #n ")) {
            const QString line = piece.trimmed();
            if (line.startsWith("#l ")) {
                headings << line.sliced(3);
                lines_under << 0;
            } else if (line.contains(" #t ") && !lines_under.isEmpty()) {
                ++lines_under.last();
                valued << line;
            }
        }
    }

    QStringList headings;
    QList<int> lines_under;
    QStringList valued;  ///< "label #t value"
};

class EveryReport : public testing::TestWithParam<QString> {
protected:
    EveryReport() {
        Trailer& trailer = bench.workspace.configuration().trailer();
        trailer.report_title_flag = trailer.report_comments_flag = true;
        trailer.report_summary_only = false;
        trailer.group_include.fill(true);
    }

    Bench bench{GetParam()};
};

TEST_P(EveryReport, ShowsEveryGroupWithLinesAndNoValueOutOfRangeOrPassCode) {
    const ReportLines report(Build_report_text(bench.workspace));
    const QRegularExpression pass_code("password|security code|(operator|config) code",
                                       QRegularExpression::CaseInsensitiveOption);

    QStringList empty_groups;
    for (qsizetype group = 0; group < report.headings.size(); ++group) {
        if (report.lines_under[group] == 0)
            empty_groups << report.headings[group];
    }
    EXPECT_THAT(empty_groups, IsEmpty());
    EXPECT_THAT(report.valued.filter("Out of range"), IsEmpty());
    EXPECT_THAT(report.valued.filter(pass_code), IsEmpty());
    EXPECT_FALSE(report.headings.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Models, EveryReport, testing::ValuesIn(All_designations()),
                         Designation_as_test_name);

}  // namespace
}  // namespace quillon
