#include "core/model_database.h"

#include <QSqlRecord>

#include "core/sqlite_file.h"

namespace quillon {
namespace {

std::vector<TemplateRow> Read_rows(const SqliteFile& file, const Model& model) {
    auto query =
        file.Run(QString("SELECT name, datatype, numbytes, modaddr, signnotunsighn, limlo, limhi, "
                         "enumindex, exthi, extlo, dpinfo, repgroup, repsum, reporder, standard "
                         "FROM template ORDER BY %1")
                     .arg(model.Is(ModelIndex::bz630) ? "v4order, rowid" : "rowid"));

    std::vector<TemplateRow> rows;
    while (file.Next(query)) {
        int column = 0;
        const auto next = [&] { return query.value(column++); };
        rows.push_back({
            .name = next().toString(),
            .datatype = next().toString(),
            .numbytes = next().toInt(),
            .modaddr = next().toInt(),
            .is_signed = next().toBool(),
            .limits = {next().toInt(), next().toInt()},
            .enumindex = next().toInt(),
            .exthi = next().toString(),
            .extlo = next().toString(),
            .dpinfo = next().toString(),
            .repgroup = next().toString(),
            .repsum = next().toBool(),
            .reporder = next().toInt(),
            .standard = next(),
        });
    }
    return rows;
}

QHash<int, OptionList> Read_option_lists(const SqliteFile& file, const QString& language) {
    auto query = file.Run("SELECT enumindex, option, english, * FROM descriptions");
    const int language_column = query.record().indexOf(language);

    QHash<int, OptionList> lists;
    while (file.Next(query)) {
        const QString english = query.value(2).toString();
        const QString shown = language_column < 0 ? "" : query.value(language_column).toString();
        lists[query.value(0).toInt()].insert(query.value(1).toInt(),
                                             {english, shown.isEmpty() ? english : shown});
    }
    return lists;
}

QStringList Load_group_names(const SqliteFile& file) {
    auto query = file.Run(R"(SELECT "groups"."groups" FROM "groups" ORDER BY rowid)");
    QStringList names;
    while (file.Next(query))
        names << query.value(0).toString();
    return names;
}

bool Read_addresses_verified(const SqliteFile& file) {
    auto query = file.Run("SELECT addresses_verified FROM origin");
    return file.Next(query) && query.value(0).toBool();
}

}  // namespace

ModelDatabase Read_model_database(const QString& path, const Model& model,
                                  const QString& language) {
    const SqliteFile file(path);
    return {path, Read_rows(file, model), Read_option_lists(file, language), Load_group_names(file),
            Read_addresses_verified(file)};
}

}  // namespace quillon
