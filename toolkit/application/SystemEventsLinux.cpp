#include "toolkit/application/SystemEvents.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>

namespace toolkit {

namespace {

enum Loop : sig_atomic_t { kNotYet, kRunning, kEnded };

int pipeEnds[2] = {-1, -1};
volatile sig_atomic_t loop = kNotYet;
// How long the loop has to end the program after a signal.
constexpr unsigned kGraceSeconds = 1;

// Only async-signal-safe work in the handlers, and errno as the
// interrupted code left it.
void OnSignal(int) {
    const int saved = errno;
    if (loop == kNotYet) _exit(0);
    if (loop == kRunning) {
        const char byte = 1;
        [[maybe_unused]] const auto written = ::write(pipeEnds[1], &byte, 1);
        alarm(kGraceSeconds);
    }
    // Once the loop has ended, the shut-down under way ends the program.
    errno = saved;
}

void OnAlarm(int) {
    // An alarm set just as the loop ended leaves the shut-down alone.
    if (loop == kRunning) _exit(0);
}

void Handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

}  // namespace

struct SystemEvents::Watch {
    QSocketNotifier* notifier = nullptr;
};

SystemEvents::SystemEvents(QObject* parent) : QObject(parent), watch_(std::make_unique<Watch>()) {
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return;
    watch_->notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(watch_->notifier, &QSocketNotifier::activated, this, [] {
        char buffer[16];
        while (::read(pipeEnds[0], buffer, sizeof buffer) > 0) {
        }
        QCoreApplication::exit(0);
    });
    loop = kNotYet;
    Handle(SIGTERM, OnSignal);
    Handle(SIGHUP, OnSignal);
    Handle(SIGALRM, OnAlarm);
    // A parent may start the program with these blocked; the end of the
    // session must reach it all the same (one that is already pending arrives now).
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGTERM);
    sigaddset(&ending, SIGHUP);
    pthread_sigmask(SIG_UNBLOCK, &ending, nullptr);
}

void SystemEvents::LoopStarting() { loop = kRunning; }

void SystemEvents::LoopEnded() {
    loop = kEnded;
    alarm(0);
}

SystemEvents::~SystemEvents() {
    if (!watch_->notifier) return;
    loop = kEnded;
    alarm(0);
    for (const int signal : {SIGTERM, SIGHUP, SIGALRM}) ::signal(signal, SIG_DFL);
    delete watch_->notifier;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

}  // namespace toolkit
