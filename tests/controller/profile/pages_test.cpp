#include <QApplication>
#include <QLabel>

#include "support/window_bench.h"

namespace quillon {
namespace {

constexpr int input_1 = 7;
constexpr int digital_input_1 = 21;

/// The caption that a box's label gives it.
QString Label_of(const User& page, const QString& box) {
    return page.Find(box).accessibleName();
}

QString Title_of(WindowBench& bench, const QString& page) {
    return bench.window.page_area().Window_named(page)->windowTitle();
}

/// Levels with one decimal place.
void Follow_input_1(WindowBench& bench) {
    bench.Value("process variable 1 source") = input_1;
    bench.Value("eng 1 dp") = 1;
}

TEST(ProfileControlPage, ItsBoxesCommitOnEnterAndOnLeaving) {
    WindowBench bench("Q730");
    const User page = bench.Open("Form67");
    EXPECT_EQ(Title_of(bench, "Form67"), "Profile Control - Q738 only");
    page.Enter("Text1", "12.34");
    EXPECT_EQ(bench.Value("power down time"), 123);
    EXPECT_EQ(page.Text("Text1"), "12.3");
    EXPECT_EQ(page.Find<QScrollBar>("HScroll1").value(), 123);

    page.Type("Text2", "99999");
    page.Press("Text2", Qt::Key_Tab);
    const int highest =
        Parameter_named(bench.workspace.configuration(), "segment time adjust").number()->limhi;
    EXPECT_EQ(bench.Value("segment time adjust"), highest);
    EXPECT_EQ(page.Find<QScrollBar>("HScroll2").value(), highest);

    page.Click("Check3D2");
    EXPECT_EQ(bench.Value("front panel stop key enable"), 0);
}

TEST(ProfileProgramsPage, AnEndNeverLiesBeforeItsStartAndAStartOfNoneSwitchesTheRowOff) {
    WindowBench bench("Q740");
    const User page = bench.Open("Form68");
    EXPECT_EQ(Title_of(bench, "Form68"), "Profile Programs");
    page.Enter("Text6", "8");
    EXPECT_EQ(bench.Value("program 1 end segment"), 8);
    EXPECT_EQ(page.Text("Text11"), "8.");
    EXPECT_EQ(page.Find<QScrollBar>("HScroll6").minimum(), 8);

    page.Enter("Text11", "5");
    EXPECT_EQ(bench.Value("program 1 end segment"), 8);
    page.Enter("Text11", "12");
    page.Enter("Text6", "3");
    EXPECT_EQ(bench.Value("program 1 end segment"), 12);
    EXPECT_EQ(page.Find<QScrollBar>("HScroll6").minimum(), 3);

    page.Press("HScroll1", Qt::Key_End);
    EXPECT_EQ(bench.Value("program 1 start segment"), 99);
    EXPECT_EQ(bench.Value("program 1 end segment"), 99);

    page.Enter("Text6", "0");
    EXPECT_EQ(page.Text("Text6"), "Off");
    for (const char* field :
         {"Text11", "HScroll6", "Text16", "Text21", "Text26", "HScroll21", "Combo1", "SSCommand1"})
        EXPECT_FALSE(page.Is_enabled(field)) << field;
    EXPECT_TRUE(page.Is_enabled("Text6") && page.Is_enabled("HScroll1"));
    page.Enter("Text6", "2");
    EXPECT_TRUE(page.Is_enabled("SSCommand1"));
}

TEST(ProfileProgramsPage, AnEndBarReachesBelowTheStartUntilItsRowIsEdited) {
    WindowBench bench("Q740");
    bench.Value("program 1 start segment") = 5;
    bench.Value("program 1 end segment") = 9;
    const User page = bench.Open("Form68");
    const auto end_bar = [&] { return page.Find<QScrollBar>("HScroll6").minimum(); };
    const int lowest_end =
        Parameter_named(bench.workspace.configuration(), "program 1 end segment").number()->limlo;
    EXPECT_EQ(end_bar(), lowest_end);

    page.Press("HScroll6", Qt::Key_Home);
    EXPECT_EQ(bench.Value("program 1 end segment"), 5);
    EXPECT_EQ(end_bar(), 5);
    EXPECT_EQ(page.Find<QScrollBar>("HScroll6").value(), 5);

    bench.Open("Form68");
    EXPECT_EQ(end_bar(), lowest_end) << "activated again";
    page.Enter("Text6", "3");
    EXPECT_EQ(end_bar(), 3);
    page.Press("vsbProgNo", Qt::Key_Down);
    page.Press("vsbProgNo", Qt::Key_Up);
    EXPECT_EQ(end_bar(), lowest_end) << "the rows shown again";
}

TEST(ProfileProgramsPage, InfiniteStaysUnlessANumberIsTyped) {
    WindowBench bench("Q740");
    Follow_input_1(bench);
    const User page = bench.Open("Form68");
    page.Enter("Text26", "100");
    EXPECT_EQ(page.Text("Text26"), "Infinite");

    page.Press("Text26", Qt::Key_Tab);
    EXPECT_EQ(bench.Value("program 1 repeat count"), 100);
    page.Enter("Text26", "99");
    EXPECT_EQ(bench.Value("program 1 repeat count"), 99);
    EXPECT_EQ(page.Text("Text26"), "99.");
    page.Press("HScroll21", Qt::Key_End);
    EXPECT_EQ(page.Text("Text26"), "Infinite") << "the bar moved to it";
    page.Enter("Text26", "99");
    bench.Value("program 1 repeat count") = 100;
    bench.Open("Form68");
    EXPECT_EQ(page.Text("Text26"), "Infinite") << "the page refreshed";
    // A typed word is read as a number, as any text is.
    page.Enter("Text26", "Infinite");
    EXPECT_EQ(
        bench.Value("program 1 repeat count"),
        Parameter_named(bench.workspace.configuration(), "program 1 repeat count").number()->limlo);

    page.Enter("Text16", "2.5");
    EXPECT_EQ(bench.Value("program 1 ramp hysteresis"), 25);
    EXPECT_EQ(page.Text("Text16"), "2.5");
}

TEST(ProfileProgramsPage, TheRowsFollowTheScroller) {
    for (const auto& [designation, last_labels, last_program] :
         {std::tuple{"Q730", QStringList{"5", "6", "7", "8", "9"}, "9"},
          {"Q740", QStringList{"G", "H", "J", "K", "L"}, "l"}}) {
        WindowBench bench(designation);
        const User page = bench.Open("Form68");
        page.Type("Text6", "4");
        page.Press("vsbProgNo", Qt::Key_PageDown);
        EXPECT_EQ(page.Text("lblPos1"), "2") << "a program at a time";
        page.Press("vsbProgNo", Qt::Key_End);
        QStringList labels;
        for (int row = 1; row <= 5; ++row)
            labels << page.Text(QString("lblPos%1").arg(row));
        EXPECT_EQ(labels, last_labels);
        EXPECT_EQ(bench.Value("program 1 start segment"), 4);

        page.Enter("Text10", "7");
        EXPECT_EQ(bench.Value(QString("program %1 start segment").arg(last_program)), 7);
    }
}

TEST(ProfileProgramsPage, SegmentsShowsItsOwnProgramFromItsStoredStart) {
    WindowBench bench("Q740");
    bench.Value("program 6 start segment") = 11;
    bench.Value("program 6 end segment") = 30;
    bench.Value("program a start segment") = 40;
    bench.Value("program a end segment") = 40;
    const User programs = bench.Open("Form68");
    for (int step = 0; step < 3; ++step)
        programs.Press("vsbProgNo", Qt::Key_Down);

    programs.Click("SSCommand3");
    const User segments = bench.Open("Form69");
    EXPECT_EQ(Title_of(bench, "Form69"), "Profile Segments - Program 6");
    EXPECT_EQ(segments.Text("lblSegPos1"), "11");
    EXPECT_EQ(segments.Find<QScrollBar>("vsbSegNo").minimum(), 11);
    EXPECT_EQ(segments.Find<QScrollBar>("vsbSegNo").maximum(), 26);
    segments.Press("vsbSegNo", Qt::Key_PageDown);
    EXPECT_EQ(segments.Text("lblSegPos1"), "15");
    segments.Press("vsbSegNo", Qt::Key_Up);
    EXPECT_EQ(segments.Text("lblSegPos1"), "11") << "an arrow moves a view less one segment";

    bench.Open("Form68").Click("SSCommand3");
    EXPECT_EQ(segments.Text("lblSegPos1"), "11");
    const User moved = bench.Open("Form68");
    for (int step = 0; step < 2; ++step)
        moved.Press("vsbProgNo", Qt::Key_Down);
    moved.Click("SSCommand5");
    EXPECT_EQ(Title_of(bench, "Form69"), "Profile Segments - Program A");
    EXPECT_EQ(segments.Text("lblSegPos1"), "40");
    EXPECT_FALSE(bench.workspace.changes_made());

    segments.Click("Command3D1");
    bench.Open("Form69");
    EXPECT_EQ(Title_of(bench, "Form69"), "Profile Segments");
    EXPECT_EQ(segments.Find<QScrollBar>("vsbSegNo").minimum(), 1);
    EXPECT_EQ(segments.Find<QScrollBar>("vsbSegNo").maximum(), 95);
}

TEST(ProfileProgramsPage, ReadOnlyModeStillShowsAProgramsSegments) {
    WindowBench bench("Q740", Access::read_only);
    bench.Open("Form68").Click("SSCommand1");
    const User segments = bench.Open("Form69");
    EXPECT_EQ(Title_of(bench, "Form69"), "Profile Segments - Program 1");
    EXPECT_FALSE(segments.Is_enabled("Text1") || segments.Is_enabled("txtTimeRatePos1"));
    EXPECT_TRUE(segments.Is_enabled("vsbSegNo"));
}

TEST(ProfileSegmentsPage, LevelsChainTheSegmentsAndTellTheirKind) {
    WindowBench bench("Q740");
    Follow_input_1(bench);
    bench.Value("ramp type") = 1;
    const User page = bench.Open("Form69");
    EXPECT_EQ(Label_of(page, "Text1"), "Segment 1 Start Value");
    EXPECT_EQ(Label_of(page, "Text3"), "Seg 2 End Value/Seg 3 Start Value");
    EXPECT_FALSE(page.Is_shown("lblSegPos0"));
    EXPECT_EQ(page.Text("lblSegPos6"), "6");
    EXPECT_EQ(Label_of(page, "txtTimeRatePos2"), "Soak Time");

    page.Enter("Text3", "25");
    EXPECT_EQ(bench.Value("segment 2 end value"), 250);
    EXPECT_EQ(Label_of(page, "txtTimeRatePos2"), "Ramp Time");
    EXPECT_EQ(Label_of(page, "txtTimeRatePos3"), "Ramp Time");
    EXPECT_EQ(Label_of(page, "txtTimeRatePos4"), "Soak Time");
    bench.Value("ramp type") = 0;
    bench.Open("Form69");
    EXPECT_EQ(Label_of(page, "txtTimeRatePos2"), "Ramp Rate");

    page.Type("txtTimeRatePos1", "1.5");
    page.Press("txtTimeRatePos1", Qt::Key_Tab);
    EXPECT_EQ(bench.Value("segment 1 ramp rate soak time"), 15);

    page.Click("chk1Pos1");
    page.Click("chk3Pos1");
    EXPECT_EQ(bench.Value("segment 1 time event states"), 5);
    bench.Value("segment 2 time event states") = 12;
    bench.Open("Form69");
    EXPECT_FALSE(page.Is_ticked("chk2Pos2"));
    EXPECT_TRUE(page.Is_ticked("chk3Pos2") && page.Is_ticked("chk4Pos2"));

    page.Press("vsbSegNo", Qt::Key_PageDown);
    EXPECT_EQ(Label_of(page, "Text1"), "Seg 4 End Value/Seg 5 Start Value");
    page.Enter("Text1", "3");
    EXPECT_EQ(bench.Value("segment 4 end value"), 30);
}

TEST(ProfileSegmentsPage, EveryShowingAfreshLeavesTheFocusOnOk) {
    WindowBench bench("Q740");
    const User page = bench.Open("Form69");
    const QWidget& ok = page.Find("Command3D1");
    const QString second_kind = Label_of(page, "txtTimeRatePos2");

    page.Enter("Text2", "1500");
    EXPECT_EQ(page.Text("Text2"), "999.9");
    EXPECT_NE(Label_of(page, "txtTimeRatePos2"), second_kind);
    EXPECT_EQ(QApplication::focusWidget(), &ok);

    page.Type("Text3", "12");
    page.Press("vsbSegNo", Qt::Key_PageDown);
    EXPECT_EQ(bench.Value("segment 2 end value"), 120);
    EXPECT_EQ(Label_of(page, "Text1"), "Seg 4 End Value/Seg 5 Start Value");
    EXPECT_EQ(QApplication::focusWidget(), &ok);

    page.Type("Text4", "20");
    page.Press("Text4", Qt::Key_Tab);
    EXPECT_EQ(bench.Value("segment 7 end value"), 200);
    EXPECT_EQ(QApplication::focusWidget(), &ok);

    page.Click("Command3D1");
    bench.Open("Form69");
    EXPECT_EQ(QApplication::focusWidget(), &ok);
}

// A level box shows the rows afresh at every Enter and leaving, typed in or not; a time, an event
// or a hysteresis choice shows nothing afresh, and the user stays where they are.
TEST(ProfileSegmentsPage, AnUntypedLevelLeavesTheFocusOnOkWhereATimeOrAnEventKeepsIt) {
    WindowBench bench("Q740");
    const User page = bench.Open("Form69");
    const QWidget& ok = page.Find("Command3D1");
    const int level = bench.Value("segment 1 end value");

    page.Press("Text2", Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), &ok);
    page.Press("Text3", Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &ok);
    EXPECT_EQ(bench.Value("segment 1 end value"), level);

    page.Enter("txtTimeRatePos2", "5");
    EXPECT_EQ(QApplication::focusWidget(), &page.Find("txtTimeRatePos2"));
    page.Click("chk1Pos2");
    EXPECT_EQ(QApplication::focusWidget(), &page.Find("chk1Pos2"));
}

TEST(ProfileSegmentsPage, APageSetLoadedAgainStartsTheViewAtTheFirstSegmentItMayShow) {
    for (const auto& [designation, other_page] :
         {std::pair{"Q730", "Form63"}, {"Q740", "Form63"}}) {
        WindowBench bench(designation);
        bench.Value("program 2 start segment") = 7;
        bench.Value("program 2 end segment") = 20;
        User page = bench.Open("Form69");
        page.Press("vsbSegNo", Qt::Key_End);
        bench.Open(other_page);
        page = bench.Open("Form69");
        EXPECT_EQ(page.Text("lblSegPos1"), "1") << designation;

        bench.Open("Form68").Click("SSCommand2");
        page = bench.Open("Form69");
        page.Press("vsbSegNo", Qt::Key_PageDown);
        EXPECT_EQ(page.Text("lblSegPos1"), "11");
        bench.Open(other_page);
        page = bench.Open("Form69");
        EXPECT_EQ(page.Text("lblSegPos1"), "7") << designation << ": the program's first";
    }
}

TEST(ProfileSegmentsPage, TheTimeEventsStandTwoAboveTwoAndTheNeighboursShowTheirNumbersAlone) {
    WindowBench bench("Q740");
    const User page = bench.Open("Form69");
    page.Press("vsbSegNo", Qt::Key_PageDown);
    const auto place = [&](const char* tick) {
        const QWidget& widget = page.Find(tick);
        return widget.mapTo(&page.window(), QPoint(0, 0));
    };
    EXPECT_EQ(place("chk2Pos1").y(), place("chk1Pos1").y());
    EXPECT_GT(place("chk2Pos1").x(), place("chk1Pos1").x());
    EXPECT_EQ(place("chk3Pos1").x(), place("chk1Pos1").x());
    EXPECT_GT(place("chk3Pos1").y(), place("chk1Pos1").y());
    EXPECT_EQ(place("chk4Pos1").x(), place("chk2Pos1").x());

    EXPECT_EQ(page.Text("lblSegPos0"), "4");
    EXPECT_EQ(page.Text("lblSegPos6"), "10");
    for (const QLabel* label : page.window().findChildren<QLabel*>()) {
        EXPECT_FALSE(label->text().contains(QChar(0x25B2)) || label->text().contains(QChar(0x25BC)))
            << label->text().toStdString();
    }
}

TEST(ProfileSegmentsPage, TheViewEndsWithTheModelsLastSegment) {
    for (const auto& [designation, last, last_start] :
         {std::tuple{"Q730", 30, "26"}, {"Q740", 99, "95"}}) {
        WindowBench bench(designation);
        const User page = bench.Open("Form69");
        page.Press("vsbSegNo", Qt::Key_End);
        EXPECT_EQ(page.Text("lblSegPos1"), last_start);
        EXPECT_EQ(page.Text("lblSegPos5"), QString::number(last));
        EXPECT_FALSE(page.Is_shown("lblSegPos6"));
        EXPECT_EQ(Label_of(page, "Text6"), QString("Segment %1 End Value").arg(last));
    }
}

TEST(ProfileSegmentsPage, OnlyTheProgramsOwnSegmentsCanBeEdited) {
    const struct {
        int start, end;
        const char* first_row;
        std::vector<bool> rows, levels;
    } cases[] = {
        {3, 4, "3", {true, true, false, false, false}, {true, true, true, false, false, false}},
        {28, 30, "26", {false, false, true, true, true}, {false, false, true, true, true, true}},
        {0, 30, "26", {true, true, true, true, true}, {true, true, true, true, true, true}},
    };
    for (const auto& [start, end, first_row, rows, levels] : cases) {
        WindowBench bench("Q730");
        bench.Value("program 2 start segment") = 28;
        bench.Value("program 2 end segment") = end;
        bench.Open("Form68").Click("SSCommand2");
        bench.Value("program 2 start segment") = start;
        const User page = bench.Open("Form69");

        EXPECT_EQ(page.Text("lblSegPos1"), first_row);
        std::vector<bool> rows_enabled, levels_enabled;
        for (int row = 1; row <= 5; ++row)
            rows_enabled.push_back(page.Is_enabled(QString("txtTimeRatePos%1").arg(row)) &&
                                   page.Is_enabled(QString("Combo%1").arg(row)));
        for (int level = 1; level <= 6; ++level)
            levels_enabled.push_back(page.Is_enabled(QString("Text%1").arg(level)));
        EXPECT_EQ(rows_enabled, rows) << start;
        EXPECT_EQ(levels_enabled, levels) << start;
    }
}

/// Types a profile of several programs, and the segments of two of them.
void Type_profile(WindowBench& bench) {
    Follow_input_1(bench);
    const User programs = bench.Open("Form68");
    for (const auto& [row, start, end, hysteresis, repeats] : {std::tuple{1, "1", "3", "0.5", "2"},
                                                               {2, "4", "6", "1.5", "100"},
                                                               {3, "7", "9", "2", "0"}}) {
        const auto box = [row](int column) { return QString("Text%1").arg(5 * column + row); };
        programs.Enter(box(1), start);
        programs.Enter(box(2), end);
        programs.Enter(box(3), hysteresis);
        programs.Enter(box(4), hysteresis);
        programs.Enter(box(5), repeats);
    }
    programs.Pick("Combo3", digital_input_1);

    programs.Click("SSCommand1");
    const User first = bench.Open("Form69");
    first.Enter("Text1", "20");
    first.Enter("Text2", "150");
    first.Enter("txtTimeRatePos1", "12.5");
    first.Enter("txtTimeRatePos2", "30");
    first.Click("chk2Pos2");
    first.Pick("Combo3", 3);

    bench.Open("Form68").Click("SSCommand2");
    const User second = bench.Open("Form69");
    second.Enter("Text2", "80");
    second.Enter("txtTimeRatePos1", "4.5");
}

TEST(ProfilePages, ATypedProfileSurvivesSaveAndOpen) {
    WindowBench bench("Q740");
    Type_profile(bench);
    EXPECT_EQ(bench.Value("program 2 repeat count"), 100);
    EXPECT_EQ(bench.Value("program 3 dig select source"), digital_input_1);
    EXPECT_EQ(bench.Value("segment 1 start value"), 200);
    EXPECT_EQ(bench.Value("segment 4 end value"), 800);
    EXPECT_EQ(bench.Value("segment 2 time event states"), 2);
    const QByteArray typed = bench.File_bytes();

    bench.Save_and_reopen();
    EXPECT_EQ(Rows_that_differ(bench.workspace.configuration(), typed, bench.File_bytes()),
              QStringList());
    EXPECT_EQ(bench.Open("Form68").Text("Text27"), "Infinite");
}

TEST(ProfilePages, ATypedProfileSurvivesDownloadAndUpload) {
    WindowBench bench("Q730");
    Type_profile(bench);
    const QByteArray typed = bench.File_bytes();

    bench.responder.Will_answer(QMessageBox::Yes);
    bench.Trigger("mnudnld");
    bench.workspace.New_configuration();
    bench.Trigger("mnuupld");
    bench.responder.Take_messages();
    // An upload gives the configuration a title of its own.
    EXPECT_EQ(Rows_that_differ(bench.workspace.configuration(), typed, bench.File_bytes()),
              QStringList("(trailer)"));
    EXPECT_EQ(bench.Open("Form68").Text("Text8"), "7.");
}

}  // namespace
}  // namespace quillon
