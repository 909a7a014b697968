#include "report/report_layout.h"

#include <cmath>
#include <optional>

namespace quillon {
namespace {

// Only blanks part words: any other character of an instrument's text is part of its word.
bool Is_blank(QChar character) {
    return character == ' ';
}

std::optional<ReportWord> Token(QStringView word) {
    using Kind = ReportWord::Kind;
    if (word.size() != 2 || word[0] != '#')
        return std::nullopt;
    switch (word[1].unicode()) {
        case 's':
            return ReportWord{Kind::style, {}, ReportStyle::body};
        case 'l':
            return ReportWord{Kind::style, {}, ReportStyle::line};
        case 'h':
            return ReportWord{Kind::style, {}, ReportStyle::heading};
        case 'n':
            return ReportWord{Kind::new_line};
        case 't':
            return ReportWord{Kind::value_column};
        default:
            return std::nullopt;
    }
}

ReportFace Face_of(ReportStyle style) {
    switch (style) {
        case ReportStyle::body:
            break;
        case ReportStyle::line:
            return ReportFace::line;
        case ReportStyle::heading:
            return ReportFace::heading;
    }
    return ReportFace::body;
}

// Printed text that goes on after a page break keeps its size but drops its marks.
ReportFace Plain(ReportFace face) {
    return face == ReportFace::line      ? ReportFace::plain_line
           : face == ReportFace::heading ? ReportFace::plain_heading
                                         : face;
}

class Paginator {
public:
    Paginator(const PageGeometry& page, const ReportMetrics& metrics, ReportMedium medium)
        : page_(page),
          metrics_(metrics),
          medium_(medium),
          extent_width_(medium == ReportMedium::paper ? page.printable_width : page.width),
          extent_height_(medium == ReportMedium::paper ? page.printable_height : page.height),
          line_limit_(medium == ReportMedium::screen_by_line_count ? Body_lines_on_a_page() : 0),
          left_(page.margin_vertical),
          top_(page.margin_horizontal),
          right_(extent_width_ - page.margin_vertical),
          bottom_(extent_height_ - page.margin_horizontal),
          value_column_(static_cast<int>(std::lrint(page.width / 2.0))),
          line_start_(left_) {
        Begin_page(Break::none);
    }

    void Take(const ReportWord& word) {
        if (line_limit_ && lines_ended_ == line_limit_)
            Begin_page(Break::line_count);
        switch (word.kind) {
            case ReportWord::Kind::style:
                face_ = Face_of(word.style);
                break;
            case ReportWord::Kind::new_line:
                Line_break();
                x_ = left_;
                ++lines_ended_;
                line_begun_by_ = Break::ended_line;
                if (Next_line_passes_bottom())
                    Begin_page(Break::ended_line);
                line_start_ = left_;
                break;
            case ReportWord::Kind::value_column:
                // A name that reaches the value column would be overprinted by its value.
                if (x_ > value_column_)
                    Wrap();
                line_start_ = value_column_;
                x_ = value_column_;
                break;
            case ReportWord::Kind::text:
                Place(word.text);
                break;
        }
    }

    std::vector<ReportPage> Pages() && { return std::move(pages_); }

private:
    enum class Break { none, ended_line, wrapped_line, line_count };

    int Width(const QString& text) const { return metrics_.Width(text, face_); }
    int Line_height() const { return metrics_.Line_height(face_); }

    int Body_lines_on_a_page() const {
        const int height = std::max(metrics_.Line_height(ReportFace::body), 1);
        // Even a font taller than the room between the margins shows a line a page.
        return std::max((page_.height - 2 * page_.margin_horizontal) / height, 1);
    }

    void Begin_page(Break cause) {
        // Text that goes on after a break keeps its size but drops its marks, on paper and on the
        // screen alike; a page by line count starts afresh.
        if (medium_ == ReportMedium::screen_by_line_count)
            face_ = ReportFace::body;
        else if (cause != Break::none)
            face_ = Plain(face_);

        // Every label is in the body face, and stands where its medium puts the first page's.
        ReportPage& page = pages_.emplace_back();
        const QString label = QString("page  %1").arg(pages_.size());
        const int width = metrics_.Width(label, ReportFace::body);
        const int height = metrics_.Line_height(ReportFace::body);
        const int margin = page_.margin_horizontal;
        page.label =
            medium_ == ReportMedium::paper
                ? PlacedText{(extent_width_ - width) / 2, extent_height_ - (height + margin) / 2,
                             ReportFace::body, label}
                : PlacedText{(page_.width - width) / 2, page_.height - height - margin / 2,
                             ReportFace::body, label};
        label_top_ = page.label.y;

        if (cause != Break::wrapped_line)
            line_start_ = left_;
        x_ = line_start_;
        y_ = top_;
        lines_ended_ = 0;
    }

    void Line_break() { y_ += Line_height(); }

    void Wrap() {
        Line_break();
        x_ = line_start_;
        line_begun_by_ = Break::wrapped_line;
        if (Next_line_passes_bottom())
            Begin_page(Break::wrapped_line);
    }

    // The label stands in the bottom margin, and with a narrow margin it would overprint the
    // lowest line: the page ends above it.
    bool Next_line_passes_bottom() const {
        return !line_limit_ && y_ + Line_height() > std::min(bottom_, label_top_);
    }

    void Keep_clear_of_the_label() {
        if (y_ > top_ && y_ + Line_height() > label_top_)
            Begin_page(line_limit_ ? Break::line_count : line_begun_by_);
    }

    void Place(QString word) {
        if (x_ + Width(word) > right_)
            Wrap();
        for (;;) {
            Keep_clear_of_the_label();
            const qsizetype fits = Fitting_length(word);
            const QString piece = word.left(fits);
            pages_.back().texts.push_back({x_, y_, face_, piece});
            x_ += Width(piece) + Width(" ");
            // Moving the rest of this line to another page would be moving a wrapped line.
            line_begun_by_ = Break::wrapped_line;
            if (fits == word.size())
                return;
            // Off the paper it could not be read: too wide for any line, it goes on in pieces.
            word.remove(0, fits);
            Wrap();
        }
    }

    // The longest head of the word that fits from here to the right margin, and never less than
    // a character.
    qsizetype Fitting_length(const QString& word) const {
        if (x_ + Width(word) <= right_)
            return word.size();
        qsizetype fits = 1;
        while (fits < word.size() && x_ + Width(word.left(fits + 1)) <= right_)
            ++fits;
        if (word[fits - 1].isHighSurrogate())
            fits += fits > 1 ? -1 : 1;  // Never between the halves of a character.
        return fits;
    }

    const PageGeometry& page_;
    const ReportMetrics& metrics_;
    const ReportMedium medium_;
    const int extent_width_;
    const int extent_height_;
    const int line_limit_;  ///< The ended lines that a page holds, or 0 to end pages by height.
    const int left_;
    const int top_;
    const int right_;
    const int bottom_;
    const int value_column_;
    std::vector<ReportPage> pages_;
    ReportFace face_ = ReportFace::body;
    Break line_begun_by_ = Break::ended_line;
    int line_start_;
    int x_ = 0;
    int y_ = 0;
    int label_top_ = 0;
    int lines_ended_ = 0;
};

}  // namespace

std::vector<ReportWord> Report_words(const QString& text) {
    std::vector<ReportWord> words;
    qsizetype position = 0;
    while (position < text.size()) {
        if (Is_blank(text[position])) {
            ++position;
            continue;
        }
        // A carriage return ends a word and begins the next.
        qsizetype end = position + 1;
        while (end < text.size() && !Is_blank(text[end]) && text[end] != '\r')
            ++end;
        const QStringView word = QStringView(text).sliced(position, end - position);
        if (const auto token = Token(word))
            words.push_back(*token);
        else
            words.push_back({ReportWord::Kind::text, word.toString().replace("##", "#")});
        position = end;
    }
    return words;
}

int Token_length_at(const QString& text, qsizetype position) {
    const bool starts_word = position == 0 || Is_blank(text[position - 1]);
    const bool ends_word = position + 2 >= text.size() || Is_blank(text[position + 2]);
    return starts_word && ends_word && Token(QStringView(text).mid(position, 2)) ? 2 : 0;
}

std::vector<ReportPage> Lay_out_report(const QString& text, const PageGeometry& page,
                                       const ReportMetrics& metrics, ReportMedium medium) {
    Paginator paginator(page, metrics, medium);
    for (const ReportWord& word : Report_words(text))
        paginator.Take(word);
    return std::move(paginator).Pages();
}

}  // namespace quillon
