#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <sys/mman.h>

#include <cstddef>

#include "toolkit/graphics/FontSystem.h"

namespace toolkit {

namespace {

// fontconfig's parser needs little of it; address space may be short.
constexpr std::size_t kStackSize = 512 * 1024;

void* LoadConfiguration(void*) {
    // Thread-safe: the first of several callers to finish keeps its result.
    FcInit();
    return nullptr;
}

// Any processor the program may use but the one start-up runs on. A thread
// made now lands on its maker's processor and takes turns with it there, so
// that the loading would add to the start rather than overlap it.
bool OtherProcessors(cpu_set_t& others) {
    const int current = sched_getcpu();
    if (current < 0 || sched_getaffinity(0, sizeof others, &others) != 0) return false;
    CPU_CLR(current, &others);
    return CPU_COUNT(&others) > 0;
}

}  // namespace

struct FontSystemWarmUp::Loading {
    pthread_t thread;
    // Its own, so that its pages go back once it has ended rather than wait
    // in the C library's cache of stacks.
    void* stack = MAP_FAILED;
};

FontSystemWarmUp::FontSystemWarmUp() {
    auto* loading = new Loading;
    loading->stack = mmap(nullptr, kStackSize, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    pthread_attr_t attributes;
    if (loading->stack == MAP_FAILED || pthread_attr_init(&attributes) != 0) {
        if (loading->stack != MAP_FAILED) munmap(loading->stack, kStackSize);
        delete loading;
        return;
    }
    pthread_attr_setstack(&attributes, loading->stack, kStackSize);
    cpu_set_t others;
    if (OtherProcessors(others)) pthread_attr_setaffinity_np(&attributes, sizeof others, &others);
    // Signals are the main thread's to take.
    sigset_t all, previous;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &previous);
    if (pthread_create(&loading->thread, &attributes, &LoadConfiguration, nullptr) == 0) {
        loading_ = loading;
    } else {
        munmap(loading->stack, kStackSize);
        delete loading;
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    pthread_attr_destroy(&attributes);
}

FontSystemWarmUp::~FontSystemWarmUp() { Wait(); }

void FontSystemWarmUp::Wait() {
    if (!loading_) return;
    pthread_join(loading_->thread, nullptr);
    munmap(loading_->stack, kStackSize);
    delete loading_;
    loading_ = nullptr;
}

}  // namespace toolkit
