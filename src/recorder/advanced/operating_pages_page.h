#pragma once

#include "recorder/advanced/advanced_page.h"
#include "recorder/advanced/switched_fields.h"

namespace quillon {

/// What the recorder shows on its two operating pages, one frame at a time.
class OperatingPagesPage : public RecorderAdvancedPage {
public:
    explicit OperatingPagesPage(Workspace& workspace);

private:
    SwitchedFields Bz630_frame_fields();
    SwitchedFields Tw420_frame_fields();
    Note Message_preview(const char* name, Ref<EnumParam> message);

    Ref<EnumParam> Of_frame(RecorderStore::PerFrame<EnumParam>& records);
    Condition Type_is(OptionCode auto... types) const;
    Caption Frame_label(const char* suffix) const;

    int page_ = 1;
    NumParam frame_;
};

}  // namespace quillon
