// What must hold for the full report of every model's standard configuration.

#include <QMap>
#include <QRegularExpression>
#include <random>

#include "report/report_text.h"
#include "support/bench.h"

namespace quillon {
namespace {

using testing::IsEmpty;

/// The text under each group's heading, up to the next heading.
QMap<QString, QString> Group_bodies(const QString& text, const QStringList& groups) {
    QMap<QString, QString> bodies;
    for (const QString& group : groups) {
        const QString heading = " #n  #l " + group + " #n  #s ";
        const qsizetype start = text.indexOf(heading);
        if (start < 0)
            continue;
        const qsizetype body = start + heading.size();
        const qsizetype next = text.indexOf(" #n  #l ", body);
        bodies[group] = text.sliced(body, (next < 0 ? text.size() : next) - body);
    }
    return bodies;
}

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
    const QString text = Build_report_text(bench.workspace);
    const QStringList& groups = bench.workspace.configuration().database().group_names;
    const QRegularExpression pass_code("password|security code|(operator|config) code",
                                       QRegularExpression::CaseInsensitiveOption);

    const QMap<QString, QString> bodies = Group_bodies(text, groups);
    QStringList empty_groups;
    for (const auto& [group, body] : bodies.asKeyValueRange()) {
        if (!body.contains(" #t "))
            empty_groups << group;
    }
    EXPECT_THAT(empty_groups, IsEmpty());
    EXPECT_GE(bodies.size(), groups.size() - 1);  // a small controller's option board may be off

    const QStringList lines = text.split(" #n ").filter(" #t ");
    EXPECT_THAT(lines.filter("Out of range"), IsEmpty());
    EXPECT_THAT(lines.filter(pass_code), IsEmpty());
}

TEST_P(EveryReport, BuildsFromRandomValuesWithinTheLimitsAndFromAFileOfRandomBytes) {
    Configuration& configuration = bench.workspace.configuration();
    std::mt19937 random(3);
    for (unsigned seed = 0; seed < 4; ++seed) {
        SCOPED_TRACE(seed);
        if (seed % 2 == 0) {
            Fill_at_random(configuration, seed);
        } else {
            MemoryImage image = bench.workspace.Make_image();
            std::ranges::generate(image, [&] { return static_cast<char>(random()); });
            configuration.Load_file_bytes(configuration.File_bytes_from_image(image));
        }
        QString text;
        EXPECT_EQ(Error_from([&] { text = Build_report_text(bench.workspace); }), "no error");
        EXPECT_TRUE(text.startsWith(" #s ") && text.endsWith(" #n "));
    }
}

INSTANTIATE_TEST_SUITE_P(Models, EveryReport, testing::ValuesIn(All_designations()),
                         Designation_as_test_name);

}  // namespace
}  // namespace quillon
