// Reading values and their decimal places out of the memory image.

#include <QLocale>

#include "report/image_values.h"
#include "report/report_values.h"
#include "store/recorder_codes.h"
#include "support/bench.h"

namespace quillon {
namespace {

using testing::Optional;

TEST(ImageToInteger, ReadsMostSignificantFirstWithoutOverflow) {
    const struct {
        const char* hex;
        bool is_signed;
        qint64 value;
    } cases[] = {
        {"00000100", true, 256},
        {"ffffffff", true, -1},
        {"ffffffff", false, 4294967295},
        {"80000000", true, -2147483648},
        {"fffe", true, -2},
        {"0100", false, 256},
        {"80", true, -128},
        {"80", false, 128},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = QByteArray::fromHex(c.hex);
        EXPECT_THAT(Image_to_integer("\x55" + bytes, 1, int(bytes.size()), c.is_signed),
                    Optional(c.value))
            << c.hex;
    }
    EXPECT_EQ(Image_to_integer("\x01\x02", 1, 2, false), std::nullopt);
    EXPECT_EQ(Image_to_integer("\x01\x02", -1, 1, false), std::nullopt);
}

TEST(NameReaders, TakeTheItemNumberFromItsPlaceInTheName) {
    const struct {
        int (*reader)(const QString&);
        const char* name;
        int number;
    } cases[] = {
        {Slot_letter_index, "pas trip", 1},
        {Slot_letter_index, "paI trip", 1},
        {Slot_letter_index, "paO trip", 1},
        {Slot_letter_index, "paZ trip", 24},
        {Slot_letter_index, "paP trip", 14},
        {Slot_letter_index, "paJ trip", 9},
        {Slot_letter_index, "paH trip", 8},
        {Channel_index, "B3 input type", 9},
        {Channel_index, "D6 input type", 24},
        {Channel_index, "a1 input type", 1},
        {Channel_index, "A", 0},
        {Designation_number, "trace 1 function", 1},
        {Designation_number, "trace 12 function", 12},
        {Designation_number, "event 1 high source", 1},
        {Designation_number, "trend 7", 70},
        {Designation_number, "trend", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.reader(c.name), c.number) << c.name;
}

/// Sets the user's regional settings for as long as it lives.
class RegionalSettings {
public:
    explicit RegionalSettings(QLocale::Language language) {
        QLocale::setDefault(QLocale(language));
    }
    ~RegionalSettings() { QLocale::setDefault(before_); }
    RegionalSettings(const RegionalSettings&) = delete;
    RegionalSettings& operator=(const RegionalSettings&) = delete;

private:
    QLocale before_;
};

TEST(NumberText, PutsThePointWhereThePlacesSay) {
    using enum NumberStyle;
    const struct {
        qint64 raw;
        Places places;
        const char* text;
    } cases[] = {
        {1234, {2, fixed}, "12.34"},   {-5, {2, fixed}, "-0.05"},
        {42, {0, fixed}, "42."},       {123456, {5, fixed}, "1.23456"},
        {7, {0, two_digits}, "07"},    {45, {0, two_digits}, "45"},
        {-5, {0, two_digits}, "-05"},  {1250, {0, whole}, "1250"},
        {150, {2, plain}, "1.5"},      {300, {2, plain}, "3"},
        {-1234, {3, plain}, "-1.234"}, {42, {0, plain}, "42"},
        {5, {0, one_higher}, "6"},     {4294967295, {0, whole}, "4294967295"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReportValues::Number_text(c.raw, c.places), c.text) << c.raw;
}

TEST(NumberText, WritesTheUsersDecimalSeparatorWithoutGrouping) {
    const RegionalSettings german(QLocale::German);
    using enum NumberStyle;
    EXPECT_EQ(ReportValues::Number_text(1234567, {2, fixed}), "12345,67");
    EXPECT_EQ(ReportValues::Number_text(42, {0, fixed}), "42,");
    EXPECT_EQ(ReportValues::Number_text(150, {2, plain}), "1,5");
    EXPECT_EQ(ReportValues::Number_text(1234567, {0, whole}), "1234567");
    EXPECT_EQ(ReportValues::Plain_number(1234567.25), "1234567,25");
    EXPECT_EQ(ReportValues::Plain_number(0.1 + 0.2), "0,3");
    EXPECT_EQ(ReportValues::Plain_number(1e-7), "0,0000001");
}

class ReportValuesOf : public testing::Test {
protected:
    /// The report's reading of `row` from the configuration as it stands.
    static std::optional<QString> Text_of(Bench& bench, const TemplateRow& row) {
        return ReportValues(bench.workspace, bench.workspace.Make_image()).Value_text(row);
    }
    static std::optional<QString> Text_of(Bench& bench, const QString& name) {
        return Text_of(bench, bench.Parameter_named(name).row());
    }
    static int Places_of(Bench& bench, const char* name, const char* dpinfo) {
        TemplateRow row{.name = name, .datatype = "d", .dpinfo = dpinfo};
        return ReportValues(bench.workspace, bench.workspace.Make_image()).Places_of(row).count;
    }
};

TEST_F(ReportValuesOf, DecimalPlacesComeFromTheRecordsThatTheDpinfoNames) {
    Bench q420("Q420");
    q420.Value("number of decimal places") = 3;
    EXPECT_EQ(Places_of(q420, "setpoint high limit", "dpengpo"), 3);
    q420.Value("alarm 2 type") = 5;
    EXPECT_EQ(ReportValues(q420.workspace, q420.workspace.Make_image())
                  .Places_of({.name = "alarm 2 trip value", .dpinfo = "al2dps"})
                  .style,
              NumberStyle::whole);

    Bench to420("TO420");
    to420.Value("alarm 3 type") = 5;
    to420.Value("input 2 number of decimal places") = 2;
    to420.Value("input 1 number of decimal places") = 0;
    EXPECT_EQ(Places_of(to420, "alarm 3 trip value", "dptrip3"), 2);
    EXPECT_EQ(Places_of(to420, "pen 1 range high", "dpeng1"), 0);

    Bench bz630("BZ630");
    RecorderStore& store = bz630.workspace.recorder_store();
    store.electrical_decimal_places[9].value = 3;
    store.engineering_decimal_places[1].value = 1;
    store.engineering_decimal_places[4].value = 2;
    store.maths_eng_dp[2].value = 3;
    store.maths_const_dp[1].value = 2;
    EXPECT_EQ(Places_of(bz630, "B3 electrical range high", "elec630"), 3);
    store.process_alarm_source[9].value = 4;  // paJ
    EXPECT_EQ(Places_of(bz630, "paJ trip", "trip630"), 2);
    store.process_alarm_source[9].value = 26;  // maths block 2
    EXPECT_EQ(Places_of(bz630, "paJ trip", "trip630"), 3);
    // Any other source that is not a channel, "none" included, is taken as channel 1.
    store.process_alarm_source[9].value = 0;
    EXPECT_EQ(Places_of(bz630, "paJ trip", "trip630"), 1);
    store.trend_source[12].value = 26;
    EXPECT_EQ(Places_of(bz630, "trend 12 range high", "dptrend"), 3);
    store.trend_source[12].value = 4;
    EXPECT_EQ(Places_of(bz630, "trend 12 range high", "dptrend"), 2);
    EXPECT_EQ(Places_of(bz630, "A1 filter time", "dpmaths"), 1);  // block 1 for a name of none
    EXPECT_EQ(Places_of(bz630, "maths 2 eng high", "dpmaths"), 3);
    EXPECT_EQ(Places_of(bz630, "maths constant 20", "dpconst"), 2);
    store.Module_at('f').analog_output[2].source.value = 4;
    EXPECT_EQ(Places_of(bz630, "module f analog o/p eng low 2", "mod630"), 2);
    EXPECT_EQ(Places_of(bz630, "module f analog o/p other 2", "mod630"), 1);
    EXPECT_EQ(Places_of(bz630, "A1 filter time", "no such keyword"), 0);

    Bench tw420("TW420A");
    RecorderStore& tw = tw420.workspace.recorder_store();
    tw.process_alarm_source[3].value = 2;  // maths block 2 comes before the channels
    tw.maths_eng_dp[2].value = 2;
    EXPECT_EQ(Places_of(tw420, "paC trip", "triptw420"), 2);
    tw.process_alarm_source[3].value = 0;
    EXPECT_EQ(Places_of(tw420, "paC trip", "triptw420"), 0);
    tw.engineering_decimal_places[3].value = 3;
    tw.process_alarm_source[3].value = 7;  // channel 3
    EXPECT_EQ(Places_of(tw420, "paC trip", "triptw420"), 3);
}

// A range or trip shows with the places of the signal that its source names, as its page shows it.
TEST_F(ReportValuesOf, AMathsSourceGivesARangeOrTripItsOwnBlocksPlaces) {
    const struct {
        const char* model;
        const char* source;
        int signal;
        const char* row;
        int raw;
        const char* text;
    } cases[] = {
        {"BZ630", "trend 12 source", 26, "trend 12 range high", 75, "0.75"},
        {"BZ630", "trend 1 source", 32, "trend 1 range low", -25, "-0.25"},
        {"BZ630", "paJ source", 26, "paJ trip", 50, "0.50"},
        {"BZ630", "paA source", 30, "paA hysteresis", 1234, "1.234"},
        {"BZ630", "module f analog o/p source 2", 30, "module f analog o/p eng low 2", 1500,
         "1.500"},
        {"BX630", "paJ source", 30, "paJ trip", 50, "0.050"},
        {"BX630", "paZ source", 25, "paZ trip", 50, "5.0"},
        {"BX630", "module e analog o/p source 1", 26, "module e analog o/p eng high 1", 75, "0.75"},
        // Neither a channel nor a maths block: channel 1's places.
        {"BZ630", "trend 12 source", 0, "trend 12 range high", 75, "75."},
        {"BZ630", "paJ source", 33, "paJ trip", 50, "50."},
        {"BX630", "module g analog o/p source 2", 0, "module g analog o/p eng low 2", 75, "75."},
        {"BZ630", "trend 12 source", 4, "trend 12 range high", 75, "7.5"},
    };
    for (const auto& c : cases) {
        Bench bench(c.model);
        RecorderStore& store = bench.workspace.recorder_store();
        store.engineering_decimal_places[1].value = 0;
        store.engineering_decimal_places[4].value = 1;
        store.maths_eng_dp[1].value = 1;
        store.maths_eng_dp[2].value = 2;
        store.maths_eng_dp[6].value = 3;
        store.maths_eng_dp[8].value = 2;
        bench.Value(c.source) = c.signal;
        bench.Value(c.row) = c.raw;
        // Read with the records as they stand: a save would bring a source down to its list's end,
        // and the BX630's lists and those of the outputs offer no maths block.
        const Configuration& configuration = bench.workspace.configuration();
        const ReportValues values(bench.workspace,
                                  configuration.Image_from_file_bytes(configuration.File_bytes()));
        EXPECT_THAT(values.Value_text(bench.Parameter_named(c.row).row()),
                    Optional(QString(c.text)))
            << c.model << " " << c.row << " from " << c.signal;
    }
}

TEST_F(ReportValuesOf, EachKeywordTakesItsPlacesAndFormAsItsRuleSays) {
    using enum NumberStyle;
    Bench to420("TO420");
    to420.Value("alarm 1 type") = 2;
    to420.Value("input 1 number of decimal places") = 2;
    Bench q420("Q420");
    q420.Value("number of decimal places") = 2;
    Bench y470("Y470");
    y470.Value("alarm 1 type") = 5;  // a rate
    y470.Value("input type") = 3;    // a resistance
    const struct {
        Bench& bench;
        const char* dpinfo;
        Places places;
    } cases[] = {
        {q420, "", {0, whole}},
        {q420, "no such keyword", {0, whole}},
        {q420, "time", {0, two_digits}},
        {q420, "zero", {0, whole}},
        {q420, "one", {1, fixed}},
        {q420, "two", {2, fixed}},
        {q420, "three", {3, fixed}},
        {q420, "dpeng", {2, fixed}},
        {q420, "dpelec", {2, fixed}},
        {q420, "dptrip", {2, fixed}},
        {q420, "dpengpo", {3, fixed}},
        {q420, "dptot", {0, whole}},  // no "Totalizer decimal place"
        {q420, "dptriptype", {2, fixed}},
        {q420, "dpelectype", {2, fixed}},
        {y470, "dptriptype", {1, fixed}},
        {y470, "dpelectype", {1, fixed}},
        {to420, "dptrip1", {2, plain}},
        {to420, "dpeng3", {0, fixed}},  // "eng 3 dp", which the TO420 lacks
    };
    for (const auto& c : cases) {
        const Places places =
            ReportValues(c.bench.workspace, c.bench.workspace.Make_image())
                .Places_of({.name = "alarm 1 trip value", .datatype = "d", .dpinfo = c.dpinfo});
        EXPECT_EQ(places.count, c.places.count) << c.dpinfo;
        EXPECT_EQ(places.style, c.places.style) << c.dpinfo;
    }
}

TEST_F(ReportValuesOf, NumbersShowTheirSpecialWordsAtTheirLimits) {
    Bench bench("Q420");
    TemplateRow row = bench.Parameter_named("fixed setpoint 1").row();
    row.exthi = "Infinite";
    row.extlo = "Off";
    const int high = row.limits.high;
    bench.Value("fixed setpoint 1") = high;
    EXPECT_THAT(Text_of(bench, row), Optional(QString("Infinite")));
    row.limits.low = high;  // both limits met: the high one wins
    EXPECT_THAT(Text_of(bench, row), Optional(QString("Infinite")));
    row.limits.low = -100;
    bench.Value("fixed setpoint 1") = high - 1;
    EXPECT_THAT(Text_of(bench, row), Optional(QString::number(high - 1) + '.'));
    bench.Value("fixed setpoint 1") = -100;
    EXPECT_THAT(Text_of(bench, row), Optional(QString("Off")));
}

TEST_F(ReportValuesOf, OptionsTextsAndFramesReadTheirBytesAsTheInstrumentHoldsThem) {
    Bench bz630("BZ630");
    RecorderStore& store = bz630.workspace.recorder_store();
    const TemplateRow& digital = bz630.Parameter_named("totalizer 1 dig source").row();
    store.totalizer_dig_source[1].value = 200;
    EXPECT_THAT(
        Text_of(bz630, digital),
        Optional(
            bz630.Parameter_named("totalizer 1 dig source").option_list()->texts.value(200).shown));

    // A frame's first source names a totaliser or a digital state by the frame's type.
    store.frame_tp[1][3].Set(Tw630Frame::totaliser);
    store.frame_sc1[1][3].value = 2;
    EXPECT_THAT(Text_of(bz630, "frame 3 sc1 1"), Optional(QString("Totalizer T2")));
    store.frame_sc1[1][3].value = 0;
    EXPECT_THAT(Text_of(bz630, "frame 3 sc1 1"), Optional(QString("None")));
    store.frame_tp[2][11].Set(Tw630Frame::digital);
    store.frame_sc1[2][11].value = 150;
    const QString state =
        bz630.Parameter_named("event 1 high source").option_list()->texts.value(150).shown;
    EXPECT_FALSE(state.isEmpty());
    EXPECT_THAT(Text_of(bz630, "frame 11 sc1 2"), Optional(state));

    // Every byte of a text, trailing blanks too; a recorder's 129 is the degree sign.
    store.channel_tag[1].text =
        "Oven \x81"
        "C";
    EXPECT_THAT(Text_of(bz630, "A1 channel tag"), Optional(QString("Oven °C").leftJustified(20)));

    Bench tw420("TW420A");
    RecorderStore& tw = tw420.workspace.recorder_store();
    tw.frame_tp[1][2].Set(Tw420Frame::totaliser);
    tw.frame_analog_source[1][2].value = tw.frame_analog_source[1][2].limlo + 3;
    EXPECT_THAT(Text_of(tw420, "frame 2 analog source 1"), Optional(QString("Totalizer T4")));
    // A TW420's page stores the degree sign as 129 too; the other undefined bytes are themselves.
    tw.channel_tag[1].text = QByteArray(
        "\x81\x00\x9d"
        "F",
        4);
    EXPECT_THAT(Text_of(tw420, "A1 channel tag"),
                Optional(QString::fromUtf16(u"\u00b0\u0000\u009dF", 4).leftJustified(20)));
}

TEST_F(ReportValuesOf, AValueOutsideTheImageIsNone) {
    Bench bench("Q420");
    TemplateRow row = bench.Parameter_named("fixed setpoint 1").row();
    row.modaddr = bench.workspace.model().bounds.image_bound;
    EXPECT_EQ(Text_of(bench, row), std::nullopt);
    row.datatype = "t";
    EXPECT_EQ(Text_of(bench, row), std::nullopt);
    row.datatype = "x";
    EXPECT_THAT(Text_of(bench, row), Optional(QString()));
}

TEST_F(ReportValuesOf, MilliampereRangesAreUnsigned) {
    Bench bench("BZ630");
    MemoryImage image = bench.workspace.Make_image();
    image[0] = '\xff';
    image[1] = '\xff';
    const TemplateRow row{.name = "module e analog o/p ma high 1",
                          .datatype = "d",
                          .numbytes = 2,
                          .modaddr = 0,
                          .is_signed = true};
    EXPECT_THAT(ReportValues(bench.workspace, image).Value_text(row), Optional(QString("65535")));
}

}  // namespace
}  // namespace quillon
