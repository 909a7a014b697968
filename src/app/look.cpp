#include "app/look.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QProxyStyle>
#include <csignal>

#include "app/icons.h"

namespace quillon {
namespace {

class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        // Wide enough for the longest caption of a minimised page.
        if (metric == PM_MdiSubWindowMinimizedWidth)
            return std::max(250, QFontMetrics(QApplication::font()).averageCharWidth() * 38);
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        // A list of two hundred sources drops down with a scroll bar, not over the whole screen.
        if (hint == SH_ComboBox_Popup || hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

}  // namespace

void Set_up_application() {
#ifdef SIGXFSZ
    // A save past the file-size limit then fails with its reason, "File too large", and the work
    // stays open, where the signal would end the program.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    QApplication::setApplicationName("quillon-configurator");
    QApplication::setWindowIcon(Make_icon(Icon::program));
    QApplication::setStyle(new Style);

    // A greyed value is still there to be read, and Fusion's own grey is too faint for that.
    QPalette palette = QApplication::palette();
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x8c, 0x8c, 0x8c));
    QApplication::setPalette(palette);
}

}  // namespace quillon
