#pragma once

#include <QList>
#include <QString>

#include "store/bytes.h"

namespace quillon {

struct ReportFont {
    QString name = "Arial";
    int size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethru = false;
};

/// What a configuration file holds after the parameters. None of it reaches the instrument.
struct Trailer {
    QString config_comments;  ///< Lines end in CR LF.
    QString config_title;
    QList<bool> group_include;  ///< One for each report group.
    bool report_title_flag = true;
    bool report_comments_flag = true;
    bool report_summary_only = false;
    ReportFont report_font;
    int margin_horizontal = 720;  ///< Top and bottom, in twips.
    int margin_vertical = 720;    ///< Left and right, in twips.
    QString config_id;
};

inline constexpr int longest_title = 40;

Trailer Read_trailer(ByteReader& reader, qsizetype group_count);
void Write_trailer(ByteWriter& writer, const Trailer& trailer);

}  // namespace quillon
