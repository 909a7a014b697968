// Users keep their files and their instruments: a database change must not move what they hold.

#include <QDir>
#include <QSaveFile>

#include "support/bench.h"

namespace quillon {
namespace {

/// One line for each row, in file order: what decides where its bytes lie in a file and in the
/// instrument's memory.
QStringList Layout_of(const Configuration& configuration) {
    QStringList lines;
    for (const Parameter& parameter : configuration.parameters()) {
        const TemplateRow& row = parameter.row();
        lines << QString("%1\t%2\t%3\t%4\t%5%6")
                     .arg(row.name, row.datatype)
                     .arg(row.numbytes)
                     .arg(row.is_signed ? "signed" : "unsigned")
                     .arg(row.modaddr)
                     .arg(row.extlo == "dummy" ? "\tnot in memory" : "");
    }
    return lines;
}

QStringList Lines_of(const QString& path) {
    QString text = QString::fromUtf8(Read_file(path));
    return text.split('\n', Qt::SkipEmptyParts);
}

void Write_lines(const QString& path, const QStringList& lines) {
    QSaveFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write((lines.join('\n') + '\n').toUtf8());
    ASSERT_TRUE(file.commit());
}

class EveryLayout : public testing::TestWithParam<QString> {};

TEST_P(EveryLayout, StaysWhereUsersFilesHaveIt) {
    const Bench bench{GetParam()};
    const QStringList layout = Layout_of(bench.workspace.configuration());

    const QString kept = QString(QUILLON_LAYOUTS_DIR "/%1.txt").arg(GetParam().toLower());
    const QString now = QDir(QUILLON_LAYOUTS_OUT).filePath(GetParam().toLower() + ".txt");
    QDir().mkpath(QUILLON_LAYOUTS_OUT);
    Write_lines(now, layout);

    const QStringList expected = Lines_of(kept);
    qsizetype first = 0;
    while (first < std::min(layout.size(), expected.size()) && layout[first] == expected[first])
        ++first;
    if (first == layout.size() && first == expected.size())
        return;

    ADD_FAILURE() << qPrintable(GetParam())
                  << "'s files or addresses would move: a configuration that users saved, or an "
                     "instrument that they download to, would take values into the wrong "
                     "parameters.\nFirst difference at row "
                  << first + 1 << ":\n  kept: " << qPrintable(expected.value(first, "(none)"))
                  << "\n  now:  " << qPrintable(layout.value(first, "(none)"))
                  << "\nOnly if no file or instrument can hold the old layout, copy "
                  << qPrintable(now) << " over " << qPrintable(kept) << '.';
}

INSTANTIATE_TEST_SUITE_P(Models, EveryLayout, testing::ValuesIn(All_designations()),
                         Designation_as_test_name);

}  // namespace
}  // namespace quillon
