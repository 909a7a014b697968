#pragma once

#include <QIcon>

namespace quillon {

enum class Icon {
    program,
    new_file,
    open,
    save,
    upload,
    download,
    memory_card,
    print,
    document,
    preview,
    contents,
    help,
};

/// Drawn afresh at whatever size it is asked for.
QIcon Make_icon(Icon icon);

}  // namespace quillon
