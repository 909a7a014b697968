#include <gtest/gtest.h>

#include <QApplication>
#include <iostream>

#include "app/look.h"

namespace {

// The offscreen platform remarks on every window that it cannot raise.
void Log_all_but_platform_noise(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.startsWith("This plugin does not support") && !message.contains("XDG_RUNTIME_DIR"))
        std::cerr << message.toStdString() << '\n';
}

}  // namespace

int main(int argc, char* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    qInstallMessageHandler(Log_all_but_platform_noise);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    quillon::Set_up_application();
    return RUN_ALL_TESTS();
}
