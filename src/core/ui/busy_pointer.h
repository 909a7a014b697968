#pragma once

#include <QGuiApplication>

namespace quillon {

/// The hourglass over every window of the program for as long as it lives, whichever way the
/// step that it guards ends. Guards nest.
class BusyPointer {
public:
    BusyPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
    Q_DISABLE_COPY_MOVE(BusyPointer)
};

}  // namespace quillon
