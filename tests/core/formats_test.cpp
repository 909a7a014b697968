#include "core/numbers.h"
#include "core/times.h"
#include "support/bench.h"

namespace quillon {
namespace {

TEST(Numbers, AreShownWithTheirPointInPlace) {
    const std::tuple<int, int, const char*> cases[] = {
        {12, 0, "12."},
        {1234, 2, "12.34"},
        {-5, 2, "-0.05"},
        {0, 3, "0.000"},
        {-2147483647 - 1, 1, "-214748364.8"},
    };
    for (const auto& [raw, places, text] : cases)
        EXPECT_EQ(Format_fixed(raw, places), text);
}

TEST(Numbers, AreScaledThenRoundedHalfToEvenThenLimited) {
    const std::tuple<const char*, int, int> cases[] = {
        {"12.34", 1, 123},
        {"0.5", 0, 0},
        {"1.5", 0, 2},
        {"-2.5", 0, -2},
        {"1.015", 2, 102},
        {"1.005", 2, 100},
        {"12.", 0, 12},
        {".5", 1, 5},
        {" 1 2abc", 0, 12},
        {"abc", 1, 0},
        {"", 0, 0},
        {"-", 0, 0},
        {"1,5", 1, 10},
        {"1e2", 1, 1000},
        {"1e999", 0, 99999999},
        {"-20000", 0, -9999},
        {"167772.17", 2, 16777217},  // lost in single precision
    };
    QLocale::setDefault(QLocale::German);
    for (const auto& [text, places, raw] : cases)
        EXPECT_EQ(Raw_value_typed(text, places, {-9999, 99999999}), raw) << text;
    QLocale::setDefault(QLocale::c());

    EXPECT_EQ(Raw_value_typed("50", 0, {100, 0}), 100) << "a reversed range ends at its low value";
}

TEST(Numbers, LoseDecimalsUntilTheyFit) {
    const std::pair<const char*, int> cases[] = {{"12", 0},       {"12.", 0},    {"1.50", 2},
                                                 {"100.55", 1},   {"-999.9", 1}, {"20000.5", 0},
                                                 {"0.0000001", 5}};
    for (const auto& [text, places] : cases)
        EXPECT_EQ(Decimals_that_fit(text, {-9999, 9999}), places) << text;
}

TEST(Numbers, BeginWithADigit) {
    const std::pair<const char*, bool> cases[] = {{"12abc", true}, {" -.5", true}, {"+3", true},
                                                  {"x", false},    {"", false},    {"-", false},
                                                  {".", false},    {"e5", false}};
    for (const auto& [text, is_number] : cases)
        EXPECT_EQ(Begins_with_number(text), is_number) << text;
}

TEST(Times, AreReadPartByPart) {
    using enum TimeKind;
    const struct {
        TimeKind kind;
        const char* typed;
        const char* shown;
        bool readable = true;
    } cases[] = {
        {time_of_day, "7.30", "07:30"},  {time_of_day, "**:30", "**:30"},
        {time_of_day, "07:**", "07:15"}, {time_of_day, "**:**", "**:15"},
        {time_of_day, "12", "00:00"},    {time_of_day, "25:00", "00:00", false},
        {duration, "100:5", "100:05"},   {duration, "500:99", "167:59"},
        {duration, "12:**", "00:00"},
    };
    for (const auto& [kind, typed, shown, readable] : cases) {
        NumParam hours{{"", 3, 0, kind == duration ? 167 : 24}};
        NumParam minutes{{"", 15, 0, 59}};
        EXPECT_EQ(Enter_time_value(hours, minutes, typed, kind), readable) << typed;
        EXPECT_EQ(Format_time(hours, minutes), shown) << typed;
    }
}

}  // namespace
}  // namespace quillon
