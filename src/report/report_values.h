#pragma once

// The value column of a report line, read from the memory image as the instrument would hold it.

#include <QHash>
#include <optional>

#include "store/workspace.h"

namespace quillon {

/// How a number is shown: with exactly its places ("0." and a zero for each), as the raw whole
/// number, with at least two digits, or scaled by its places in plain form, with as many decimals
/// as it has ("1.5").
enum class NumberStyle { fixed, whole, two_digits, plain, one_higher };

struct Places {
    int count = 0;
    NumberStyle style = NumberStyle::fixed;
};

/// The image of one configuration, with the rows that place each value in it.
class ReportValues {
public:
    ReportValues(const Workspace& workspace, MemoryImage image);

    const Workspace& workspace() const { return workspace_; }
    const Model& model() const { return workspace_.model(); }

    /// The text of a row's value; nothing when its bytes, or an item that a rule names, lie
    /// outside what the configuration has.
    std::optional<QString> Value_text(const TemplateRow& row) const;

    /// The value of the row of that name, in any case, read signed; 0 without such a row.
    int Value_named(const QString& name) const;

    /// The model's "number of decimal places", and its "Totalizer decimal place" (-1 for none).
    int decimal_places() const { return decimal_places_; }
    int totaliser_decimal_places() const { return totaliser_decimal_places_; }

    /// Where a row's number has its point, by the row's dpinfo.
    Places Places_of(const TemplateRow& row) const;

    /// The number that a row's value holds, where it holds one rather than a word.
    std::optional<double> Number_value(const TemplateRow& row) const;

    /// A raw number as shown with those places, with the user's decimal separator.
    static QString Number_text(qint64 raw, Places places);
    /// A number that the report works out, in plain form: up to 15 significant digits, no
    /// grouping, the user's decimal separator.
    static QString Plain_number(double value);

private:
    std::optional<QString> Option_text(const TemplateRow& row) const;
    std::optional<QString> Frame_text(const TemplateRow& row) const;
    std::optional<QString> Number_value_text(const TemplateRow& row) const;
    QString Text_value(const TemplateRow& row) const;
    std::optional<qint64> Raw_value(const TemplateRow& row) const;
    /// The word that a row prints at a limit instead of its number, if any.
    static const QString* Word_at_limit(const TemplateRow& row, qint64 raw);

    const Workspace& workspace_;
    MemoryImage image_;
    QHash<QString, const TemplateRow*> rows_by_name_;
    int decimal_places_ = 0;
    int totaliser_decimal_places_ = -1;
};

}  // namespace quillon
