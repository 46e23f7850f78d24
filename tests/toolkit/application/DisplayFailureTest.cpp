// The message handler that start-up gives Qt while it connects to the display
// is called from Qt's logging, whose fatal path is noexcept: when memory runs
// out there, the process must still end with its line and exit code 1, not
// abort because an allocation failure escaped into Qt.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QString>
#include <cstdlib>

#include "toolkit/application/DisplayFailure.h"

namespace {

// No new mapping, and the heap's free chunks taken: every allocation from here
// on fails. The child of a death test only, for nothing gets it back.
void ExhaustMemory() {
    const rlimit none{0, 0};
    setrlimit(RLIMIT_AS, &none);
    for (std::size_t size = std::size_t(1) << 24; size >= sizeof(void*); size /= 2) {
        // Kept where the compiler must store it, so that the allocation is made.
        void* volatile kept = std::malloc(size);
        while (kept != nullptr) kept = std::malloc(size);
    }
}

TEST(DisplayFailureGuardDeathTest, WithoutMemoryQtsFatalMessageStillEndsWithCodeOne) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers' allocator ends the process itself when memory runs out";
#endif
    // The child made afresh: no thread of an earlier test holds the allocator.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const toolkit::DisplayFailureGuard guard;
            const QtMessageHandler handler = qInstallMessageHandler(nullptr);
            qInstallMessageHandler(handler);
            const QString message = QStringLiteral("could not connect to display");
            const QMessageLogContext context(nullptr, 0, nullptr, "qt.qpa.xcb");
            // As Qt's logging calls it: an exception that escapes ends the process.
            const auto log = [&](QtMsgType type) noexcept { handler(type, context, message); };
            ExhaustMemory();
            log(QtWarningMsg);  // cannot be held, and is dropped
            log(QtFatalMsg);
        },
        testing::ExitedWithCode(1), "Out of memory");
}

}  // namespace
