#include "recorder/advanced/operating_pages_page.h"

#include <ranges>

#include "recorder/advanced/frame_rules.h"
#include "store/recorder_codes.h"

namespace quillon {
namespace {

constexpr auto page_name = "Operating page %1";

QStringList Totaliser_names(int count) {
    QStringList names;
    for (int n = 1; n <= count; ++n)
        names << QString("Totalizer T%1").arg(n);
    return names;
}

}  // namespace

Ref<EnumParam> OperatingPagesPage::Of_frame(RecorderStore::PerFrame<EnumParam>& records) {
    return [this, &records]() -> EnumParam& { return records[page_][frame_.value]; };
}

Condition OperatingPagesPage::Type_is(OptionCode auto... types) const {
    return [=, this] { return store_.frame_tp[page_][frame_.value].Is(types...); };
}

Caption OperatingPagesPage::Frame_label(const char* suffix) const {
    return [this, suffix] { return QString("Frame %1 %2").arg(frame_.value).arg(suffix); };
}

OperatingPagesPage::OperatingPagesPage(Workspace& workspace)
    : RecorderAdvancedPage(workspace, {"Form45", "Form75"}, "Operating page contents") {
    auto& s = store_;
    frame_.Set_limits({1, Is_tw420() ? 8 : 12});
    frame_.value = 1;

    const auto after_type = [this] { Keep_first_frame_on(store_, page_, frame_.value); };
    const auto after_source = [this] {
        if (!Is_tw420())
            Keep_a_totaliser_in_frame(store_, page_, frame_.value);
    };

    const SwitchedFields fields = Is_tw420() ? Tw420_frame_fields() : Bz630_frame_fields();
    Group frame{Verbatim([this] { return QString(page_name).arg(page_); }),
                Number("Text3", frame_)
                    .Label("Select Frame To Configure")
                    .Without_trailing_point()
                    .With_bar("HScroll2")
                    .Paging_by(1)
                    .Selects(),
                List("Combo1", Of_frame(s.frame_tp)).Label(Frame_label("type")).On_edit(after_type),
                fields.List_named("Combo2").On_edit(after_source), fields.List_named("Combo3")};
    if (!Is_tw420()) {
        frame.Add(Rows{Message_preview("Label1", Of_frame(s.frame_on)), fields.List_named("Combo4"),
                       Message_preview("Label2", Of_frame(s.frame_off))});
    }

    Lay_out(Rows{
        Group{
            "",
            Selector("Combo5", "Select Operating Page To Configure", page_,
                     Numbered_choices(page_name, 1, s.operating_tag.count)),
            Row{Text("Text2", Chosen_of(s.operating_tag, page_)).Unlabelled(),
                Tick("Check3D1", "Enable", Chosen_of(s.oper_tag_enable, page_)).Shown_when([this] {
                    return !Is_tw420() || page_ == 1;
                })}
                .Label("Operating page tag")},
        frame,
    });
}

SwitchedFields OperatingPagesPage::Bz630_frame_fields() {
    using enum Tw630Frame;
    auto& s = store_;
    const auto source = Of_frame(s.frame_sc1);

    const auto analog = SwitchedFields::Mapped(Sources(Analog_source_map_shifted));
    const auto totalisers = SwitchedFields::Reading(QStringList("None") + Totaliser_names(12));
    // The source's own texts are those of the analog sources.
    const auto states = [this](const EnumParam&) {
        return Options_of(store_.event_high_source[1], Digital_source_map(store_, model_));
    };

    return SwitchedFields({
        {Type_is(value, bar_graph), {{"Combo2", Frame_label("source"), source, analog}}},
        {Type_is(totaliser), {{"Combo2", Frame_label("source"), source, totalisers}}},
        {Type_is(digital),
         {{"Combo2", Frame_label("source"), source, states},
          {"Combo3", "Source ON Message", Of_frame(s.frame_on)},
          {"Combo4", "Source OFF Message", Of_frame(s.frame_off)}}},
        {Type_is(three_values),
         {{"Combo2", Frame_label("source 1"), source, analog},
          {"Combo3", Frame_label("source 2"), Of_frame(s.frame_sc2), analog},
          {"Combo4", Frame_label("source 3"), Of_frame(s.frame_sc3), analog}}},
    });
}

SwitchedFields OperatingPagesPage::Tw420_frame_fields() {
    using enum Tw420Frame;
    auto& s = store_;
    const auto source = Of_frame(s.frame_analog_source);
    const auto lower_line = Of_frame(s.frame_lower_line_type);

    const auto analog = SwitchedFields::Mapped(Sources(Analog_source_map_shifted));
    const auto totalisers = SwitchedFields::Reading(Totaliser_names(6));
    const auto states = SwitchedFields::Mapped(Sources(Digital_source_map));
    const auto pen_groups = [this](const EnumParam& record) {
        Choices choices = Options_of(record);
        for (auto& [code, text] : choices | std::views::take(2))
            text = Translate_text(code == record.limlo ? "Pens 1-3" : "Pens 4-6");
        return choices;
    };

    return SwitchedFields({
        {Type_is(value),
         {{"Combo2", Frame_label("source"), source, analog},
          {"Combo3", Frame_label("Lower Line"), lower_line}}},
        {Type_is(totaliser), {{"Combo2", Frame_label("source"), source, totalisers}}},
        {Type_is(digital),
         {{"Combo2", Frame_label("source"), Of_frame(s.frame_digital_source), states}}},
        {Type_is(pen_values),
         {{"Combo3", Frame_label("Select Pen Values"), lower_line, pen_groups}}},
    });
}

Note OperatingPagesPage::Message_preview(const char* name, Ref<EnumParam> message) {
    const auto text = [&blocks = store_.message_block, message] {
        const int block = message().value;
        return blocks.Has(block) ? From_instrument_text(blocks[block].text) : QString();
    };
    return Note(Verbatim(text))
        .Named(name)
        .Bold()
        .Label("")
        .Shown_when(Type_is(Tw630Frame::digital));
}

}  // namespace quillon
