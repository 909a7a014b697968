#include "recorder/advanced/pages.h"

#include "recorder/advanced/datalogging_page.h"
#include "recorder/advanced/delay_timers_page.h"
#include "recorder/advanced/lineariser_page.h"
#include "recorder/advanced/logic_page.h"
#include "recorder/advanced/maths_page.h"
#include "recorder/advanced/messages_page.h"
#include "recorder/advanced/operating_pages_page.h"
#include "recorder/advanced/print_values_page.h"
#include "recorder/advanced/total_print_page.h"
#include "recorder/advanced/totaliser_page.h"

namespace quillon {

std::span<const PageEntry> Recorder_advanced_pages() {
    static constexpr PageEntry pages[] = {
        {"Form34", Make_page<MessageBlocksPage>},
        {"Form35", Make_page<PrintValuesPage>},
        {"Form36", Make_page<RecorderTotaliserPage>},
        {"Form37", Make_page<TotalPrintPage>},
        {"Form38", Make_page<Bz630MathsPage>},
        {"Form39", Make_page<RecorderLogicPage>},
        {"Form40", Make_page<RecorderLineariserPage>},
        {"Form42", Make_page<RecorderDelayTimersPage>},
        {"Form44", Make_page<DataloggingPage>},
        {"Form45", Make_page<OperatingPagesPage>},
        {"Form72", Make_page<PrintValuesPage>},
        {"Form73", Make_page<RecorderTotaliserPage>},
        {"Form75", Make_page<OperatingPagesPage>},
        {"Form76", Make_page<RecorderLogicPage>},
        {"Form78", Make_page<Tw420MathsPage>},
        {"Form80", Make_page<MessageBlocksPage>},
    };
    return pages;
}

}  // namespace quillon
