#include "comms/upload.h"

#include <QDir>

#include "comms/rig.h"

namespace quillon {
namespace {

using enum Fault;

QString Block_read(const char* fields) {
    return QString("%1, wait 500, %1, wait 500, 01 43 %2").arg(Coil_read(7), fields);
}

TEST(Upload, ReadsTheBytesBetweenTheBoundsOneByOne) {
    Rig rig("Q420");
    rig.line.device.memory = Random_bytes(512, 1);
    const auto image = Upload_image(rig.transfer, rig.Image('-'));

    EXPECT_EQ(image, rig.Image('-').replace(35, 412, rig.line.device.memory.sliced(35, 412)));
    EXPECT_TRUE(rig.Log().startsWith(
        QString("open, wait 100, %1, wait 500, %1, 01 41 00 23, 01 41 00 24").arg(Coil_read(8))));
    EXPECT_TRUE(rig.Log().endsWith("01 41 01 bd, 01 41 01 be, close"));
    EXPECT_EQ(rig.line.baud_rate, 9600);
    EXPECT_EQ(rig.view.fraction, 1);
}

TEST(Upload, ReadsBlocksWithTheirWaits) {
    const QString reopen = ", wait 1000, close, open, wait 100, ";
    const std::pair<const char*, QString> cases[] = {
        {"Q860", Block_read("00 01 03 9b")},
        {"Q730", Block_read("00 01 03 71") + reopen + Block_read("03 72 03 71")},
        {"TW420A", "01 03 0f bf 00 01, close, open, wait 100, " + Coil_read(7) + ", wait 500, " +
                       Coil_read(7) + ", 01 43 00 01 03 02" + reopen + "01 43 03 03 03 02" +
                       reopen + "01 43 08 4d 03 80"},
    };
    for (const auto& [designation, log] : cases) {
        Rig rig(designation);
        MemoryImage expected = rig.line.device.memory = Random_bytes(rig.Image(0).size(), 2);
        expected[0] = '-';
        if (rig.model.Is(ModelIndex::tw420))
            expected.replace(1541, 584, QByteArray(584, '0'));
        EXPECT_EQ(Upload_image(rig.transfer, rig.Image('-')), expected) << designation;
        EXPECT_EQ(rig.Log(), "open, wait 100, " + log + ", close");
    }
}

TEST(Upload, CountsFailuresOverTheWholeTransferAndLeavesCoil4000On) {
    Rig rig("BX630");
    rig.line.device.fault_at = [](int n) {
        return n == 10 || n == 11 || n == 900 ? bad_crc : none;
    };
    EXPECT_FALSE(Upload_image(rig.transfer, rig.Image(0)));
    EXPECT_EQ(rig.view.warnings, QStringList{corrupted});
    EXPECT_EQ(rig.line.device.exchanges(), 901);
    EXPECT_TRUE(rig.line.device.coils[4000]);
}

TEST(Upload, DerivesTheHardwareFromTheOptionCodes) {
    const struct {
        const char* designation;
        const char* codes;
        const char* hardware;  // 2d is what the image held before.
    } cases[] = {
        {"BZ630", "00 00 00 00  00 11 12  09", "01  00 03 01  09"},
        {"BX630", "0e 0e 00 00  13 14 15  09", "02  02 05 04  2d"},
        {"BX630", "10 10 10 10  16 00 30  00", "07  2d 00 2d  2d"},
        {"BX630", "0b 00 00 00  00 00 00  00", "2d  00 00 00  2d"},
    };
    for (const auto& [designation, codes, hardware] : cases) {
        Rig rig(designation);
        rig.line.device.memory.replace(3288, 8, QByteArray::fromHex(codes));
        const MemoryImage image = Upload_image(rig.transfer, rig.Image('-')).value();
        EXPECT_EQ(image.sliced(rig.model.bounds.image_last + 2, 5), QByteArray::fromHex(hardware));
        EXPECT_TRUE(rig.Log().startsWith("open, wait 100, 01 05 0f a0 ff 00, close, open"));
        EXPECT_TRUE(rig.Log().endsWith("close, open, wait 100, 01 05 0f a0 00 00, close"));
    }
}

TEST(Upload, AFailedOptionCodeIsReadAgainAndNeverInvented) {
    constexpr int first_code = 3 + 3048;
    Rig rig("BX630");
    rig.line.device.memory[3288] = 13;
    rig.Inject(first_code, {silence, silence});
    EXPECT_EQ(Upload_image(rig.transfer, rig.Image('-')).value().at(3052), 0);

    rig.Fail_from(rig.line.device.exchanges() + first_code, short_reply);
    EXPECT_FALSE(Upload_image(rig.transfer, rig.Image('-')));
    EXPECT_EQ(rig.view.warnings, QStringList{showing_error});
}

TEST(Upload, LoadsNothingFromTheOtherVariantOfTheTw420) {
    const std::pair<std::optional<quint16>, QString> cases[] = {
        {13, "Instrument does not match type selected"},
        {0x100 + 14, "Instrument does not match type selected"},
        {std::nullopt, no_response},
    };
    for (const auto& [type, warning] : cases) {
        Bench bench("TW420B");
        const QByteArray before = bench.File_bytes();
        bench.workspace.Set_changes_made();
        Rig rig("TW420B");
        rig.line.device.memory = Random_bytes(rig.Image(0).size(), 5);
        if (type)
            rig.line.device.registers[4031] = *type;
        else
            rig.Fail_from(0, silence);

        Upload_configuration(bench.workspace, rig.transfer);
        EXPECT_EQ(rig.view.warnings, QStringList{warning});
        EXPECT_EQ(rig.line.log.filter("01 43"), QStringList());
        EXPECT_EQ(rig.view.captions, QStringList());
        EXPECT_EQ(bench.File_bytes(), before);
        EXPECT_TRUE(bench.workspace.changes_made());
    }
}

TEST(Upload, NothingChangesWhenTheRepliesNameAnotherSlaveOrFunction) {
    for (const Fault fault : {other_slave, other_function}) {
        Bench bench("Q420");
        const QByteArray before = bench.File_bytes();
        bench.workspace.Set_changes_made();
        Rig rig("Q420");
        rig.line.device.memory = Random_bytes(512, 6);
        rig.Fail_from(0, fault);

        Upload_configuration(bench.workspace, rig.transfer);
        EXPECT_EQ(rig.view.warnings, QStringList{corrupted});
        EXPECT_EQ(bench.File_bytes(), before);
        EXPECT_TRUE(bench.workspace.changes_made());
    }
}

TEST(Upload, LoadsTheConfigurationAsOneWithoutAFile) {
    Bench source("Q420");
    Fill_at_random(source.workspace.configuration(), 3);
    Rig rig("Q420");
    rig.line.device.memory = source.workspace.Make_image();

    Bench bench("Q420");
    bench.workspace.Save_as(bench.folders.Work_file("kiln.420"));
    bench.workspace.Set_changes_made();
    rig.line.on_events = [&] { EXPECT_TRUE(bench.workspace.comms_busy()); };
    Upload_configuration(bench.workspace, rig.transfer);

    EXPECT_EQ(bench.workspace.Make_image(), rig.line.device.memory);
    EXPECT_EQ(bench.workspace.configuration().trailer().config_title, "Current Instrument");
    EXPECT_EQ(bench.workspace.file_path(), "");
    EXPECT_EQ(bench.workspace.file_title(), "kiln.420");
    EXPECT_FALSE(bench.workspace.changes_made());
}

TEST(Upload, LoadsNothingIfTempCannotBeWritten) {
    Bench bench("Q420");
    Rig rig("Q420");
    const QByteArray before = bench.File_bytes();
    Whenever_temp_cannot_be_written(
        bench, [&] { Upload_configuration(bench.workspace, rig.transfer); },
        [&](const std::string& error, const char* way) {
            EXPECT_THAT(error, testing::HasSubstr("temp")) << way;
            EXPECT_EQ(bench.File_bytes(), before) << way;
            EXPECT_FALSE(bench.workspace.comms_busy()) << way;
        });
}

}  // namespace
}  // namespace quillon
