#include "recorder/advanced/equation_rules.h"
#include "recorder/advanced/totaliser_rules.h"
#include "support/bench.h"

namespace quillon {
namespace {

using testing::ElementsAre;

void Choose(EnumParam& record, const QString& english) {
    for (record.value = record.limlo; record.English_text() != english; ++record.value)
        ASSERT_LT(record.value, record.limhi) << english.toStdString();
}

TEST(RecorderCounts, ThePointOfABz630CountFollowsTheDigitsTypedBeforeIt) {
    const struct {
        const char* typed;
        int position;
        int count;
    } cases[] = {
        {"12.5", 2, 12500000}, {"1000", 4, 10000000},       {".5", 0, 50000000},
        {" +12", 2, 12000000}, {"1234567890", 8, 99999999}, {"-5", 1, 0},
    };
    Bench bench("BZ630");
    RecorderStore& s = bench.workspace.recorder_store();
    for (const auto& [typed, position, count] : cases) {
        Enter_count_with_point(s.tot_predet[1], s.tot_preset_dp[1], typed);
        EXPECT_EQ(s.tot_preset_dp[1].value, position) << typed;
        EXPECT_EQ(s.tot_predet[1].value, count) << typed;
    }
}

TEST(RecorderCounts, ATw420CountIsEightDigitsWhateverIsTyped) {
    const struct {
        const char* typed;
        int format;
        const char* shown;
    } cases[] = {
        {"", 0, ".00000000"},           {".25", 0, ".25000000"},
        {"12345.6789", 5, "12345.678"}, {"12345678", 8, "12345678"},
        {"123456789", 9, "123456780"},  {"1234567899", 10, "1234567800"},
        {"12.5", 2, "12.500000"},       {"1.2.3", 2, "12.500000"},
        {"-7", 2, "12.500000"},         {"7x", 2, "12.500000"},
    };
    Bench bench("TW420A");
    RecorderStore& s = bench.workspace.recorder_store();
    for (const auto& [typed, format, shown] : cases) {
        Enter_count_digits(s.tot_preset_digits[1], s.tot_preset_dp[1], typed);
        EXPECT_EQ(s.tot_preset_dp[1].value, format) << typed;
        EXPECT_EQ(Count_text(s.tot_preset_digits[1], format), shown) << typed;
    }

    const QStringList formats = Count_format_texts();
    EXPECT_THAT((std::array{formats.first(), formats[3], formats[8], formats.last()}),
                ElementsAre(".XXXXXXXX", "XXX.XXXXX", "XXXXXXXX.", "XXXXXXXX00."));
}

TEST(RecorderEquations, AnEquationEndsAtTheEnglishEndOfAnOperatorOrOperand) {
    const auto element = [](const char* english, const char* shown) {
        EnumParam record;
        record.texts[0] = {english, shown};
        return record;
    };
    const EnumParam end = element("END", "FIN");
    const EnumParam other = element("OR", "END");
    const auto used = [](const std::vector<EnumParam>& operands,
                         const std::vector<EnumParam>& operators) {
        const Equation equation{operands, operators};
        int elements = 0;
        for (int n = 1; n <= 4; ++n)
            elements += equation.Uses_operand(n) + equation.Uses_operator(n);
        return elements;
    };

    EXPECT_EQ(used({other, other, other}, {other, other}), 5);
    EXPECT_EQ(used({other, other, other}, {end, other}), 2);
    EXPECT_EQ(used({other, end, other}, {other, other}), 3);
}

TEST(RecorderEquations, TheMathsPreviewShowsSignalsSignsAndTheValuesOfConstants) {
    Bench bench("BZ630");
    RecorderStore& s = bench.workspace.recorder_store();
    const auto preview = [&] { return Recorder_maths_preview(s, bench.workspace.model(), 2); };
    Choose(s.maths_operand[2][1], "Analog Input A1");
    Choose(s.maths_operator[2][1], "Addition");
    Choose(s.maths_operand[2][2], "Maths Block M2");
    Choose(s.maths_operand[2][3], "Constant K16");
    s.maths_constant[16].value = 125;
    s.maths_const_dp[16].value = 1;
    EXPECT_EQ(preview(), "A1   +   M2   Terminator ");

    Choose(s.maths_operator[2][2], "High select");
    Choose(s.maths_operator[2][3], "Division");
    EXPECT_EQ(preview(), "A1   +   M2   Hi Select 12.5   /   ");
}

TEST(RecorderEquations, TheLogicPreviewTakesTwoOperandsToALine) {
    Bench bench("BZ630");
    RecorderStore& s = bench.workspace.recorder_store();
    Choose(s.log_operand[3][1], "Paper low");
    Choose(s.log_operator[3][1], "AND");
    Choose(s.log_operator[3][2], "OR");
    Choose(s.log_operand[3][3], "Paper out");
    Choose(s.log_operand[3][5], "Always on");
    EXPECT_THAT(Recorder_logic_preview(s, bench.workspace.model(), 3),
                ElementsAre("Paper low AND  OR  ", "Paper out END  ", ""));
}

}  // namespace
}  // namespace quillon
