#include "recorder/advanced/pen_rules.h"

namespace quillon {

int Last_printing_pen(const RecorderStore& store) {
    return store.no_of_inputs.value > 3 ? 6 : 3;
}

QStringList Printing_pen_texts(const RecorderStore& store) {
    QStringList texts{"None"};
    for (int pen = 1; pen <= Last_printing_pen(store); ++pen)
        texts << QString("Pen %1").arg(pen);
    return texts;
}

void Lower_printing_pen(const RecorderStore& store, EnumParam& pen) {
    pen.value = std::min(pen.value, store.no_of_inputs.value);
}

}  // namespace quillon
