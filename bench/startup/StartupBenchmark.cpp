// Start-up of Project1 against two yardsticks: the same window made of stock
// Qt widgets, and a bare Qt window of the same size, place and colour. For
// each: the time from starting the process to its first painted frame, and
// the peak memory (resident set) up to that frame.
//
// How the first painted frame is seen: the programs run on a private Xvfb
// display without a window manager, so their windows appear unframed at
// (197, 121). Qt creates its windows without a background of their own, so
// the X server shows the window's colour #C0DCC0 at an empty spot of the
// client area only once the program has painted and flushed its frame
// (before that the spot shows the black root window). The benchmark asks the
// server's damage extension to report every drawing on the screen and reads
// that one pixel whenever a drawing covers it; nothing in the programs knows
// it is measured. Then it kills the process and takes the peak resident set
// from wait4(), which covers the life of the process up to the first frame.
//
// Runs alternate between the three programs, each round in another of their
// six orders, so that a change of the machine's load falls on all alike. The
// counters are medians over the rounds; the time of a round is Project1's.
//
// The cold start evicts the programs' files (the executables, every file
// they map by their first frame, Qt's plug-ins and translations) from the
// page cache with vmtouch -e before each run, as after a computer's start.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr unsigned long kWindowColour = 0xC0DCC0;  // clMoneyGreen
// HEAT_STARTUP_WINE=1 runs the programs under Wine (WINEPREFIX names the
// prefix), the Windows builds of the three given by HEAT_STARTUP_PROJECT1,
// HEAT_STARTUP_STOCK and HEAT_STARTUP_BARE.
const bool kUnderWine = [] {
    const char* wine = std::getenv("HEAT_STARTUP_WINE");
    return wine && std::string(wine) == "1";
}();
// Wine, without a window manager, shows a window's client area where
// Windows has it, below the title bar that it leaves out: 23 pixels at 96 dpi.
constexpr int kWineTitleBar = 23;
// An empty spot of the client area, in screen coordinates: (400, 120) of the
// client area, between the question and the picture.
const int kProbeX = 197 + 400;
const int kProbeY = 121 + 120 + (kUnderWine ? kWineTitleBar : 0);
constexpr auto kTimeout = std::chrono::seconds(30);

struct Program {
    const char* label;
    const char* path;
};
// HEAT_STARTUP_PROJECT1, HEAT_STARTUP_STOCK and HEAT_STARTUP_BARE put other
// programs in those places, as two builds of Project1 to compare one change.
const char* FromEnvironment(const char* name, const char* path) {
    const char* given = std::getenv(name);
    return given && *given ? given : path;
}
const std::array<Program, 3> kPrograms = {{
    {"Project1", FromEnvironment("HEAT_STARTUP_PROJECT1", HEAT_PROJECT1)},
    {"stock", FromEnvironment("HEAT_STARTUP_STOCK", HEAT_STOCK_WINDOW)},
    {"bare", FromEnvironment("HEAT_STARTUP_BARE", HEAT_BARE_WINDOW)},
}};

struct Run {
    double seconds = 0;
    double peakMiB = 0;
    // What the time went to besides instructions: page faults, and waits
    // for the X server or another thread.
    double pageFaults = 0;
    double waits = 0;
};

// A private Xvfb on a free display number, for the life of the benchmark,
// and a connection to it that hears of every drawing on the screen.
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
        int error = 0;
        if (!display_ || !XDamageQueryExtension(display_, &damageEvent_, &error)) return;
        damage_ = XDamageCreate(display_, DefaultRootWindow(display_), XDamageReportRawRectangles);
        XSync(display_, False);
    }
    ~VirtualDisplay() {
        if (damage_) XDamageDestroy(display_, damage_);
        if (display_) XCloseDisplay(display_);
        if (server_) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool Ready() const { return damage_ != 0; }
    const std::string& name() const { return name_; }

    unsigned long Probe() const {
        XImage* image = XGetImage(display_, DefaultRootWindow(display_), kProbeX, kProbeY, 1, 1,
                                  AllPlanes, ZPixmap);
        if (!image) return 0;
        const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
        XDestroyImage(image);
        return pixel;
    }

    // Forgets the drawings reported so far.
    void Drain() {
        XSync(display_, False);
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
        }
    }

    // Waits until a drawing over the probe leaves it showing the window's
    // colour (`shown`) or another one; false on the time-out.
    bool WaitForProbe(bool shown) {
        const auto deadline = Clock::now() + kTimeout;
        if ((Probe() == kWindowColour) == shown) return true;
        while (Clock::now() < deadline) {
            bool covered = false;
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type != damageEvent_ + XDamageNotify) continue;
                const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                const XRectangle& area = damage.area;
                covered = covered || (kProbeX >= area.x && kProbeX < area.x + area.width &&
                                      kProbeY >= area.y && kProbeY < area.y + area.height);
            }
            if (covered && (Probe() == kWindowColour) == shown) return true;
            pollfd wake{ConnectionNumber(display_), POLLIN, 0};
            poll(&wake, 1, 100);
        }
        return false;
    }

  private:
    pid_t server_ = 0;
    std::string name_;
    Display* display_ = nullptr;
    int damageEvent_ = 0;
    Damage damage_ = 0;
};

// The environment of the benchmark, on the private display with Qt's X11
// platform and a Russian locale, as a pupil's session would have it.
std::vector<std::string> ChildEnvironment(const std::string& display) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("DISPLAY=", 0) == 0 || entry.rfind("QT_QPA_PLATFORM=", 0) == 0 ||
            entry.rfind("LC_", 0) == 0 || entry.rfind("LANG=", 0) == 0 ||
            entry.rfind("LANGUAGE=", 0) == 0) {
            continue;
        }
        env.push_back(entry);
    }
    env.push_back("DISPLAY=" + display);
    env.push_back("QT_QPA_PLATFORM=xcb");
    env.push_back("LANG=ru_RU.UTF-8");
    return env;
}

int Spawn(const std::vector<std::string>& command, pid_t& child,
          const std::vector<std::string>* environment = nullptr) {
    std::vector<std::string> args = command;
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = environment ? *environment : std::vector<std::string>{};
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    // Qt's warnings would drown the figures.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int failed = posix_spawnp(&child, argv[0], &quiet, nullptr, argv.data(),
                                    environment ? envp.data() : environ);
    posix_spawn_file_actions_destroy(&quiet);
    return failed;
}

// The regular files that a process maps now.
std::set<std::string> MappedFiles(pid_t process) {
    std::set<std::string> files;
    std::ifstream maps("/proc/" + std::to_string(process) + "/maps");
    std::string line;
    while (std::getline(maps, line)) {
        const auto path = line.find(" /");
        if (path != std::string::npos) files.insert(line.substr(path + 1));
    }
    return files;
}

// `mapped`, when given, receives the files the program maps at its first frame.
std::optional<Run> StartUntilPainted(VirtualDisplay& screen, const char* program,
                                     std::set<std::string>* mapped = nullptr) {
    // The previous window must be gone, or its pixel would count.
    if (!screen.WaitForProbe(false)) return std::nullopt;
    screen.Drain();
    const std::vector<std::string> env = ChildEnvironment(screen.name());

    const auto start = Clock::now();
    pid_t child;
    const std::vector<std::string> command =
        kUnderWine ? std::vector<std::string>{"wine", program} : std::vector<std::string>{program};
    if (Spawn(command, child, &env) != 0) return std::nullopt;
    const bool painted = screen.WaitForProbe(true);
    const auto painted_at = Clock::now();
    if (mapped) mapped->merge(MappedFiles(child));
    // Killed, not asked to end: the peak is that of the start-up alone.
    kill(child, SIGKILL);
    int status;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!painted) return std::nullopt;
    return Run{std::chrono::duration<double>(painted_at - start).count(),
               static_cast<double>(usage.ru_maxrss) / 1024.0,  // ru_maxrss is in KiB
               static_cast<double>(usage.ru_minflt + usage.ru_majflt),
               static_cast<double>(usage.ru_nvcsw)};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Empties the page cache of `files`; false when vmtouch is missing or fails.
bool Evict(const std::vector<std::string>& files) {
    std::vector<std::string> command = {"vmtouch", "-q", "-e"};
    command.insert(command.end(), files.begin(), files.end());
    pid_t child;
    if (Spawn(command, child) != 0) return false;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// What the cold start evicts: every file that one of the programs maps at its
// first frame, and the folders of Qt's plug-ins and translations, of which
// a program reads more than it keeps mapped.
std::vector<std::string> StartupFiles(VirtualDisplay& screen) {
    std::set<std::string> files = {QT_PLUGINS_DIR, QT_TRANSLATIONS_DIR};
    for (const Program& program : kPrograms) {
        files.insert(program.path);
        if (!StartUntilPainted(screen, program.path, &files)) return {};
    }
    return {files.begin(), files.end()};
}

void StartToFirstFrame(benchmark::State& state, bool cold) {
    VirtualDisplay screen;
    if (!screen.Ready()) {
        state.SkipWithError("cannot start Xvfb with its damage extension");
        return;
    }
    std::vector<std::string> evicted;
    if (cold) {
        evicted = StartupFiles(screen);
        if (evicted.empty() || !Evict(evicted)) {
            state.SkipWithError("cannot evict the programs' files: is vmtouch installed?");
            return;
        }
    }
    std::array<std::vector<double>, 3> times, memory, faults, waits;
    std::array<std::size_t, 3> order = {0, 1, 2};
    for (auto _ : state) {
        for (const std::size_t index : order) {
            if (cold) Evict(evicted);
            const std::optional<Run> run = StartUntilPainted(screen, kPrograms[index].path);
            if (!run) {
                state.SkipWithError(
                    (std::string(kPrograms[index].label) + " did not paint its window").c_str());
                return;
            }
            if (index == 0) state.SetIterationTime(run->seconds);
            times[index].push_back(run->seconds * 1000);
            memory[index].push_back(run->peakMiB);
            faults[index].push_back(run->pageFaults);
            waits[index].push_back(run->waits);
        }
        std::next_permutation(order.begin(), order.end());
    }
    std::array<double, 3> ms, mib;
    for (std::size_t i = 0; i < kPrograms.size(); ++i) {
        ms[i] = Median(times[i]);
        mib[i] = Median(memory[i]);
        state.counters[std::string(kPrograms[i].label) + "_ms"] = ms[i];
        state.counters[std::string(kPrograms[i].label) + "_MiB"] = mib[i];
        state.counters[std::string(kPrograms[i].label) + "_faults"] = Median(faults[i]);
        state.counters[std::string(kPrograms[i].label) + "_waits"] = Median(waits[i]);
    }
    state.counters["time_per_stock"] = ms[0] / ms[1];
    state.counters["time_per_bare"] = ms[0] / ms[2];
    state.counters["memory_per_stock"] = mib[0] / mib[1];
    state.counters["memory_per_bare"] = mib[0] / mib[2];
}

void BM_StartToFirstFrame(benchmark::State& state) { StartToFirstFrame(state, false); }
void BM_ColdStartToFirstFrame(benchmark::State& state) { StartToFirstFrame(state, true); }

// Runs differ by a few per cent on a busy machine: enough rounds, in each of
// the six orders alike, for the medians to settle.
BENCHMARK(BM_StartToFirstFrame)->Iterations(36)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColdStartToFirstFrame)->Iterations(24)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
