#pragma once

// What can be set for each type of option module. The modules page has one set of editors, and
// the module in the position shown gives each of them its meaning, or leaves it out.

#include <span>

#include "recorder/sources_rules.h"

namespace quillon {

enum class ModuleValue {
    digital_source,  ///< Of a relay or digital output, as is `polarity`.
    polarity,
    analog_source,
    eng_high,
    eng_low,
    ma_high,
    ma_low,
    serial_type,
    serial_identity,
    baud_rate,
    block_check,
    parity,
};

struct ModuleField {
    const char* editor;
    ModuleValue value;
    int output = 0;
    const char* caption = nullptr;  ///< "%1" is the output. With none, the record's name.
};

/// The module in one position, and the records behind its fields.
class FittedModule {
public:
    /// `digital_output` is the one shown of a TW630 output module's six.
    FittedModule(RecorderStore& store, const Model& model, char position, int digital_output)
        : store_(store), model_(model), position_(position), digital_output_(digital_output) {}

    /// What is said of a module with nothing to set; otherwise empty.
    QString Notice() const;
    bool Selects_digital_output() const;
    bool Uses(const QString& editor) const;

    // These throw for an editor that the module does not use.
    QString Caption_of(const QString& editor) const;
    EnumParam& Choice_of(const QString& editor) const;
    /// The options that are offered, counted from the record's low limit.
    SourceMap Offsets_of(const QString& editor) const;
    NumParam& Number_of(const QString& editor) const;
    int Places_of(const QString& editor) const;
    bool Number_is_enabled(const QString& editor) const;

private:
    std::span<const ModuleField> Fields() const;
    ModuleField Field_of(const QString& editor) const;

    bool is_tw420() const { return model_.Is(ModelIndex::tw420); }
    ModulePosition& records() const { return store_.Module_at(position_); }

    RecorderStore& store_;
    const Model& model_;
    char position_;
    int digital_output_;
};

}  // namespace quillon
