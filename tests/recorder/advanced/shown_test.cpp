// What the advanced recorder pages show, mark and frame, case by case.

#include <QGroupBox>
#include <QLabel>

#include "store/recorder_codes.h"
#include "support/window_bench.h"

namespace quillon {
namespace {

using Preset = std::vector<std::pair<const char*, int>>;
using Use = std::function<void(const User&)>;

const QGroupBox* Frame_of(const QWidget& widget) {
    for (const QWidget* parent = widget.parentWidget(); parent; parent = parent->parentWidget()) {
        if (const auto* frame = qobject_cast<const QGroupBox*>(parent))
            return frame;
    }
    return nullptr;
}

User Open_with(WindowBench& bench, const char* page, const Preset& preset) {
    bench.workspace.New_configuration();
    for (const auto& [row, raw] : preset)
        bench.Value(row) = raw;
    return bench.Open(page);
}

Use Entering(const char* box, const char* typed) {
    return [=](const User& page) { page.Enter(box, typed); };
}

Use Pressing(const char* bar, Qt::Key key) {
    return [=](const User& page) { page.Press(bar, key); };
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
        {"BZ630",
         "Form42",
         {"Combo1", "Text1", "Text2", "Combo4", "Text7", "Text8"},
         {}},
        {"TW420A", "Form73", {"Text6", "Combo5", "Text3", "Text5"},
         {"Combo1", "Combo2", "Text1", "Text6", "Check3D1"}},
        {"TW420A", "Form80", {"Text2", "Combo4"}, {"Combo1", "Text2"}, {},
         [](const User& page) { page.Pick("Combo1", 15); }},
    };

    for (const Framing& framing : pages) {
        WindowBench bench(framing.model);
        const User page = Open_with(bench, framing.page, framing.preset);
        if (framing.use)
            framing.use(page);
        const auto frame = [&](const QString& name) { return Frame_of(page.Find(name)); };
        for (const QString& name : framing.together)
            EXPECT_EQ(frame(name), frame(framing.together.front())) << name.toStdString();
        std::set<const QGroupBox*> frames;
        for (const QString& name : framing.apart)
            frames.insert(frame(name));
        EXPECT_EQ(std::ssize(frames), framing.apart.size()) << framing.page;
    }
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
        {"BZ630", "Form38", {{"maths 1 function", equation}}, Pressing("Combo11", Qt::Key_Down),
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
