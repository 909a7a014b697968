// Where the recorders' pages put their frames, and their fields within each frame.

#include <QGroupBox>
#include <QRegularExpression>
#include <algorithm>

#include "support/window_bench.h"

namespace quillon {
namespace {

QRect Place_in(const QWidget& window, const QWidget& widget) {
    return {widget.mapTo(&window, QPoint()), widget.size()};
}

/// The shown widgets that a frame holds itself, by their names, a line of the frame at a time:
/// "Combo2 Text1 / Text2".
QString Lines_of(const QWidget& window, const QGroupBox& frame) {
    static const QRegularExpression named("^[A-Z][A-Za-z0-9]*[0-9](\\([0-9]+\\))?$");
    std::vector<const QWidget*> held;
    for (const QWidget* widget : frame.findChildren<QWidget*>()) {
        const auto* holder = widget->parentWidget();
        while (holder && !qobject_cast<const QGroupBox*>(holder))
            holder = holder->parentWidget();
        if (holder == &frame && widget->isVisible() && named.match(widget->objectName()).hasMatch())
            held.push_back(widget);
    }
    const auto place = [&](const QWidget* widget) { return Place_in(window, *widget); };
    std::ranges::sort(held, [&](auto* a, auto* b) { return place(a).top() < place(b).top(); });

    std::vector<std::vector<const QWidget*>> lines;
    for (const QWidget* widget : held) {
        if (lines.empty() || place(widget).center().y() > place(lines.back().front()).bottom())
            lines.emplace_back();
        lines.back().push_back(widget);
    }
    QStringList texts;
    for (auto& line : lines) {
        std::ranges::sort(line,
                          [&](auto* a, auto* b) { return place(a).left() < place(b).left(); });
        QStringList names;
        for (const QWidget* widget : line)
            names << widget->objectName();
        texts << names.join(' ');
    }
    return texts.join(" / ");
}

/// The shown frames from the top down, each as its title and lines. A frame that starts above
/// the end of the one before it stands beside it, and says so.
QStringList Frames_of(const User& page) {
    const QWidget& window = page.window();
    std::vector<const QGroupBox*> frames;
    for (const QGroupBox* frame : window.findChildren<QGroupBox*>()) {
        if (frame->isVisible())
            frames.push_back(frame);
    }
    const auto place = [&](const QWidget* widget) { return Place_in(window, *widget); };
    std::ranges::sort(frames, [&](auto* a, auto* b) { return place(a).top() < place(b).top(); });

    QStringList described;
    for (size_t n = 0; n < frames.size(); ++n) {
        const bool beside = n > 0 && place(frames[n]).top() < place(frames[n - 1]).bottom();
        described << (beside ? "beside " : "") + frames[n]->title() + ": " +
                         Lines_of(window, *frames[n]);
    }
    return described;
}

struct PageLayout {
    const char* model;
    const char* page;
    std::vector<std::pair<const char*, int>> values;
    QStringList frames;
};

TEST(RecorderPageLayout, FramesStandAndHoldTheirFieldsAsThePageLaysThemOut) {
    const QString tw630_ranges[] = {
        "Electrical range: Text2 / Text1 / Option3D1(0) Option3D1(1) Option3D1(2) Option3D1(3)",
        "Engineering range: Text3 / Text4 / Option3D8(0) Option3D8(1) Option3D8(2) Option3D8(3)",
    };
    const QStringList inputs_below{": Text7", ": Text8", ": Option3D2(0) Option3D2(1)"};
    const PageLayout layouts[] = {
        // The analog inputs stack their frames, the units and the tag in frames of their own.
        {"BX630",
         "Form25",
         {},
         QStringList{": Combo2", ": Combo1 Combo3 / Combo4 Text5 / Text6 Combo5"} +
             QStringList(std::begin(tw630_ranges), std::end(tw630_ranges)) + inputs_below},
        {"TW420A",
         "Form25",
         {{"a1 lineariser type", 1}},
         QStringList{": Combo2", ": Combo1 Combo3 / Combo4 Text5 / Text6 Combo5"} +
             QStringList(std::begin(tw630_ranges), std::end(tw630_ranges)) + inputs_below},
        // One frame holds every field of a module, whatever it is.
        {"BZ630",
         "Form33",
         {{"module e type", 3}},
         {": Combo1",
          ": Text10 HScroll1 Combo14 / Combo15 / Combo3 Combo9 / Text2 Text6 / Text3 Text7 / "
          "Text4 Text8 / Text5 Text9 / Command3D1"}},
        {"BX630",
         "Form33",
         {{"module e type", 2}},
         {": Combo1",
          ": Combo2 Combo8 / Combo3 Combo9 / Combo4 Combo10 / Combo5 Combo11 / Combo6 Combo12 / "
          "Combo7 Combo13 / Command3D1"}},
        {"BX630", "Form33", {{"module e type", 5}}, {": Combo1", ": Command3D1"}},
        {"TW420B",
         "Form85",
         {{"module b option type", 2}},
         {": Combo1",
          ": Combo2 Text1 / Text2 / Combo3 Text3 / Text4 / Combo4 Text5 / Text6 / Command3D1"}},
        {"TW420A",
         "Form85",
         {{"module b option type", 3}},
         {": Combo1", ": Combo2 Combo8 / Combo3 Combo9 / Combo4 Text5 / Text6 / Command3D1"}},
        // The TW420 chooses its text printing on a line of its own, below the chart's four.
        {"TW420A",
         "Form29",
         {},
         {": Text1 Combo1 / Text2 Combo2 / Text3 Combo3", ": Combo4 / Text4 Combo6 / Combo8",
          ": Check3D6 Check3D5 Check3D2 SSCommand1 / Check3D4 Check3D8 / Check3D9"}},
        {"BZ630",
         "Form29",
         {},
         {": Label1 Combo7 / Text1 Combo1 / Text2 Combo2 / Text3 Combo3",
          ": Combo4 Combo5 / Text4 Combo6",
          ": Check3D6 Check3D5 Check3D2 SSCommand1 / Check3D4 Check3D8 Check3D3 / Check3D1 "
          "Check3D7"}},
    };
    for (const PageLayout& layout : layouts) {
        SCOPED_TRACE(std::string(layout.model) + " " + layout.page);
        WindowBench bench(layout.model);
        for (const auto& [row, value] : layout.values)
            bench.Value(row) = value;
        const User page = bench.Open(layout.page);
        Settle();
        EXPECT_EQ(Frames_of(page), layout.frames);
    }
}

}  // namespace
}  // namespace quillon
