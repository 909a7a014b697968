#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <array>

#include "report/report_layout.h"
#include "store/trailer.h"

class QPainter;
class QPrinter;

namespace quillon {

/// The report font in its three styles, measured in twips whatever the device.
class ReportFonts : public ReportMetrics {
public:
    explicit ReportFonts(const ReportFont& font);

    int Width(const QString& text, ReportStyle style) const override;
    int Line_height(ReportStyle style) const override;

    const QFont& Font(ReportStyle style) const { return fonts_[Index(style)]; }
    qreal Ascent(ReportStyle style) const { return metrics_[Index(style)].ascent(); }

private:
    static std::size_t Index(ReportStyle style) { return static_cast<std::size_t>(style); }

    std::array<QFont, 3> fonts_;
    std::array<QFontMetricsF, 3> metrics_;
    mutable std::array<QHash<QString, int>, 3> widths_;  // A report repeats its words a lot.
};

/// The printer's whole sheet, with the configuration's margins.
PageGeometry Page_geometry(const QPrinter& printer, const Trailer& trailer);

/// Draws a page on a painter whose unit is the twip, from the sheet's top left corner.
void Paint_report_page(QPainter& painter, const ReportPage& page, const ReportFonts& fonts);

}  // namespace quillon
