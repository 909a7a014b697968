#include <gmock/gmock.h>

#include <QDir>
#include <QTemporaryDir>

#include "core/error.h"
#include "core/files.h"
#include "report/code_page.h"
#include "report/report_exports.h"
#include "report/report_text.h"
#include "store/recorder_store.h"
#include "support/bench.h"

namespace quillon {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

TEST(ChangeExtension, ReplacesOnlyARealExtensionAndGivesANameWithoutOneItsNewOne) {
    for (const auto& [name, changed] :
         std::vector<std::pair<QString, QString>>{{"plant.420", "plant.txt"},
                                                  {"boiler.house.bz6", "boiler.house.txt"},
                                                  {"newconf", "newconf.txt"},
                                                  {"plant", "plant.txt"},
                                                  {"abc", "abc.txt"},
                                                  {"/work.d/plant", "/work.d/plant.txt"},
                                                  {".hidden", ".hidden.txt"},
                                                  {"plant.", "plant.txt"},
                                                  {"", ""}}) {
        EXPECT_EQ(Change_extension(name, "txt"), changed) << name.toStdString();
    }
}

TEST(TextExport, KeepsTheBlanksWritesTabsAndLineEndsAndEveryOtherHash) {
    EXPECT_EQ(Report_as_text_file(" #s Name #t 42. #n "), "  Name \t\t\t\t 42. \r\n ");
    EXPECT_EQ(Report_as_text_file(" #h Boiler ##2  #n #n  #l a#n #x #  #s "),
              "  Boiler #2  \r\n \r\n   a#n #x #   ");
    EXPECT_EQ(Report_as_text_file("#n 1 #t"), "\r\n 1 \t\t\t\t");
    EXPECT_EQ(Report_as_text_file("\u00b0C \u20ac \u2014 \u00e9 \u4e00"),
              "\xb0"
              "C \x80 \x97 \xe9 ?");
}

TEST(Exports, WriteEveryByteOfAnInstrumentTextBackAsItself) {
    for (int code = 0; code < 256; ++code) {
        const char byte = static_cast<char>(code);
        if (byte == '#')
            continue;  // the report doubles it
        const QString text(From_code_page(byte));
        EXPECT_EQ(Report_as_text_file(text), QByteArray(1, byte)) << code;
        if (code >= 0x80 || code < 0x20) {
            const QByteArray escaped = "\\'" + QByteArray(1, byte).toHex();
            EXPECT_THAT(
                Report_as_word_document(" #s Tag #t " + text + " #n ", "Sans").toStdString(),
                HasSubstr(escaped.toStdString()))
                << code;
        }
    }
}

// Each recorder's pages store the degree sign as 129; the other bytes that the code page leaves
// undefined stay themselves.
TEST(Exports, WriteARecordersByte129AsTheDegreeSign) {
    for (const char* model : {"TW420A", "TW420B", "BX630", "BZ630"}) {
        SCOPED_TRACE(model);
        Bench bench(model);
        Trailer& trailer = bench.workspace.configuration().trailer();
        trailer.group_include.fill(true);
        trailer.report_summary_only = false;
        bench.workspace.recorder_store().channel_tag[1].text =
            "Oven \x81"
            "C \x8d\x8f\x90\x9d";

        const QString report = Build_report_text(bench.workspace);
        const auto from_tag = [](const auto& text) {
            return text.mid(text.indexOf("A1 channel tag"), 80).toStdString();
        };
        EXPECT_THAT(from_tag(report),
                    StartsWith("A1 channel tag #t Oven \u00b0C \u008d\u008f\u0090\u009d "));
        EXPECT_THAT(from_tag(Report_as_text_file(report)),
                    StartsWith("A1 channel tag \t\t\t\t Oven \xb0"
                               "C \x8d\x8f\x90\x9d "));
        EXPECT_THAT(from_tag(Report_as_word_document(report, "Sans")),
                    HasSubstr("{\\f0\\fs20 Oven \\'b0C \\'8d\\'8f\\'90\\'9d "));
    }
}

TEST(WordExport, MakesATableOfNamesAndValuesWithItsTextEscaped) {
    const QByteArray document = Report_as_word_document(
        " #s  #h Boiler ##2  #n #n  #s Tag #t {A\\1} \u00e9\u20ac\u4e00 #n ", "Caf\u00e9 Sans");
    EXPECT_TRUE(document.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    EXPECT_THAT(
        document.toStdString(),
        AllOf(HasSubstr("{\\fonttbl{\\f0 Caf\\'e9 Sans;}}"),
              HasSubstr("{\\f0\\fs28\\b\\ul Boiler #2 }"), HasSubstr("{\\f0\\fs20 Tag }\\cell"),
              HasSubstr("{\\f0\\fs20 \\{A\\\\1\\} \\'e9\\'80\\u19968? }\\cell\n\\row"),
              Not(HasSubstr("##"))));
    // The title, the blank line after it, the tag, and the row that the last line break opens.
    EXPECT_EQ(document.count("\\row"), 4);
    EXPECT_EQ(document.count("\\cell\n"), 8);
    EXPECT_EQ(document.count('{'),
              document.count('}') + document.count("\\{") - document.count("\\}"));
    EXPECT_THAT(document.toStdString(), testing::Each(testing::Lt(char(0x7f) + 1)));
}

TEST(Exports, ReplaceAFileWholeOrLeaveItAndNameTheCause) {
    const QTemporaryDir directory;
    const QString path = QDir(directory.path()).filePath("report.txt");
    Write_file(path, QByteArray(1000, 'o'));
    Export_report_text_file(" #s a #n ", path);
    EXPECT_EQ(Read_file(path), "  a \r\n ");
    Export_report_to_word(" #s a #n ", "Arial", path);
    EXPECT_TRUE(Read_file(path).startsWith("{\\rtf1"));

    const QString taken = QDir(directory.path()).filePath("taken.doc");
    QDir().mkpath(taken + "/inside");
    const std::string failure =
        Error_from([&] { Export_report_to_word(" #s a ", "Arial", taken); });
    EXPECT_THAT(failure, AllOf(HasSubstr(QDir::toNativeSeparators(taken).toStdString()),
                               HasSubstr("cannot be written: ")));
    EXPECT_TRUE(QDir(taken + "/inside").exists());

    // No room in the name for the new file beside the old one.
    const QString longest = QDir(directory.path()).filePath(QString(250, 'r') + ".txt");
    Write_file(longest, "old");
    EXPECT_THAT(Error_from([&] { Export_report_text_file(" #s a ", longest); }),
                HasSubstr("cannot be written: "));
    EXPECT_EQ(Read_file(longest), "old");
    EXPECT_THAT(QDir(directory.path()).entryList(QDir::Files), testing::SizeIs(2));
}

}  // namespace
}  // namespace quillon
