#pragma once

#include <gmock/gmock.h>

#include <QTemporaryDir>
#include <functional>
#include <ostream>
#include <vector>

#include "store/workspace.h"

QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* stream);
void PrintTo(const QByteArray& bytes, std::ostream* stream);
QT_END_NAMESPACE

namespace quillon {

/// An empty work folder beside the shipped data.
struct ScratchFolders : Folders {
    ScratchFolders();

    QTemporaryDir directory;
};

/// The row of that database name, with its record.
const Parameter& Parameter_named(const Configuration& configuration, const QString& name);

/// A model's standard configuration, without any window.
struct Bench {
    explicit Bench(const QString& designation, Access access = Access::full);

    const Parameter& Parameter_named(const QString& name) const {
        return quillon::Parameter_named(workspace.configuration(), name);
    }
    int& Value(const QString& name) const { return Parameter_named(name).number()->value; }

    QByteArray File_bytes() const { return workspace.configuration().File_bytes(); }

    ScratchFolders folders;
    Translator translator;
    Workspace workspace;
};

/// Gives every record a value within its limits, the same for the same seed.
void Fill_at_random(Configuration& configuration, unsigned seed);

/// The names of the rows whose bytes differ between two files.
QStringList Rows_that_differ(const Configuration& configuration, const QByteArray& one,
                             const QByteArray& other);

/// The configuration's file, emptied of comments and title, with these 16-bit words for its report
/// flags: one for each group, then title, comments and summary. A program writes only -1 and 0.
QByteArray With_report_flag_words(Configuration& configuration, const std::vector<int>& words);

/// The message of the Error that `action` throws, or "no error".
std::string Error_from(const std::function<void()>& action);

/// For suites that run over every model.
std::vector<QString> All_designations();
std::string Designation_as_test_name(const testing::TestParamInfo<QString>& info);

}  // namespace quillon
