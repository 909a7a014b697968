#include "store/trailer.h"

namespace quillon {
namespace {

constexpr Limits credible_margins{0, 10000};

int Read_margin(ByteReader& reader) {
    const int margin = reader.Read_number(4);
    return credible_margins.Admit(margin) ? margin : 0;
}

ReportFlag Read_report_flag(ByteReader& reader) {
    return ReportFlag::From_word(static_cast<qint16>(reader.Read_number(2)));
}

void Write_report_flag(ByteWriter& writer, ReportFlag flag) {
    writer.Write_number(flag.word(), 2);
}

}  // namespace

Trailer Read_trailer(ByteReader& reader, qsizetype group_count) {
    Trailer trailer;
    trailer.config_comments = reader.Read_text();
    trailer.config_title = reader.Read_text();
    for (qsizetype group = 0; group < group_count; ++group)
        trailer.group_include << Read_report_flag(reader);
    trailer.report_title_flag = Read_report_flag(reader);
    trailer.report_comments_flag = Read_report_flag(reader);
    trailer.report_summary_only = Read_report_flag(reader);
    trailer.report_font = {
        .name = reader.Read_text(),
        .size = reader.Read_number(2),
        .bold = Read_report_flag(reader),
        .italic = Read_report_flag(reader),
        .underline = Read_report_flag(reader),
        .strikethru = Read_report_flag(reader),
    };
    trailer.margin_horizontal = Read_margin(reader);
    trailer.margin_vertical = Read_margin(reader);
    trailer.config_id = reader.Read_text();
    return trailer;
}

void Write_trailer(ByteWriter& writer, const Trailer& trailer) {
    writer.Write_text(trailer.config_comments);
    writer.Write_text(trailer.config_title);
    for (const ReportFlag included : trailer.group_include)
        Write_report_flag(writer, included);
    for (const ReportFlag flag :
         {trailer.report_title_flag, trailer.report_comments_flag, trailer.report_summary_only})
        Write_report_flag(writer, flag);

    const ReportFont& font = trailer.report_font;
    writer.Write_text(font.name);
    writer.Write_number(font.size, 2);
    for (const ReportFlag flag : {font.bold, font.italic, font.underline, font.strikethru})
        Write_report_flag(writer, flag);

    writer.Write_number(trailer.margin_horizontal, 4);
    writer.Write_number(trailer.margin_vertical, 4);
    writer.Write_text(trailer.config_id);
}

}  // namespace quillon
