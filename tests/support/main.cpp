#include <gtest/gtest.h>

#include <QApplication>

#include "app/look.h"

int main(int argc, char* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    quillon::Set_up_application();
    return RUN_ALL_TESTS();
}
