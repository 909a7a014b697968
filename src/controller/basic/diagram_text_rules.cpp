// The paragraphs that explain the block diagrams.

#include "controller/basic/diagram_rules.h"

namespace quillon {
namespace {

constexpr auto single_loop_text =
    "SINGLE LOOP CONTROL - Basic feedback control, by three-term PID or by simple on/off "
    "switching. The controller always works out its output from the difference between the "
    "process variable and the control set point. The set point is %1.";

constexpr auto auto_manual_text =
    "Auto/Manual Station - The instrument backs up a master controller. Normally its current "
    "output follows the master's output, so that the process sees no difference. A fault of the "
    "master, or of its signal, is recognised by %1. The instrument then goes to manual, with its "
    "output held at the last valid reading of the master's output or at the configured output "
    "value COP1, and the operator can then adjust the output by hand from the front panel. It "
    "returns to auto %2";

constexpr auto backup_text =
    "Analog backup station - The instrument backs up a master controller, such as a plant "
    "computer or another controller. In remote control mode its current output follows the "
    "master's output, so that the process sees no difference. A fault of the master is "
    "recognised by %1. The instrument then changes to local control and drives the output from "
    "its own PID control algorithm, which has kept tracking the master's output all the time so "
    "that the change is bumpless. Its set point is then held at the last valid value of the "
    "process variable, and the operator can adjust it from the front panel. It returns to remote "
    "control %2";

constexpr auto station_ending =
    "when the master's signal is back or the digital input is normal again. The station works in "
    "series or in parallel with the master's signal: in series the master's signal passes "
    "through the instrument, while in parallel operation relays 1 and 2 choose which output "
    "reaches the actuator.";
constexpr auto low_signal = "a low signal on the master output";
constexpr auto digital_signal = "a digital signal";

constexpr auto display_text =
    "%1 shown on the digital and bar-graph displays of the front panel. When the control output "
    "is an analog output, the lower display shows the value of that output, which the user can "
    "adjust with the raise and lower keys. The output can so drive a process by hand, or give "
    "another controller its set point.";

constexpr auto feedforward_text =
    "Single Loop Controller with Feedforward - A disturbance variable, weighted by the "
    "feedforward gain FFGn and bias FFbs, is added to the output of the PID controller, so that "
    "the output can answer a disturbance long before the process variable feels it. "
    "Multiplication instead of addition can be chosen in this configurator. ";

constexpr auto cascade_text =
    "%1 - Two PID controllers are linked inside the instrument: the first, the master, gives the "
    "second, the slave, its set point, and the slave drives the control output. %2 A change "
    "between auto and manual mode, from the front panel or by a digital signal, changes both "
    "controllers at once. In manual the user adjusts the slave set point, and the master tracks "
    "it so that the return to auto is bumpless.";

constexpr auto ratio_control_text =
    "Ratio control - The controlled process variable is held in a fixed proportion to another "
    "variable, the wild variable, which the instrument measures but does not control. The wild "
    "variable, weighted by the ratio and bias values, becomes the control set point, so the "
    "process variable tracks it. The ratio applied is either a local value set at the front "
    "panel or a remote signal from an analog input.";

constexpr auto ratio_station_text =
    "Ratio station - The instrument gives a following slave controller its set point. The wild "
    "variable, weighted by the ratio and bias values, is sent out again as an analog output, "
    "which the slave takes as its remote set point. The ratio applied is either local, set at "
    "the front panel, or remote, from its analog input. The actual ratio of the process variable "
    "to the wild variable is also displayed.";

}  // namespace

QString Template_description(ControlTemplate chosen) {
    switch (chosen) {
        using enum ControlTemplate;
        case single_loop:
            return QString(single_loop_text).arg("a fixed value that the user enters");
        case single_loop_remote:
            return QString(single_loop_text)
                .arg("either a fixed value that the user enters, or an analog signal");
        case auto_manual_low_signal:
            return QString(auto_manual_text).arg(low_signal, station_ending);
        case auto_manual_digital:
            return QString(auto_manual_text).arg(digital_signal, station_ending);
        case backup_low_signal:
            return QString(backup_text).arg(low_signal, station_ending);
        case backup_digital:
            return QString(backup_text).arg(digital_signal, station_ending);
        case indicator:
            return QString(display_text).arg("Indicator - A process variable is");
        case manual_loader:
            return QString(display_text).arg("Manual loader station - Both process variables are");
        case feedforward:
            return QString(feedforward_text) +
                   "Wild variable uses AIN2 when Template 9 is selected";
        case feedforward_remote:
            return feedforward_text;
        case cascade:
        case cascade_remote:
            return QString(cascade_text)
                .arg("Cascade Controller",
                     "The master output can be weighted by the cascade ratio C.rtO and bias "
                     "C.biA to make the slave set point, so that the slave loop works in its "
                     "own units. The master is the slow outer loop, on the product.");
        case cascade_feedforward:
            return QString(cascade_text)
                .arg("Cascade with Feedforward control",
                     "A feedforward signal, a disturbance variable measured on an analog input "
                     "and weighted by the feedforward gain FFGn and bias FFbs, is added to the "
                     "master output to make the slave set point, so that the slave answers the "
                     "disturbance before the master feels it. The slave is the inner loop.");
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
