// Every kind of fault at every exchange in turn: the outcome is wholly new or wholly old.

#include "comms/download.h"
#include "comms/rig.h"
#include "comms/upload.h"

namespace quillon {
namespace {

struct FaultCase {
    const char* name;
    Fault fault;
    QString message;           ///< Empty if the fault never fails a read.
    bool spares_block_data{};  ///< Block data name no slave and no function.
};

void PrintTo(const FaultCase& fault, std::ostream* stream) {
    *stream << fault.name;
}

class EachFault : public testing::TestWithParam<FaultCase> {
protected:
    /// Calls `check` with the fault striking once, and then three times running, at each exchange.
    void At_each_exchange(const char* designation, int exchanges,
                          const std::function<void(Rig&, int exchange, int strikes)>& check) {
        for (int exchange = 0; exchange < exchanges && !HasFailure(); ++exchange) {
            for (const int strikes : {1, 3}) {
                SCOPED_TRACE(testing::Message()
                             << designation << ": " << strikes << " at " << exchange);
                Rig rig(designation);
                rig.Inject(exchange, QList<Fault>(strikes, GetParam().fault));
                check(rig, exchange, strikes);
                EXPECT_GT(rig.line.device.exchanges(), exchange);
                EXPECT_TRUE(rig.Is_at_rest());
            }
        }
    }
};

TEST_P(EachFault, Q420UploadLoadsEverythingOrNothing) {
    Bench bench("Q420");
    Workspace& workspace = bench.workspace;
    const QByteArray before = bench.File_bytes();
    Fill_at_random(workspace.configuration(), 6);
    const MemoryImage memory = workspace.Make_image();

    At_each_exchange("Q420", 2 + 412, [&](Rig& rig, int exchange, int strikes) {
        workspace.configuration().Load_file_bytes(before);
        workspace.Set_changes_made();
        rig.line.device.memory = memory;
        Upload_configuration(workspace, rig.transfer);

        const bool fails = strikes == 3 && exchange >= 2 && !GetParam().message.isEmpty();
        EXPECT_EQ(rig.view.warnings, QStringList(fails ? 1 : 0, GetParam().message));
        if (fails)
            EXPECT_EQ(bench.File_bytes(), before);
        else
            EXPECT_EQ(workspace.configuration().Image_from_file_bytes(bench.File_bytes()), memory);
        EXPECT_EQ(workspace.changes_made(), fails);
        EXPECT_FALSE(workspace.comms_busy());
    });
}

TEST_P(EachFault, BlockUploadGivesTheRightBytesOrAMessage) {
    // A reply held back spoils whichever block read it comes ahead of, which is not known here.
    const bool held_back = GetParam().fault == Fault::reply_held_back;
    // The TW420 first has its type read, which only a third failure ends.
    const std::map<const char*, QList<int>> block_reads{
        {"Q860", {2}}, {"Q730", {2, 5}}, {"TW420A", {3, 4, 5}}};
    for (const auto& [designation, reads] : block_reads) {
        Rig sound(designation);
        const QByteArray memory = sound.line.device.memory = Random_bytes(sound.Image(0).size(), 7);
        const auto expected = Upload_image(sound.transfer, sound.Image(0));

        const bool tw420 = std::string_view(designation) == "TW420A";
        const auto check = [&, reads = reads](Rig& rig, int exchange, int strikes) {
            rig.line.device.memory = memory;
            const auto image = Upload_image(rig.transfer, rig.Image(0));
            if (held_back) {
                EXPECT_TRUE(image ? image == expected : !rig.view.warnings.isEmpty());
                return;
            }
            const bool fails_a_read = !GetParam().message.isEmpty();
            const bool type_unread = tw420 && exchange == 0 && strikes == 3 && fails_a_read;
            const bool block_fails =
                reads.contains(exchange) && fails_a_read && !GetParam().spares_block_data;
            EXPECT_EQ(image, block_fails || type_unread ? std::nullopt : expected);
            QStringList warnings;
            if (type_unread)
                warnings << no_response;
            else if (block_fails)
                warnings << GetParam().message;
            EXPECT_EQ(rig.view.warnings, warnings);
        };
        At_each_exchange(designation, reads.last() + 1, check);
    }
}

TEST_P(EachFault, DownloadWritesEverythingOrSaysThatItFailed) {
    for (const char* designation : {"Q420", "Q860", "Q730", "TW420A"}) {
        Rig sound(designation);
        const MemoryImage image = Random_bytes(sound.Image(0).size(), 8);
        Download_image(sound.transfer, image);

        At_each_exchange(designation, sound.line.device.exchanges(),
                         [&](Rig& rig, int, int strikes) {
                             Download_image(rig.transfer, image);
                             if (rig.view.warnings.isEmpty())
                                 EXPECT_EQ(rig.line.device.memory, sound.line.device.memory);
                             else
                                 EXPECT_EQ(strikes, 3) << "a single fault is overcome";
                         });
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, EachFault,
    testing::Values(FaultCase{"Silence", Fault::silence, no_response},
                    FaultCase{"BadCrc", Fault::bad_crc, corrupted},
                    FaultCase{"ShortReply", Fault::short_reply, showing_error},
                    FaultCase{"Pieces", Fault::reply_in_pieces},
                    FaultCase{"BlockRefused", Fault::block_refused},
                    FaultCase{"OtherSlave", Fault::other_slave, corrupted, true},
                    FaultCase{"OtherFunction", Fault::other_function, corrupted, true},
                    FaultCase{"HeldBack", Fault::reply_held_back, no_response}),
    testing::PrintToStringParamName());

}  // namespace
}  // namespace quillon
