// The graphics room's tests need fonts, so a GUI application, and no more:
// the offscreen platform where there is no display.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "toolkit/graphics/FontMetrics.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QGuiApplication application(argc, argv);
    toolkit::RegisterTahoma();
    return RUN_ALL_TESTS();
}
