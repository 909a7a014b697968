#include "controller/advanced/serial_page.h"

#include "controller/basic/value_row.h"
#include "core/ui/kit.h"
#include "store/controller_store.h"
#include "store/workspace.h"

namespace quillon {

ControllerSerialPage::ControllerSerialPage(Workspace& workspace)
    : Page(workspace, "Form55", "Serial configuration") {
    Only_commits_mark_change();
    auto& s = workspace.controller_store();

    const auto register_source = [&s](int n) {
        return Number(QString("Text2(%1)").arg(n), s.float_register_source[n])
            .With_bar(QString("HScroll2(%1)").arg(n))
            .Paging_by(10)
            .Word_at(0, "Off");
    };

    Lay_out(Rows{
        Group{"", List("Combo1", s.serial_configuration), List("Combo2", s.serial_parity),
              // Only Enter commits the address, so leaving it unedited is no change.
              Value_row(1, s.modbus_address).Leaving_marks_no_change()},
        // The Q860's rows stand unnamed at 0 to 0, since it has no float registers.
        Group{"", For_each(1, s.float_register_source.count, register_source)},
    });
}

}  // namespace quillon
