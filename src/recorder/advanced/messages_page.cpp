#include "recorder/advanced/messages_page.h"

#include "recorder/pen_rules.h"

namespace quillon {
namespace {

constexpr int no_item = 0;
constexpr int tw420_operator_message = 15;

}  // namespace

MessageBlocksPage::MessageBlocksPage(Workspace& workspace)
    : RecorderAdvancedPage(workspace, {"Form34", "Form80"}, "Message Blocks"),
      item_(Is_tw420() ? no_item : 1) {
    auto& s = store_;
    const auto shows_operator_message = [this] {
        return Is_tw420() && item_ == tw420_operator_message;
    };
    const auto shows_block = [=, this] { return item_ != no_item && !shows_operator_message(); };

    // Only as the page is loaded, so that opening a file or returning to the page lowers no pen.
    if (Is_tw420())
        Limit_tw420_pen(s, s.message_block_color[1]);
    Before_refresh([=, this] {
        if (shows_block())
            block_ = item_;
    });

    Lay_out(Rows{
        Group{
            "", Selector("Combo1", "Message Block to configure :-", item_, Items()),
            Rows{Text("Text1", Chosen_of(s.message_block, block_)).Label([this] {
                     return QString("Message block %1 text").arg(block_);
                 }),
                 Digital_source_list("Combo2", Chosen_of(s.message_block_source, block_)),
                 Is_tw420() ? Pen_list() : List("Combo3", Chosen_of(s.message_block_color, block_))}
                .Shown_when(shows_block)},
        Group{"", Text("Text2", s.operator_message).Label("Operator Message"),
              Digital_source_list("Combo4", s.operator_message_source).Label("Message Source")}
            .Shown_when(shows_operator_message)});
}

Choices MessageBlocksPage::Items() const {
    Choices items =
        Numbered_choices("Message block %1", 1,
                         Is_tw420() ? tw420_operator_message - 1 : store_.message_block.count);
    if (Is_tw420()) {
        items.insert(items.begin(), {no_item, "None"});
        items.push_back({tw420_operator_message, "Operator Message"});
    }
    return items;
}

List MessageBlocksPage::Pen_list() {
    const auto pens = [this] { return Translated_pens(workspace_); };
    return List("Combo3", Chosen_of(store_.message_block_color, block_), pens).Label([this] {
        return QString("Message block %1 pen").arg(block_);
    });
}

}  // namespace quillon
