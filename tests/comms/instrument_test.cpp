#include "comms/rig.h"

namespace quillon {
namespace {

using enum Fault;

TEST(Frames, CarryFieldsHighByteFirstAndTheCrcLowByteFirst) {
    EXPECT_EQ(Request_frame(FunctionCode::read_register, 4031, Word_bytes(1)),
              QByteArray::fromHex("01 03 0F BF 00 01 B6 FA"));
    EXPECT_EQ(Request_frame(FunctionCode::write_coil, 4000, Word_bytes(-256)),
              QByteArray::fromHex("01 05 0F A0 FF 00 8F 0C"));
}

TEST(Commands, GiveUpOnTheThirdFailureOfOneKind) {
    const std::pair<QList<Fault>, ReplyStatus> cases[] = {
        {{bad_crc, bad_crc, short_reply, short_reply, silence, silence, reply_in_pieces},
         ReplyStatus::good},
        {{bad_crc, silence, bad_crc, short_reply, bad_crc}, ReplyStatus::corrupted},
        {{short_reply, short_reply, short_reply}, ReplyStatus::incomplete},
        {{short_reply, silence, silence, silence}, ReplyStatus::missing},
        {{other_slave, short_reply, other_function, other_slave}, ReplyStatus::corrupted},
    };
    Rig rig("Q420");  // One for all: neither counts nor replies carry over between commands.
    rig.line.device.registers[88] = 0xFFFF;
    for (const auto& [faults, status] : cases) {
        const int before = rig.line.device.exchanges();
        rig.Inject(before, faults);
        const Answer<int> answer = rig.instrument.Read_register(Register::communications_test);
        EXPECT_EQ(answer.status, status);
        EXPECT_EQ(answer.Is(65535), status == ReplyStatus::good);
        EXPECT_EQ(rig.line.device.exchanges() - before, faults.size());
        EXPECT_FALSE(rig.line.open_port);
    }
}

TEST(Commands, CoilReadPausesAfterEveryExchangeButTheOneThatGivesUp) {
    Rig rig("Q420");
    rig.Fail_from(0, silence);
    EXPECT_EQ(rig.instrument.Read_coil(Coil::byte_transfer).status, ReplyStatus::missing);
    const QString exchange = "01 01 00 08 00 01, time-out 3000";
    const QString pause_and_quiet = "wait 200, time-out 100";
    EXPECT_EQ(rig.Log(),
              QString("open, wait 100, %1, %2, %1, %2, %1").arg(exchange, pause_and_quiet));
}

TEST(Commands, BytesThatWaitBeforeARequestAreNotItsReply) {
    Rig rig("Q420");
    rig.line.received = QByteArray::fromHex("01 01 01 01 90 48");  // Coil 8 on, left over.
    EXPECT_TRUE(rig.instrument.Read_coil(Coil::byte_transfer).Is(false));
    EXPECT_EQ(rig.line.device.exchanges(), 1);
}

TEST(Commands, AReplyThatComesLateAnswersNoLaterRequest) {
    Rig rig("Q420");
    rig.line.device.memory.replace(40, 2, "ab");
    rig.Inject(0, {reply_held_back});  // Sent with the reply to the request after next.
    FailureCounts failures;
    rig.instrument.Open_comm_port();
    EXPECT_EQ(rig.instrument.Read_image_byte(40, failures), 'a');
    EXPECT_EQ(rig.instrument.Read_image_byte(41, failures), 'b');
    EXPECT_EQ(rig.Log(),
              "open, wait 100, 01 41 00 28, time-out 3000, time-out 100, 01 41 00 28, "
              "01 41 00 29, time-out 100, 01 41 00 29");
}

TEST(Commands, ARetryWaitsUntilTheLineHasFallenQuiet) {
    Rig rig("Q420");
    rig.Inject(0, {silence});
    int late = 0;
    rig.line.on_events = [&] {
        if (rig.line.log.endsWith("time-out 3000") || (rig.line.log.endsWith("late") && late < 2)) {
            rig.line.received += "late";
            rig.line.log << QString("late");
            ++late;
        }
    };
    EXPECT_TRUE(rig.instrument.Read_register(Register::communications_test).ok());
    EXPECT_EQ(rig.Log(),
              "open, wait 100, 01 03 00 58 00 01, time-out 3000, late, late, "
              "time-out 100, 01 03 00 58 00 01, close");
}

TEST(Commands, ALineThatNeverFallsQuietHoldsTheRetryBackNoLongerThanAReply) {
    struct NoisyLine : SimulatedLine {
        using SimulatedLine::SimulatedLine;
        void Wait_until(const std::function<bool()>& done, Milliseconds limit) override {
            if (device.exchanges() != 1 || limit == Milliseconds(3000))
                return SimulatedLine::Wait_until(done, limit);
            received += "noise";
            Wait_milliseconds(Milliseconds(10));
        }
    };
    const Model& model = Model_named("Q420");
    NoisyLine line(model);
    line.device.fault_at = [](int exchange) { return exchange == 0 ? silence : none; };
    Instrument instrument(model, 1, line, line);
    EXPECT_TRUE(instrument.Read_register(Register::communications_test).ok());
    EXPECT_EQ(line.log.count("wait 10"), 300);
}

TEST(CommunicationsTest, ReadsRegister88WhileBusy) {
    Bench bench("Q420");
    Rig rig("Q420");
    rig.line.on_events = [&] { EXPECT_TRUE(bench.workspace.comms_busy()); };
    EXPECT_TRUE(Test_communications(bench.workspace, rig.transfer));
    EXPECT_EQ(rig.Log(), "open, wait 100, wait 100, 01 03 00 58 00 01, close");

    rig.line.ports_that_open.clear();
    EXPECT_FALSE(Test_communications(bench.workspace, rig.transfer));
    EXPECT_EQ(rig.view.warnings, QStringList{no_response});
    EXPECT_FALSE(bench.workspace.comms_busy());
}

TEST(CommunicationsTest, FailsWhenTheReplyNamesAnotherSlaveOrFunction) {
    for (const Fault fault : {other_slave, other_function}) {
        Bench bench("Q420");
        Rig rig("Q420");
        rig.Fail_from(0, fault);
        EXPECT_FALSE(Test_communications(bench.workspace, rig.transfer));
        EXPECT_EQ(rig.view.warnings, QStringList{corrupted});
    }
}

}  // namespace
}  // namespace quillon
