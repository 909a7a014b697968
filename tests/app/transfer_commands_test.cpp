#include <QLabel>
#include <QProgressBar>

#include "app/start_window.h"
#include "comms/ui/detection_panel.h"
#include "comms/ui/progress_box.h"
#include "support/window_bench.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> Messages(WindowBench& bench) {
    std::vector<std::string> texts;
    for (const QString& text : bench.responder.Take_messages())
        texts.push_back(text.toStdString());
    return texts;
}

/// Does `work` once, in the middle of the next transfer.
void At_exchange(WindowBench& bench, int exchange, std::function<void()> work) {
    bench.line.on_events = [&bench, exchange, work]() mutable {
        if (work && bench.line.device.exchanges() == exchange)
            std::exchange(work, nullptr)();
    };
}

TEST(TransferCommands, DownloadAsksAboutTheAddressesAndByDefaultSendsNothing) {
    WindowBench bench("Q420");
    bench.Trigger("mnudnld");
    EXPECT_THAT(Messages(bench), ElementsAre(HasSubstr("not been verified")));
    EXPECT_EQ(bench.line.log, QStringList());

    bench.responder.Will_answer(QMessageBox::Yes);
    bench.Trigger("mnudnld");
    EXPECT_THAT(Messages(bench),
                ElementsAre(HasSubstr("not been verified"), HasSubstr("Check that")));
    EXPECT_EQ(bench.line.device.memory, bench.workspace.Make_image());
}

TEST(TransferCommands, UploadOffersToSaveAndKeepsTheChangesIfItFails) {
    WindowBench bench("Q420");
    const std::string question = "Changes have been made, save before upload?";
    bench.workspace.Set_changes_made();
    bench.responder.Will_answer(QMessageBox::Cancel);
    bench.Trigger("mnuupld");
    EXPECT_EQ(bench.line.log, QStringList());

    bench.settings.comm_port = 5;
    bench.responder.Will_answer(QMessageBox::No);
    bench.Trigger("mnuupld");
    EXPECT_THAT(Messages(bench), ElementsAre(question, question, HasSubstr("No response")));
    EXPECT_TRUE(bench.workspace.changes_made());
}

TEST(TransferCommands, UploadFromTheStartChoiceShowsItsProgress) {
    WindowBench bench("Q420");
    bench.responder.On_dialog("Form15", [](QDialog& dialog) { User(dialog).Click("mnuupld"); });
    QString shown;
    At_exchange(bench, 2 + 206, [&] {
        const User box(User(bench.window).Find("Form18"));
        EXPECT_FALSE(box.window().close());
        EXPECT_NEAR(box.Find<QProgressBar>("Gauge1").value(), 240, 4);
        shown = box.window().windowTitle() + ' ' + box.Text("Text1");
    });
    bench.window.Show_start_choice();

    EXPECT_EQ(shown, "Uploading 50%");
    EXPECT_EQ(bench.window.status_panel().text(), "Current Instrument    (q420std.420)");
    EXPECT_FALSE(bench.window.findChild<QWidget*>("Form18"));
}

TEST(TransferCommands, WhatWouldDisturbATransferIsRefused) {
    WindowBench bench("Q420");
    At_exchange(bench, 100, [&] {
        for (const char* command :
             {"mnuupld", "mnudnld", "mnuport", "mnutest", "mnuclose", "mnuexit"})
            bench.Trigger(command);
        EXPECT_TRUE(bench.window.isVisible());
    });
    bench.Trigger("mnuupld");
    EXPECT_EQ(bench.responder.Take_messages(),
              QStringList(6, "Please wait until the transfer has finished."));
    EXPECT_EQ(bench.line.device.exchanges(), 2 + 412);

    bench.Trigger("mnutest");
    EXPECT_THAT(Messages(bench), ElementsAre("Communications Working OK"));
    EXPECT_TRUE(bench.window.close());
}

TEST(TransferCommands, NoEditReachesAPageWhileATransferRuns) {
    // At exchange 0 the progress box is not open yet.
    for (const char* command : {"mnuupld", "mnudnld"}) {
        for (const int exchange : {0, 100}) {
            SCOPED_TRACE(testing::Message() << command << " at exchange " << exchange);
            WindowBench bench("Q420");
            if (command == std::string_view("mnudnld"))
                bench.responder.Will_answer(QMessageBox::Yes);
            const User page = bench.Open("Form1");
            const QByteArray before = bench.File_bytes();
            bool tried = false;
            At_exchange(bench, exchange, [&] {
                page.Enter("Text3", "12.5");
                page.Click("Check3D1");
                EXPECT_EQ(page.Text("Text3"), "5.0");
                EXPECT_EQ(bench.File_bytes(), before);
                tried = true;
            });
            bench.Trigger(command);
            bench.responder.Take_messages();
            EXPECT_TRUE(tried);

            EXPECT_EQ(bench.Rows_changed_by([&] { bench.Open("Form1").Enter("Text6", "77.7"); }),
                      QStringList{"proportional band heat"})
                << "once the transfer is over";
        }
    }
}

TEST(TransferCommands, ADoubleClickOnTheStatusPanelDumpsTheImage) {
    WindowBench bench("Q630");
    QTest::mouseDClick(&bench.window.status_panel(), Qt::LeftButton);
    EXPECT_EQ(Read_file(bench.folders.Work_file("q420.cal")).size(), 380);
}

TEST(ProgressBox, ShowsItsLabelPercentageAndFramedGaugeAsTheTransferGoes) {
    Bench bench("Q860");
    ProgressBox box(bench.translator, nullptr);
    box.Show_box("Downloading");
    const User user(box);
    EXPECT_EQ(user.Find<QLabel>("Text1").alignment(), Qt::AlignCenter);

    struct Moment {
        const char* name;
        std::function<void()> step;
        const char* label;
        bool percentage_shown;
    };
    const Moment moments[] = {
        {"opened", [] {}, "Percent complete", true},
        {"block sent", [&] { box.Hide_gauge_until_accepted(); }, "Please Wait", false},
        {"block accepted", [&] { box.Show_block_accepted(); }, "Pecentage Complete", true},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.name);
        moment.step();
        EXPECT_EQ(user.Text("Panel3D2"), moment.label);
        EXPECT_EQ(user.Is_shown("Text1"), moment.percentage_shown);
        EXPECT_EQ(user.Is_shown("Frame3D1"), moment.percentage_shown);
        EXPECT_EQ(user.Is_shown("Gauge1"), moment.percentage_shown);
    }

    box.Set_gauge_range({1, 923});
    for (const auto& [fraction, shown] :
         {std::pair{0.0, "0%"}, {0.126, "13%"}, {0.5, "50%"}, {1.0, "100%"}}) {
        box.Show_position(1 + qRound(fraction * 922), fraction);
        EXPECT_EQ(user.Text("Text1"), shown);
    }
}

void In_ports_dialog(WindowBench& bench, const std::function<void(const User&)>& work) {
    bench.responder.On_dialog("Form16", [&](QDialog& dialog) {
        work(User(dialog));
        EXPECT_FALSE(dialog.close());
        User(dialog).Click("Command3D1");
    });
    bench.Trigger("mnuport");
}

TEST(PortsDialog, OffersThePortsThatOpenNowAndTakesAClickAtOnce) {
    WindowBench bench("Q420");
    bench.ports.Auto_detect_ports(bench.settings.comm_port, [] { return false; });
    bench.line.ports_that_open = {2, 4};
    In_ports_dialog(bench, [&](const User& user) {
        EXPECT_FALSE(user.Is_enabled("Option3D1(0)"));
        EXPECT_TRUE(user.Is_ticked("Option3D1(1)"));
        EXPECT_FALSE(user.Is_enabled("OtherCommPorts"));
        user.Click("Option3D1(6)");
        user.Click("Option3D1(3)");
        EXPECT_EQ(bench.settings.comm_port, 4);
    });
    EXPECT_EQ(bench.settings.comm_port, 4);
    EXPECT_EQ(bench.line.log.count("1 bytes"), 2);
}

TEST(PortsDialog, WithoutPortsOffersOnlyTheList) {
    WindowBench bench("Q420");
    bench.settings.comm_port = 9;
    In_ports_dialog(bench, [](const User& user) {
        EXPECT_EQ(user.Text("Label1"), "No ports");
        EXPECT_EQ(user.Text("OtherCommPorts"), "Comm9");
    });
    EXPECT_EQ(bench.settings.comm_port, 9);

    In_ports_dialog(bench, [](const User& user) { user.Pick("OtherCommPorts", 12); });
    EXPECT_EQ(bench.settings.comm_port, 12);

    bench.settings.comm_port = 2;
    In_ports_dialog(bench,
                    [](const User& user) { EXPECT_EQ(user.Text("OtherCommPorts"), "Comm12"); });
    EXPECT_EQ(bench.settings.comm_port, 2);
    EXPECT_EQ(bench.line.log, QStringList());
}

TEST(DetectionPanel, CoversThePictureScreenUntilCancelled) {
    Bench bench("Q420");
    StartWindow screen(bench.translator);
    screen.show();
    const auto* model_button = screen.findChild<QAbstractButton*>();
    SimulatedLine line(bench.workspace.model());
    line.on_events = [&] {
        EXPECT_FALSE(model_button->isEnabled());
        if (!line.log.isEmpty())
            Click_on(*User(screen).Find("Panel3D3").findChild<QPushButton*>());
    };

    Ports ports(line, line);
    int comm_port = 2;
    Detect_ports_behind_panel(screen, ports, comm_port, bench.translator);
    EXPECT_EQ(comm_port, 1) << "port 2 opens too, but was not reached";
    EXPECT_TRUE(model_button->isEnabled());
    EXPECT_FALSE(screen.findChild<QWidget*>("Panel3D3"));
}

}  // namespace
}  // namespace quillon
