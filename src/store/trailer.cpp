#include "store/trailer.h"

namespace quillon {
namespace {

constexpr Limits credible_margins{0, 10000};

int Read_margin(ByteReader& reader) {
    const int margin = reader.Read_number(4);
    return credible_margins.Admit(margin) ? margin : 0;
}

}  // namespace

Trailer Read_trailer(ByteReader& reader, qsizetype group_count) {
    Trailer trailer;
    trailer.config_comments = reader.Read_text();
    trailer.config_title = reader.Read_text();
    for (qsizetype group = 0; group < group_count; ++group)
        trailer.group_include << reader.Read_flag();
    trailer.report_title_flag = reader.Read_flag();
    trailer.report_comments_flag = reader.Read_flag();
    trailer.report_summary_only = reader.Read_flag();
    trailer.report_font = {
        .name = reader.Read_text(),
        .size = reader.Read_number(2),
        .bold = reader.Read_flag(),
        .italic = reader.Read_flag(),
        .underline = reader.Read_flag(),
        .strikethru = reader.Read_flag(),
    };
    trailer.margin_horizontal = Read_margin(reader);
    trailer.margin_vertical = Read_margin(reader);
    trailer.config_id = reader.Read_text();
    return trailer;
}

void Write_trailer(ByteWriter& writer, const Trailer& trailer) {
    writer.Write_text(trailer.config_comments);
    writer.Write_text(trailer.config_title);
    for (const bool included : trailer.group_include)
        writer.Write_flag(included);
    writer.Write_flag(trailer.report_title_flag);
    writer.Write_flag(trailer.report_comments_flag);
    writer.Write_flag(trailer.report_summary_only);

    const ReportFont& font = trailer.report_font;
    writer.Write_text(font.name);
    writer.Write_number(font.size, 2);
    for (const bool flag : {font.bold, font.italic, font.underline, font.strikethru})
        writer.Write_flag(flag);

    writer.Write_number(trailer.margin_horizontal, 4);
    writer.Write_number(trailer.margin_vertical, 4);
    writer.Write_text(trailer.config_id);
}

}  // namespace quillon
