// What an editor is called for assistive tools, where its caption is not a label beside it.

#include <QGroupBox>
#include <QLabel>

#include "support/window_bench.h"

namespace quillon {
namespace {

/// A list or box by its name, or a group of option buttons by the name of their array.
const QWidget& Editor(const User& page, const QString& name) {
    if (auto* editor = page.window().findChild<QWidget*>(name))
        return *editor;
    return *page.Find(name + "(0)").parentWidget();
}

/// Every caption that the page shows: labels, notes and frames' titles.
QStringList Captions(const User& page) {
    QStringList captions;
    for (const QLabel* label : page.window().findChildren<QLabel*>())
        captions += label->text();
    for (const QGroupBox* frame : page.window().findChildren<QGroupBox*>())
        captions += frame->title();
    return captions;
}

// The caption stands in a note beside the editor, in its column's heading, in its row's label or
// as the title of the frame that holds it alone.
TEST(AccessibleNames, AnEditorWithoutALabelIsNamedByTheCaptionThatStandsForIt) {
    const struct {
        const char* model;
        const char* page;
        const char* editor;
        const char* caption;
    } editors[] = {
        {"BZ630", "Form38", "Combo1", "Maths Block to Configure"},
        {"BZ630", "Form38", "Combo2", "Maths Function "},
        {"TW420A", "Form78", "Combo1", "Maths Block to Configure"},
        {"TW420A", "Form78", "Combo2", "Maths Function "},
        {"TW420A", "Form78", "Option3D1", "Maths Result DP"},
        {"TW420A", "Form74", "SSOption1", "Real Time Alarm 1"},
        {"BZ630", "Form45", "Text2", "Operating page tag"},
        {"Q420", "Form4", "Combo7", "option board"},
        {"Q420", "Form9", "Combo6", "Auto output"},
        {"Q420", "Form9", "Text3", "Startup output"},
        {"Q420", "Form1", "Text3", "cycle (heat) time"},
        {"Q420", "Form19", "Combo1", "Self - seeking setpoint"},
        {"Q420", "Form19", "Text11", "Repeats"},
        {"Q730", "Form68", "Text6", "Program Start"},
        {"Q740", "Form68", "Text16", "Ramp Hysteresis"},
        {"Q740", "Form68", "Combo5", "Digital Program Source"},
        {"Q730", "Form69", "Combo1", "Guaranteed Hysteresis"},
        {"TO420", "Form11", "Text2", "Title"},
        {"Q860", "Form11", "Text1", "Comments"},
    };
    for (const auto& e : editors) {
        SCOPED_TRACE(std::string(e.model) + " " + e.page + " " + e.editor);
        WindowBench bench(e.model);
        const User page = bench.Open(e.page);
        EXPECT_TRUE(Captions(page).contains(e.caption));
        EXPECT_EQ(Editor(page, e.editor).accessibleName(), e.caption);
    }
}

TEST(AccessibleNames, AnEditorsNameFollowsItsCaptionWhenThatChanges) {
    WindowBench bench("Q420");
    const User page = bench.Open("Form4");
    page.Pick("Combo7", bench.Value("option board") == 0 ? 1 : 0);
    const QString caption = "Product code" + QString(23, ' ') + "Option board fitted";
    EXPECT_TRUE(Captions(page).contains(caption));
    EXPECT_EQ(page.Find("Combo7").accessibleName(), caption);
}

}  // namespace
}  // namespace quillon
