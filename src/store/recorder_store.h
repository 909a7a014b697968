#pragma once

#include "core/model.h"
#include "store/bindings.h"

namespace quillon {

struct RelayOutput {
    EnumParam source;
    EnumParam polarity;
};

struct AnalogOutput {
    EnumParam source;
    NumParam eng_high;  ///< TW630 only, as is `eng_low`.
    NumParam eng_low;
    NumParam ma_high;
    NumParam ma_low;
};

struct ModulePosition {
    EnumParam type;  ///< A Tw630Module or a Tw420Module.
    /// The relays or digital outputs, whichever the module has. A TW420's has at most three.
    Numbered<RelayOutput, 6> relay;
    Numbered<AnalogOutput, 3> analog_output;
    /// A TW420's "module e relay" rows, which drive nothing.
    Numbered<RelayOutput, 6> idle_relay;
};

struct CalendarTime {
    NumParam date;
    NumParam month;
    NumParam year;
    NumParam hours;
    NumParam mins;
};

struct CalendarAlarm {
    EnumParam enable;
    CalendarTime on_time;
    CalendarTime off_time;
};

struct WeeklyAlarm {
    Numbered<EnumParam, 7> day_enable;  ///< Sunday first.
    NumParam on_time_hours;
    NumParam on_time_mins;
    NumParam duration_hours;
    NumParam duration_mins;
    TextParam tag;
};

/// Input a, b or c of a TW420 maths block. Its source is the block's operand of the same number.
struct MathsInput {
    EnumParam type;
    NumParam constant;
    NumParam constant_dp;
};

/// The records of the chart recorders: the TW420 and the TW630 (BX630 and BZ630).
/// A record that a model's database lacks stays empty: no name, no texts, limits of 0.
struct RecorderStore {
    // clang-format off
    template <typename Item> using PerChannel   = Numbered<Item, 24>;  // A1 to D6
    template <typename Item> using PerSignal    = Numbered<Item, 32>;  // A1 to D6, then M1 to M8
    template <typename Item> using PerAlarm     = Numbered<Item, 24>;
    template <typename Item> using PerTrace     = Numbered<Item, 24>;
    template <typename Item> using PerScale     = Numbered<Item, 6>;
    template <typename Item> using PerBlock     = Numbered<Item, 8>;
    template <typename Item> using PerEquation  = Numbered<Item, 10>;
    template <typename Item> using PerTotaliser = Numbered<Item, 12>;
    template <typename Item> using PerFrame     = Numbered<Numbered<Item, 12>, 2>;  // [page][frame]
    // clang-format on

    /// The position with this letter, 'b' to 'g'.
    ModulePosition& Module_at(char letter) { return modules[letter - 'a' + 1]; }
    const ModulePosition& Module_at(char letter) const { return modules[letter - 'a' + 1]; }

    // Hardware
    EnumParam channel_count_code;  ///< TW630: 3 * (code + 1) channels.
    EnumParam input_isolation;
    EnumParam no_of_inputs;  ///< TW420: the channels on the main board.
    EnumParam memory_card_option;
    Numbered<ModulePosition, 7> modules;  ///< A to G. Position A is the main board.
    EnumParam serial_type;
    NumParam serial_identity;
    EnumParam serial_baud_rate;
    EnumParam serial_parity;
    EnumParam block_check_character;

    // Analog inputs
    PerChannel<EnumParam> input_type;
    PerChannel<EnumParam> lineariser_type;
    PerChannel<EnumParam> lineariser_units;
    PerChannel<NumParam> electrical_range_low;
    PerChannel<NumParam> electrical_range_high;
    PerChannel<NumParam> electrical_decimal_places;
    PerChannel<NumParam> engineering_range_low;
    PerChannel<NumParam> engineering_range_high;
    PerChannel<NumParam> engineering_decimal_places;
    PerChannel<TextParam> engineering_units;
    PerChannel<TextParam> channel_tag;
    PerChannel<EnumParam> broken_sensor_drive;
    PerChannel<NumParam> broken_sensor_level;
    PerChannel<NumParam> filter_time;
    PerChannel<EnumParam> scale_print;
    EnumParam mains_frequency;
    Numbered<Numbered<NumParam, 20>, 2> cl_bpx;  ///< [custom lineariser][breakpoint]
    Numbered<Numbered<NumParam, 20>, 2> cl_bpy;

    // Alarms
    PerAlarm<EnumParam> process_alarm_type;
    PerAlarm<EnumParam> process_alarm_source;
    PerAlarm<NumParam> process_alarm_trip;
    PerAlarm<NumParam> process_alarm_hysteresis;
    PerAlarm<NumParam> process_alarm_time_hysteresis;
    PerAlarm<TextParam> process_alarm_tag;
    EnumParam ackn_type;
    EnumParam ackn_source;
    EnumParam power_fail_indication_enable;
    Numbered<CalendarAlarm, 2> tw420_rti;
    Numbered<WeeklyAlarm, 4> bx630_rti;

    // Chart control
    Numbered<NumParam, 3> chart_speed;
    Numbered<EnumParam, 3> chart_speed_source;
    EnumParam chart_speed_0_source;
    EnumParam chart_speed_select_enable;  ///< The TW420's "speed adjust enable".
    EnumParam chart_type;
    NumParam chart_length;
    EnumParam chart_divisions;
    EnumParam printing_speed;
    EnumParam text_printing_enable;
    EnumParam time_line_advance_enable;
    EnumParam pen_lift_enable;
    EnumParam alarm_printing_enable;
    EnumParam glanceview_enable;
    EnumParam paper_advance_enable;
    EnumParam auto_pen_drop_enable;
    EnumParam automatic_rewind_enable;

    // Traces, zones and scales
    PerTrace<EnumParam> trace_function;
    PerTrace<EnumParam> trend_source;
    PerTrace<NumParam> trend_range_high;
    PerTrace<NumParam> trend_range_low;
    PerTrace<EnumParam> trend_scale_print;
    PerTrace<EnumParam> trend_scale_print_source;
    PerTrace<EnumParam> event_high_source;
    PerTrace<EnumParam> event_low_source;
    PerTrace<EnumParam> primary_trace_color;
    PerTrace<EnumParam> secondary_trace_color;
    PerTrace<EnumParam> secondary_trace_color_source;
    PerTrace<NumParam> zone_number;
    Numbered<EnumParam, 10> zone_left_margin;
    Numbered<EnumParam, 10> zone_right_margin;
    NumParam scale_print_interval;
    PerScale<NumParam> tw420_scale_engineering_dp;
    PerScale<NumParam> tw420_scale_engineering_high;
    PerScale<NumParam> tw420_scale_engineering_low;
    PerScale<EnumParam> tw420_scale_number_of_divisions;
    PerScale<EnumParam> tw420_scale_print_pen;
    PerScale<EnumParam> tw420_scale_print_source;

    // Operator
    Numbered<NumParam, 3> password;  ///< "level n password", "access n security password".
    EnumParam user_language;
    TextParam operator_message;
    EnumParam operator_message_enable;
    EnumParam operator_message_source;
    EnumParam operating_level_complexity;
    EnumParam view_signals_page;
    EnumParam process_review_page;
    EnumParam print_messages_page;

    // Operating pages
    Numbered<TextParam, 2> operating_tag;
    Numbered<EnumParam, 2> oper_tag_enable;
    PerFrame<EnumParam> frame_tp;
    PerFrame<EnumParam> frame_sc1;
    PerFrame<EnumParam> frame_sc2;
    PerFrame<EnumParam> frame_sc3;
    PerFrame<EnumParam> frame_on;
    PerFrame<EnumParam> frame_off;
    PerFrame<EnumParam> frame_analog_source;
    PerFrame<EnumParam> frame_digital_source;
    PerFrame<EnumParam> frame_lower_line_type;

    // Messages and printed values
    Numbered<TextParam, 24> message_block;
    Numbered<EnumParam, 24> message_block_source;
    Numbered<EnumParam, 24> message_block_color;
    PerSignal<EnumParam> print_value;
    PerSignal<EnumParam> print_value_color;
    Numbered<EnumParam, 2> group_print_source;  ///< Groups A and B.
    Numbered<EnumParam, 2> group_print_interval;
    Numbered<EnumParam, 12> tw420_value_print_source;
    Numbered<EnumParam, 12> chan_value_print_colour;
    EnumParam automatic_print_time;
    EnumParam print_data_source;
    EnumParam channel_data_print_source;

    // Totalisers
    PerTotaliser<EnumParam> totalizer_type;
    PerTotaliser<EnumParam> totalizer_ana_source;
    PerTotaliser<EnumParam> totalizer_dig_source;
    PerTotaliser<NumParam> tot_count_rate;
    PerTotaliser<NumParam> tot_count_rate_low;
    PerTotaliser<NumParam> tot_count_rate_dp;
    PerTotaliser<NumParam> tot_cut_off;
    PerTotaliser<TextParam> tot_units;
    PerTotaliser<TextParam> tot_tag;
    PerTotaliser<EnumParam> tot_front_pan_reset;
    PerTotaliser<EnumParam> tot_front_pan_reset_src;
    PerTotaliser<EnumParam> tot_front_pan_stopgo;
    PerTotaliser<EnumParam> tot_front_pan_stopgo_src;
    PerTotaliser<EnumParam> tot_wrap_enable;
    PerTotaliser<EnumParam> tot_count_dir;
    PerTotaliser<EnumParam> tot_print_pen;
    PerTotaliser<EnumParam> tot_print_pen_src;
    PerTotaliser<NumParam> tot_preset;
    PerTotaliser<NumParam> tot_predet;
    PerTotaliser<NumParam> tot_preset_dp;                   ///< The digits before the point.
    PerTotaliser<Numbered<NumParam, 8>> tot_preset_digits;  ///< TW420: ten millions first.
    PerTotaliser<Numbered<NumParam, 8>> tot_predet_digits;
    EnumParam tot_print_all;
    EnumParam tot_print_all_src;
    /// No record: the totaliser page chooses it, and the total print page follows.
    int current_totaliser = 1;

    // Maths blocks
    PerBlock<EnumParam> maths_function;
    PerBlock<Numbered<EnumParam, 4>> maths_operand;
    /// Mass flow keeps its temperature units in operator 1 and its pressure units in operator 2.
    PerBlock<Numbered<EnumParam, 3>> maths_operator;
    PerBlock<NumParam> maths_mass_scale_const;
    PerBlock<NumParam> maths_mass_scale_const_dp;
    PerBlock<NumParam> maths_mass_ref;
    PerBlock<NumParam> maths_mass_ref_dp;
    PerBlock<NumParam> maths_pres_ref;
    PerBlock<NumParam> maths_mass_pres_ref_dp;
    PerBlock<EnumParam> maths_f_start;
    PerBlock<EnumParam> maths_f_reset;
    PerBlock<NumParam> maths_eng_high;
    PerBlock<NumParam> maths_eng_low;
    PerBlock<NumParam> maths_eng_dp;
    PerBlock<TextParam> maths_units;
    PerBlock<TextParam> maths_tag;
    PerBlock<Numbered<MathsInput, 3>> tw420_maths_input;
    PerBlock<EnumParam> tw420_maths_f_value_start_source;
    PerBlock<EnumParam> tw420_maths_f_value_stop_source;
    Numbered<NumParam, 16> maths_constant;
    Numbered<NumParam, 16> maths_const_dp;

    // Logic and timers
    PerEquation<Numbered<EnumParam, 5>> log_operand;
    PerEquation<Numbered<EnumParam, 4>> log_operator;
    PerEquation<Numbered<EnumParam, 16>> logic_element;  ///< TW420
    Numbered<EnumParam, 4> dly_source;
    Numbered<NumParam, 4> dly_delay;
    Numbered<NumParam, 4> dly_duration;

    // Datalogging
    NumParam mem_channels;
    NumParam mem_scan;
    Numbered<EnumParam, 24> mem_chan_src;
    EnumParam datalog_start_source;
    EnumParam datalog_stop_source;

    // On no page: carried from a load to the next save
    PerChannel<NumParam> span_calibration;
    PerChannel<NumParam> zero_calibration;
    PerChannel<NumParam> lineariser_range_high;
    PerChannel<NumParam> lineariser_range_low;
    NumParam rtd_offset_calibration_key;
    PerFrame<EnumParam> frame_totaliser_id;
    PerBlock<EnumParam> maths_hival_src;
    PerBlock<EnumParam> maths_hival_reset;
    PerBlock<EnumParam> maths_loval_src;
    PerBlock<EnumParam> maths_loval_reset;
    EnumParam print_test_status;
    EnumParam bypass_timer_enable;
    EnumParam batch_count_increment_source;
    EnumParam batch_count_reset_source;
    NumParam spare;
    Numbered<NumParam, 33> tw420_spare;
    NumParam automatic_print_time_high_byte;  ///< Always 0, as is the next.
    NumParam tot_print_all_high_byte;
};

void Bind_recorder_params(Bindings& bindings, RecorderStore& store, const Model& model);

}  // namespace quillon
