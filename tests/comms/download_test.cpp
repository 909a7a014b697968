#include "comms/download.h"

#include <QDir>

#include "comms/rig.h"

namespace quillon {
namespace {

using enum Fault;

TEST(Download, WritesBytesOneByOneAndThenTheEndMark) {
    const struct {
        const char* designation;
        AddressRange written;
        bool writes_174_and_175;
        int end_mark;
    } cases[] = {{"Q420", {35, 446}, false, 511},
                 {"Q630", {35, 378}, false, 511},
                 {"TO420", {51, 315}, true, 511},
                 {"BX630", {2, 3049}, true, 3060}};
    for (const auto& [designation, written, writes_174_and_175, end_mark] : cases) {
        Rig rig(designation);
        QByteArray expected = rig.line.device.memory.fill('-');
        const MemoryImage image = Random_bytes(end_mark + 1, 4);
        expected.replace(written.first, written.size(),
                         image.sliced(written.first, written.size()));
        if (!writes_174_and_175)
            expected.replace(174, 2, "--");
        expected[end_mark] = 0;

        Download_image(rig.transfer, image);
        EXPECT_EQ(rig.line.device.memory, expected) << designation;
        EXPECT_EQ(rig.view.warnings, QStringList());
    }
}

TEST(Download, ToASilentRecorderStopsAtTheFirstAddressAndStillClearsCoil4000) {
    Rig rig("BX630");
    rig.Fail_from(1, silence);
    Download_image(rig.transfer, rig.Image('\x2a'));
    EXPECT_EQ(rig.view.warnings, QStringList{no_response});
    EXPECT_EQ(rig.line.log.filter(QRegularExpression("^01")),
              QStringList{"01 05 0f a0 ff 00"} + QStringList(3, "01 01 00 08 00 01") +
                  QStringList(3, "01 42 00 02 2a") + QStringList(3, "01 05 0f a0 00 00"));
}

TEST(Download, ByteByByteStopsBeforeAnyWriteWhenTheLineEchoes) {
    const QList<Fault> three_echoes(3, echo);
    const struct {
        const char* designation;
        QList<Fault> coil_replies;
        QStringList warnings;
    } cases[] = {
        {"Q420", three_echoes, {no_response}},
        {"BX630", three_echoes, {no_response}},
        {"Q420", {echo, none}, {}},
        {"Q420", {silence, silence, silence}, {}},
        {"Q420", {bad_crc, other_slave, short_reply, bad_crc}, {}},
    };
    for (const auto& [designation, coil_replies, warnings] : cases) {
        Rig rig(designation);
        const bool told_of_transfer = Is_multi_channel(rig.model);
        rig.Inject(told_of_transfer ? 1 : 0, coil_replies);
        Download_image(rig.transfer, rig.Image(1));
        EXPECT_EQ(rig.view.warnings, warnings) << designation;
        EXPECT_EQ(rig.line.log.filter("01 42").isEmpty(), !warnings.isEmpty()) << designation;
        if (told_of_transfer) {
            EXPECT_FALSE(rig.line.device.coils[4000]);
        }
    }
}

TEST(Download, DoesNotExamineTheLastWrite) {
    Rig rig("Q630");
    rig.Fail_from(1 + 342, silence);
    Download_image(rig.transfer, rig.Image(1));
    EXPECT_TRUE(rig.Log().endsWith("01 42 01 7a 01, 01 42 01 ff 00, time-out 3000, close"));
    EXPECT_EQ(rig.view.warnings, QStringList());
}

TEST(Download, SendsBlocksWithTheirWaits) {
    const std::pair<const char*, QString> cases[] = {
        {"Q740",
         "%1, wait 100, 01 05 00 07 00 00, "
         "01 44 00 01 06 e2, wait 2000, 1764 bytes, wait 500, %1, wait 2000"},
        {"TW420B",
         "01 03 0f bf 00 01, close, open, wait 100, "
         "01 44 00 01 06 04, wait 2000, 1542 bytes, wait 2000, "
         "01 44 08 4d 03 80, wait 2000, 898 bytes, wait 1000, %1"},
    };
    for (const auto& [designation, log] : cases) {
        Rig rig(designation);
        Download_image(rig.transfer, rig.Image(1));
        EXPECT_EQ(rig.Log(), "open, wait 100, " + log.arg(Coil_read(7)) + ", close");
    }
}

TEST(Download, TriesABlockThreeTimes) {
    // Both begin with one read; a controller then has coil 7 switched off.
    const QList<Fault> refused{block_refused, none};
    const QList<Fault> both_refused{block_refused, block_refused, none};
    const QList<Fault> unanswered{silence, silence, silence};
    const QList<Fault> one{none};
    const struct {
        const char* designation;
        QList<Fault> faults;
        int blocks_sent;
        QStringList warnings;
    } cases[] = {
        {"Q860", one + one + refused + refused, 3, {}},
        {"Q860", one + one + refused + refused + refused, 3, {showing_error}},
        {"Q860", one + one + refused + one + unanswered, 2, {corrupted}},
        {"Q860", one + one + refused + refused + one + unanswered, 3, {showing_error}},
        {"Q860",
         one + unanswered,
         0,
         {"Download Stopped:  Instrument showing error - Check Comm Port and Connection"}},
        {"TW420A", one + both_refused + both_refused, 6, {}},
        {"TW420A", one + both_refused + both_refused + both_refused, 6, {showing_error}},
        {"TW420A", one + one + one + unanswered, 2, {no_response}},
        {"TW420A",
         one + both_refused + both_refused + one + one + unanswered,
         6,
         {no_response, showing_error}},
        {"TW420A", {bad_crc, bad_crc, bad_crc}, 0, {no_response}},
    };
    for (int row = 0; const auto& [designation, faults, blocks_sent, warnings] : cases) {
        SCOPED_TRACE(row++);
        Rig rig(designation);
        rig.Inject(0, faults);
        Download_image(rig.transfer, rig.Image(1));
        EXPECT_EQ(rig.line.log.filter("01 44").size(), blocks_sent);
        EXPECT_EQ(rig.view.warnings, warnings);
    }
}

TEST(Download, CaptionsFollowTheAttempts) {
    Rig rig("Q860");
    rig.Inject(2, {block_refused});
    Download_image(rig.transfer, rig.Image(1));
    EXPECT_EQ(rig.view.captions,
              (QStringList{"Preparing Data for Downloading", "Downloading",
                           "Download failed - Retrying", "Downloading", "Download Complete"}));
}

TEST(Download, SendsNoBlockToTheOtherVariantOfTheTw420) {
    for (const quint16 type : {13, 0x100 + 14}) {
        Rig rig("TW420B");
        rig.line.device.registers[4031] = type;
        Download_image(rig.transfer, rig.Image(1));
        EXPECT_EQ(rig.view.warnings, QStringList{"Instrument does not match type selected"});
        EXPECT_EQ(rig.line.device.exchanges(), 1);
        EXPECT_EQ(rig.view.captions, QStringList());
    }
}

TEST(Download, SendsNothingInReadOnlyModeOrIfTempCannotBeWritten) {
    Rig rig("Q420");
    Bench read_only("Q420", Access::read_only);
    Download_configuration(read_only.workspace, rig.transfer);
    EXPECT_EQ(rig.view.warnings, QStringList{"Downloading Illegal in read only mode"});

    Bench bench("Q420");
    Whenever_temp_cannot_be_written(
        bench, [&] { Download_configuration(bench.workspace, rig.transfer); },
        [&](const std::string& error, const char* way) {
            EXPECT_THAT(error, testing::HasSubstr("temp")) << way;
            EXPECT_FALSE(bench.workspace.comms_busy()) << way;
            EXPECT_EQ(rig.Log(), "") << way;
        });
}

TEST(Download, SendsTheConfigurationAsItWasAtTheStart) {
    Bench bench("Q420");
    Rig rig("Q420");
    const MemoryImage at_the_start = bench.workspace.Make_image();
    bench.workspace.Set_changes_made();
    rig.line.on_events = [&] {
        EXPECT_TRUE(bench.workspace.comms_busy());
        if (rig.line.device.exchanges() == 2) {
            Fill_at_random(bench.workspace.configuration(), 5);
            bench.workspace.Make_image();
        }
    };
    Download_configuration(bench.workspace, rig.transfer);
    EXPECT_EQ(rig.line.device.memory, at_the_start);
    EXPECT_TRUE(bench.workspace.changes_made());
}

TEST(ImageDump, WritesUpToTheLastAddressAndDoesNotShortenTheFile) {
    Bench bench("Q420");
    const QString path = bench.folders.Work_file("q420.cal");
    const QByteArray bytes = bench.workspace.Make_image().first(448);
    Dump_image_to_file(bench.workspace);
    EXPECT_EQ(Read_file(path), bytes);

    Write_file(path, QByteArray(450, '-'));
    Dump_image_to_file(bench.workspace);
    EXPECT_EQ(Read_file(path), bytes + "--");
}

}  // namespace
}  // namespace quillon
