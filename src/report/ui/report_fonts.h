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

/// The report font in its faces, measured in twips whatever the device.
class ReportFonts : public ReportMetrics {
public:
    explicit ReportFonts(const ReportFont& font);

    int Width(const QString& text, ReportFace face) const override;
    int Line_height(ReportFace face) const override;

    const QFont& Font(ReportFace face) const { return fonts_[Index(face)]; }
    qreal Ascent(ReportFace face) const { return metrics_[Index(face)].ascent(); }

private:
    static std::size_t Index(ReportFace face) { return static_cast<std::size_t>(face); }

    std::array<QFont, 5> fonts_;
    std::array<QFontMetricsF, 5> metrics_;
    mutable std::array<QHash<QString, int>, 5> widths_;  // A report repeats its words a lot.
};

/// The printer's sheet and its printable area, with the configuration's margins.
PageGeometry Page_geometry(const QPrinter& printer, const Trailer& trailer);

/// Draws a page on a painter whose unit is the twip, from the origin that it was laid out from.
void Paint_report_page(QPainter& painter, const ReportPage& page, const ReportFonts& fonts);

}  // namespace quillon
