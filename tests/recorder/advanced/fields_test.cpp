// Most advanced fields are hidden or greyed in the standard configuration, out of the reach of the
// all-model suite, and many stand for different records by a function or type.

#include <QRegularExpression>

#include "support/window_bench.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Layout {
    const char* page;
    /// The lists to pick from first, and the codes to pick.
    std::vector<std::pair<const char*, int>> picks;
    /// What the names of the item's rows have in common.
    QString pattern;
    /// "widget=the rest of its row's name", in an order that leaves each of them workable.
    QStringList fields;
};

void Change(const User& page, const QString& name) {
    QWidget& editor = page.Find(name);
    if (auto* list = qobject_cast<QComboBox*>(&editor))
        Pick_entry(*list, list->currentIndex() == 1 ? 2 % list->count() : 1);
    else if (auto* box = qobject_cast<QLineEdit*>(&editor))
        page.Enter(name, box->text().replace(QRegularExpression(".(\\.?)$|^$"), "7\\1"));
    else
        page.Click(name);
}

void Expect_each_field_to_edit_its_row(const char* model, const std::vector<Layout>& layouts) {
    WindowBench bench(model);
    for (const Layout& layout : layouts) {
        bench.workspace.New_configuration();
        bench.Value("memory card option") = 1;
        const User page = bench.Open(layout.page);
        for (const auto& [list, code] : layout.picks)
            page.Pick(list, code);

        for (const QString& field : layout.fields) {
            EXPECT_THAT(bench.Rows_changed_by([&] { Change(page, field.section('=', 0, 0)); }),
                        ElementsAre(layout.pattern.arg(field.section('=', 1))))
                << layout.page << ' ' << field.toStdString();
        }
    }
    EXPECT_THAT(bench.responder.Take_messages(), IsEmpty());
}

TEST(RecorderAdvancedFields, EachOfTheBz630EditsItsOwnRowAndNoOther) {
    const auto maths = [](int function, QStringList fields) {
        return Layout{"Form38", {{"Combo1", 8}, {"Combo2", function}}, "maths 8 %1", fields};
    };
    const auto frame = [](int type, QStringList fields) {
        return Layout{"Form45", {{"Combo5", 2}, {"Combo1", type}}, "frame 1 %1 2", fields};
    };
    const QStringList mass_flow{"Combo3=operand 1",  "Combo5=operand 2",   "Combo9=operand 3",
                                "Combo7=operator 1", "Combo10=operator 2", "Text4=mass scale const",
                                "Text6=mass ref",    "Text7=pres ref"};

    Expect_each_field_to_edit_its_row(
        "BZ630",
        {
            maths(0, {"Text2=units", "Text3=tag", "Text5=eng high", "Text8=eng low"}),
            maths(1,
                  {"Combo3=operand 1", "Combo4=operator 1", "Combo5=operand 2", "Combo6=operator 2",
                   "Combo7=operand 3", "Combo8=operator 3", "Combo9=operand 4"}),
            maths(2, {"Combo3=operand 1", "Combo4=operand 2"}),
            maths(3, mass_flow),
            maths(4, mass_flow),
            maths(5, {"Combo3=operand 1", "Combo9=f start", "Combo10=f reset",
                      "Text4=mass scale const", "Text6=mass ref"}),
            maths(6, {"Combo3=operand 1", "Combo5=f start", "Text4=mass scale const"}),
            maths(7, {"Combo3=operand 1", "Combo4=f start"}),
            maths(8, {"Combo3=operand 1", "Combo4=f start"}),
            {"Form38",
             {{"Combo2", 1}, {"Combo11", 16}},
             "maths %1 16",
             {"Text1=constant", "Option3D1(2)=const dp"}},
            frame(2, {"Combo2=sc1"}),
            frame(3, {"Combo2=sc1"}),
            frame(4, {"Combo2=sc1", "Combo3=on", "Combo4=off"}),
            frame(5, {"Combo2=sc1", "Combo3=sc2", "Combo4=sc3"}),
            {"Form34",
             {{"Combo1", 24}},
             "message block 24%1",
             {"Text1=", "Combo2= source", "Combo3= color"}},
            {"Form35",
             {{"Combo1", 27}},
             "%1",
             {"Check3D1=print value m3", "Combo2=print value m3 color",
              "Combo3=group a print interval", "Combo4=group a print source",
              "Combo5=group b print interval", "Combo6=group b print source"}},
            {"Form36",
             {{"Combo1", 12}},
             "%1",
             {"Option3D1(1)=totalizer 12 type", "Combo2=totalizer 12 ana source",
              "Text1=tot 12 count rate", "Text3=tot 12 cut off", "Text4=tot 12 units",
              "Text5=tot 12 tag", "Text6=tot 12 preset", "Text7=tot 12 predet",
              "Check3D1=tot 12 wrap enable", "Check3D2=tot 12 front pan reset",
              "Combo3=tot 12 front pan reset src", "Check3D3=tot 12 front pan stopgo",
              "Combo4=tot 12 front pan stopgo src"}},
            {"Form37",
             {},
             "tot %1",
             {"Combo1=12 print pen", "Combo2=12 print pen src", "Combo3=print all",
              "Combo4=print all src"}},
            {"Form39",
             {{"Combo16", 10}},
             "log 10 %1",
             {"Combo1=operand 1", "Combo2=operator 1", "Combo3=operand 2", "Combo4=operator 2",
              "Combo5=operand 3", "Combo6=operator 3", "Combo7=operand 4", "Combo8=operator 4",
              "Combo9=operand 5"}},
            {"Form40",
             {{"Combo2", 6}},
             "%1",
             {"Text2=cl1 bpx 2", "Text21=cl2 bpx 6", "Text35=cl2 bpy 10"}},
            {"Form42",
             {},
             "dly %1",
             {"Text1=duration 1", "Text2=delay 1", "Combo4=source 4", "Text7=delay 4",
              "Text8=duration 4"}},
            {"Form44",
             {},
             "%1",
             {"Text2=mem scan", "Combo2=datalog start source", "Combo3=datalog stop source"}},
        });
}

TEST(RecorderAdvancedFields, EachOfTheTw420aEditsItsOwnRowAndNoOther) {
    const auto maths = [](int function, QStringList fields) {
        return Layout{"Form78", {{"Combo1", 4}, {"Combo2", function}}, "maths 4 %1", fields};
    };
    const auto frame = [](int type, QStringList fields) {
        return Layout{"Form75", {{"Combo5", 2}, {"Combo1", type}}, "frame 1 %1 2", fields};
    };
    const QStringList arithmetic{"Combo3=operand 1", "Combo11=input a type", "Text4=constant a",
                                 "Combo5=operand 2", "Combo12=input b type", "Text6=constant b",
                                 "Combo7=operand 3", "Combo13=input c type", "Text7=constant c"};
    const QStringList mass_flow{"Combo3=operand 1",
                                "Combo5=operand 2",
                                "Combo7=operand 3",
                                "Combo10=temperature units",
                                "Text4=scaling const/target temp",
                                "Text6=temp ref/z-factor",
                                "Text7=pres ref"};

    Expect_each_field_to_edit_its_row(
        "TW420A",
        {
            maths(0, {"Text5=display full scale", "Text8=display zero", "Option3D1(3)=display dp"}),
            maths(1, arithmetic),
            maths(9, arithmetic),
            maths(10, mass_flow),
            maths(11, mass_flow),
            maths(12, {"Combo3=operand 1", "Combo5=operand 2"}),
            maths(13, {"Combo3=operand 1", "Text6=constant b", "Text7=constant c",
                       "Combo9=f value start source", "Combo8=f value stop source"}),
            frame(1, {"Combo2=analog source", "Combo3=lower line type"}),
            frame(2, {"Combo2=analog source"}),
            frame(3, {"Combo2=digital source"}),
            frame(4, {"Combo3=lower line type"}),
            {"Form80", {{"Combo1", 14}}, "message block 14 %1", {"Combo2=source", "Combo3=color"}},
            {"Form80", {{"Combo1", 15}}, "operator message %1", {"Combo4=source"}},
            {"Form72",
             {{"Combo1", 12}},
             "%1",
             {"Combo2=value print source 12", "Combo3=chan value 12 print colour",
              "Combo4=automatic print time", "Combo5=print data source",
              "Combo6=channel data print source"}},
            {"Form73",
             {{"Combo1", 6}, {"Combo2", 5}},
             "tot 6 %1",
             {"Text1=count rate", "Text2=count rate low", "SSOption3=count rate dp",
              "Text3=cut off", "Text6=preset units", "Text7=predet units", "Combo5=preset dp"}},
        });
}

}  // namespace
}  // namespace quillon
