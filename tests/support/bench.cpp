#include "support/bench.h"

#include <QFile>
#include <random>

#include "core/error.h"

QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* stream) {
    *stream << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* stream) {
    *stream << bytes.toHex(' ').toStdString();
}
QT_END_NAMESPACE

namespace quillon {

ScratchFolders::ScratchFolders() {
    work_dir = directory.path();
    shipped_dir = QUILLON_DATA_DIR;
}

Bench::Bench(const QString& designation, Access access)
    : translator(folders), workspace(Model_named(designation), folders, translator, access) {}

const Parameter& Parameter_named(const Configuration& configuration, const QString& name) {
    for (const Parameter& parameter : configuration.parameters()) {
        if (parameter.row().name.compare(name, Qt::CaseInsensitive) == 0)
            return parameter;
    }
    throw Error("no row is named " + name);
}

void Fill_at_random(Configuration& configuration, unsigned seed) {
    std::mt19937 random(seed);
    const auto within = [&](Limits limits) {
        return std::uniform_int_distribution(limits.low, limits.high)(random);
    };
    for (const Parameter& parameter : configuration.parameters()) {
        if (TextParam* record = parameter.text()) {
            record->text.resize(record->length);
            for (char& character : record->text)
                character = static_cast<char>(within({'!', '~'}));
        } else {
            parameter.number()->value = within(parameter.row().limits);
        }
    }
}

QStringList Rows_that_differ(const Configuration& configuration, const QByteArray& one,
                             const QByteArray& other) {
    QStringList names;
    qsizetype offset = 0;
    for (const Parameter& parameter : configuration.parameters()) {
        const int size = parameter.row().numbytes;
        if (one.mid(offset, size) != other.mid(offset, size))
            names << parameter.row().name;
        offset += size;
    }
    if (one.mid(offset) != other.mid(offset))
        names << "(trailer)";
    return names;
}

QByteArray With_report_flag_words(Configuration& configuration, const std::vector<int>& words) {
    configuration.trailer().config_comments.clear();
    configuration.trailer().config_title.clear();
    QByteArray bytes = configuration.File_bytes();
    qsizetype at = 0;
    for (const Parameter& parameter : configuration.parameters())
        at += parameter.row().numbytes;
    at += 8;  // the two empty texts' counts
    for (const int word : words) {
        bytes[at++] = static_cast<char>(word & 0xff);
        bytes[at++] = static_cast<char>((word >> 8) & 0xff);
    }
    return bytes;
}

std::string Error_from(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "no error";
}

std::vector<QString> All_designations() {
    std::vector<QString> designations;
    for (const Model& model : All_models()) {
        if (QFile::exists(QUILLON_DATA_DIR "/" + model.Database_file()))
            designations.emplace_back(model.designation);
    }
    return designations;
}

std::string Designation_as_test_name(const testing::TestParamInfo<QString>& info) {
    return info.param.toStdString();
}

}  // namespace quillon
