#include "pages/small/operator_rules.h"

namespace quillon {
namespace {

enum class StartupMode { last, manual, automatic };

constexpr int full_output = 1000;
constexpr int reset_integral_term = 0;

bool May_start_in(const SmallStore& store, StartupMode mode) {
    const EnumParam& setting = store.power_failure_settings;
    return setting.Is(setting.limhi) && store.power_failure_mode.Is(StartupMode::last, mode);
}

}  // namespace

void Derive_power_failure_mode(SmallStore& store) {
    EnumParam& mode = store.power_failure_mode;
    NumParam& output = store.power_failure_output;
    switch (store.power_failure_settings.As<PowerFailure>()) {
        case PowerFailure::last_mode:
            mode.Set(StartupMode::last);
            break;
        case PowerFailure::last_output:
            mode.Set(StartupMode::manual);
            break;
        case PowerFailure::lowest_output:
            mode.Set(StartupMode::manual);
            output.Set(output.limlo);
            break;
        case PowerFailure::full_output:
            mode.Set(StartupMode::manual);
            output.Set(full_output);
            break;
        case PowerFailure::automatic:
            mode.Set(StartupMode::automatic);
            store.auto_state.Set(reset_integral_term);
            break;
        case PowerFailure::custom:
            break;
    }
}

bool Startup_output_applies(const SmallStore& store) {
    return May_start_in(store, StartupMode::manual);
}

bool Auto_state_applies(const SmallStore& store) {
    return May_start_in(store, StartupMode::automatic);
}

}  // namespace quillon
