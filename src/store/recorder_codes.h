#pragma once

// The recorders' option codes and numbering, as both the pages and the report read them.

#include <QString>
#include <optional>
#include <vector>

#include "store/recorder_store.h"

namespace quillon {

enum class Tw630Module {
    none,
    three_relays,
    six_relays,
    analog_and_digital,
    transmitter_supply,
    serial,  ///< Position G only.
};

enum class Tw420Module {
    none,
    relays,
    analog_outputs,
    relays_and_analog,  ///< Relays 1 and 2, and analog output 3.
    digital_io,
    serial,          ///< Position F only.
    one_input = 11,  ///< This and the next five: position B only.
    three_inputs = 13,
    six_inputs = 16,
};

enum class SerialType { ascii, modbus };
enum class RecorderInput { off, millivolts, milliamps, volts, resistance, thermocouple, rtd };
enum class RecorderLineariser { none, first_temperature = 1, last_temperature = 10 };
enum class ProcessAlarmType { off };
enum class ChartType { roll, fanfold };
enum class TraceFunction { none, trend, event };
enum class OperatorType { basic, advanced };
enum class TotaliserType { off, analog, digital };

enum class Tw630Frame { off, value, bar_graph, totaliser, digital, three_values };
enum class Tw420Frame { off, value, totaliser, digital, pen_values };

enum class Tw630Maths {
    off,
    equation,
    humidity,
    mass_flow_linear,
    mass_flow_root,
    f_value,
    time_average,
    maximum,
    minimum,
};

enum class Tw420Maths {
    off,
    first_arithmetic = 1,
    last_arithmetic = 9,
    mass_flow_linear,
    mass_flow_root,
    humidity,
    f_value,
};

enum class MathsInputType { constant, source };

/// The code of any source that is not connected.
inline constexpr int no_source = 0;
/// The operator that ends a TW630 maths or logic equation.
inline constexpr int end_operator = 0;
/// The element that ends a TW420 logic equation, as `no_source` also does.
inline constexpr int end_element = 71;
/// The `current_totaliser` of a TW420A while its page shows "None".
inline constexpr int no_totaliser = 0;

// Signals are numbered 1 to 24 for the channels A1 to D6, and 25 to 32 for the maths blocks.
inline constexpr int channels_per_group = 6;
inline constexpr int first_maths_signal = 25;
inline constexpr int last_maths_signal = 32;
inline constexpr int tw420_maths_blocks = 4;

/// "A1" to "D6", then "M1" to "M8".
QString Signal_name(int signal);

/// Alarms 1 to 24 are lettered A to Z without I and O.
QChar Alarm_letter(int alarm);

/// A TW630's channel-count code c stands for 3 * (c + 1) channels.
inline constexpr Limits tw630_channel_count_codes{0, 7};
inline constexpr Limits bx630_channel_count_codes{0, 3};

/// The channels that the stored code stands for, even where that is more than a BX630 has.
int Tw630_channel_count(const RecorderStore& store);

/// The numbers of the channels that the hardware provides. A TW420's may skip from group A to B1.
std::vector<int> Fitted_channels(const RecorderStore& store, const Model& model);

/// The analog source code of a signal. A TW420 numbers its four maths blocks before its channels.
int Source_of_signal(const Model& model, int signal);

/// The decimal places of an analog source's signal; nothing if the code names none.
std::optional<int> Source_decimal_places(const RecorderStore& store, const Model& model,
                                         int source);

/// The decimal places of a trend's or an analog output's range: those of its source, or with no
/// source those of the first channel.
int Range_decimal_places(const RecorderStore& store, const Model& model, const EnumParam& source);

}  // namespace quillon
