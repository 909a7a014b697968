#pragma once

// A recorder's database has rows for every channel, module, frame, trace and maths function it
// could have. These filters keep the lines that the configuration uses, under captions that say
// what they mean there.

#include "store/recorder_store.h"

namespace quillon {

struct ReportLine {
    QString label;  ///< English; the report translates it.
    bool printed = true;
};

/// "frame 11 sc1 2" is the item "sc1" of frame 11 on operating page 2.
struct FrameName {
    int frame = 0;
    QString item;
    int page = 0;
};

FrameName Frame_name(const QString& name);

/// Decides a BX630's, BZ630's or TW420's line for the row named `name`. Other models print all.
void Filter_recorder_line(const RecorderStore& store, const Model& model, const QString& name,
                          ReportLine& line);

}  // namespace quillon
