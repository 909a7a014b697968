// What the advanced recorder pages show, mark and frame, case by case.

#include <QGroupBox>
#include <QLabel>

#include "store/recorder_codes.h"
#include "support/window_bench.h"

namespace quillon {
namespace {

using Preset = std::vector<std::pair<const char*, int>>;
using Use = std::function<void(const User&)>;

User Open_with(WindowBench& bench, const char* page, const Preset& preset) {
    bench.workspace.New_configuration();
    for (const auto& [row, raw] : preset)
        bench.Value(row) = raw;
    return bench.Open(page);
}

struct ShownValue {
    const char* model;
    const char* page;
    Preset preset;
    const char* box;
    Use use;  ///< Nothing for what the page shows when it is brought up.
    QString shown;
};

Use Entering(const char* box, const char* typed) {
    return [=](const User& page) { page.Enter(box, typed); };
}

Use Pressing(const char* bar, Qt::Key key) {
    return [=](const User& page) { page.Press(bar, key); };
}

TEST(RecorderAdvancedValues, WholeNumbersKeepTheirPointWhereThePageShowsThemThroughItsMask) {
    constexpr int equation = static_cast<int>(Tw630Maths::equation);
    constexpr int time_average = static_cast<int>(Tw630Maths::time_average);
    const std::vector<ShownValue> values{
        {"BZ630", "Form36", {{"totalizer 1 type", 1}, {"tot 1 cut off", 25}}, "Text3", {}, "25."},
        {"BZ630",
         "Form36",
         {{"totalizer 1 type", 1}, {"totalizer 1 ana source", 1}},
         "Text3",
         Entering("Text3", "7"),
         "7."},
        {"BZ630",
         "Form36",
         {{"totalizer 1 type", 1}, {"tot 1 count rate", 1500}},
         "Text1",
         {},
         "1.500"},
        {"BZ630",
         "Form36",
         {{"totalizer 1 type", 1}, {"totalizer 1 ana source", 1}},
         "Text7",
         Entering("Text7", "12345678"),
         "12345678."},
        {"BZ630",
         "Form38",
         {{"maths 1 function", time_average}, {"maths 1 mass scale const", 8}},
         "Text4",
         {},
         "8."},
        {"BZ630",
         "Form38",
         {{"maths 1 function", equation}, {"maths constant 1", 42}},
         "Text1",
         {},
         "42."},
        {"BZ630",
         "Form38",
         {{"maths 1 function", equation}},
         "Text1",
         Entering("Text1", "42"),
         "42."},
        {"BZ630",
         "Form38",
         {{"maths 1 eng high", 100}, {"maths 1 eng dp", 0}},
         "Text5",
         {},
         "100."},
        {"BZ630", "Form40", {{"cl1 bpx 1", 455}}, "Text1", {}, "45.5"},
        {"BZ630", "Form40", {}, "Text11", Entering("Text11", "20"), "20.0"},
        {"BZ630", "Form42", {{"dly delay 1", 5}}, "Text2", {}, "5."},
        {"BZ630", "Form42", {}, "Text8", Entering("Text8", "30"), "30."},
        {"BZ630", "Form44", {{"mem channels", 6}}, "Text1", {}, "6."},
        {"BZ630", "Form44", {{"mem scan", 60}}, "Text2", {}, "60."},
        {"BZ630", "Form44", {}, "Text3", Entering("Text3", "1"), "1."},
        {"BZ630", "Form44", {}, "Text1", Pressing("HScroll2", Qt::Key_End), "24."},
        // The frame number is written as the number itself.
        {"BZ630", "Form45", {}, "Text3", {}, "1"},
        {"BZ630", "Form45", {}, "Text3", Entering("Text3", "2"), "2"},
        {"TW420A",
         "Form73",
         {{"totalizer 1 ana source", 1}, {"tot 1 cut off", 25}},
         "Text3",
         {},
         "2.5"},
        {"TW420A",
         "Form73",
         {{"totalizer 1 ana source", 1}},
         "Text3",
         Entering("Text3", "4"),
         "4.0"},
        // A count shows a point only where its format puts one.
        {"TW420A",
         "Form73",
         {{"totalizer 1 ana source", 1}, {"tot 1 preset dp", 8}},
         "Text6",
         {},
         "00000000"},
        {"TW420A",
         "Form73",
         {{"totalizer 1 ana source", 1}},
         "Text1",
         Pressing("HScroll1", Qt::Key_Home),
         "0.00"},
        {"TW420A",
         "Form78",
         {{"maths 1 display full scale", 100}, {"maths 1 display dp", 0}},
         "Text5",
         {},
         "100."},
        {"TW420A", "Form78", {}, "Text8", Entering("Text8", "7"), "7."},
        {"TW420A",
         "Form44",
         {{"memory card option", 1}},
         "Text2",
         Pressing("HScroll1", Qt::Key_Home),
         "1."},
    };

    for (const char* model : {"BZ630", "TW420A"}) {
        WindowBench bench(model);
        for (const ShownValue& value : values) {
            if (QString(value.model) != model)
                continue;
            Preset preset = value.preset;
            preset.emplace_back("memory card option", 1);
            const User page = Open_with(bench, value.page, preset);
            if (value.use)
                value.use(page);
            EXPECT_EQ(page.Text(value.box), value.shown)
                << model << ' ' << value.page << ' ' << value.box;
        }
        EXPECT_THAT(bench.responder.Take_messages(), testing::IsEmpty());
    }
}

TEST(RecorderAdvancedFrames, CaptionedFramesStandWhateverTheirRowsShow) {
    struct Captioned {
        const char* model;
        const char* page;
        Preset preset;
        QString title;
    };
    const std::vector<Captioned> frames{
        {"BZ630", "Form35", {}, "Group A"},
        {"BZ630", "Form35", {}, "Group B"},
        {"BZ630", "Form45", {{"frame 2 tp 1", 0}}, "Operating page 1"},
        {"BZ630", "Form40", {}, "Custom Lineariser 2"},
        {"TW420A", "Form75", {{"frame 1 tp 1", 0}}, "Operating page 1"},
        {"TW420A", "Form40", {}, "Custom Lineariser 1"},
    };

    for (const char* model : {"BZ630", "TW420A"}) {
        WindowBench bench(model);
        for (const Captioned& frame : frames) {
            if (QString(frame.model) != model)
                continue;
            const User page = Open_with(bench, frame.page, frame.preset);
            const auto all = page.window().findChildren<QGroupBox*>();
            EXPECT_TRUE(std::ranges::any_of(all,
                                            [&](const QGroupBox* box) {
                                                return box->title() == frame.title &&
                                                       box->isVisible();
                                            }))
                << model << ' ' << frame.page << ' ' << frame.title.toStdString();
        }
    }
}

TEST(RecorderAdvancedFrames, EachPageGroupsItsRowsAsItsFramesDo) {
    struct Framing {
        const char* model;
        const char* page;
        /// Rows that share one frame.
        QStringList together;
        /// Rows that each stand in a frame of their own.
        QStringList apart;
        Preset preset = {};
        Use use = {};
    };
    const std::vector<Framing> pages{
        {"BZ630", "Form36", {}, {"Combo1", "Option3D1(0)", "Check3D1"}, {{"totalizer 1 type", 1}}},
        {"BZ630", "Form42", {"Combo1", "Text1", "Text2", "Combo4", "Text7", "Text8"}, {}},
        {"TW420A",
         "Form73",
         {"Text6", "Combo5", "Text3", "Text5"},
         {"Combo1", "Combo2", "Text1", "Text6", "Check3D1"}},
        {"TW420A",
         "Form80",
         {"Text2", "Combo4"},
         {"Combo1", "Text2"},
         {},
         [](const User& page) { page.Pick("Combo1", 15); }},
    };

    for (const Framing& framing : pages) {
        WindowBench bench(framing.model);
        const User page = Open_with(bench, framing.page, framing.preset);
        if (framing.use)
            framing.use(page);
        const auto frame = [&](const QString& name) { return Frame_around(page.Find(name)); };
        for (const QString& name : framing.together)
            EXPECT_EQ(frame(name), frame(framing.together.front())) << name.toStdString();
        std::set<const QGroupBox*> frames;
        for (const QString& name : framing.apart)
            frames.insert(frame(name));
        EXPECT_EQ(std::ssize(frames), framing.apart.size()) << framing.page;
    }
}

TEST(RecorderMathsLayout, FramesStandOneAboveTheOtherAndTheirRowsInTwoAlignedColumns) {
    struct Line {
        const char* left;  ///< Empty where the row has nothing in that column.
        const char* right;
    };
    struct Laid {
        const char* model;
        Preset preset;
        /// From the top: the fields that each frame holds.
        std::vector<QStringList> frames;
        /// From the top: rows of the function frame and those below it.
        std::vector<Line> lines;
    };
    const auto function = [](auto code) { return std::pair{"maths 1 function", int(code)}; };
    const QStringList bz630_top{"Combo1", "Combo2"};
    const QStringList bz630_constants{"Combo11", "Text1", "Option3D1(0)"};
    const QStringList bz630_result{"Text2", "Text3", "Text5", "Text8", "Command3D1(0)"};
    const std::vector<Line> result_lines{{"Text2", "Text5"}, {"Text3", "Text8"}};
    const auto then_result = [&](std::vector<Line> lines) {
        lines.insert(lines.end(), result_lines.begin(), result_lines.end());
        return lines;
    };
    const std::vector<Laid> pages{
        {"BZ630",
         {function(Tw630Maths::equation)},
         {bz630_top,
          {"Label1", "Combo3", "Combo4", "Combo5", "Combo6", "Combo7", "Combo8", "Combo9"},
          bz630_constants,
          bz630_result},
         {{"Label1", ""},
          {"Combo3", "Combo4"},
          {"Combo5", "Combo6"},
          {"Combo7", "Combo8"},
          {"Combo9", ""},
          {"Text1", "Option3D1(0)"},
          {"Text2", "Text5"},
          {"Text3", "Text8"}}},
        {"BZ630",
         {function(Tw630Maths::mass_flow_root)},
         {bz630_top,
          {"Combo3", "Text4", "Combo5", "Text6", "Combo7", "Text7", "Combo9", "Combo10"},
          bz630_constants,
          bz630_result},
         then_result({{"Combo3", "Text4"},
                      {"Combo5", "Text6"},
                      {"Combo7", "Text7"},
                      {"Combo9", "Combo10"}})},
        {"BZ630",
         {function(Tw630Maths::f_value)},
         {bz630_top, {"Combo3", "Text4", "Text6", "Combo9", "Combo10"}, bz630_result},
         then_result({{"Combo3", "Text4"}, {"", "Text6"}, {"Combo9", "Combo10"}})},
        {"TW420A",
         {function(Tw420Maths::first_arithmetic), {"maths 1 input b type", 0}},
         {{"Combo1", "Combo2"},
          {"Combo11", "Combo3", "Combo12", "Text6", "Combo13", "Combo7"},
          {"Option3D1(0)", "Text2", "Text3", "Text5", "Text8", "Command3D1(0)"}},
         then_result(
             {{"Combo11", "Combo3"}, {"Combo12", ""}, {"", "Text6"}, {"Combo13", "Combo7"}})},
        {"TW420A",
         {function(Tw420Maths::mass_flow_linear)},
         {{"Combo1", "Combo2"},
          {"Combo3", "Text4", "Combo5", "Text6", "Combo10", "Combo7", "Text7"}},
         then_result({{"", "Combo3"},
                      {"", "Text4"},
                      {"", "Combo5"},
                      {"", "Text6"},
                      {"", "Combo7"},
                      {"", "Text7"}})},
        {"TW420A",
         {function(Tw420Maths::f_value)},
         {{"Combo1", "Combo2"}, {"Combo3", "Combo9", "Combo8", "Text6", "Text7"}},
         then_result({{"", "Combo3"}, {"Combo9", ""}, {"Combo8", "Text6"}, {"", "Text7"}})},
    };

    for (const char* model : {"BZ630", "TW420A"}) {
        WindowBench bench(model);
        for (const Laid& laid : pages) {
            if (QString(laid.model) != model)
                continue;
            const User page =
                Open_with(bench, model == QString("BZ630") ? "Form38" : "Form78", laid.preset);
            Settle();
            const auto place = [&](const QString& name) {
                const QWidget& widget = page.Find(name);
                EXPECT_TRUE(widget.isVisible()) << name.toStdString();
                return QRect(widget.mapTo(&page.window(), QPoint()), widget.size());
            };
            const std::string where = model + (' ' + std::to_string(laid.preset[0].second));

            const QGroupBox* above = nullptr;
            for (const QStringList& fields : laid.frames) {
                const QGroupBox* frame = Frame_around(page.Find(fields.front()));
                for (const QString& name : fields)
                    EXPECT_EQ(Frame_around(page.Find(name)), frame)
                        << where << ' ' << name.toStdString();
                if (above) {
                    EXPECT_EQ(frame->x(), above->x()) << where;
                    EXPECT_GT(frame->y(), above->geometry().bottom()) << where;
                }
                above = frame;
            }

            // A row's fields stand level, each in its column, and the next row below them.
            std::optional<int> left_x, right_x, bottom;
            for (const auto& [left, right] : laid.lines) {
                QRect row;
                const auto take = [&](const char* name, std::optional<int>& x) {
                    if (*name == '\0')
                        return;
                    const QRect cell = place(name);
                    EXPECT_EQ(cell.x(), x.value_or(cell.x())) << where << ' ' << name;
                    x = cell.x();
                    EXPECT_TRUE(row.isNull() ||
                                (cell.top() <= row.bottom() && row.top() <= cell.bottom()))
                        << where << ' ' << name << " beside " << left;
                    row = row.isNull() ? cell : row.united(cell);
                };
                take(left, left_x);
                take(right, right_x);
                if (bottom) {
                    EXPECT_GT(row.top(), *bottom) << where << ' ' << left << right;
                }
                bottom = row.bottom();
            }
            ASSERT_TRUE(left_x && right_x);
            EXPECT_GT(*right_x, *left_x + page.Find("Text2").width()) << where;
        }
    }
}

TEST(RecorderMathsLayout, WithNoFunctionTheFunctionFrameStandsEmpty) {
    for (const auto& [model, page_name, frames] :
         {std::tuple{"BZ630", "Form38", 4}, std::tuple{"TW420A", "Form78", 3}}) {
        WindowBench bench(model);
        const User page = Open_with(bench, page_name, {{"maths 1 function", 0}});
        Settle();
        const auto all = page.window().findChildren<QGroupBox*>();
        EXPECT_EQ(std::ranges::count_if(all, &QGroupBox::isVisible), frames) << model;
    }
}

TEST(RecorderMathsLayout, TheBz630EquationPreviewStandsInABorderOverBothColumns) {
    WindowBench bench("BZ630");
    const User page = Open_with(bench, "Form38", {{"maths 1 function", int(Tw630Maths::equation)}});
    Settle();
    const auto left = [&](const QString& name) {
        return page.Find(name).mapTo(&page.window(), QPoint()).x();
    };
    const auto& preview = page.Find<QLabel>("Label1");
    EXPECT_NE(preview.frameShape(), QFrame::NoFrame);
    EXPECT_EQ(left("Label1"), left("Combo3"));
    EXPECT_GE(left("Label1") + preview.width(), left("Combo4") + page.Find("Combo4").width());
}

TEST(RecorderAdvancedSelectors, ThoseThatTheirPagesCountAsAChangeAreOne) {
    struct Selecting {
        const char* model;
        const char* page;
        Preset preset;
        Use use;
        bool marks_change;
    };
    constexpr int equation = static_cast<int>(Tw630Maths::equation);
    const auto picking = [](const char* list, int code) {
        return [=](const User& page) { page.Pick(list, code); };
    };
    const std::vector<Selecting> selectors{
        {"TW420A", "Form72", {}, picking("Combo1", 5), true},
        {"TW420A", "Form72", {}, Pressing("Combo1", Qt::Key_Down), true},
        {"BZ630", "Form38", {{"maths 1 function", equation}}, picking("Combo11", 3), true},
        {"BZ630",
         "Form38",
         {{"maths 1 function", equation}},
         Pressing("Combo11", Qt::Key_Down),
         true},
        {"BZ630", "Form44", {{"memory card option", 1}}, Entering("Text3", "1"), true},
        {"BZ630", "Form44", {{"memory card option", 1}}, Pressing("HScroll3", Qt::Key_End), true},
        {"TW420A", "Form44", {{"memory card option", 1}}, Pressing("Text3", Qt::Key_5), true},
        // Choosing which item a page shows is otherwise no change.
        {"BZ630", "Form35", {}, picking("Combo1", 3), false},
        {"BZ630", "Form36", {}, picking("Combo1", 3), false},
        {"BZ630", "Form38", {}, picking("Combo1", 3), false},
        {"TW420A", "Form73", {}, picking("Combo1", 3), false},
        {"TW420A", "Form78", {}, picking("Combo1", 3), false},
        {"TW420A", "Form80", {}, picking("Combo1", 3), false},
        {"BZ630", "Form45", {}, Pressing("HScroll2", Qt::Key_End), false},
    };

    for (const Selecting& selector : selectors) {
        WindowBench bench(selector.model);
        const User page = Open_with(bench, selector.page, selector.preset);
        ASSERT_FALSE(bench.workspace.changes_made());
        const QByteArray bytes = bench.File_bytes();
        selector.use(page);
        EXPECT_EQ(bench.workspace.changes_made(), selector.marks_change) << selector.page;
        EXPECT_EQ(bench.File_bytes(), bytes) << selector.page;
    }
}

TEST(RecorderTotalisers, TheTw420LabelsItsSourceAndRateAsThoseOfTheFirstTotaliser) {
    WindowBench bench("TW420A");
    bench.Value("totalizer 4 ana source") = 1;
    bench.Value("tot 4 count rate dp") = 1;
    bench.Value("tot 4 count rate") = 1234;
    const User page = bench.Open("Form73");
    page.Pick("Combo1", 4);
    const auto labels_reading = [&](const QString& text) {
        return std::ranges::count_if(page.window().findChildren<QLabel*>(), [&](QLabel* label) {
            return label->isVisible() && label->text() == text;
        });
    };
    EXPECT_EQ(labels_reading("totalizer 1 ana source") + labels_reading("tot 1 count rate"), 2);
    EXPECT_EQ(labels_reading("totalizer 4 ana source") + labels_reading("tot 4 count rate"), 0);

    // Places other than 2 stand under the second button, and still place the point.
    EXPECT_TRUE(page.Is_ticked("SSOption3"));
    EXPECT_EQ(page.Text("Text1"), "123.4");
    page.Click("SSOption2");
    EXPECT_EQ(page.Text("Text1"), "12.34");
    page.Click("SSOption3");
    EXPECT_EQ(bench.Value("tot 4 count rate dp"), 3);
}

}  // namespace
}  // namespace quillon
