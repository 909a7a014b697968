#include "report/ui/report_fonts.h"

#include <QPainter>
#include <QPrinter>
#include <cmath>

namespace quillon {
namespace {

constexpr double twips_per_point = 20;

QFont Face_font(const ReportFont& report_font, ReportFace face) {
    // Sizes are relative to the body size, which a file might give as nonsense.
    const double body = std::max(report_font.size, 1);
    const bool line = face == ReportFace::line || face == ReportFace::plain_line;
    const bool heading = face == ReportFace::heading || face == ReportFace::plain_heading;
    const double points = line ? body * 1.2 : heading ? body * 1.5 : body;
    QFont font(report_font.name);
    font.setPixelSize(static_cast<int>(std::lrint(points * twips_per_point)));
    font.setBold(face == ReportFace::heading || report_font.bold.Is_on());
    font.setUnderline(face == ReportFace::line || face == ReportFace::heading);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}  // namespace

ReportFonts::ReportFonts(const ReportFont& font)
    : fonts_{Face_font(font, ReportFace::body), Face_font(font, ReportFace::line),
             Face_font(font, ReportFace::heading), Face_font(font, ReportFace::plain_line),
             Face_font(font, ReportFace::plain_heading)},
      metrics_{QFontMetricsF(fonts_[0]), QFontMetricsF(fonts_[1]), QFontMetricsF(fonts_[2]),
               QFontMetricsF(fonts_[3]), QFontMetricsF(fonts_[4])} {}

int ReportFonts::Width(const QString& text, ReportFace face) const {
    QHash<QString, int>& widths = widths_[Index(face)];
    auto known = widths.constFind(text);
    if (known == widths.constEnd())
        known = widths.insert(
            text, static_cast<int>(std::ceil(metrics_[Index(face)].horizontalAdvance(text))));
    return *known;
}

int ReportFonts::Line_height(ReportFace face) const {
    return static_cast<int>(std::ceil(metrics_[Index(face)].lineSpacing()));
}

PageGeometry Page_geometry(const QPrinter& printer, const Trailer& trailer) {
    const QPageLayout layout = printer.pageLayout();
    const QRectF sheet = layout.fullRect(QPageLayout::Point);
    const QRectF printable = sheet.marginsRemoved(layout.margins(QPageLayout::Point));
    const auto twips = [](double points) {
        return static_cast<int>(std::lrint(points * twips_per_point));
    };
    return {.width = twips(sheet.width()),
            .height = twips(sheet.height()),
            .printable_width = twips(printable.width()),
            .printable_height = twips(printable.height()),
            .margin_horizontal = trailer.margin_horizontal,
            .margin_vertical = trailer.margin_vertical};
}

void Paint_report_page(QPainter& painter, const ReportPage& page, const ReportFonts& fonts) {
    const auto draw = [&](const PlacedText& placed) {
        painter.setFont(fonts.Font(placed.face));
        // The blank after a word keeps an underline going to the next one.
        painter.drawText(QPointF(placed.x, placed.y + fonts.Ascent(placed.face)),
                         placed.text + ' ');
    };
    for (const PlacedText& placed : page.texts)
        draw(placed);
    draw(page.label);
}

}  // namespace quillon
