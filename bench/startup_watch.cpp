// Times a program's start-up from outside, as the X server sees it: from the moment it is
// launched to its first window mapped, and to the first pixels drawn into that window, then
// ends it and reports its peak memory. Nothing in the program is changed or asked, so the
// program and a floor program are timed the same way.
//
//   startup_watch COMMAND [ARG ...]
//
// prints one line "mapped_ms=… painted_ms=… peak_kib=… cpu_ms=…" (cpu_ms: user and system
// time of all its threads until it was ended). It needs an X server in DISPLAY
// on which no other client creates windows meanwhile (the pairing script starts one). The
// first paint is seen through the DAMAGE extension of the server, whose client library is
// loaded at run time; without it painted_ms is -1.

#include <X11/Xlib.h>

#include <dlfcn.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

double nowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
}

// The few entry points of libXdamage, declared as that library defines them.
using QueryExtension = Bool (*)(Display*, int*, int*);
using CreateDamage = XID (*)(Display*, Drawable, int);
constexpr int kReportNonEmpty = 3;  // one event when the window's damage stops being empty
constexpr int kDamageNotify = 0;

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s COMMAND [ARG ...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X server in DISPLAY\n");
        return 2;
    }
    QueryExtension queryDamage = nullptr;
    CreateDamage createDamage = nullptr;
    int damageEvent = -1, damageError = 0;
    if (void* library = dlopen("libXdamage.so.1", RTLD_NOW)) {
        queryDamage = reinterpret_cast<QueryExtension>(dlsym(library, "XDamageQueryExtension"));
        createDamage = reinterpret_cast<CreateDamage>(dlsym(library, "XDamageCreate"));
        if (!queryDamage || !createDamage || !queryDamage(display, &damageEvent, &damageError))
            createDamage = nullptr;
    }
    // Windows created by the program appear as children of the root before any window
    // manager reparents them.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }
    if (child < 0) return 1;

    std::set<Window> created;
    Window mappedWindow = 0;
    double mapped = -1, painted = -1;
    const double giveUp = start + 20'000;
    bool exited = false;
    int status = 0;
    rusage usage{};
    while (painted < 0 && nowMs() < giveUp) {
        if (wait4(child, &status, WNOHANG, &usage) == child) {
            exited = true;
            break;
        }
        if (!XPending(display)) {
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, 5);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        const double at = nowMs();
        if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
            const Window window = event.xcreatewindow.window;
            created.insert(window);
            XSelectInput(display, window, StructureNotifyMask);
            if (createDamage) createDamage(display, window, kReportNonEmpty);
        } else if (event.type == MapNotify && !mappedWindow && created.count(event.xmap.window)) {
            mappedWindow = event.xmap.window;
            mapped = at;
        } else if (createDamage && event.type == damageEvent + kDamageNotify && mappedWindow) {
            // A damage event names its drawable where every event names its window.
            const Window drawable = event.xany.window;
            if (drawable == mappedWindow) painted = at;
        }
    }
    if (!exited) {
        kill(child, SIGTERM);
        wait4(child, &status, 0, &usage);
    }
    XCloseDisplay(display);
    const auto ms = [](const timeval& t) {
        return double(t.tv_sec) * 1e3 + double(t.tv_usec) * 1e-3;
    };
    std::printf("mapped_ms=%.2f painted_ms=%.2f peak_kib=%ld cpu_ms=%.1f\n",
                mapped < 0 ? -1 : mapped - start, painted < 0 ? -1 : painted - start,
                usage.ru_maxrss, ms(usage.ru_utime) + ms(usage.ru_stime));
    return mapped < 0 ? 1 : 0;
}
