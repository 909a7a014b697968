#include <QFileInfo>
#include <filesystem>

#include "app/settings.h"
#include "comms/download.h"
#include "support/bench.h"

namespace quillon {
namespace {

using testing::AllOf;
using testing::HasSubstr;

enum class Link { symbolic, hard };

std::filesystem::path Native(const QString& path) {
    return QFileInfo(path).filesystemFilePath();
}

/// A file of the user's outside the work folder, which a link planted there leads to. It is a
/// database, so that the translations can be led to it as well as the plain files.
class PlantedLink : public testing::TestWithParam<Link> {
protected:
    void Plant(const QString& name) const {
        Write_file(target, precious);
        const auto link = Native(bench.folders.Work_file(name));
        if (GetParam() == Link::symbolic)
            std::filesystem::create_symlink(Native(target), link);
        else
            std::filesystem::create_hard_link(Native(target), link);
    }

    Bench bench{"Q420"};
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath("precious.db");
    const QByteArray precious = Read_file(bench.folders.Data_file(translations_file));
};

TEST_P(PlantedLink, NoFileOfTheProgramsOwnIsWrittenThroughIt) {
    Workspace& workspace = bench.workspace;
    const MemoryImage image = workspace.configuration().Image_from_file_bytes(bench.File_bytes());
    const struct {
        const char* name;
        const char* writer;
        std::function<void()> write;
        bool refused_aloud;
    } writes[] = {
        {"setup.cfg", "start-up", [&] { Load_settings(bench.folders); }, false},
        {"setup.cfg", "exit", [&] { Save_settings({}, bench.folders); }, true},
        {"temp", "download and report", [&] { workspace.Make_image(); }, true},
        {"temp", "upload and card import", [&] { workspace.Load_image(image, "Current"); }, true},
        {"q420.cal", "image dump", [&] { Dump_image_to_file(workspace); }, true},
        {"langs2.db", "new translation",
         [&] { Translator(bench.folders).Translate_text("A text no table has"); }, false},
    };
    for (const auto& write : writes) {
        const QString name = write.name;
        QDir(bench.folders.work_dir).removeRecursively();
        QDir().mkpath(bench.folders.work_dir);
        Plant(name);

        const std::string error = Error_from(write.write);
        if (write.refused_aloud)
            EXPECT_THAT(error, AllOf(HasSubstr(name.toStdString()), HasSubstr("link")))
                << write.writer;
        else
            EXPECT_EQ(error, "no error") << write.writer;
        EXPECT_TRUE(Read_file(target) == precious) << name.toStdString() << " at " << write.writer;
    }
}

TEST_P(PlantedLink, AFileTheUserChoseIsWrittenAsEver) {
    const QString chosen = bench.folders.Work_file("plant.420");
    Plant("plant.420");
    bench.workspace.Save_as(chosen);
    EXPECT_EQ(Read_file(chosen), bench.File_bytes());
    EXPECT_EQ(QFileInfo(chosen).isSymLink(), GetParam() == Link::symbolic) << "the link stays";
}

INSTANTIATE_TEST_SUITE_P(, PlantedLink, testing::Values(Link::symbolic, Link::hard),
                         [](const auto& info) {
                             return info.param == Link::symbolic ? "Symbolic" : "Hard";
                         });

}  // namespace
}  // namespace quillon
