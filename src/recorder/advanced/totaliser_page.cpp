#include "recorder/advanced/totaliser_page.h"

#include "core/numbers.h"
#include "recorder/advanced/totaliser_rules.h"
#include "store/recorder_codes.h"

namespace quillon {
namespace {

constexpr int tw420_totalisers = 6;
constexpr Limits rate_bar{0, 1000};
constexpr int rate_page_step = 10;

template <typename Box>
Box Count_box(Box box, Caption label) {
    return box.Label(std::move(label)).Max_length(10).Width(12);
}

// While the page is open, the button does nothing to it.
Button Total_print_button(EditContext& context) {
    return Button("Command3D2", Verbatim("Total Print"),
                  [&context] { context.Load_page("Form37"); });
}

}  // namespace

RecorderTotaliserPage::RecorderTotaliserPage(Workspace& workspace)
    : RecorderAdvancedPage(workspace, {"Form36", "Form73"}, "Totalizers") {
    store_.current_totaliser = 1;
    Before_refresh([this] {
        if (store_.current_totaliser != no_totaliser)
            n_ = store_.current_totaliser;
    });

    Name_ok_button("Command3D1", Verbatim("Ok"));
    if (Is_tw420())
        Lay_out_tw420();
    else
        Lay_out_bz630();
}

void RecorderTotaliserPage::Lay_out_bz630() {
    auto& s = store_;
    const auto is_on = [this] { return !store_.totalizer_type[n_].Is(TotaliserType::off); };
    const auto is_analog = [this] { return store_.totalizer_type[n_].Is(TotaliserType::analog); };
    const auto source = [=, this]() -> EnumParam& {
        return is_analog() ? store_.totalizer_ana_source[n_] : store_.totalizer_dig_source[n_];
    };
    const auto sources = [=, this] {
        return (is_analog() ? Analog_source_map : Digital_source_map)(store_, model_);
    };

    const auto places = [this] { return Count_places(store_.tot_preset_dp[n_].value); };
    const Entry predetermined(
        "Text7", [=, this] { return Format_fixed(store_.tot_predet[n_].value, places()); },
        [this](const QString& typed) {
            Enter_count_with_point(store_.tot_predet[n_], store_.tot_preset_dp[n_], typed);
        });

    const Rows values =
        Rows{Rows{Number("Text1", Chosen_of(s.tot_count_rate, n_)).Label("Count Rate").Places(3),
                  Number("Text3", Chosen_of(s.tot_cut_off, n_)).Label("Cut Off")}
                 .Shown_when(is_analog),
             Direction_units_and_tag({"Down", "Up"}),
             Count_box(Number("Text6", Chosen_of(s.tot_preset, n_)).Places(places), "Preset Count"),
             Count_box(predetermined, "Predet Count / DP info")}
            .Enabled_when([=] { return !source().Is(no_source); });

    Lay_out(Rows{
        Group{"", Totaliser_selector(Numbered_choices("Totalizer %1", 1, s.tot_tag.count))},
        Group{"",
              Options("Option3D1", Chosen_of(s.totalizer_type, n_), {"Off", "Analog", "Digital"})
                  .Label("Totalizer Type")},
        Group{"", List("Combo2", source).Mapped(sources), values}.Shown_when(is_on),
        Front_panel(Front_panel_fields().Enabled_when(is_on), Total_print_button(context())),
    });
}

void RecorderTotaliserPage::Lay_out_tw420() {
    auto& s = store_;
    const auto is_chosen = [&s] { return s.current_totaliser != no_totaliser; };
    const auto is_on = [=, this] {
        return is_chosen() && !store_.totalizer_ana_source[n_].Is(no_source);
    };
    const auto rate_places = [this] { return store_.tot_count_rate_dp[n_].value; };
    const auto format = Chosen_of(s.tot_preset_dp, n_);
    const auto count = [format](const char* name, const char* label, Ref<CountDigits> digits) {
        return Count_box(
            Entry(
                name, [=] { return Count_text(digits(), format().value); },
                [=](const QString& typed) { Enter_count_digits(digits(), format(), typed); }),
            label);
    };

    Choices totalisers = Numbered_choices("Totalizer %1", 1, tw420_totalisers);
    totalisers.insert(totalisers.begin(), {no_totaliser, "None"});

    // Any number of places but 2 stands under the second button; it keeps its own places.
    const auto rate_places_record = Chosen_of(s.tot_count_rate_dp, n_);
    const Setting rate_places_button{[=] { return rate_places_record().value == 2 ? 2 : 3; },
                                     [=](int places) { rate_places_record().value = places; }};

    // These two labels are those of the first totaliser, whichever is shown.
    const Group rates{"",
                      Number("Text1", Chosen_of(s.tot_count_rate, n_))
                          .Label([&s] { return s.tot_count_rate[1].name; })
                          .Places(rate_places)
                          .With_bar("HScroll1", rate_bar)
                          .Paging_by(rate_page_step),
                      Number("Text2", Chosen_of(s.tot_count_rate_low, n_))
                          .Label(Verbatim("Totalizer Count Zero"))
                          .Places(rate_places)
                          .With_bar("HScroll2", rate_bar)
                          .Paging_by(rate_page_step),
                      Options("SSOption", rate_places_button,
                              {Verbatim("2 Decimal Places"), Verbatim("3 Decimal Places")})
                          .Storing({2, 3})
                          .Named({"SSOption2", "SSOption3"})
                          .Label(Verbatim("Totalizer Count Decimal Point"))};
    const Group counts{
        "", Columns{Rows{List("Combo5", format, Choices_of(Count_format_texts()))
                             .Label(Verbatim("Totalizer Decimal Point")),
                         count("Text6", "Preset Count", Chosen_of(s.tot_preset_digits, n_)),
                         count("Text7", "Predet Count", Chosen_of(s.tot_predet_digits, n_))},
                    Rows{Number("Text3", Chosen_of(s.tot_cut_off, n_)).Label("Cut Off").Places(1),
                         Direction_units_and_tag({"Up", "Down"})}}};

    Lay_out(Rows{
        Group{"", Totaliser_selector(totalisers)},
        Group{"", List("Combo2", Chosen_of(s.totalizer_ana_source, n_))
                      .Label([&s] { return s.totalizer_ana_source[1].name; })
                      .Mapped(Sources(Analog_source_map))
                      .Applies_when(is_chosen)},
        Rows{rates, counts}.Applies_when(is_chosen).Enabled_when(is_on),
        Front_panel(Front_panel_fields().Applies_when(is_chosen).Enabled_when(is_on),
                    Total_print_button(context()).Enabled_when(is_on)),
    });
}

List RecorderTotaliserPage::Totaliser_selector(const Choices& totalisers) {
    return Selector("Combo1", "Totalizer To Configure", store_.current_totaliser, totalisers);
}

Rows RecorderTotaliserPage::Direction_units_and_tag(std::vector<Caption> directions) {
    return Rows{Options("Option3D4", Chosen_of(store_.tot_count_dir, n_), std::move(directions))
                    .Label("Count Direction"),
                Text("Text4", Chosen_of(store_.tot_units, n_)).Label("Totalizer Units"),
                Text("Text5", Chosen_of(store_.tot_tag, n_)).Label("Totalizer Tag")};
}

Rows RecorderTotaliserPage::Front_panel_fields() {
    auto& s = store_;
    return Rows{
        Tick("Check3D2", "Front Panel Reset Enable", Chosen_of(s.tot_front_pan_reset, n_)),
        Digital_source_list("Combo3", Chosen_of(s.tot_front_pan_reset_src, n_))
            .Label("Reset Source"),
        Tick("Check3D3", "Front Panel Stop/Go Enable", Chosen_of(s.tot_front_pan_stopgo, n_)),
        Digital_source_list("Combo4", Chosen_of(s.tot_front_pan_stopgo_src, n_))
            .Label("Stop/Go Source"),
        Tick("Check3D1", "Wrap Enable", Chosen_of(s.tot_wrap_enable, n_))};
}

// The page's two buttons share the front panel's frame, but none of its conditions.
Group RecorderTotaliserPage::Front_panel(const Rows& fields, const Button& total_print) {
    return Group{"", fields, Columns{Row{total_print}, Ok_button()}};
}

}  // namespace quillon
