#pragma once

#include "recorder/advanced/advanced_page.h"

namespace quillon {

/// The message blocks, and on the TW420A also the operator message.
class MessageBlocksPage : public RecorderAdvancedPage {
public:
    explicit MessageBlocksPage(Workspace& workspace);

private:
    Choices Items() const;
    List Pen_list();

    int item_;
    /// The last block chosen. The TW420A also lists items that are no block.
    int block_ = 1;
};

}  // namespace quillon
