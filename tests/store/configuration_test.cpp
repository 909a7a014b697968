#include <sys/resource.h>
#include <QDir>

#include "core/sqlite_file.h"
#include "support/bench.h"

namespace quillon {
namespace {

using testing::AllOf;
using testing::HasSubstr;

QByteArray Bytes_in_file(const Bench& bench, const QString& name) {
    qsizetype offset = 0;
    for (const Parameter& parameter : bench.workspace.configuration().parameters()) {
        if (parameter.row().name == name)
            return bench.File_bytes().mid(offset, parameter.row().numbytes);
        offset += parameter.row().numbytes;
    }
    return {};
}

TEST(Codecs, FilesHoldValuesBackwardsAndTheImageForwards) {
    Bench bench("BZ630");
    bench.Value("A1 engineering range low") = -2;
    bench.Parameter_named("A1 engineering units").text()->text = "bar";
    const MemoryImage image = bench.workspace.Make_image();
    const auto in_image = [&](const char* name) {
        const TemplateRow& row = bench.Parameter_named(name).row();
        return image.mid(row.modaddr, row.numbytes);
    };

    EXPECT_EQ(Bytes_in_file(bench, "A1 engineering range low"), "\xfe\xff");
    EXPECT_EQ(in_image("A1 engineering range low"), "\xff\xfe");
    EXPECT_EQ(Bytes_in_file(bench, "A1 engineering units"), "   rab");
    EXPECT_EQ(in_image("A1 engineering units"), "bar   ");
}

TEST(Codecs, OneByteIsTwosComplementWhereItIsSigned) {
    ByteReader reader("\xff\xff\x00\x80\xff\xff\xff\x7f"_qba);
    EXPECT_EQ(reader.Read_number(1, true), -1);
    EXPECT_EQ(reader.Read_number(1, false), 255);
    EXPECT_EQ(reader.Read_number(2), -32768);
    EXPECT_EQ(reader.Read_number(4), 2147483647);
}

TEST(Trailer, HasTheDocumentedLayout) {
    const Trailer trailer{"é\r\n",
                          "T",
                          {true, false},
                          false,
                          true,
                          false,
                          {"F", 12, true, false, false, true},
                          0x0102,
                          10001,
                          "I"};
    ByteWriter writer;
    Write_trailer(writer, trailer);
    EXPECT_EQ(writer.bytes(),
              QByteArray::fromHex("04000000 c3a90d0a  01000000 54  ffff 0000"
                                  "0000 ffff 0000  01000000 46 0c00 ffff 0000 0000 ffff"
                                  "02010000 11270000  01000000 49"));

    ByteReader reader(writer.bytes());
    const Trailer read = Read_trailer(reader, 2);
    EXPECT_EQ(read.config_comments, trailer.config_comments);
    EXPECT_EQ(read.group_include, trailer.group_include);
    EXPECT_TRUE(read.report_font.strikethru);
    EXPECT_EQ(read.margin_horizontal, 0x0102);
    EXPECT_EQ(read.margin_vertical, 0) << "above 10000";
}

// The program writes -1 for yes; a file may hold any other word for it, and keeps it.
TEST(Trailer, KeepsTheWordsOfItsFlagsAsAFileHoldsThem) {
    const QByteArray file = QByteArray::fromHex(
        "00000000 00000000  0100 feff 0000  01000000 46 0c00 0100 0000 ff7f feff"
        "d0020000 d0020000  00000000");
    ByteReader reader(file);
    const Trailer read = Read_trailer(reader, 0);
    EXPECT_TRUE(read.report_font.bold);
    EXPECT_FALSE(read.report_font.italic);
    EXPECT_TRUE(read.report_font.strikethru);
    ByteWriter writer;
    Write_trailer(writer, read);
    EXPECT_EQ(writer.bytes().toHex(), file.toHex());
}

TEST(Loading, AMissingShortLongOrDamagedFileIsRefusedAndChangesNothing) {
    Bench bench("Q420");
    const QByteArray whole = bench.File_bytes();
    Fill_at_random(bench.workspace.configuration(), 3);
    bench.workspace.configuration().trailer().config_title = "Mine";
    bench.workspace.Set_changes_made();
    const QByteArray mine = bench.File_bytes();

    // Of the right length, but with a title that is no text: its first byte begins no character.
    qsizetype trailer = 0;
    for (const Parameter& parameter : bench.workspace.configuration().parameters())
        trailer += parameter.row().numbytes;
    QByteArray damaged = whole;
    ASSERT_TRUE(damaged.mid(trailer, 4) == QByteArray(4, '\0')) << "no comments";
    damaged[trailer + 8] = '\xff';

    std::vector<QByteArray> bad_files{whole + '\0', Bench("Q630").File_bytes(), damaged};
    for (qsizetype length = 0; length < whole.size(); ++length)
        bad_files.push_back(whole.left(length));

    const QString path = bench.folders.Work_file("bad.420");
    for (const QByteArray& bytes : bad_files) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        file.write(bytes);
        ASSERT_THAT(Error_from([&] { bench.workspace.Open(path); }), HasSubstr("bad.420"));
        ASSERT_EQ(bench.File_bytes(), mine);
    }
    EXPECT_THAT(Error_from([&] { bench.workspace.Open("missing.420"); }), HasSubstr("missing.420"));
    EXPECT_TRUE(bench.workspace.changes_made());
}

TEST(Loading, StartsFromTheDatabasesLimits) {
    Bench bench("Q420");
    Param& setpoint = *bench.Parameter_named("local setpoint value").number();
    const QString path = bench.folders.Work_file("a.420");

    setpoint.value = 900;
    setpoint.Set_limits({0, 100});
    bench.workspace.Save_as(path);
    EXPECT_EQ(setpoint.value, 100) << "held to its limits, but only after the write";
    EXPECT_TRUE(bench.workspace.changes_made());
    bench.workspace.Open(path);
    EXPECT_EQ(setpoint.value, 900);

    setpoint.value = 30000;
    bench.workspace.Save_as(path);
    bench.workspace.Open(path);
    EXPECT_EQ(setpoint.value, 9999);
}

// Only a number is held to its limits after it is written. An option above its limits is written
// as it stands and stays so, until a load holds it.
TEST(Saving, HoldsNoOptionToItsLimitsAfterTheWrite) {
    for (const char* designation : {"Q420", "TW420B", "BZ630", "Q860"}) {
        Bench bench(designation);
        std::vector<const Parameter*> raised;
        for (const Parameter& parameter : bench.workspace.configuration().parameters()) {
            EnumParam* option = parameter.option_list();
            if (option && parameter.carriage() == Carriage::plain && option->limhi < 255) {
                option->value = option->limhi + 1;
                raised.push_back(&parameter);
            }
        }
        ASSERT_FALSE(raised.empty()) << designation;
        const QString path = bench.folders.Work_file("raised");

        for (int save = 1; save <= 2; ++save) {
            bench.workspace.Save_as(path);
            for (const Parameter* parameter : raised) {
                const EnumParam& option = *parameter->option_list();
                EXPECT_EQ(option.value, option.limhi + 1)
                    << designation << " " << parameter->row().name.toStdString();
            }
            EXPECT_EQ(Read_file(path), bench.File_bytes()) << designation << " save " << save;
            EXPECT_FALSE(bench.workspace.changes_made()) << designation;
        }
        bench.workspace.Open(path);
        for (const Parameter* parameter : raised) {
            const EnumParam& option = *parameter->option_list();
            EXPECT_EQ(option.value, option.limhi)
                << designation << " " << parameter->row().name.toStdString();
        }
    }
}

TEST(Saving, AFailureLeavesTheOldFileWholeAndTheChangesUnsaved) {
    Bench bench("Q420");
    const QString path = bench.folders.Work_file("plant.420");
    bench.workspace.Save_as(path);
    const QByteArray old_file = Read_file(path);
    bench.Value("integral time") = 42;
    bench.workspace.Set_changes_made();
    const auto save_as = [&](const QString& to) {
        return Error_from([&] { bench.workspace.Save_as(to); });
    };

    EXPECT_THAT(save_as(bench.folders.Work_file("nowhere/plant.420")),
                AllOf(HasSubstr("nowhere"), HasSubstr("No such file or directory")));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{100, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
    const std::string part_way = save_as(path);
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_THAT(part_way, AllOf(HasSubstr("plant.420"), HasSubstr("File too large")));

    bench.Value("modbus address") = 300;
    EXPECT_THAT(save_as(path), HasSubstr("modbus address"));

    EXPECT_EQ(Read_file(path), old_file);
    EXPECT_EQ(QDir(bench.folders.work_dir).entryList(QDir::Files), QStringList{"plant.420"});
    EXPECT_EQ(bench.workspace.file_path(), path);
    EXPECT_TRUE(bench.workspace.changes_made());
}

TEST(Databases, TheUsersOwnIsUsedFirstAndRefusedIfInconsistent) {
    const std::pair<const char*, const char*> faults[] = {
        {"UPDATE template SET name = 'party' WHERE name = 'parity'", "party"},
        {"UPDATE template SET numbytes = 2 WHERE name = 'parity'", "parity"},
        {"UPDATE template SET numbytes = 3 WHERE name = 'deadband'", "deadband"},
        {"UPDATE template SET limhi = 256 WHERE name = 'repeats'", "repeats"},
        {"UPDATE template SET modaddr = 511 WHERE name = 'deadband'", "deadband"},
        {"UPDATE template SET modaddr = 36 WHERE name = 'deadband'", "deadband"},
        {"DELETE FROM template", "no parameters"},
        {"DROP TABLE descriptions", "descriptions"},
    };
    for (const auto& [damage, named] : faults) {
        const ScratchFolders folders;
        Translator translator(folders);
        Write_file(folders.Work_file("q420.db"), Read_file(folders.Data_file("q420.db")));
        SqliteFile(folders.Work_file("q420.db"), SqliteFile::Mode::write).Run(damage);

        EXPECT_THAT(
            Error_from([&] { Workspace(Model_named("Q420"), folders, translator, Access::full); }),
            testing::AllOf(HasSubstr(folders.Work_file("q420.db").toStdString()),
                           HasSubstr(named)));
    }
}

}  // namespace
}  // namespace quillon
