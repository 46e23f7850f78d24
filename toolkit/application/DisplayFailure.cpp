#include "toolkit/application/DisplayFailure.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "rtl/Exceptions.h"
#include "rtl/ProgramFile.h"
#include "toolkit/application/StartupFailure.h"

namespace toolkit {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

std::vector<HeldMessage> held;

// Names the display where the platform plug-in was loaded but could not
// connect (it says so under its own logging category first); otherwise the
// plug-in itself could not be loaded.
std::string FailureLine() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM").split(';').first().split(':').first();
    const bool wayland = platform.startsWith("wayland");
    const QByteArray category = wayland ? "qt.qpa.wayland" : "qt.qpa.xcb";
    const bool connecting = std::any_of(held.begin(), held.end(), [&](const HeldMessage& m) {
        return m.category.startsWith(category);
    });
    const std::string program = rtl::ProgramFileName() + ": ";
    if (!connecting) {
        return program + "cannot load the windowing system's plug-in \"" +
               (platform.isEmpty() ? std::string("xcb") : platform.toStdString()) + "\"\n";
    }
    const char* variable = wayland ? "WAYLAND_DISPLAY" : "DISPLAY";
    if (qEnvironmentVariableIsEmpty(variable)) {
        if (wayland) return program + "cannot open the display \"wayland-0\"\n";
        return program + "cannot open the display: DISPLAY is not set\n";
    }
    return program + "cannot open the display \"" + qgetenv(variable).toStdString() + "\"\n";
}

// Qt calls this from its logging, whose fatal path is noexcept: nothing may
// escape it, and memory may be what the start ran out of.
void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // The one fatal failure while the application object is made: no
        // windowing system could be started.
        try {
            const std::string line = FailureLine();
            std::fputs(line.c_str(), stderr);
        } catch (...) {
            // Not even the line could be made: memory is exhausted, which is
            // why the plug-in could not be loaded either.
            ReportStartupFailureWithoutQt(rtl::EOutOfMemory("Out of memory"));
        }
        std::fflush(stderr);
        std::_Exit(1);
    }
    try {
        held.push_back({type, QByteArray(context.category ? context.category : ""), text});
    } catch (...) {
        // Without memory the message is lost, not the start.
    }
}

}  // namespace

DisplayFailureGuard::DisplayFailureGuard() : previous_(qInstallMessageHandler(HoldOrFail)) {}

DisplayFailureGuard::~DisplayFailureGuard() {
    qInstallMessageHandler(previous_);
    // Also run while a failure to make the application object unwinds: a
    // message that cannot be passed on without memory is dropped.
    try {
        for (const HeldMessage& message : held) {
            const QMessageLogContext context(
                nullptr, 0, nullptr,
                message.category.isEmpty() ? nullptr : message.category.constData());
            qt_message_output(message.type, context, message.text);
        }
    } catch (...) {
    }
    held.clear();
}

}  // namespace toolkit
