// What the advanced recorder pages show, mark and frame, case by case.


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

Use Entering(const char* box, const char* typed) {
    return [=](const User& page) { page.Enter(box, typed); };
}

Use Pressing(const char* bar, Qt::Key key) {
    return [=](const User& page) { page.Press(bar, key); };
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

}  // namespace
}  // namespace quillon
