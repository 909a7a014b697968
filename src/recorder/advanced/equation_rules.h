#pragma once

#include "core/equation.h"
#include "recorder/sources_rules.h"

namespace quillon {

/// The BZ630's maths operands, less its constants.
SourceMap Maths_signal_map(const RecorderStore& store, const Model& model);

Equation Recorder_maths_equation(const RecorderStore& store, int block);
Equation Recorder_logic_equation(const RecorderStore& store, int equation);

/// A BZ630's maths equation on one line, with the values of its constants.
QString Recorder_maths_preview(const RecorderStore& store, const Model& model, int block);

/// A BZ630's logic equation, on three lines.
QStringList Recorder_logic_preview(const RecorderStore& store, const Model& model, int number);

/// Whether no earlier element ends a TW420's logic equation.
bool Logic_element_in_use(const RecorderStore& store, int equation, int element);

/// A TW420 works out humidity from two sources, never from constants.
void Force_humidity_input_types(RecorderStore& store, int block);

}  // namespace quillon
