// Tests of the window run on a real application object; without a display
// they use Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QtGlobal>

#include "toolkit/application/TApplication.h"
#include "toolkit/graphics/TJPEGImage.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    toolkit::TApplication application(argc, argv);
    const toolkit::JpegSupport jpegSupport;
    return RUN_ALL_TESTS();
}
