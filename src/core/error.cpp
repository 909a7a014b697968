#include "core/error.h"

#include <QDir>

namespace quillon {

Error File_error(const QString& path, const QString& problem) {
    return Error(QString("%1\n\n%2").arg(QDir::toNativeSeparators(path), problem));
}

}  // namespace quillon
