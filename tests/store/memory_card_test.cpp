#include "store/memory_card.h"

#include "support/bench.h"

namespace quillon {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(MemoryCard, OnlyTheAdvancedRecordersTakeOne) {
    QStringList designations;
    for (const Model& model : All_models()) {
        if (Takes_memory_card(model))
            designations << model.designation;
    }
    EXPECT_THAT(designations, testing::UnorderedElementsAre("BZ630", "TW420A"));
}

TEST(MemoryCard, GivesBackEveryValue) {
    for (const char* designation : {"BZ630", "TW420A"}) {
        Bench bench(designation);
        Workspace& workspace = bench.workspace;
        Configuration& configuration = workspace.configuration();
        const QString path = bench.folders.Work_file("card.cfg");
        Fill_at_random(configuration, 2);
        const QByteArray exported = bench.File_bytes();
        Write_memory_card(workspace.model(), path, workspace.Make_image());

        workspace.New_configuration();
        workspace.Load_image(Read_memory_card(workspace.model(), path),
                             configuration.trailer().config_title);
        EXPECT_THAT(Rows_that_differ(configuration, bench.File_bytes(), exported), IsEmpty());
    }
}

TEST(MemoryCard, IsTheImageAndForTheTw420ItsSum) {
    const ScratchFolders folders;
    const QString path = folders.Work_file("card.cfg");

    Write_memory_card(Model_named("BZ630"), path, MemoryImage(7562, '\xff'));
    EXPECT_EQ(Read_file(path), QByteArray(7562, '\xff'));

    // 3021 * 255 = 0xBC133
    Write_memory_card(Model_named("TW420A"), path, MemoryImage(3021, '\xff'));
    EXPECT_EQ(Read_file(path), QByteArray(3021, '\xff') + "\xc1\x33");
}

TEST(MemoryCard, AWrongLengthOrSumIsRefusedByName) {
    const ScratchFolders folders;
    const QString path = folders.Work_file("card.cfg");
    const struct {
        const char* designation;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"BZ630", {}, "0 bytes instead of 7562"},
        {"BZ630", QByteArray(7563, '\0'), "7563 bytes instead of 7562"},
        {"TW420A", QByteArray(3021, '\0'), "3021 bytes instead of 3023"},
        {"TW420A", '\1' + QByteArray(3022, '\0'), "checksum"},
    };
    for (const auto& wrong : cases) {
        Write_file(path, wrong.bytes);
        EXPECT_THAT(Error_from([&] { Read_memory_card(Model_named(wrong.designation), path); }),
                    AllOf(HasSubstr("card.cfg"), HasSubstr(wrong.reason)));
    }
}

}  // namespace
}  // namespace quillon
