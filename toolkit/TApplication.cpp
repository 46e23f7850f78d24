#include "toolkit/TApplication.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>

#include "toolkit/ApplicationTitle.h"
#include "toolkit/FontMetrics.h"
#include "toolkit/FormatSettings.h"
#include "toolkit/Guard.h"
#include "toolkit/TerminationSignals.h"

namespace toolkit {

namespace {

// The last resort: whatever a guard did not catch is shown here rather than
// unwinding through the event loop. The locale announcement is handled here too.
class GuardedApplication : public QApplication {
  public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        if (receiver == this && event->type() == QEvent::LocaleChange) ReadFormatSettings();
        bool handled = false;
        Guard([&] { handled = QApplication::notify(receiver, event); });
        return handled;
    }
};

// MAINICON is a PNG: read it as one. A reader left to find the format itself
// loads every image plug-in to ask whether it reads the file first.
QIcon LoadIcon() {
    const QString path = QStringLiteral(":/icons/MAINICON.png");
    if (!QFile::exists(path)) return {};  // a program built without the icon
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

}  // namespace

TApplication* TApplication::instance_ = nullptr;

TApplication::TApplication(int& argc, char** argv) {
    // The layout is stored in screen pixels and scales itself by the screen's
    // resolution; Qt scaling it too would apply the factor twice.
    if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING")) {
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    }
    qt_ = std::make_unique<GuardedApplication>(argc, argv);
    instance_ = this;
    title_ = ApplicationTitle(QCoreApplication::applicationFilePath()).toStdString();
    // Windows keep their own titles exactly: Qt would append the program's name.
    QGuiApplication::setApplicationDisplayName(QString());
    QApplication::setWindowIcon(LoadIcon());
    RegisterTahoma();
    if (QLocale::system().language() == QLocale::Russian) {
        translator_ = std::make_unique<QTranslator>();
        if (translator_->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(translator_.get());
        }
    }
    signals_ = new TerminationSignals(qt_.get());
}

TApplication::~TApplication() {
    mainForm_.reset();
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
    delete signals_;
    qt_.reset();
    instance_ = nullptr;
}

int TApplication::Run() {
    if (!mainForm_) return 0;
    return QApplication::exec();
}

}  // namespace toolkit
