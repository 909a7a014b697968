// What must hold for the database of every model.

#include <QRegularExpression>
#include <QSet>

#include "support/bench.h"

namespace quillon {
namespace {

using testing::IsEmpty;

class EveryDatabase : public testing::TestWithParam<QString> {
protected:
    /// The names of the rows for which `is_wrong` holds.
    QStringList Rows_where(const std::function<bool(const Parameter&)>& is_wrong) const {
        QStringList names;
        for (const Parameter& parameter : configuration.parameters()) {
            if (is_wrong(parameter))
                names << parameter.row().name;
        }
        return names;
    }

    // Opening it already proves that every row is bound, at its size, with limits that it can hold.
    Bench bench{GetParam()};
    Configuration& configuration = bench.workspace.configuration();
    const Model& model = configuration.model();
};

bool Transfers_carry(const Model& model, int address) {
    using enum ModelIndex;
    const ImageBounds& bounds = model.bounds;
    const auto within = [address](int low, int high) { return address >= low && address <= high; };

    if (model.Is(tw420))
        return within(bounds.image_first, bounds.image_last) ||
               within(bounds.image_second_first, bounds.image_second_last);
    if (model.family == Family::controller)
        return within(bounds.image_first, bounds.image_last);
    if (model.Is(bx630, bz630) && address > bounds.image_last)  // derived by an upload
        return within(bounds.image_last + 2, bounds.image_last + (model.Is(bz630) ? 6 : 5));
    const bool passed_over = within(174, 175) && !model.Is(bx630, bz630, to420);
    return within(bounds.image_first + 1, bounds.image_last - 1) && !passed_over;
}

TEST_P(EveryDatabase, RowsLieApartInAddressesThatTransfersCarry) {
    QSet<int> taken;
    EXPECT_THAT(Rows_where([&](const Parameter& parameter) {
                    const TemplateRow& row = parameter.row();
                    for (int address = row.modaddr; address < row.modaddr + row.numbytes;
                         ++address) {
                        if (taken.contains(address) || !Transfers_carry(model, address))
                            return true;
                        taken << address;
                    }
                    return false;
                }),
                IsEmpty());
}

TEST_P(EveryDatabase, RowsHaveTheTypeOfTheirRecordsAndLieInFileOrder) {
    const TemplateRow* next_in_table = configuration.database().rows.data();
    EXPECT_THAT(Rows_where([&](const Parameter& parameter) {
                    const auto* type = parameter.text() ? "t" : parameter.option_list() ? "e" : "d";
                    return &parameter.row() != next_in_table++ || parameter.row().datatype != type;
                }),
                IsEmpty());
}

TEST_P(EveryDatabase, EveryOptionHasATextThatSaysSomething) {
    const QRegularExpression useless(R"(^\s*$|#|^(option|value) \d+$)",
                                     QRegularExpression::CaseInsensitiveOption);
    EXPECT_THAT(Rows_where([&](const Parameter& parameter) {
                    const EnumParam* record = parameter.option_list();
                    if (!record)
                        return false;
                    for (int option = record->limlo; option <= record->limhi; ++option) {
                        if (record->texts.value(option).english.contains(useless))
                            return true;
                    }
                    return false;
                }),
                IsEmpty());
}

TEST_P(EveryDatabase, ReportGroupsExistHaveRowsAndHoldNoPassCode) {
    const QStringList& groups = configuration.database().group_names;
    const QRegularExpression pass_code("password|security code|(operator|config) code");
    QStringList unused = groups;
    EXPECT_THAT(Rows_where([&](const Parameter& parameter) {
                    const TemplateRow& row = parameter.row();
                    unused.removeAll(row.repgroup);
                    return !row.repgroup.isEmpty() &&
                           (!groups.contains(row.repgroup) ||
                            (row.datatype == "d" && row.name.contains(pass_code)));
                }),
                IsEmpty());
    EXPECT_THAT(unused, IsEmpty());
}

TEST_P(EveryDatabase, OpenThenSaveGivesTheSameBytes) {
    EXPECT_EQ(bench.File_bytes(), Read_file(bench.folders.Data_file(model.Standard_file())));
    EXPECT_FALSE(configuration.database().addresses_verified);
}

TEST_P(EveryDatabase, EveryValueSurvivesTheFileAndTheImage) {
    Fill_at_random(configuration, 1);
    const QByteArray written = bench.File_bytes();
    const MemoryImage image = bench.workspace.Make_image();
    const QString title = configuration.trailer().config_title;

    bench.workspace.New_configuration();
    configuration.Load_file_bytes(written);
    EXPECT_THAT(Rows_that_differ(configuration, bench.File_bytes(), written), IsEmpty());

    bench.workspace.New_configuration();
    bench.workspace.Load_image(image, title);
    EXPECT_THAT(Rows_that_differ(configuration, bench.File_bytes(), written), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Models, EveryDatabase, testing::ValuesIn(All_designations()),
                         Designation_as_test_name);

}  // namespace
}  // namespace quillon
