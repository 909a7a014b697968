// The paragraphs that explain the block diagrams.

#include "controller/basic/diagram_rules.h"

namespace quillon {
namespace {

constexpr auto single_loop_text =
    "SINGLE LOOP CONTROL - Basic feedback control, by three-term PID or by on/off switching. The "
    "output is worked out from the difference between the process variable and the control set "
    "point. The set point is %1.";

constexpr auto auto_manual_text =
    "Auto/Manual Station - Backs up a master controller. Normally the current output follows the "
    "master's output. A fault of the master is recognised by %1. The station then goes to manual, "
    "and holds its output at the master's last valid value or at the configured output value COP1. "
    "It returns to auto %2";

constexpr auto backup_text =
    "Analog backup station - Backs up a master controller. In remote control the current output "
    "follows the master's output. A fault of the master is recognised by %1. The station then "
    "changes to local control with its own PID output, which keeps tracking the master's output so "
    "that the change is bumpless. It returns to remote control %2";

constexpr auto station_ending =
    "when the master's signal is back or the digital input is normal again. It works in series or "
    "in parallel with the master's signal; in parallel, relays 1 and 2 choose which output reaches "
    "the actuator.";
constexpr auto low_signal = "a low signal on its output";
constexpr auto digital_signal = "a digital signal";

constexpr auto display_text =
    "%1 shown on the digital and bar-graph displays. When the control output is an analog output, "
    "the lower display shows its value and the user can adjust it. The output can drive a process "
    "by hand, or give another controller its set point.";

constexpr auto feedforward_text =
    "Single Loop Controller with Feedforward - A disturbance variable, weighted by the feedforward "
    "gain FFGn and bias FFbs, is added to the controller's output. Multiplication instead of "
    "addition can be chosen in this configurator. ";

constexpr auto cascade_text =
    "%1 - Two PID controllers are linked inside the instrument: the master gives the slave its set "
    "point. %2 A change between auto and manual, from the front panel or by a digital signal, "
    "changes both controllers. In manual the user adjusts the slave set point, and the master "
    "tracks it so that the return to auto is bumpless.";

constexpr auto ratio_control_text =
    "Ratio control - Holds the process variable in a fixed proportion to another, the wild "
    "variable. The wild variable, weighted by the ratio and bias values, becomes the control set "
    "point. The ratio is either a local value set at the front panel or a remote signal on an "
    "analog input.";

constexpr auto ratio_station_text =
    "Ratio station - Gives a following slave controller its set point. The wild variable, weighted "
    "by the ratio and bias values, is sent out again as an analog output. The ratio is either "
    "local (front panel) or remote (analog input). The actual ratio of the process variable to the "
    "wild variable is displayed as well.";

}  // namespace

QString Template_description(ControlTemplate chosen) {
    switch (chosen) {
        using enum ControlTemplate;
        case single_loop:
            return QString(single_loop_text).arg("a fixed value that the user enters");
        case single_loop_remote:
            return QString(single_loop_text)
                .arg("either a fixed value that the user enters or taken from a remote source");
        case auto_manual_low_signal:
            return QString(auto_manual_text).arg(low_signal, station_ending);
        case auto_manual_digital:
            return QString(auto_manual_text).arg(digital_signal, station_ending);
        case backup_low_signal:
            return QString(backup_text).arg(low_signal, station_ending);
        case backup_digital:
            return QString(backup_text).arg(digital_signal, station_ending);
        case indicator:
            return QString(display_text).arg("Indicator - The process variable is");
        case manual_loader:
            return QString(display_text).arg("Manual loader station - Two process variables are");
        case feedforward:
            return QString(feedforward_text) +
                   "Wild variable uses AIN2 when Template 9 is selected";
        case feedforward_remote:
            return feedforward_text;
        case cascade:
        case cascade_remote:
            return QString(cascade_text)
                .arg("Cascade Controller",
                     "The master's output can be weighted by the cascade ratio C.rtO and bias "
                     "C.biA to make that set point.");
        case cascade_feedforward:
            return QString(cascade_text)
                .arg("Cascade with Feedforward control",
                     "A disturbance variable, weighted by the feedforward gain FFGn and bias FFbs, "
                     "is added to the master's output to make that set point.");
        case ratio_control:
        case ratio_control_remote:
            return ratio_control_text;
        case ratio_station:
        case ratio_station_remote:
            return ratio_station_text;
        default:
            return {};
    }
}

}  // namespace quillon
