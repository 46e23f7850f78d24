// The main module: answers --help and --version, brings the platform up in
// order, creates the main window and runs the event loop.
#include <cfenv>
#include <exception>

#include "app/CommandLine.h"
#include "app/DesktopName.h"
#include "rtl/FormatSettings.h"
#include "toolkit/application/StartupFailure.h"
#include "toolkit/application/TApplication.h"
#include "toolkit/graphics/TJPEGImage.h"
#include "ui/Unit1.h"

int main(int argc, char** argv) {
    try {
        if (const auto answered = app::AnswerCommandLine(argc, argv)) return *answered;
        app::UseDesktopName();
        std::fesetround(FE_TONEAREST);
        rtl::ReadFormatSettings();
        toolkit::TApplication Application(argc, argv);
        const toolkit::JpegSupport jpegSupport;
        try {
            Application.Initialize();
            Application.CreateForm(Form1);
            Application.Run();
        } catch (const std::exception& failure) {
            toolkit::ReportStartupFailure(failure);
            return 1;
        }
    } catch (const std::exception& failure) {
        // The platform itself could not come up (memory may have run out
        // before it began): reported without Qt.
        toolkit::ReportStartupFailureWithoutQt(failure);
        return 1;
    }
    return 0;
}
