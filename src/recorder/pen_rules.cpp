#include "recorder/pen_rules.h"

#include "store/recorder_codes.h"

namespace quillon {

int Tw420_pen_count(const RecorderStore& store) {
    return std::clamp(store.no_of_inputs.value, 1, channels_per_group);
}

int Tw420_pens_offered(const RecorderStore& store) {
    return Tw420_pen_count(store) > 3 ? 6 : 3;
}

QStringList Tw420_pen_texts(const RecorderStore& store) {
    QStringList texts{"None"};
    for (int pen = 1; pen <= Tw420_pens_offered(store); ++pen)
        texts << QString("Pen %1").arg(pen);
    return texts;
}

void Limit_tw420_pen(const RecorderStore& store, EnumParam& pen) {
    pen.value = std::min(pen.value, Tw420_pen_count(store));
}

void Limit_tw420_scale_pens(RecorderStore& store) {
    for (EnumParam& pen : store.tw420_scale_print_pen)
        Limit_tw420_pen(store, pen);
}

}  // namespace quillon
