#include "controller/basic/diagram_layout_rules.h"

namespace quillon {
namespace {

using enum ControlTemplate;
using LeftToLeft = DiagramLayout::LeftToLeft;
using Around = DiagramLayout::Around;
using RightToRight = DiagramLayout::RightToRight;

// clang-format off
DiagramLayout Single_loop_layout() {
    return {
        .first = single_loop,
        .second = single_loop_remote,
        .tiles = {
            {0, "lspx", {50, 0}}, {1, "lrswit", {150, 130}},
            {2, "ain2", {0, 200}, single_loop_remote}, {3, "ratio1", {75, 200}, single_loop_remote},
            {4, "spramp", {200, 130}}, {5, "pid1", {300, 200}}, {6, "blankip", {0, 300}},
            {7, "amswit", {450, 200}}, {8, "manadj", {380, 150}}, {9, "op1", {550, 150}},
        },
        .labels = {
            {"LSPt", {90, 100}}, {"Remote set point input", {5, 190}, single_loop_remote},
            {"RSPt", {140, 180}, single_loop_remote}, {"CSPt", {280, 195}}, {"PV", {280, 240}},
            {"Process variable input", {5, 290}},
        },
        .signal_paths = {
            {0, 2, 1, 1}, {2, 2, 3, 1}, {3, 2, 1, 3}, {1, 2, 4, 2}, {4, 2, 5, 1}, {6, 2, 5, 3},
            {5, 2, 7, 3, 25}, {8, 2, 7, 1}, {7, 2, 9, 2},
        },
        .description_box = {200, 20, 375, 60},
    };
}

DiagramLayout Auto_manual_station_layout() {
    return {
        .first = auto_manual_low_signal,
        .second = auto_manual_digital,
        .tiles = {
            {0, "process", {5, 75}}, {1, "dnarrow", {5, 125}}, {2, "master", {5, 175}},
            {3, "ain1", {75, 75}}, {4, "ain2", {75, 150}},
            {5, "din1", {75, 210}, auto_manual_digital}, {6, "q860pv", {150, 0}},
            {7, "q860sp", {225, 0}}, {8, "lsel", {150, 180}, auto_manual_low_signal},
            {9, "manadj", {230, 75}}, {10, "ambut", {230, 250}}, {11, "amsel", {325, 200}},
            {12, "amswit", {350, 150}}, {13, "q860op", {450, 0}}, {14, "op1", {460, 150}},
            {15, "rel1", {460, 200}}, {16, "rel1", {460, 260}}, {17, "actuator", {550, 230}},
        },
        .signal_paths = {
            {0, 2, 3, 2}, {3, 2, 6, 2}, {4, 2, 7, 2, 35}, {4, 2, 8, 2}, {8, 2, 11, 1},
            {4, 2, 12, 3}, {9, 2, 12, 1}, {10, 2, 11, 3}, {12, 2, 13, 2}, {12, 2, 14, 2},
            {2, 1, 4, 2}, {5, 2, 11, 2}, {2, 3, 5, 2},
        },
        .return_paths = {
            RightToRight{14, 15, 2, 25, 0}, LeftToLeft{15, 16, 2, 5, 0},
            LeftToLeft{15, 17, 2, 5, 0}, Around{16, 4, 5, -150},
        },
        .fixed_line = {{377, 225}, {377, 155}},
        .description_box = {510, 0, 125, 150},
    };
}

DiagramLayout Analog_backup_station_layout() {
    return {
        .first = backup_low_signal,
        .second = backup_digital,
        .tiles = {
            {0, "process", {5, 80}}, {1, "dnarrow", {5, 130}}, {2, "master", {5, 180}},
            {3, "lspx", {75, 15}}, {4, "ain1", {75, 125}}, {5, "ain2", {75, 185}},
            {6, "din1", {75, 245}, backup_digital}, {7, "q860pv", {140, 0}},
            {8, "q860sp", {210, 0}}, {9, "pid1", {220, 75}}, {10, "op1in2", {220, 150}},
            {11, "lsel", {220, 210}, backup_low_signal}, {12, "manadj", {290, 30}},
            {13, "lrsel", {360, 205}}, {14, "lrbutt", {300, 240}}, {15, "amswit", {360, 60}},
            {16, "lrswit", {420, 70}}, {17, "q860op", {490, 0}}, {18, "op1", {520, 70}},
            {19, "rel1", {520, 160}}, {20, "rel2", {520, 230}}, {21, "actuator", {585, 220}},
        },
        .signal_paths = {
            {0, 2, 4, 2}, {3, 2, 9, 1, -40}, {4, 2, 9, 3}, {4, 2, 7, 2, -7}, {9, 2, 15, 3},
            {12, 2, 15, 1}, {15, 2, 16, 1}, {10, 2, 16, 3, 70}, {5, 2, 10, 2}, {5, 2, 11, 2},
            {11, 2, 13, 1, -30}, {14, 2, 13, 3}, {6, 2, 13, 2, 50}, {2, 3, 6, 2, -5}, {2, 1, 5, 2},
            {16, 2, 18, 2}, {16, 2, 17, 2},
        },
        .return_paths = {
            Around{3, 8, 7, -50}, RightToRight{18, 19, 2, 25, 0}, LeftToLeft{19, 20, 2, 5, 0},
            LeftToLeft{19, 21, 2, 5, -25}, Around{20, 5, 10, -100},
        },
        .fixed_line = {{410, 230}, {445, 230}, {445, 120}},
        .description_box = {10, 315, 500, 55},
    };
}

DiagramLayout Manual_loader_layout() {
    return {
        .first = indicator,
        .second = manual_loader,
        .tiles = {
            {0, "ain1", {10, 100}}, {1, "ain2", {10, 200}, manual_loader}, {2, "q860pv", {100, 0}},
            {3, "q860sp", {200, 0}, manual_loader}, {4, "q860op", {400, 0}},
            {5, "manadj", {300, 150}}, {6, "op1", {500, 150}},
        },
        .labels = {
            {"PV1", {50, 100}}, {"PV2", {150, 200}, manual_loader},
        },
        .signal_paths = {
            {0, 2, 2, 2}, {1, 2, 3, 2, 50}, {5, 2, 4, 2}, {5, 2, 6, 2},
        },
        .description_box = {50, 290, 500, 75},
    };
}

DiagramLayout Feedforward_layout() {
    return {
        .first = feedforward,
        .second = feedforward_remote,
        .tiles = {
            {0, "lspx", {50, 0}}, {1, "lrswit", {150, 130}},
            {2, "ain2", {0, 200}, feedforward_remote}, {3, "ratio1", {75, 200}, feedforward_remote},
            {4, "spramp", {230, 130}}, {5, "pid1", {285, 200}}, {6, "ain1", {0, 275}},
            {7, "ain2", {0, 325}, feedforward}, {7, "ain3", {0, 325}, feedforward_remote},
            {8, "q8ffspbr", {190, 0}}, {9, "q8ffspdg", {275, 0}}, {10, "q860pv", {330, 0}},
            {11, "q860op", {385, 0}}, {12, "manadj", {400, 150}}, {13, "ffpid", {400, 200}},
            {14, "amswit", {475, 200}}, {15, "q860op", {550, 0}}, {16, "op1", {550, 200}},
        },
        .labels = {
            {"LSPt", {90, 100}}, {"Remote set point input", {5, 190}, feedforward_remote},
            {"RSPt", {140, 180}, feedforward_remote}, {"CSPt", {280, 195}}, {"PV", {280, 240}},
            {"Process variable input", {5, 270}},
            {"Feedforward Disturbance Variable input", {5, 325}},
        },
        .signal_paths = {
            {0, 2, 1, 1}, {2, 2, 3, 1}, {3, 2, 1, 3}, {1, 2, 4, 2}, {4, 2, 5, 1}, {6, 2, 5, 3},
            {7, 2, 13, 3, 157}, {1, 2, 8, 2, 5}, {4, 2, 9, 2}, {6, 2, 10, 2, 137},
            {7, 2, 11, 2, 165}, {12, 2, 14, 1}, {13, 2, 14, 3}, {14, 2, 15, 2}, {14, 2, 16, 2},
            {5, 2, 13, 1},
        },
        .description_box = {430, 270, 200, 60},
    };
}

DiagramLayout Cascade_layout() {
    return {
        .first = cascade,
        .second = cascade_remote,
        .tiles = {
            {0, "lspx", {50, 0}}, {1, "lrswit", {150, 130}}, {2, "ain3", {0, 200}, cascade_remote},
            {3, "ratio1", {75, 200}, cascade_remote}, {4, "spramp", {210, 130}},
            {5, "mastpid", {285, 200}}, {6, "ain1", {0, 275}}, {7, "ain3", {0, 325}},
            {8, "q8ffspbr", {190, 0}}, {9, "q8ffspdg", {275, 0}}, {10, "q860pv", {330, 0}},
            {11, "sspadj", {375, 125}}, {12, "mastrat", {350, 200}}, {13, "q860pv", {385, 0}},
            {14, "q860sp", {450, 0}}, {15, "amswit", {440, 200}}, {16, "manadj", {520, 100}},
            {17, "slavpid", {520, 200}}, {18, "amswit", {580, 200}}, {19, "q860op", {580, 0}},
            {20, "op1", {570, 260}},
        },
        .labels = {
            {"LSPt", {90, 100}}, {"Remote set point input", {5, 190}, cascade_remote},
            {"RSPt", {140, 180}, cascade_remote}, {"MSPt", {255, 195}}, {"MPV", {255, 240}},
            {"Master Process variable input", {5, 270}}, {"Slave Process Variable input", {5, 325}},
        },
        .signal_paths = {
            {0, 2, 1, 1}, {2, 2, 3, 1}, {3, 2, 1, 3}, {1, 2, 4, 2}, {4, 2, 5, 1}, {6, 2, 5, 3},
            {7, 2, 13, 3, 167}, {1, 2, 8, 2, 5}, {4, 2, 9, 2}, {6, 2, 10, 2, 137}, {11, 2, 15, 1},
            {5, 2, 12, 2}, {12, 2, 15, 3}, {15, 2, 14, 2}, {15, 2, 17, 1}, {7, 2, 17, 3, 230},
            {16, 2, 18, 1}, {17, 2, 18, 3}, {18, 2, 20, 2, 2}, {18, 2, 19, 2, -30},
        },
        .description_box = {350, 270, 200, 60},
    };
}

DiagramLayout Cascade_feedforward_layout() {
    return {
        .first = cascade_feedforward,
        .second = cascade_feedforward,
        .tiles = {
            {0, "lspx", {50, 0}}, {1, "lrswit", {150, 130}}, {2, "ain2", {0, 275}},
            {3, "ratio1", {75, 275}}, {4, "spramp", {210, 130}}, {5, "mastpid", {285, 200}},
            {6, "ain1", {0, 200}}, {7, "ain3", {0, 325}}, {8, "q8ffspdg", {190, 0}},
            {9, "q8ffspbr", {275, 0}}, {10, "q860pv", {75, 120}}, {11, "manadj", {375, 125}},
            {12, "mastrat", {375, 200}}, {13, "q860pv", {375, 0}}, {14, "q860sp", {450, 0}},
            {15, "amswit", {440, 200}}, {16, "sspadj", {520, 100}}, {17, "slavpid", {520, 200}},
            {18, "lrswit", {580, 200}}, {19, "q860op", {580, 0}}, {20, "op1", {570, 260}},
        },
        .labels = {
            {"LSPt", {110, 100}}, {"Feedforward disturbance variable", {5, 265}},
            {"DV", {140, 280}}, {"MSPt", {255, 195}}, {"MPV", {255, 240}},
            {"Master Process variable input", {5, 190}}, {"Slave Process Variable input", {5, 325}},
        },
        .signal_paths = {
            {0, 2, 1, 1, 10}, {2, 2, 3, 1}, {1, 2, 4, 2}, {6, 2, 5, 3}, {3, 2, 17, 3, 180},
            {4, 2, 5, 1}, {1, 2, 8, 2, 5}, {4, 2, 9, 2}, {6, 2, 10, 2, -5}, {11, 2, 15, 1},
            {5, 2, 12, 2}, {12, 2, 15, 3}, {15, 2, 14, 2}, {15, 2, 17, 1}, {7, 2, 17, 3, 260},
            {16, 2, 18, 1}, {17, 2, 18, 3}, {18, 2, 20, 2, 2}, {18, 2, 19, 2, -30},
        },
        .description_box = {325, 310, 200, 60},
    };
}

DiagramLayout Ratio_control_layout() {
    return {
        .first = ratio_control,
        .second = ratio_control_remote,
        .tiles = {
            {0, "locadj", {50, 0}}, {1, "lrswit", {150, 130}}, {2, "ain2", {0, 275}},
            {3, "wildrat", {250, 175}}, {4, "divwv", {275, 250}}, {5, "pid1", {375, 250}},
            {6, "ain3", {0, 200}, ratio_control_remote}, {7, "ain1", {0, 325}},
            {8, "q8ffspdg", {190, 0}}, {9, "q8ffspdg", {275, 0}}, {10, "q8pvdig", {350, 0}},
            {11, "q8ffspbr", {350, 75}}, {12, "q8pvbar", {375, 310}}, {13, "manadj", {375, 150}},
            {14, "amswit", {440, 200}}, {15, "q860op", {550, 0}}, {16, "op1", {550, 200}},
        },
        .labels = {
            {"Wild Variable", {5, 265}}, {"CSPt", {355, 250}}, {"PV", {355, 300}},
            {"Remote Ratio", {5, 190}, ratio_control_remote}, {"Process Variable input", {5, 325}},
        },
        .signal_paths = {
            {0, 2, 1, 1}, {6, 2, 1, 3}, {1, 2, 3, 1}, {2, 2, 3, 3, 12}, {2, 2, 4, 1},
            {7, 2, 5, 3, 150}, {3, 2, 5, 1}, {13, 2, 14, 1}, {5, 2, 14, 3}, {14, 2, 16, 2},
            {7, 2, 4, 3, 50}, {7, 2, 8, 2, 65}, {1, 2, 9, 2, 35}, {4, 2, 10, 2, 5}, {3, 2, 11, 2},
            {7, 2, 12, 2, 150}, {14, 2, 15, 2},
        },
        .description_box = {450, 250, 180, 80},
    };
}

DiagramLayout Ratio_station_layout() {
    return {
        .first = ratio_station,
        .second = ratio_station_remote,
        .tiles = {
            {0, "locadj", {50, 0}}, {1, "lrswit", {150, 130}}, {2, "ain2", {0, 275}},
            {3, "wildrat", {250, 175}}, {4, "divwv", {275, 250}}, {5, "manadj", {375, 100}},
            {6, "ain3", {0, 200}, ratio_station_remote}, {7, "ain1", {0, 325}},
            {8, "q8pvbar", {275, 320}}, {9, "q8ffspdg", {275, 0}}, {10, "q8pvdig", {350, 0}},
            {11, "q8ffspbr", {375, 300}}, {12, "amswit", {450, 200}}, {13, "q860op", {550, 0}},
            {14, "op1", {550, 200}},
        },
        .labels = {
            {"Wild Variable", {5, 265}}, {"Remote Ratio", {5, 190}, ratio_station_remote},
            {"Process Variable input", {5, 325}},
        },
        .signal_paths = {
            {0, 2, 1, 1}, {6, 2, 1, 3}, {1, 2, 3, 1}, {2, 2, 3, 3, 12}, {7, 2, 4, 1, 50},
            {4, 2, 10, 2}, {3, 2, 12, 3}, {5, 2, 12, 1}, {12, 2, 14, 2}, {12, 2, 13, 2},
            {3, 2, 11, 2, 37}, {1, 2, 9, 2, 25}, {7, 2, 8, 2, 50},
        },
        .description_box = {450, 250, 180, 80},
    };
}
// clang-format on

}  // namespace

const DiagramLayout* Diagram_layout_of(ControlTemplate chosen) {
    static const DiagramLayout layouts[] = {
        Single_loop_layout(),         Auto_manual_station_layout(), Analog_backup_station_layout(),
        Manual_loader_layout(),       Feedforward_layout(),         Cascade_layout(),
        Cascade_feedforward_layout(), Ratio_control_layout(),       Ratio_station_layout(),
    };
    for (const DiagramLayout& layout : layouts) {
        if (chosen == layout.first || chosen == layout.second)
            return &layout;
    }
    return nullptr;
}

}  // namespace quillon
