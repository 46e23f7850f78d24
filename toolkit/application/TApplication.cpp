#include "toolkit/application/TApplication.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include "rtl/Exceptions.h"
#include "rtl/ProgramFile.h"
#include "toolkit/accessibility/AccessibleFactory.h"
#include "toolkit/application/ApplicationIcon.h"
#include "toolkit/application/ApplicationTitle.h"
#include "toolkit/application/ApplicationWindow.h"
#include "toolkit/application/DisplayFailure.h"
#include "toolkit/application/ErrorDisplay.h"
#include "toolkit/application/ProcessSetup.h"
#include "toolkit/application/StartupFailure.h"
#include "toolkit/application/StartupThreads.h"
#include "toolkit/application/SystemEvents.h"
#include "toolkit/controls/Guard.h"
#include "toolkit/graphics/FontMetrics.h"
#include "toolkit/graphics/FontSystem.h"

namespace toolkit {

namespace {

// Connecting to the display allocates in libraries that do not survive a
// failed allocation: GLib aborts, libX11 and libxkbcommon crash, and Qt ends
// the process or waits for ever on a thread that it cannot stop. So the
// start goes on only where the memory that connecting takes is there: more
// than the 15 MiB that Qt takes on X11, less than the 30 MiB of the whole
// start, so that a start that could show its window still does.
constexpr std::size_t kConnectingMemory = std::size_t(20) << 20;

// The last resort: whatever a guard did not catch is shown here rather than
// unwinding through the event loop.
class GuardedApplication : public QApplication {
  public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        bool handled = false;
        Guard([&] { handled = QApplication::notify(receiver, event); });
        return handled;
    }
};

std::unique_ptr<QApplication> StartQt(int& argc, char** argv) {
    const DisplayFailureGuard noDisplay;
    return std::make_unique<GuardedApplication>(argc, argv);
}

}  // namespace

TApplication* TApplication::instance_ = nullptr;

TApplication::Registration::Registration(TApplication* application) {
    instance_ = application;
    SetFailureHandler(&ShowFailure);
}

TApplication::Registration::~Registration() {
    SetFailureHandler(nullptr);
    instance_ = nullptr;
}

TApplication::TApplication(int& argc, char** argv) {
    SetUpProcess();
    if (!MemoryAvailable(kConnectingMemory)) throw rtl::EOutOfMemory("Out of memory");
    // While Qt connects to the display.
    FontSystemWarmUp fontSystem;
    // The layout is stored in screen pixels and scales itself by the screen's
    // resolution; Qt scaling it too would apply the factor twice.
    if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING")) {
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    }
    qt_ = StartQt(argc, argv);
    systemEvents_ = new SystemEvents(qt_.get());
    // Before any form exists, so that screen readers find its painted controls.
    InstallAccessibleFactory();
    QtThreads threads;
    title_ = ApplicationTitle(QString::fromStdString(rtl::ProgramFileName())).toStdString();
    // Windows keep their own titles exactly: Qt would append the program's name.
    QGuiApplication::setApplicationDisplayName(QString());
    QApplication::setWindowIcon(ApplicationIcon());
    window_ = std::make_unique<ApplicationWindow>(QString::fromStdString(title_),
                                                  QApplication::windowIcon());
    fontSystem.Wait();
    RegisterTahoma();
    if (QLocale::system().language() == QLocale::Russian) {
        translator_ = std::make_unique<QTranslator>();
        // Built into a program that carries its own Qt (on Windows), else the system's.
        for (const QString& folder : {QStringLiteral(":/translations"),
                                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
            if (translator_->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                                  folder)) {
                QCoreApplication::installTranslator(translator_.get());
                break;
            }
        }
    }
    // Before any form is built; the threads came up meanwhile.
    if (!threads.Started()) {
        // Qt's box would wait on the very threads that could not start; the
        // process ends here, as Qt could not end without them either.
        ReportStartupFailureWithoutQt(rtl::EOutOfMemory("Out of memory"));
        std::fflush(stderr);
        std::_Exit(1);
    }
}

// The members end after this, in reverse order: the application window
// (which owns the main window on Windows, so it goes first), the translator
// (which takes itself out of Qt's list), the registration, then Qt's
// application.
TApplication::~TApplication() {
    mainForm_.reset();
    delete systemEvents_;
}

void TApplication::AdoptMainForm(TForm& form) { window_->AdoptMainWindow(form); }

int TApplication::Run() {
    if (!mainForm_) return 0;
    systemEvents_->LoopStarting();
    const int code = QApplication::exec();
    systemEvents_->LoopEnded();
    return code;
}

}  // namespace toolkit
