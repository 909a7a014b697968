// The real link, over pseudo-terminals.

#include <modbus.h>

#include "comms/download.h"
#include "comms/rig.h"
#include "comms/upload.h"

namespace quillon {
namespace {

struct TerminalRig {
    explicit TerminalRig(const QString& designation) : model(Model_named(designation)) {}

    const Model& model;
    TerminalLine line{model};
    NotingView view;
    Instrument instrument{model, 1, line.link, line.clock};
    Transfer transfer{instrument, view, view};
};

TEST(SerialLink, EachFamilyGivesBackTheImageThatItWasSent) {
    const std::pair<const char*, QList<AddressRange>> cases[] = {
        {"Q420", {{35, 173}, {176, 446}}},     {"TO420", {{51, 315}}}, {"BX630", {{2, 3049}}},
        {"BZ630", {{2, 3287}, {3296, 7550}}},  {"Q860", {{1, 923}}},   {"Q740", {{1, 1762}}},
        {"TW420A", {{1, 1540}, {2125, 3020}}},
    };
    for (const auto& [designation, ranges] : cases) {
        TerminalRig rig(designation);
        rig.line.device.fault_at = [](int n) {
            return n % 500 == 6 ? Fault::reply_in_pieces : Fault::none;
        };
        const MemoryImage sent = Random_bytes(rig.model.bounds.image_bound + 1, 9);
        Download_image(rig.transfer, sent);
        const MemoryImage read = Upload_image(rig.transfer, MemoryImage(sent.size(), 0)).value();

        EXPECT_EQ(rig.view.warnings, QStringList()) << designation;
        for (const AddressRange& range : ranges) {
            EXPECT_EQ(read.sliced(range.first, range.size()),
                      sent.sliced(range.first, range.size()))
                << designation;
        }
    }
}

class EachModel : public testing::TestWithParam<QString> {};

TEST_P(EachModel, DownloadThenUploadGivesBackTheConfiguration) {
    Bench source(GetParam());
    Fill_at_random(source.workspace.configuration(), 10);
    TerminalRig rig(GetParam());
    rig.line.device.Fit_hardware_of(source.workspace.Make_image());
    Download_configuration(source.workspace, rig.transfer);

    Bench target(GetParam());
    Upload_configuration(target.workspace, rig.transfer);
    target.workspace.configuration().trailer() = source.workspace.configuration().trailer();

    EXPECT_EQ(rig.view.warnings, QStringList());
    QStringList lost = Rows_that_differ(source.workspace.configuration(), source.File_bytes(),
                                        target.File_bytes());
    lost.removeIf(
        [&](const QString& name) { return source.Parameter_named(name).row().extlo == "dummy"; });
    EXPECT_EQ(lost, QStringList());
}

TEST_P(EachModel, PromptsBeforeATransfer) {
    const QString check =
        "Please check: Check that instrument and options fitted support the configuration "
        "selected.";
    const auto in_frame = [&](const QString& frame) {
        const QString ensure = "Ensure that instrument is in '" + frame + "' frame before ";
        return QStringList{check + "\n" + ensure + "downloading.",
                           "Please check: " + ensure + "uploading."};
    };

    Bench bench(GetParam());
    Rig rig(GetParam());
    QStringList expected{check};
    if (rig.model.family == Family::controller) {
        expected = {check +
                        "\nFailure to do so will result in corruption of the configuration and "
                        "incorrect operation.\n\nEnsure that instrument is displaying the\n\n"
                        "LEV6\nAPPL\n\nframe before downloading.",
                    "Please check: Ensure that instrument is displaying the LEV6 APPL frame before "
                    "uploading."};
    } else if (GetParam().startsWith("TW420")) {
        expected = in_frame("Basic Level Analog Inputs");
    } else if (GetParam() == "TO420") {
        expected = in_frame("LEVEL3");
    } else if (GetParam() == "Q630") {
        expected << "Warning: The instrument's type and identification of any option board\n"
                    "fitted are not uploaded from the instrument. Please manually\n"
                    "enter this information in the hardware window after uploading";
    }

    Download_configuration(bench.workspace, rig.transfer);
    Upload_configuration(bench.workspace, rig.transfer);
    EXPECT_EQ(rig.view.prompts, expected);
}

INSTANTIATE_TEST_SUITE_P(Transfers, EachModel, testing::ValuesIn(All_designations()),
                         Designation_as_test_name);

TEST(SerialLink, APortThatVanishesGivesAMessage) {
    // Pulls the cable in mid-transfer; from then on no reply is worth waiting for.
    struct UnpluggingClock : HastyClock {
        explicit UnpluggingClock(TerminalLine& line) : line(line) {}
        void Wait_until(const std::function<bool()>& done, Milliseconds limit) override {
            if (line.device.exchanges() == 100)
                line.cable.reset();
            HastyClock::Wait_until(done, line.cable ? limit : Milliseconds(1));
        }
        TerminalLine& line;
    };

    Bench bench("Q420");
    const QByteArray before = bench.File_bytes();
    TerminalRig rig("Q420");
    UnpluggingClock clock(rig.line);
    Instrument instrument(rig.model, 1, rig.line.link, clock);
    Upload_configuration(bench.workspace, {instrument, rig.view, rig.view});
    EXPECT_EQ(rig.view.warnings, QStringList{no_response});
    EXPECT_EQ(bench.File_bytes(), before);

    rig.line.cable.emplace(rig.line.device, rig.line.link_path);
    EXPECT_TRUE(Test_communications(bench.workspace, rig.transfer))
        << "once it is plugged in again";
}

// Peers that answer, but not as the instrument asked. A silence costs a quarter of a second.
struct MisbehavingPeer {
    MisbehavingPeer(const QString& designation, std::function<Fault(int exchange)> fault_at)
        : model(Model_named(designation)) {
        line.device.fault_at = std::move(fault_at);
        line.device.memory = Random_bytes(line.device.memory.size(), 11);
    }

    const Model& model;
    TerminalLine line{model};
    NotingView view;
    ImpatientClock clock;
    Instrument instrument{model, 1, line.link, clock};
    Transfer transfer{instrument, view, view};
};

TEST(SerialLink, RepliesForAnotherSlaveOrFunctionLoadNothingAndPassNoTest) {
    for (const Fault fault : {Fault::other_slave, Fault::other_function}) {
        Bench bench("Q420");
        const QByteArray before = bench.File_bytes();
        bench.workspace.Set_changes_made();
        MisbehavingPeer peer("Q420",
                             [=](int exchange) { return exchange < 3 ? Fault::none : fault; });
        Upload_configuration(bench.workspace, peer.transfer);
        EXPECT_FALSE(Test_communications(bench.workspace, peer.transfer));

        EXPECT_EQ(peer.view.warnings, QStringList(2, corrupted));
        EXPECT_EQ(bench.File_bytes(), before);
        EXPECT_TRUE(bench.workspace.changes_made());
    }
}

TEST(SerialLink, AReplyHeldBackIsNotTakenForALaterAddress) {
    MisbehavingPeer peer("Q420", [](int exchange) {
        return exchange == 100 ? Fault::reply_held_back : Fault::none;
    });
    const MemoryImage image = Upload_image(peer.transfer, peer.line.device.memory).value();
    EXPECT_EQ(image, peer.line.device.memory);
    EXPECT_EQ(peer.view.warnings, QStringList());
}

TEST(SerialLink, ADownloadOverALineThatEchoesWritesNothing) {
    MisbehavingPeer peer("Q420", [](int) { return Fault::echo; });
    Download_image(peer.transfer, MemoryImage(peer.model.bounds.image_bound + 1, 1));
    EXPECT_EQ(peer.view.warnings, QStringList{no_response});
    EXPECT_EQ(peer.line.device.exchanges(), 3) << "three coil reads";
}

TEST(SerialLink, AnUploadFromTheOtherVariantOfTheTw420LoadsNothing) {
    MisbehavingPeer peer("TW420A", [](int) { return Fault::none; });
    peer.line.device.registers[4031] = 14;
    EXPECT_EQ(Upload_image(peer.transfer, peer.line.device.memory), std::nullopt);
    EXPECT_EQ(peer.view.warnings, QStringList{"Instrument does not match type selected"});
    EXPECT_EQ(peer.line.device.exchanges(), 1);
}

TEST(SerialLink, NumbersUsbAdaptersFirst) {
    EXPECT_EQ(In_port_order({"/dev/ttyS10", "/dev/ttyUSB0", "/dev/ttyS2", "/dev/ttyACM0"}),
              (QStringList{"/dev/ttyACM0", "/dev/ttyUSB0", "/dev/ttyS2", "/dev/ttyS10"}));
}

TEST(SerialLink, AModbusServerUnderstandsTheStandardFunctions) {
    TerminalPort port;
    const PseudoTerminal terminal(port.link_path);
    const std::unique_ptr<modbus_t, decltype(&modbus_free)> server(
        modbus_new_rtu("unused", 19200, 'N', 8, 1), modbus_free);
    const std::unique_ptr<modbus_mapping_t, decltype(&modbus_mapping_free)> data(
        modbus_mapping_new(4001, 0, 4032, 0), modbus_mapping_free);
    modbus_set_slave(server.get(), 1);
    modbus_set_socket(server.get(), terminal.far_end());
    data->tab_bits[7] = 1;
    data->tab_registers[4031] = 0xBEEF;

    const QSocketNotifier notifier(terminal.far_end(), QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [&] {
        uint8_t request[MODBUS_RTU_MAX_ADU_LENGTH];
        const int size = modbus_receive(server.get(), request);
        ASSERT_GT(size, 0) << modbus_strerror(errno);
        modbus_reply(server.get(), request, size, data.get());
    });

    Instrument instrument(Model_named("BX630"), 1, port.link, port.clock);
    EXPECT_TRUE(instrument.Read_coil(Coil::block_accepted).Is(true));
    EXPECT_TRUE(instrument.Write_coil_on_off(Coil::block_accepted, false).Is(false));
    EXPECT_TRUE(instrument.Read_coil(Coil::block_accepted).Is(false));
    EXPECT_TRUE(instrument.Read_register(Register::instrument_type).Is(0xBEEF));
    instrument.Set_transfer_running(true);
    EXPECT_EQ(data->tab_bits[4000], 1);

    Bench bench("Q420");
    NotingView view;
    EXPECT_TRUE(Test_communications(bench.workspace, {instrument, view, view}));
}

}  // namespace
}  // namespace quillon
