// Starts a program and times it to its first mapped top-level window, told by the X server's
// MapNotify event rather than by polling, and to the first pixels drawn into that window (the
// first damage the DAMAGE extension reports on it: the program's first paint reaching the
// screen); then, after a settling time, reads its resident memory.
//   map_timer [--settle MS] PROGRAM [ARGUMENTS...]
// Prints one line: milliseconds to the map, resident kB, peak resident kB, the CPU milliseconds
// the program had used when it was mapped, the milliseconds to the first paint and the CPU
// milliseconds by then. Meant for a private display (bench/game/startup.sh starts one), where the
// program's windows are the only ones.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

double Milliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The process a window says it belongs to (_NET_WM_PID), or 0 when it does not say.
long WindowPid(Display* display, Window window) {
    const Atom property = XInternAtom(display, "_NET_WM_PID", True);
    if (property == None) return 0;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) == Success &&
        data && format == 32 && count == 1)
        pid = *reinterpret_cast<long*>(data);
    if (data) XFree(data);
    return pid;
}

// VmRSS and VmHWM of a process, in kB.
void ResidentKb(pid_t pid, long& resident, long& peak) {
    resident = peak = -1;
    const std::string path = "/proc/" + std::to_string(pid) + "/status";
    std::FILE* status = std::fopen(path.c_str(), "r");
    if (!status) return;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        std::sscanf(line, "VmRSS: %ld", &resident);
        std::sscanf(line, "VmHWM: %ld", &peak);
    }
    std::fclose(status);
}

// CPU time the process has used so far, all its threads together, those already ended too, in
// milliseconds (the scheduler's own account: unlike the wall clock it hardly depends on what else
// the machine runs).
double CpuMilliseconds(pid_t pid) {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &used) != 0) return -1;
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

// Waits for the next X event up to the given time; false on time out.
bool NextEvent(Display* display, XEvent& event, double deadline) {
    while (XPending(display) == 0) {
        const double left = deadline - Milliseconds();
        if (left <= 0) return false;
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(ConnectionNumber(display), &readable);
        timeval wait{static_cast<time_t>(left / 1e3), static_cast<suseconds_t>(std::fmod(left, 1e3) * 1e3)};
        if (select(ConnectionNumber(display) + 1, &readable, nullptr, nullptr, &wait) < 0 && errno != EINTR)
            return false;
    }
    XNextEvent(display, &event);
    return true;
}

// A window may go before its damage object is made: such errors are no concern of ours.
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    int first = 1;
    int settleMs = 500;
    if (argc > 2 && std::strcmp(argv[1], "--settle") == 0) {
        settleMs = std::atoi(argv[2]);
        first = 3;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: %s [--settle MS] PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "map_timer: cannot open the display\n");
        return 1;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "map_timer: the display has no DAMAGE extension\n");
        return 1;
    }
    XSetErrorHandler(IgnoreError);
    // Top-level windows are the root's children: their creation and maps arrive as substructure
    // events. Each is watched for damage as soon as it is created, before anything can be drawn.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = Milliseconds();
    const pid_t child = fork();
    if (child < 0) return 1;
    if (child == 0) {
        execvp(argv[first], argv + first);
        std::perror(argv[first]);
        _exit(127);
    }
    double mapped = -1, cpu = -1, painted = -1, paintCpu = -1;
    Window window = None;
    std::vector<std::pair<Window, double>> damaged; // first damage of each window, before its map
    XEvent event;
    while (painted < 0 && NextEvent(display, event, start + 20000)) {
        if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == damageEvent + XDamageNotify) {
            const Drawable drawable = reinterpret_cast<XDamageNotifyEvent&>(event).drawable;
            if (window != None && drawable == window) {
                painted = Milliseconds() - start;
                paintCpu = CpuMilliseconds(child);
            } else if (window == None) {
                damaged.emplace_back(drawable, Milliseconds() - start);
            }
        } else if (event.type == MapNotify && !event.xmap.override_redirect && window == None) {
            const long owner = WindowPid(display, event.xmap.window);
            if (owner == 0 || owner == child) {
                mapped = Milliseconds() - start;
                cpu = CpuMilliseconds(child);
                window = event.xmap.window;
                for (const auto& [drawable, at] : damaged)
                    if (drawable == window && painted < 0) {
                        painted = at;
                        paintCpu = cpu;
                    }
            }
        }
    }
    if (mapped >= 0) usleep(static_cast<useconds_t>(settleMs) * 1000);
    long resident = -1, peak = -1;
    ResidentKb(child, resident, peak);
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    XCloseDisplay(display);
    if (mapped < 0 || painted < 0) {
        std::fprintf(stderr, "map_timer: %s %s\n", argv[first],
                     mapped < 0 ? "mapped no window" : "painted nothing");
        return 1;
    }
    std::printf("%.2f %ld %ld %.2f %.2f %.2f\n", mapped, resident, peak, cpu, painted, paintCpu);
    return 0;
}
