// The session's end on Linux: SIGTERM ends the event loop, no alarm
// outlives it, the handlers are given back and keep errno. Each test makes
// the objects it needs.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTimer>
#include <cerrno>

#include "toolkit/application/SystemEvents.h"

namespace {

char eventsProgram[] = "test_system_events";
char* eventsArguments[] = {eventsProgram, nullptr};

bool HasDefaultAction(int signal) {
    struct sigaction action {};
    sigaction(signal, nullptr, &action);
    return action.sa_handler == SIG_DFL;
}

// The handlers' alarm held back while it lives, so that it cannot end the
// test program however slowly the test runs; one that came due meanwhile
// is taken before the alarm is let through again.
class AlarmHeldBack {
  public:
    AlarmHeldBack() {
        sigemptyset(&alarmOnly_);
        sigaddset(&alarmOnly_, SIGALRM);
        pthread_sigmask(SIG_BLOCK, &alarmOnly_, nullptr);
    }
    ~AlarmHeldBack() {
        alarm(0);
        const timespec now{};
        while (sigtimedwait(&alarmOnly_, nullptr, &now) == SIGALRM) {
        }
        pthread_sigmask(SIG_UNBLOCK, &alarmOnly_, nullptr);
    }

  private:
    sigset_t alarmOnly_;
};

TEST(SystemEventsLinux, EndTheLoopAndLeaveNoAlarmBehind) {
    int argc = 1;
    QCoreApplication qt(argc, eventsArguments);
    {
        const AlarmHeldBack held;
        toolkit::SystemEvents ending(nullptr);
        ending.LoopStarting();
        bool stoppedByTheTest = false;
        QTimer::singleShot(0, [] { raise(SIGTERM); });
        QTimer::singleShot(10000, [&] {
            stoppedByTheTest = true;
            QCoreApplication::exit(2);
        });
        EXPECT_EQ(QCoreApplication::exec(), 0);
        EXPECT_FALSE(stoppedByTheTest) << "the signal did not end the loop";
        ending.LoopEnded();
        EXPECT_EQ(alarm(0), 0u) << "an alarm outlived the loop";
    }
    for (const int signal : {SIGTERM, SIGHUP, SIGALRM}) {
        EXPECT_TRUE(HasDefaultAction(signal)) << "signal " << signal << " still handled";
    }
}

TEST(SystemEventsLinux, KeepErrnoForTheCodeTheyInterrupt) {
    int argc = 1;
    QCoreApplication qt(argc, eventsArguments);
    toolkit::SystemEvents ending(nullptr);
    ending.LoopStarting();
    // Each signal writes a byte to a pipe that nobody reads here: once it is
    // full the write fails and sets errno.
    int changed = 0;
    {
        const AlarmHeldBack held;
        constexpr int kMoreThanAPipeHolds = 70000;
        for (int i = 0; i < kMoreThanAPipeHolds && changed == 0; ++i) {
            errno = ENOTTY;
            raise(SIGTERM);
            if (errno != ENOTTY) ++changed;
        }
    }
    EXPECT_EQ(changed, 0) << "a handler changed errno";
}

}  // namespace
