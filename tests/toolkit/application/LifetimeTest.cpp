// What the application object leaves behind once it is gone, and the
// start-up's thread trial. Each test makes the objects it needs; none
// exists beforehand.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSemaphore>
#include <QThreadPool>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "toolkit/application/StartupThreads.h"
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

// A pool thread that is only slow, here busy past the time after which the
// trial asks whether threads can start at all, still counts as running.
TEST(StartupThreads, ATaskThatRunsLateWithinTheWaitCounts) {
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    QSemaphore gate;
    pool.start([&gate] { gate.acquire(); });
    std::thread opener([&gate] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        gate.release();
    });
    EXPECT_TRUE(toolkit::PoolThreadRuns(pool, std::chrono::seconds(10)));
    opener.join();
}

}  // namespace
