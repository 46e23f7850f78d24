// What the application object and the termination signals leave behind:
// nothing once they are gone, and no alarm once the event loop has ended.
// Each test makes the objects it needs; none exists beforehand.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSemaphore>
#include <QThreadPool>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <stdexcept>

#include "toolkit/application/StartupThreads.h"
#include "toolkit/application/SystemEvents.h"
#include "toolkit/application/TApplication.h"
#include "toolkit/controls/Guard.h"

namespace {

char programName[] = "test_lifetime";
char* arguments[] = {programName, nullptr};

TEST(TApplicationLifetime, NeitherItsInstanceNorItsErrorDisplayOutlivesIt) {
    {
        int argc = 1;
        toolkit::TApplication application(argc, arguments);
        EXPECT_EQ(toolkit::TApplication::Instance(), &application);
    }
    EXPECT_EQ(toolkit::TApplication::Instance(), nullptr);
    // With no application left, a failure is told on standard error.
    testing::internal::CaptureStderr();
    toolkit::Guard([] { throw std::runtime_error("After the end"); });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "After the end\n");
}

bool HasDefaultAction(int signal) {
    struct sigaction action {};
    sigaction(signal, nullptr, &action);
    return action.sa_handler == SIG_DFL;
}

TEST(SystemEvents, EndTheLoopAndLeaveNoAlarmBehind) {
    int argc = 1;
    QCoreApplication qt(argc, arguments);
    {
        toolkit::SystemEvents ending(nullptr);
        ending.LoopStarting();
        bool stoppedByTheTest = false;
        QTimer::singleShot(0, [] { raise(SIGTERM); });
        // Well before the handler's one-second alarm would end the process.
        QTimer::singleShot(500, [&] {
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

TEST(SystemEvents, KeepErrnoForTheCodeTheyInterrupt) {
    int argc = 1;
    QCoreApplication qt(argc, arguments);
    toolkit::SystemEvents ending(nullptr);
    ending.LoopStarting();
    // Each signal writes a byte to a pipe that nobody reads here: once it is
    // full the write fails and sets errno. The alarm each one sets is held
    // back and cleared before it could end the test.
    sigset_t alarmOnly;
    sigemptyset(&alarmOnly);
    sigaddset(&alarmOnly, SIGALRM);
    pthread_sigmask(SIG_BLOCK, &alarmOnly, nullptr);
    constexpr int kMoreThanAPipeHolds = 70000;
    int changed = 0;
    for (int i = 0; i < kMoreThanAPipeHolds && changed == 0; ++i) {
        errno = ENOTTY;
        raise(SIGTERM);
        if (errno != ENOTTY) ++changed;
    }
    alarm(0);
    const timespec now{};
    while (sigtimedwait(&alarmOnly, nullptr, &now) == SIGALRM) {
    }
    pthread_sigmask(SIG_UNBLOCK, &alarmOnly, nullptr);
    EXPECT_EQ(changed, 0) << "a handler changed errno";
}

// Fills the stack where the waiting function's frame was with a pattern, lets
// the pool's late task run meanwhile, and tells whether the pattern is whole.
[[gnu::noinline]] bool StackSurvivesTheLateTask(QThreadPool& pool, QSemaphore& gate) {
    volatile unsigned char below[16384];
    for (auto& byte : below) byte = 0xA5;
    gate.release();
    pool.waitForDone();
    for (const auto& byte : below) {
        if (byte != 0xA5) return false;
    }
    return true;
}

TEST(StartupThreads, ATaskThatStartsAfterTheWaitTouchesNothingOfTheWaiter) {
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    QSemaphore gate;
    pool.start([&gate] { gate.acquire(); });
    EXPECT_FALSE(toolkit::PoolThreadRuns(pool, std::chrono::milliseconds(20)));
    EXPECT_TRUE(StackSurvivesTheLateTask(pool, gate)) << "the late task wrote on a dead frame";
    EXPECT_TRUE(toolkit::PoolThreadRuns(pool, std::chrono::seconds(10)));
}

}  // namespace
