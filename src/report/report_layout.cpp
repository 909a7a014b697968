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

class Paginator {
public:
    Paginator(const PageGeometry& page, const ReportMetrics& metrics, PageBreaks breaks)
        : page_(page),
          metrics_(metrics),
          line_limit_(breaks == PageBreaks::by_line_count ? Body_lines_on_a_page() : 0),
          left_(page.margin_vertical),
          right_(page.width - page.margin_vertical),
          value_column_(static_cast<int>(std::lrint(page.width / 2.0))),
          line_start_(left_) {
        Begin_page();
    }

    void Take(const ReportWord& word) {
        if (line_limit_ && lines_ended_ == line_limit_)
            Begin_page_after_its_lines();
        switch (word.kind) {
            case ReportWord::Kind::style:
                style_ = word.style;
                break;
            case ReportWord::Kind::new_line:
                line_start_ = left_;
                New_line();
                ++lines_ended_;
                break;
            case ReportWord::Kind::value_column:
                // A name that reaches the value column would be overprinted by its value.
                if (line_used_ && text_end_ + Space() > value_column_)
                    New_line();
                line_start_ = value_column_;
                x_ = std::max(x_, value_column_);
                break;
            case ReportWord::Kind::text:
                Place(word.text);
                break;
        }
    }

    std::vector<ReportPage> Pages() && { return std::move(pages_); }

private:
    int Space() const { return metrics_.Width(" ", style_); }

    int Body_lines_on_a_page() const {
        const int height = std::max(metrics_.Line_height(ReportStyle::body), 1);
        // Even a font taller than the room between the margins shows a line a page.
        return std::max((page_.height - 2 * page_.margin_horizontal) / height, 1);
    }

    void Begin_page_after_its_lines() {
        style_ = ReportStyle::body;
        line_start_ = left_;
        Begin_page();
    }

    void Begin_page() {
        ReportPage& page = pages_.emplace_back();
        const QString label = QString("page  %1").arg(pages_.size());
        const int label_height = metrics_.Line_height(ReportStyle::body);
        page.label = {(page_.width - metrics_.Width(label, ReportStyle::body)) / 2,
                      page_.height - label_height - page_.margin_horizontal / 2, ReportStyle::body,
                      label};
        bottom_ = std::min(page_.height - page_.margin_horizontal, page.label.y);
        y_ = page_.margin_horizontal;
        x_ = line_start_;
        line_used_ = 0;
        lines_ended_ = 0;
    }

    void New_line() {
        y_ += std::max(line_used_, metrics_.Line_height(style_));
        x_ = line_start_;
        line_used_ = 0;
    }

    void Place(QString word) {
        while (!word.isEmpty()) {
            int width = metrics_.Width(word, style_);
            // A word too wide for any line starts where it is, if a piece of it fits there.
            if (line_used_ && x_ + width > right_ &&
                (line_start_ + width <= right_ ||
                 x_ + metrics_.Width(word.left(1), style_) > right_))
                New_line();

            QString rest;
            if (x_ + width > right_) {
                // Too wide for any line: it goes on in pieces that fit.
                qsizetype fits = 1;
                while (fits < word.size() &&
                       x_ + metrics_.Width(word.left(fits + 1), style_) <= right_)
                    ++fits;
                if (fits > 1 && word[fits - 1].isHighSurrogate())
                    --fits;  // Never between the halves of a character.
                rest = word.mid(fits);
                word.truncate(fits);
                width = metrics_.Width(word, style_);
            }

            const int height = metrics_.Line_height(style_);
            if (!line_limit_ && !pages_.back().texts.empty() &&
                y_ + std::max(line_used_, height) > bottom_)
                Begin_page();

            pages_.back().texts.push_back({x_, y_, style_, word});
            text_end_ = x_ + width;
            x_ = text_end_ + Space();
            line_used_ = std::max(line_used_, height);
            if (!rest.isEmpty())
                New_line();
            word = rest;
        }
    }

    const PageGeometry& page_;
    const ReportMetrics& metrics_;
    const int line_limit_;  ///< The ended lines that a page holds, or 0 to break by height.
    const int left_;
    const int right_;
    const int value_column_;
    std::vector<ReportPage> pages_;
    ReportStyle style_ = ReportStyle::body;
    int line_start_;
    int x_ = 0;
    int y_ = 0;
    int bottom_ = 0;
    int text_end_ = 0;
    int line_used_ = 0;  ///< The height of the tallest text on the line, 0 while it has none.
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
                                       const ReportMetrics& metrics, PageBreaks breaks) {
    Paginator paginator(page, metrics, breaks);
    for (const ReportWord& word : Report_words(text))
        paginator.Take(word);
    return std::move(paginator).Pages();
}

}  // namespace quillon
