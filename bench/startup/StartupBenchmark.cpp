// Start-up of Project1 against a bare Qt window of the same size, place and
// colour with one label: the time from starting the process to its first
// painted frame, and the peak memory (resident set) up to that frame.
//
// How the first painted frame is seen: both programs run on a private Xvfb
// display without a window manager, so their windows appear unframed at
// (197, 121). Qt creates its windows without a background of their own, so
// the X server shows the window's colour #C0DCC0 at an empty spot of the
// client area only once the program has painted and flushed its frame
// (before that the spot shows the black root window). The benchmark polls
// that one pixel with XGetImage every 200 microseconds from the moment it
// starts the process; nothing in either program knows it is measured. Then
// it ends the process with SIGTERM and takes the peak resident set from
// wait4(), which covers the life of the process up to the first frame and a
// fraction of a millisecond beyond.
//
// Runs alternate between the two programs (and which one goes first), so
// that a change of the machine's load falls on both alike. The counters are
// medians over the iterations; the time of an iteration is Project1's.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr unsigned long kWindowColour = 0xC0DCC0;  // clMoneyGreen
// An empty spot of the client area, in screen coordinates: (400, 120) of the
// client area, between the question and the picture.
constexpr int kProbeX = 197 + 400;
constexpr int kProbeY = 121 + 120;
constexpr auto kPollInterval = std::chrono::microseconds(200);
constexpr auto kTimeout = std::chrono::seconds(30);

struct Run {
    double seconds = 0;
    double peakMiB = 0;
};

// A private Xvfb on a free display number, for the life of the benchmark.
class VirtualDisplay {
  public:
    VirtualDisplay() {
        int fds[2];
        if (pipe(fds) != 0) return;
        const std::string fd = std::to_string(fds[1]);
        std::vector<std::string> args = {"Xvfb",      "-displayfd",  fd,     "-screen",
                                         "0",         "1024x768x24", "-dpi", "96",
                                         "-nolisten", "tcp",         "-br"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&server_, "Xvfb", nullptr, nullptr, argv.data(), environ) != 0) {
            server_ = 0;
        }
        close(fds[1]);
        char number[16] = {};
        const ssize_t got = server_ ? read(fds[0], number, sizeof number - 1) : -1;
        close(fds[0]);
        if (got <= 0) return;
        // Formatted rather than concatenated: GCC 12 warns falsely on the latter.
        char name[sizeof number + 1];
        std::snprintf(name, sizeof name, ":%.*s", static_cast<int>(std::strcspn(number, "\n")),
                      number);
        name_ = name;
        display_ = XOpenDisplay(name_.c_str());
    }
    ~VirtualDisplay() {
        if (display_) XCloseDisplay(display_);
        if (server_) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    Display* display() const { return display_; }
    const std::string& name() const { return name_; }

    unsigned long Probe() const {
        XImage* image = XGetImage(display_, DefaultRootWindow(display_), kProbeX, kProbeY, 1, 1,
                                  AllPlanes, ZPixmap);
        if (!image) return 0;
        const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
        XDestroyImage(image);
        return pixel;
    }

  private:
    pid_t server_ = 0;
    std::string name_;
    Display* display_ = nullptr;
};

// The environment of the benchmark, on the private display with Qt's X11
// platform and a Russian locale, as a pupil's session would have it.
std::vector<std::string> ChildEnvironment(const std::string& display) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("DISPLAY=", 0) == 0 || entry.rfind("QT_QPA_PLATFORM=", 0) == 0 ||
            entry.rfind("LC_", 0) == 0 || entry.rfind("LANG=", 0) == 0) {
            continue;
        }
        env.push_back(entry);
    }
    env.push_back("DISPLAY=" + display);
    env.push_back("QT_QPA_PLATFORM=xcb");
    env.push_back("LANG=ru_RU.UTF-8");
    return env;
}

template <typename Condition>
bool WaitUntil(Condition condition) {
    const auto deadline = Clock::now() + kTimeout;
    while (!condition()) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

std::optional<Run> StartUntilPainted(const VirtualDisplay& screen, const char* program) {
    // The previous window must be gone, or its pixel would count.
    if (!WaitUntil([&] { return screen.Probe() != kWindowColour; })) return std::nullopt;

    std::vector<std::string> env = ChildEnvironment(screen.name());
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string path = program;
    char* argv[] = {path.data(), nullptr};

    // Qt's warnings would drown the figures.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    const auto start = Clock::now();
    pid_t child;
    const int failed = posix_spawn(&child, program, &quiet, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (failed) return std::nullopt;
    const bool painted = WaitUntil([&] { return screen.Probe() == kWindowColour; });
    const auto painted_at = Clock::now();
    kill(child, SIGTERM);
    int status;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!painted) return std::nullopt;
    return Run{std::chrono::duration<double>(painted_at - start).count(),
               static_cast<double>(usage.ru_maxrss) / 1024.0};  // ru_maxrss is in KiB
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void BM_StartToFirstFrame_Project1VsBareWindow(benchmark::State& state) {
    VirtualDisplay screen;
    if (!screen.display()) {
        state.SkipWithError("cannot start Xvfb");
        return;
    }
    std::vector<double> projectTimes, bareTimes, projectMemory, bareMemory;
    bool projectFirst = true;
    for (auto _ : state) {
        std::optional<Run> project, bare;
        if (projectFirst) {
            project = StartUntilPainted(screen, HEAT_PROJECT1);
            bare = StartUntilPainted(screen, HEAT_BARE_WINDOW);
        } else {
            bare = StartUntilPainted(screen, HEAT_BARE_WINDOW);
            project = StartUntilPainted(screen, HEAT_PROJECT1);
        }
        projectFirst = !projectFirst;
        if (!project || !bare) {
            state.SkipWithError("a program did not paint its window");
            return;
        }
        state.SetIterationTime(project->seconds);
        projectTimes.push_back(project->seconds * 1000);
        bareTimes.push_back(bare->seconds * 1000);
        projectMemory.push_back(project->peakMiB);
        bareMemory.push_back(bare->peakMiB);
    }
    const double projectMs = Median(projectTimes), bareMs = Median(bareTimes);
    const double projectMiB = Median(projectMemory), bareMiB = Median(bareMemory);
    state.counters["Project1_ms"] = projectMs;
    state.counters["bare_ms"] = bareMs;
    state.counters["time_ratio"] = projectMs / bareMs;
    state.counters["Project1_peak_MiB"] = projectMiB;
    state.counters["bare_peak_MiB"] = bareMiB;
    state.counters["memory_ratio"] = projectMiB / bareMiB;
}
BENCHMARK(BM_StartToFirstFrame_Project1VsBareWindow)
    // Runs differ by a few per cent on a busy machine: enough of them for the
    // medians to settle.
    ->Iterations(60)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
