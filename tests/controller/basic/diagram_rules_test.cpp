#include "controller/basic/diagram_rules.h"

#include <QImage>

#include "support/bench.h"

namespace quillon {
namespace {

using Line = BlockDiagram::Line;
using testing::AllOf;
using testing::Contains;
using testing::Not;

class TemplateDiagram : public testing::Test {
protected:
    BlockDiagram Of(int chosen) {
        store.template_application.value = chosen;
        return Block_diagram_of(store);
    }

    static QStringList Texts(const std::vector<BlockDiagram::Placed>& items) {
        QStringList texts;
        for (const auto& item : items)
            texts << item.text;
        return texts;
    }

    Bench bench{"Q860"};
    ControllerStore& store = bench.workspace.controller_store();
};

TEST_F(TemplateDiagram, TemplatesOneToSeventeenAreDrawnFromShippedTiles) {
    for (int chosen = 0; chosen <= 20; ++chosen) {
        SCOPED_TRACE(chosen);
        const BlockDiagram diagram = Of(chosen);
        const bool drawn = chosen >= 1 && chosen <= 17;
        EXPECT_EQ(!diagram.lines.empty(), drawn);
        EXPECT_EQ(diagram.description.contains(" - "), drawn);
        for (const QString& file : Texts(diagram.tiles))
            EXPECT_FALSE(QImage(bench.folders.Data_file(file)).isNull()) << file.toStdString();
    }
}

TEST_F(TemplateDiagram, ATileThatIsLeftOutTakesItsConnectorsAlong) {
    const auto counts = [](const BlockDiagram& diagram) {
        return std::array{diagram.tiles.size(), diagram.labels.size(), diagram.lines.size()};
    };
    EXPECT_THAT(counts(Of(1)), testing::ElementsAre(8, 5, 7));
    EXPECT_THAT(counts(Of(2)), testing::ElementsAre(10, 7, 9));
    EXPECT_THAT(Texts(Of(3).tiles), AllOf(Contains("lsel.bmp"), Not(Contains("din1.bmp"))));
    EXPECT_THAT(Texts(Of(4).tiles), AllOf(Contains("din1.bmp"), Not(Contains("lsel.bmp"))));
}

TEST_F(TemplateDiagram, ConnectorsTakeTheirRoutes) {
    const std::pair<int, Line> cases[] = {
        {1, {{350, 225}, {425, 225}, {425, 235}, {450, 235}}},
        {1, {{100, 25}, {125, 25}, {125, 145}, {150, 145}}},
        {2, {{50, 225}, {62, 225}, {62, 215}, {75, 215}}},  // 62.5 goes to the even pixel.
        {9, {{280, 155}, {285, 155}, {285, 90}, {270, 90}, {270, 25}, {275, 25}}},
        {5, {{520, 185}, {515, 185}, {515, 220}, {580, 220}, {580, 245}, {585, 245}}},
        {5, {{570, 255}, {580, 255}, {580, 310}, {65, 310}, {65, 210}, {75, 210}}},
        {5, {{570, 95}, {595, 95}, {595, 185}, {570, 185}, {570, 185}, {570, 185}}},
    };
    for (const auto& [chosen, line] : cases)
        EXPECT_THAT(Of(chosen).lines, Contains(line)) << "template " << chosen;
}

TEST_F(TemplateDiagram, EachDescriptionOpensWithItsTitleAndHasItsLength) {
    const std::tuple<int, const char*, qsizetype> cases[] = {
        {1, "SINGLE LOOP CONTROL", 266},
        {2, "SINGLE LOOP CONTROL", 294},
        {3, "Auto/Manual Station", 781},
        {4, "Auto/Manual Station", 764},
        {5, "Analog backup station", 937},
        {6, "Analog backup station", 920},
        {7, "Indicator", 334},
        {8, "Manual loader station", 351},
        {9, "Single Loop Controller with Feedforward", 374},
        {10, "Single Loop Controller with Feedforward", 323},
        {11, "Cascade Controller", 616},
        {12, "Cascade Controller", 616},
        {13, "Cascade with Feedforward control", 715},
        {14, "Ratio control", 399},
        {15, "Ratio control", 399},
        {16, "Ratio station", 398},
        {17, "Ratio station", 398},
    };
    for (const auto& [chosen, title, length] : cases) {
        const QString description = Of(chosen).description;
        EXPECT_TRUE(description.startsWith(QString(title) + " - ")) << "template " << chosen;
        EXPECT_EQ(description.size(), length) << "template " << chosen;
    }
    EXPECT_TRUE(Of(9).description.endsWith("Wild variable uses AIN2 when Template 9 is selected"));
    EXPECT_TRUE(Of(10).description.endsWith(' '));
}

TEST_F(TemplateDiagram, ASingleLoopNamesItsCustomSources) {
    EXPECT_THAT(Texts(Of(1).labels), Contains("Analog input 1"));
    store.control_output_source[1].Set(AnalogSource::maths_block_2);
    EXPECT_THAT(Texts(Of(1).labels), Contains("Maths block 2"));
    EXPECT_THAT(Texts(Of(1).tiles), Contains("blanksq.bmp"));
}

}  // namespace
}  // namespace quillon
