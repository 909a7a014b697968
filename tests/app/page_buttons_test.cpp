// Where the pages stand their OK and their other buttons, when a frame of the content holds them.

#include <QGroupBox>
#include <QRegularExpression>

#include "support/window_bench.h"

namespace quillon {
namespace {

/// The named widgets on the screen that the frame holds itself, not through a frame within it.
std::vector<const QWidget*> Shown_in(const QGroupBox& frame) {
    static const QRegularExpression named("^[A-Z][A-Za-z0-9]*[0-9](\\([0-9]+\\))?$");
    std::vector<const QWidget*> shown;
    for (const QWidget* widget : frame.findChildren<QWidget*>()) {
        if (Frame_around(*widget) == &frame && widget->isVisible() &&
            named.match(widget->objectName()).hasMatch())
            shown.push_back(widget);
    }
    return shown;
}

QRect Place_in(const QWidget& frame, const QWidget& widget) {
    return {widget.mapTo(&frame, QPoint()), widget.size()};
}

struct ButtonPlace {
    const char* model;
    const char* page;
    const char* button;
    /// The title of the frame that holds the button.
    const char* frame;
    /// Another widget of that frame, which tells it from the page's other untitled frames; none
    /// for a frame that holds OK alone.
    const char* beside;
    bool is_ok = true;
};

TEST(PageButtons, StandInTheFrameThatThePageLaysOutOkAtItsBottomRight) {
    const ButtonPlace places[] = {
        {"Y480", "Form47", "Command3D1", "", "Text40"},
        {"BZ630", "Form26", "Command3D3", "Function", "Gauge1"},
        {"BZ630", "Form26", "Command3D1", "Function", "Command3D3", false},
        {"BZ630", "Form30", "Command3D1", "Zone", "Combo9"},
        {"BZ630", "Form32", "Command3D1", "", "Combo1"},
        {"TW420A", "Form83", "Command3D1", "", "Combo1"},
        {"BZ630", "Form35", "Command3D1", "Group B", "Combo6"},
        {"BZ630", "Form36", "Command3D1", "", "Check3D1"},
        {"BZ630", "Form36", "Command3D2", "", "Command3D1", false},
        // No source greys the frame's fields and Total Print, and leaves OK working.
        {"TW420A", "Form73", "Command3D1", "", "Check3D1"},
        {"TW420A", "Form73", "Command3D2", "", "Command3D1", false},
        {"BZ630", "Form37", "Command3D1", "", "Combo4"},
        {"BZ630", "Form39", "Command3D1(0)", "", "Combo9"},
        {"BZ630", "Form42", "Command3D1", "", "Text8"},
        // Without a memory card every field is greyed, and OK still works.
        {"BZ630", "Form44", "Command3D1", "", "Combo3"},
        {"TW420A", "Form44", "Command3D1", "", "Text2"},
        {"Q860", "Form49", "Command3D1", "", "Command3D3"},
        {"Q860", "Form49", "Command3D3", "", "Command3D1", false},
        {"Q860", "Form51", "Command3D1", "", "Combo4"},
        {"Q860", "Form53", "Command3D1", "", "Command3D2"},
        {"Q860", "Form53", "Command3D2", "", "Command3D1", false},
        {"Q860", "Form54", "Command3D1", "", "Combo1"},
        {"Q860", "Form57", "Command3D1", "", ""},
        {"Q860", "Form60", "Command3D1", "", "Text4"},
        {"Q860", "Form63", "Command3D1", "", "Option3D1(3)"},
    };
    for (const ButtonPlace& place : places) {
        SCOPED_TRACE(std::string(place.model) + " " + place.page + " " + place.button);
        WindowBench bench(place.model);
        const User page = bench.Open(place.page);
        Settle();

        const QWidget& button = page.Find(place.button);
        const QGroupBox* frame = Frame_around(button);
        if (!frame) {
            ADD_FAILURE() << "It stands in no frame.";
            continue;
        }
        EXPECT_EQ(frame->title(), place.frame);
        if (*place.beside) {
            EXPECT_EQ(Frame_around(page.Find(place.beside)), frame);
        }
        if (!place.is_ok)
            continue;

        EXPECT_TRUE(button.isVisible() && button.isEnabled());
        const QRect ok = Place_in(*frame, button);
        EXPECT_GT(ok.left(), frame->width() / 2);
        const auto shown = Shown_in(*frame);
        if (!*place.beside) {
            EXPECT_EQ(shown.size(), 1U) << "OK stands alone";
        }
        for (const QWidget* widget : shown)
            EXPECT_LE(Place_in(*frame, *widget).top(), ok.top())
                << widget->objectName().toStdString();
    }
}

}  // namespace
}  // namespace quillon
