#include "store/recorder_codes.h"
#include "store/recorder_store.h"

namespace quillon {
namespace {

enum Families { tw420, tw630, both };
using enum Carriage;

using Record = decltype(Binding::record);
using Locate = Record (*)(RecorderStore&, int n, int k);

/// A family of names. Each <...> stands for a run of words (see Words_for), and the numbers of
/// the first and second word are the `n` and `k` that locate the record.
struct Pattern {
    Families families;
    const char* name;
    Locate locate;
    Carriage carriage = plain;
};

constexpr Locate own_byte = nullptr;

#define AT(record)                                                             \
    [](RecorderStore& store, [[maybe_unused]] int n, [[maybe_unused]] int k) { \
        return Record(&store.record);                                          \
    }

// clang-format off
constexpr Pattern patterns[] = {
    // Hardware
    {both,  "bz630 no of inputs",                      AT(channel_count_code)},
    {both,  "bz630 input isolation",                   AT(input_isolation)},
    {tw420, "no. of inputs",                           AT(no_of_inputs)},
    {both,  "memory card option",                      AT(memory_card_option)},
    {tw420, "module <b..g> option type",               AT(modules[n].type)},
    {tw420, "mod <b..g> dig o/p src <1..3>",           AT(modules[n].relay[k].source)},
    {tw420, "mod <b..g> dig o/p pol <1..3>",           AT(modules[n].relay[k].polarity)},
    {tw420, "module <e..g> relay <1..6> source",       AT(modules[n].idle_relay[k].source)},
    {tw420, "module <e..g> relay <1..6> polarity",     AT(modules[n].idle_relay[k].polarity)},
    {tw420, "module <b..g> analog o/p source <1..3>",  AT(modules[n].analog_output[k].source)},
    {tw420, "module <b..g> analog o/p ma high <1..3>", AT(modules[n].analog_output[k].ma_high)},
    {tw420, "module <b..g> analog o/p ma low <1..3>",  AT(modules[n].analog_output[k].ma_low)},
    {tw420, "module f serial type",                    AT(serial_type)},
    {tw420, "module f serial identity",                AT(serial_identity)},
    {tw420, "module f serial baud rate",               AT(serial_baud_rate)},
    {tw420, "module f serial parity",                  AT(serial_parity)},
    {tw420, "block check character",                   AT(block_check_character)},
    {tw630, "module <e..g> type",                      AT(modules[n].type)},
    {tw630, "module <e..g> relay <1..6> source",       AT(modules[n].relay[k].source)},
    {tw630, "module <e..g> relay <1..6> polarity",     AT(modules[n].relay[k].polarity)},
    {tw630, "module <e..g> analog o/p source <1..2>",  AT(modules[n].analog_output[k].source)},
    {tw630, "module <e..g> analog o/p eng high <1..2>", AT(modules[n].analog_output[k].eng_high)},
    {tw630, "module <e..g> analog o/p eng low <1..2>", AT(modules[n].analog_output[k].eng_low)},
    {tw630, "module <e..g> analog o/p ma high <1..2>", AT(modules[n].analog_output[k].ma_high)},
    {tw630, "module <e..g> analog o/p ma low <1..2>",  AT(modules[n].analog_output[k].ma_low)},
    {tw630, "module g serial type",                    AT(serial_type)},
    {tw630, "module g serial identity",                AT(serial_identity)},
    {tw630, "module g serial baud rate",               AT(serial_baud_rate)},
    {tw630, "module g serial parity",                  AT(serial_parity)},

    // Analog inputs
    {both,  "<a1..d6> input type",                     AT(input_type[n])},
    {both,  "<a1..d6> lineariser type",                AT(lineariser_type[n])},
    {tw420, "<a1..b6> lineariser units",               AT(lineariser_units[n])},
    {both,  "<a1..d6> electrical range low",           AT(electrical_range_low[n])},
    {both,  "<a1..d6> electrical range high",          AT(electrical_range_high[n])},
    {both,  "<a1..d6> electrical decimal places",      AT(electrical_decimal_places[n])},
    {both,  "<a1..d6> engineering range low",          AT(engineering_range_low[n])},
    {both,  "<a1..d6> engineering range high",         AT(engineering_range_high[n])},
    {both,  "<a1..d6> engineering decimal places",     AT(engineering_decimal_places[n])},
    {both,  "<a1..d6> engineering units",              AT(engineering_units[n])},
    {both,  "<a1..d6> channel tag",                    AT(channel_tag[n])},
    {both,  "<a1..d6> broken sensor drive",            AT(broken_sensor_drive[n])},
    {both,  "<a1..d6> broken sensor level",            AT(broken_sensor_level[n])},
    {both,  "<a1..d6> filter time",                    AT(filter_time[n])},
    {both,  "<a1..d6> scale print",                    AT(scale_print[n])},
    {tw420, "rejection frequency",                     AT(mains_frequency)},
    {tw630, "mains frequency",                         AT(mains_frequency)},
    {both,  "cl<1..2> bpx <1..20>",                    AT(cl_bpx[n][k])},
    {both,  "cl<1..2> bpy <1..20>",                    AT(cl_bpy[n][k])},

    // Alarms
    {both,  "pa<alarm> type",                          AT(process_alarm_type[n])},
    {both,  "pa<alarm> source",                        AT(process_alarm_source[n])},
    {both,  "pa<alarm> trip",                          AT(process_alarm_trip[n]), unclamped},
    {both,  "pa<alarm> hysteresis",                    AT(process_alarm_hysteresis[n])},
    {both,  "pa<alarm> time hysteresis",               AT(process_alarm_time_hysteresis[n])},
    {both,  "pa<alarm> alarm tag",                     AT(process_alarm_tag[n])},
    {both,  "ackn type",                               AT(ackn_type)},
    {both,  "ackn source",                             AT(ackn_source)},
    {tw420, "power fail indication enable",            AT(power_fail_indication_enable)},
    {tw420, "rti <1..2> enable",                       AT(tw420_rti[n].enable)},
    {tw420, "rti <1..2> on time date",                 AT(tw420_rti[n].on_time.date)},
    {tw420, "rti <1..2> on time month",                AT(tw420_rti[n].on_time.month)},
    {tw420, "rti <1..2> on time year",                 AT(tw420_rti[n].on_time.year)},
    {tw420, "rti <1..2> on time hours",                AT(tw420_rti[n].on_time.hours)},
    {tw420, "rti <1..2> on time mins",                 AT(tw420_rti[n].on_time.mins)},
    {tw420, "rti <1..2> off time date",                AT(tw420_rti[n].off_time.date)},
    {tw420, "rti <1..2> off time month",               AT(tw420_rti[n].off_time.month)},
    {tw420, "rti <1..2> off time year",                AT(tw420_rti[n].off_time.year)},
    {tw420, "rti <1..2> off time hours",               AT(tw420_rti[n].off_time.hours)},
    {tw420, "rti <1..2> off time mins",                AT(tw420_rti[n].off_time.mins)},
    {tw630, "rti <1..4> <day> enable",                 AT(bx630_rti[n].day_enable[k])},
    {tw630, "rti <1..4> on time hours",                AT(bx630_rti[n].on_time_hours)},
    {tw630, "rti <1..4> on time mins",                 AT(bx630_rti[n].on_time_mins)},
    {tw630, "rti <1..4> duration hours",               AT(bx630_rti[n].duration_hours)},
    {tw630, "rti <1..4> duration mins",                AT(bx630_rti[n].duration_mins)},
    {tw630, "rti <1..4> tag",                          AT(bx630_rti[n].tag)},

    // Chart control
    {both,  "chart speed <1..3>",                      AT(chart_speed[n])},
    {both,  "chart speed <1..3> source",               AT(chart_speed_source[n])},
    {both,  "chart speed 0 source",                    AT(chart_speed_0_source)},
    {tw420, "speed adjust enable",                     AT(chart_speed_select_enable)},
    {tw630, "chart speed select enable",               AT(chart_speed_select_enable)},
    {both,  "chart type",                              AT(chart_type)},
    {both,  "chart length",                            AT(chart_length)},
    {both,  "chart divisions",                         AT(chart_divisions)},
    {both,  "printing speed",                          AT(printing_speed)},
    {both,  "text printing enable",                    AT(text_printing_enable)},
    {both,  "time line advance enable",                AT(time_line_advance_enable)},
    {both,  "pen lift enable",                         AT(pen_lift_enable)},
    {both,  "alarm printing enable",                   AT(alarm_printing_enable)},
    {both,  "glanceview enable",                       AT(glanceview_enable)},
    {both,  "paper advance enable",                    AT(paper_advance_enable)},
    {both,  "auto pen drop enable",                    AT(auto_pen_drop_enable)},
    {tw420, "automatic rewind enable",                 AT(automatic_rewind_enable)},

    // Traces, zones and scales
    {tw420, "trace <1..6> function",                   AT(trace_function[n])},
    {tw630, "trace <1..24> function",                  AT(trace_function[n])},
    {tw420, "trend <1..6> source",                     AT(trend_source[n])},
    {tw630, "trend <1..24> source",                    AT(trend_source[n])},
    {both,  "trend <1..24> range high",                AT(trend_range_high[n])},
    {both,  "trend <1..24> range low",                 AT(trend_range_low[n])},
    {both,  "trend <1..24> scale print",               AT(trend_scale_print[n])},
    {both,  "trend <1..24> scale print source",        AT(trend_scale_print_source[n])},
    {tw420, "event <1..6> high source",                AT(event_high_source[n])},
    {tw630, "event <1..24> high source",               AT(event_high_source[n])},
    {tw420, "event <1..6> low source",                 AT(event_low_source[n])},
    {tw630, "event <1..24> low source",                AT(event_low_source[n])},
    {both,  "primary <1..24> trace color",             AT(primary_trace_color[n])},
    {both,  "secondary <1..24> trace color",           AT(secondary_trace_color[n])},
    {both,  "secondary <1..24> trace color source",    AT(secondary_trace_color_source[n])},
    {tw420, "event <1..6> zone",                       AT(zone_number[n])},
    {tw630, "zone <1..24> number",                     AT(zone_number[n])},
    {both,  "zone <1..10> left margin",                AT(zone_left_margin[n])},
    {both,  "zone <1..10> right margin",               AT(zone_right_margin[n])},
    {both,  "scale print interval",                    AT(scale_print_interval)},
    {tw420, "scale <1..6> engineering dp",             AT(tw420_scale_engineering_dp[n])},
    {tw420, "scale <1..6> engineering high",           AT(tw420_scale_engineering_high[n])},
    {tw420, "scale <1..6> engineering low",            AT(tw420_scale_engineering_low[n])},
    {tw420, "scale <1..6> number of divisions",        AT(tw420_scale_number_of_divisions[n])},
    {tw420, "scale <1..6> print pen",                  AT(tw420_scale_print_pen[n])},
    {tw420, "scale <1..6> print source",               AT(tw420_scale_print_source[n])},

    // Operator
    {tw420, "access <1..3> security password",         AT(password[n])},
    {tw630, "level <1..3> password",                   AT(password[n])},
    {both,  "user language",                           AT(user_language)},
    {both,  "operator message",                        AT(operator_message)},
    {both,  "operator message enable",                 AT(operator_message_enable)},
    {both,  "operator message source",                 AT(operator_message_source)},
    {tw420, "operating level complexity",              AT(operating_level_complexity)},
    {both,  "view signals page",                       AT(view_signals_page)},
    {both,  "process review page",                     AT(process_review_page)},
    {both,  "print messages page",                     AT(print_messages_page)},

    // Operating pages
    {both,  "operating tag <1..2>",                    AT(operating_tag[n])},
    {tw420, "tag display enable",                      AT(oper_tag_enable[1])},
    {tw630, "oper tag <1..2> enable",                  AT(oper_tag_enable[n])},
    {tw420, "frame <1..8> tp <1..2>",                  AT(frame_tp[k][n])},
    {tw630, "frame <1..12> tp <1..2>",                 AT(frame_tp[k][n])},
    {tw630, "frame <1..12> sc1 <1..2>",                AT(frame_sc1[k][n])},
    {tw630, "frame <1..12> sc2 <1..2>",                AT(frame_sc2[k][n])},
    {tw630, "frame <1..12> sc3 <1..2>",                AT(frame_sc3[k][n])},
    {tw630, "frame <1..12> on <1..2>",                 AT(frame_on[k][n])},
    {tw630, "frame <1..12> off <1..2>",                AT(frame_off[k][n])},
    {tw420, "frame <1..8> analog source <1..2>",       AT(frame_analog_source[k][n])},
    {tw420, "frame <1..8> digital source <1..2>",      AT(frame_digital_source[k][n])},
    {tw420, "frame <1..8> lower line type <1..2>",     AT(frame_lower_line_type[k][n])},

    // Messages and printed values
    {both,  "message block <1..24>",                   AT(message_block[n])},
    {tw420, "message block <1..14> source",            AT(message_block_source[n])},
    {tw630, "message block <1..24> source",            AT(message_block_source[n])},
    {tw420, "message block <1..14> color",             AT(message_block_color[n])},
    {tw630, "message block <1..24> color",             AT(message_block_color[n])},
    {both,  "print value <a1..m8>",                    AT(print_value[n])},
    {both,  "print value <a1..m8> color",              AT(print_value_color[n])},
    {tw630, "group <a..b> print source",               AT(group_print_source[n])},
    {tw630, "group <a..b> print interval",             AT(group_print_interval[n])},
    {tw420, "value print source <1..12>",              AT(tw420_value_print_source[n])},
    {tw420, "chan value <1..12> print colour",         AT(chan_value_print_colour[n])},
    {tw420, "automatic print time",                    AT(automatic_print_time)},
    {tw420, "print data source",                       AT(print_data_source)},
    {tw420, "channel data print source",               AT(channel_data_print_source)},

    // Totalisers
    {both,  "totalizer <1..12> type",                  AT(totalizer_type[n])},
    {tw420, "totalizer <1..6> ana source",             AT(totalizer_ana_source[n])},
    {tw630, "totalizer <1..12> ana source",            AT(totalizer_ana_source[n])},
    {both,  "totalizer <1..12> dig source",            AT(totalizer_dig_source[n])},
    {both,  "tot <1..12> count rate",                  AT(tot_count_rate[n])},
    {tw420, "tot <1..6> count rate low",               AT(tot_count_rate_low[n])},
    {tw420, "tot <1..6> count rate dp",                AT(tot_count_rate_dp[n])},
    {both,  "tot <1..12> cut off",                     AT(tot_cut_off[n])},
    {both,  "tot <1..12> units",                       AT(tot_units[n])},
    {both,  "tot <1..12> tag",                         AT(tot_tag[n])},
    {tw420, "tot <1..6> front pan reset",              AT(tot_front_pan_reset[n])},
    {tw630, "tot <1..12> front pan reset",             AT(tot_front_pan_reset[n])},
    {tw420, "tot <1..6> front pan reset src",          AT(tot_front_pan_reset_src[n])},
    {tw630, "tot <1..12> front pan reset src",         AT(tot_front_pan_reset_src[n])},
    {tw420, "tot <1..6> front pan stopgo",             AT(tot_front_pan_stopgo[n])},
    {tw630, "tot <1..12> front pan stopgo",            AT(tot_front_pan_stopgo[n])},
    {tw420, "tot <1..6> front pan stopgo src",         AT(tot_front_pan_stopgo_src[n])},
    {tw630, "tot <1..12> front pan stopgo src",        AT(tot_front_pan_stopgo_src[n])},
    {tw420, "tot <1..6> wrap enable",                  AT(tot_wrap_enable[n])},
    {tw630, "tot <1..12> wrap enable",                 AT(tot_wrap_enable[n])},
    {tw420, "tot <1..6> count dir",                    AT(tot_count_dir[n])},
    {tw630, "tot <1..12> count dir",                   AT(tot_count_dir[n])},
    {tw420, "tot <1..6> print pen",                    AT(tot_print_pen[n])},
    {tw630, "tot <1..12> print pen",                   AT(tot_print_pen[n])},
    {tw420, "tot <1..6> print pen src",                AT(tot_print_pen_src[n])},
    {tw630, "tot <1..12> print pen src",               AT(tot_print_pen_src[n])},
    {tw630, "tot <1..12> preset",                      AT(tot_preset[n])},
    {both,  "tot <1..12> predet",                      AT(tot_predet[n])},
    {tw420, "tot <1..6> preset dp",                    AT(tot_preset_dp[n])},
    {tw630, "tot <1..12> preset dp",                   AT(tot_preset_dp[n])},
    {tw420, "tot <1..6> preset <digit>",               AT(tot_preset_digits[n][k])},
    {tw420, "tot <1..6> predet <digit>",               AT(tot_predet_digits[n][k])},
    {both,  "tot print all",                           AT(tot_print_all)},
    {both,  "tot print all src",                       AT(tot_print_all_src)},

    // Maths blocks
    {tw420, "maths <1..4> function",                   AT(maths_function[n])},
    {tw630, "maths <1..8> function",                   AT(maths_function[n])},
    {tw420, "maths <1..4> operand <1..4>",             AT(maths_operand[n][k])},
    {tw630, "maths <1..8> operand <1..4>",             AT(maths_operand[n][k])},
    {tw630, "maths <1..8> operator <1..3>",            AT(maths_operator[n][k])},
    {tw630, "maths <1..8> mass scale const",           AT(maths_mass_scale_const[n])},
    {tw630, "maths <1..8> mass scale const dp",        AT(maths_mass_scale_const_dp[n])},
    {tw630, "maths <1..8> mass ref",                   AT(maths_mass_ref[n])},
    {tw630, "maths <1..8> mass ref dp",                AT(maths_mass_ref_dp[n])},
    {tw630, "maths <1..8> eng high",                   AT(maths_eng_high[n])},
    {tw630, "maths <1..8> eng low",                    AT(maths_eng_low[n])},
    {tw630, "maths <1..8> eng dp",                     AT(maths_eng_dp[n])},
    {both,  "maths <1..8> pres ref",                   AT(maths_pres_ref[n])},
    {both,  "maths <1..8> mass pres ref dp",           AT(maths_mass_pres_ref_dp[n])},
    {both,  "maths <1..8> f start",                    AT(maths_f_start[n])},
    {both,  "maths <1..8> f reset",                    AT(maths_f_reset[n])},
    {both,  "maths <1..8> units",                      AT(maths_units[n])},
    {both,  "maths <1..8> tag",                        AT(maths_tag[n])},
    {tw420, "maths <1..4> temperature units",          AT(maths_operator[n][1])},
    {tw420, "maths <1..4> operator <2..3>",            AT(maths_operator[n][k])},
    {tw420, "maths <1..4> scaling const/target temp",  AT(maths_mass_scale_const[n])},
    {tw420, "maths <5..8> scaling const",              AT(maths_mass_scale_const[n])},
    {tw420, "maths <1..8> scaling const dp",           AT(maths_mass_scale_const_dp[n])},
    {tw420, "maths <1..4> temp ref/z-factor",          AT(maths_mass_ref[n])},
    {tw420, "maths <5..8> temp ref",                   AT(maths_mass_ref[n])},
    {tw420, "maths <1..8> temp ref dp",                AT(maths_mass_ref_dp[n])},
    {tw420, "maths <1..4> pres ref dp",                AT(maths_mass_pres_ref_dp[n])},
    {tw420, "maths <1..8> display full scale",         AT(maths_eng_high[n])},
    {tw420, "maths <1..8> display zero",               AT(maths_eng_low[n])},
    {tw420, "maths <1..8> display dp",                 AT(maths_eng_dp[n])},
    {tw420, "maths <1..4> input <a..c> type",          AT(tw420_maths_input[n][k].type)},
    {tw420, "maths <1..4> constant <a..c>",            AT(tw420_maths_input[n][k].constant)},
    {tw420, "maths <1..4> constant <a..c> dp",         AT(tw420_maths_input[n][k].constant_dp)},
    {tw420, "maths <1..4> f value start source",       AT(tw420_maths_f_value_start_source[n])},
    {tw420, "maths <1..4> f value stop source",        AT(tw420_maths_f_value_stop_source[n])},
    {both,  "maths constant <1..16>",                  AT(maths_constant[n])},
    {both,  "maths const dp <1..16>",                  AT(maths_const_dp[n])},

    // Logic and timers
    {tw630, "log <1..10> operand <1..5>",              AT(log_operand[n][k])},
    {tw630, "log <1..10> operator <1..4>",             AT(log_operator[n][k])},
    {tw420, "logic <1..10> element <1..16>",           AT(logic_element[n][k])},
    {both,  "dly source <1..4>",                       AT(dly_source[n])},
    {both,  "dly delay <1..4>",                        AT(dly_delay[n])},
    {both,  "dly duration <1..4>",                     AT(dly_duration[n])},

    // Datalogging
    {both,  "mem channels",                            AT(mem_channels)},
    {both,  "mem scan",                                AT(mem_scan)},
    {tw420, "mem chan src <1..12>",                    AT(mem_chan_src[n])},
    {tw630, "mem chan src <1..24>",                    AT(mem_chan_src[n])},
    {both,  "datalog start source",                    AT(datalog_start_source)},
    {both,  "datalog stop source",                     AT(datalog_stop_source)},

    // On no page
    {tw420, "<a1..b6> span calibration",               AT(span_calibration[n])},
    {tw420, "<a1..b6> zero calibration",               AT(zero_calibration[n])},
    {tw420, "<a1..b6> lineariser range high",          AT(lineariser_range_high[n])},
    {tw420, "<a1..b6> lineariser range low",           AT(lineariser_range_low[n])},
    {tw420, "rtd offset calibration key",              AT(rtd_offset_calibration_key)},
    {tw420, "frame <1..8> totaliser id <1..2>",        AT(frame_totaliser_id[k][n])},
    {both,  "maths <1..8> hival src",                  AT(maths_hival_src[n])},
    {both,  "maths <1..8> hival reset",                AT(maths_hival_reset[n])},
    {both,  "maths <1..8> loval src",                  AT(maths_loval_src[n])},
    {both,  "maths <1..8> loval reset",                AT(maths_loval_reset[n])},
    {both,  "print test status",                       AT(print_test_status)},
    {tw420, "bypass timer enable (sp01)",              AT(bypass_timer_enable)},
    {tw420, "batch count increment source (sp11)",     AT(batch_count_increment_source)},
    {tw420, "batch count reset source (sp11)",         AT(batch_count_reset_source)},
    {tw420, "spare",                                   AT(spare)},
    {tw420, "spare <1..33>",                           AT(tw420_spare[n])},
    {tw420, "automatic print time high byte",          AT(automatic_print_time_high_byte), always_zero},
    {tw420, "tot print all high byte",                 AT(tot_print_all_high_byte), always_zero},
    {both,  "datalogging group <1..32>",               own_byte},
    {both,  "datalogging pen <1..32>",                 own_byte},
    {tw630, "mod <e..g> dig o/p src <1..6>",           own_byte},
    {tw630, "mod <e..g> dig o/p pol <1..6>",           own_byte},
};
// clang-format on

#undef AT

/// Consecutive words, of which the first has the number `first`.
struct Words {
    QStringList texts;
    int first = 1;
};

QStringList Spelled(int count, QString (*spell)(int)) {
    QStringList texts;
    for (int number = 1; number <= count; ++number)
        texts << spell(number).toLower();
    return texts;
}

/// "alarm", "day", "digit", or a range of numbers (1..6), letters (e..g) or signals (a1..d6).
Words Words_for(const QString& placeholder) {
    if (placeholder == "alarm")
        return {Spelled(24, [](int alarm) { return QString(Alarm_letter(alarm)); })};
    if (placeholder == "day")
        return {{"sun", "mon", "tue", "wed", "thu", "fri", "sat"}};
    if (placeholder == "digit")
        return {{"ten millions", "millions", "hundred thousands", "ten thousands", "thousands",
                 "hundreds", "tens", "units"}};

    const QString first = placeholder.section("..", 0, 0);
    const QString last = placeholder.section("..", 1);
    const QStringList all =
        first.front().isDigit() ? Spelled(last.toInt(), [](int n) { return QString::number(n); })
        : first.size() == 1     ? Spelled(26, [](int n) { return QString(QChar('a' + n - 1)); })
                                : Spelled(last_maths_signal, Signal_name);
    const auto skipped = all.indexOf(first);
    return {all.first(all.indexOf(last) + 1).sliced(skipped), static_cast<int>(skipped) + 1};
}

/// Calls `visit` with each name that the first placeholder stands for, and the word's number.
void Expand(const QString& name, const std::function<void(const QString&, int)>& visit) {
    const auto open = name.indexOf('<');
    if (open < 0)
        return visit(name, 0);

    const auto close = name.indexOf('>');
    const Words words = Words_for(name.sliced(open + 1, close - open - 1));
    for (int number = words.first; const QString& word : words.texts)
        visit(name.first(open) + word + name.sliced(close + 1), number++);
}

void Bind_pattern(Bindings& bindings, RecorderStore& store, const Pattern& pattern) {
    Expand(pattern.name, [&](const QString& half_expanded, int n) {
        Expand(half_expanded, [&](const QString& name, int k) {
            if (pattern.locate == own_byte)
                return bindings.Carry(name);
            std::visit([&](auto* record) { bindings.Bind(name, *record, pattern.carriage); },
                       pattern.locate(store, n, k));
        });
    });
}

}  // namespace

void Bind_recorder_params(Bindings& bindings, RecorderStore& store, const Model& model) {
    const Families family = model.Is(ModelIndex::tw420) ? tw420 : tw630;
    for (const Pattern& pattern : patterns) {
        if (pattern.families == family || pattern.families == both)
            Bind_pattern(bindings, store, pattern);
    }
    bindings.Carry_all_beginning("dummy");
}

}  // namespace quillon
