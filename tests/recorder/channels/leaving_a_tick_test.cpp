#include "support/window_bench.h"

namespace quillon {
namespace {

struct LeftTick {
    const char* model;
    const char* page;
    const char* box;
    bool marks_change;
};

// Where a recorder page stores a tick box's state again when it is left, leaving it unclicked is
// a change, as leaving a typed box is. Elsewhere only a click is.
TEST(LeavingATick, MarksAChangeOnlyWhereThePageStoresItsStateOnLeaving) {
    const LeftTick ticks[] = {
        {"BZ630", "Form29", "Check3D1", true},   {"BZ630", "Form29", "Check3D2", true},
        {"BZ630", "Form29", "Check3D3", true},   {"BZ630", "Form29", "Check3D4", true},
        {"BZ630", "Form29", "Check3D5", true},   {"BZ630", "Form29", "Check3D6", true},
        {"BZ630", "Form29", "Check3D7", true},   {"BZ630", "Form29", "Check3D8", true},
        {"BX630", "Form29", "Check3D5", true},   {"TW420B", "Form29", "Check3D2", true},
        {"TW420A", "Form29", "Check3D9", false},  // automatic rewind
        {"BZ630", "Form28", "Check3D1", true},   {"BZ630", "Form28", "Check3D14", true},
        {"BX630", "Form28", "Check3D22", true},  {"BX630", "Form32", "Check3D1", true},
        {"BZ630", "Form32", "Check3D2", false},  // the page enables
        {"Q860", "Form61", "Check3D1", false},   // a controller's weekday
    };
    for (const auto& [model, page_name, box, marks_change] : ticks) {
        WindowBench bench(model);
        const User page = bench.Open(page_name);
        bench.workspace.Set_changes_made(false);
        const QByteArray before = bench.File_bytes();

        page.Press(box, Qt::Key_Tab);
        EXPECT_EQ(bench.workspace.changes_made(), marks_change) << model << page_name << box;
        EXPECT_EQ(bench.File_bytes(), before) << model << page_name << box;
    }
}

}  // namespace
}  // namespace quillon
