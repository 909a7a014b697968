#include "report/ui/report_fonts.h"

#include <QPainter>
#include <QPrinter>
#include <cmath>

namespace quillon {
namespace {

constexpr double twips_per_point = 20;

QFont Style_font(const ReportFont& report_font, ReportStyle style) {
    // Sizes are relative to the body size, which a file might give as nonsense.
    const double body = std::max(report_font.size, 1);
    const double points = style == ReportStyle::body   ? body
                          : style == ReportStyle::line ? body * 1.2
                                                       : body * 1.5;
    QFont font(report_font.name);
    font.setPixelSize(static_cast<int>(std::lrint(points * twips_per_point)));
    font.setBold(style == ReportStyle::heading || report_font.bold);
    font.setUnderline(style != ReportStyle::body);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}  // namespace

ReportFonts::ReportFonts(const ReportFont& font)
    : fonts_{Style_font(font, ReportStyle::body), Style_font(font, ReportStyle::line),
             Style_font(font, ReportStyle::heading)},
      metrics_{QFontMetricsF(fonts_[0]), QFontMetricsF(fonts_[1]), QFontMetricsF(fonts_[2])} {}

int ReportFonts::Width(const QString& text, ReportStyle style) const {
    QHash<QString, int>& widths = widths_[Index(style)];
    auto known = widths.constFind(text);
    if (known == widths.constEnd())
        known = widths.insert(
            text, static_cast<int>(std::ceil(metrics_[Index(style)].horizontalAdvance(text))));
    return *known;
}

int ReportFonts::Line_height(ReportStyle style) const {
    return static_cast<int>(std::ceil(metrics_[Index(style)].lineSpacing()));
}

PageGeometry Page_geometry(const QPrinter& printer, const Trailer& trailer) {
    const QSizeF sheet = printer.pageLayout().fullRect(QPageLayout::Point).size();
    return {static_cast<int>(std::lrint(sheet.width() * twips_per_point)),
            static_cast<int>(std::lrint(sheet.height() * twips_per_point)),
            trailer.margin_horizontal, trailer.margin_vertical};
}

void Paint_report_page(QPainter& painter, const ReportPage& page, const ReportFonts& fonts) {
    const auto draw = [&](const PlacedText& placed) {
        painter.setFont(fonts.Font(placed.style));
        // The blank after a word keeps an underline going to the next one.
        painter.drawText(QPointF(placed.x, placed.y + fonts.Ascent(placed.style)),
                         placed.text + ' ');
    };
    for (const PlacedText& placed : page.texts)
        draw(placed);
    draw(page.label);
}

}  // namespace quillon
