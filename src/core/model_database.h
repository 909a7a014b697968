#pragma once

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <vector>

#include "core/model.h"
#include "core/params.h"

namespace quillon {

/// One row of table "template": one parameter of the model. See docs/databases.md.
struct TemplateRow {
    QString name;
    QString datatype;
    int numbytes = 0;
    int modaddr = 0;
    bool is_signed = false;
    Limits limits;
    int enumindex = 0;
    QString exthi;
    QString extlo;
    QString dpinfo;
    QString repgroup;
    bool repsum = false;
    int reporder = 0;
    QVariant standard;
};

/// A model's parameter database, read whole.
struct ModelDatabase {
    QString path;
    std::vector<TemplateRow> rows;        ///< In the order that the model walks them.
    QHash<int, OptionList> option_lists;  ///< By enumindex.
    QStringList group_names;
    bool addresses_verified = false;
};

/// Option texts come from the column `language`, or are English where that has none.
ModelDatabase Read_model_database(const QString& path, const Model& model,
                                  const QString& language = "english");

}  // namespace quillon
