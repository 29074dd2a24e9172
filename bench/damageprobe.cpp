// Starts a program on the X display and reports, as vazavod-startprobe does, when its window was
// first drawn, seen from the X server rather than from inside the program: the CLOCK_MONOTONIC
// time of the exec ("start NS"), of the first damage event inside a top-level window it mapped
// ("paint NS"), then its resident memory two seconds later ("rss KB"); then it ends the program.
//   vazavod-damageprobe PROGRAM [ARGUMENTS...]
// Meant for a display of its own without a window manager (scripts/bench runs it under xvfb-run):
// any window mapped on the root is taken as the program's. Every failure says why on standard
// error, the program's own way of ending included; no paint in a minute is one.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long long now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000000000 + t.tv_nsec;
}

pid_t program = 0;

// A program left behind would keep its window on the display for the next runs.
[[noreturn]] void fail(const char *why)
{
    std::fprintf(stderr, "vazavod-damageprobe: %s\n", why);
    if (program > 0) {
        kill(program, SIGTERM);
        waitpid(program, nullptr, 0);
    }
    std::exit(1);
}

long residentKb(pid_t pid)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/status";
    std::FILE *status = std::fopen(path.c_str(), "r");
    if (!status)
        return 0;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmRSS:", 6) == 0)
            kb = std::strtol(line + 6, nullptr, 10);
    std::fclose(status);
    return kb;
}

struct Mapped
{
    xcb_window_t window;
    int x, y, width, height;
};

template<typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: vazavod-damageprobe PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    // A display just started may not take connections yet; its readiness is not measured.
    xcb_connection_t *x = nullptr;
    for (int attempt = 0;; ++attempt) {
        x = xcb_connect(nullptr, nullptr);
        if (!xcb_connection_has_error(x))
            break;
        xcb_disconnect(x);
        if (attempt == 50)
            fail("no X display");
        struct timespec pause = {0, 100000000};
        nanosleep(&pause, nullptr);
    }
    const xcb_query_extension_reply_t *extension = xcb_get_extension_data(x, &xcb_damage_id);
    if (!extension || !extension->present)
        fail("the X server has no DAMAGE extension");
    Reply<xcb_damage_query_version_reply_t> version(
        xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr), &std::free);
    if (!version)
        fail("DAMAGE version refused");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;

    // Damage on the root reports every drawing in its children, from before the program starts:
    // no paint can come between the map and a damage object made for the window.
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &events);
    Reply<xcb_generic_error_t> error(
        xcb_request_check(
            x, xcb_damage_create_checked(x, xcb_generate_id(x), root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES)),
        &std::free);
    if (error)
        fail("DAMAGE refused on the root window");

    const long long start = now();
    const pid_t pid = fork();
    if (pid < 0)
        fail("fork");
    program = pid;
    if (pid == 0) {
        close(xcb_get_file_descriptor(x));
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    std::vector<Mapped> mapped;
    long long paint = 0;
    const int fd = xcb_get_file_descriptor(x);
    while (!paint) {
        xcb_generic_event_t *event = xcb_poll_for_event(x);
        if (!event) {
            if (xcb_connection_has_error(x))
                fail("X connection lost");
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                program = 0;
                const std::string why = "the program ended before its window was drawn ("
                    + (WIFEXITED(status) ? "exit code " + std::to_string(WEXITSTATUS(status))
                                         : "signal " + std::to_string(WTERMSIG(status)))
                    + ", " + std::to_string(mapped.size()) + " window(s) mapped)";
                fail(why.c_str());
            }
            if (now() - start > 60000000000LL) {
                const std::string why =
                    "no damage in a mapped window within 60 s (" + std::to_string(mapped.size()) + " window(s) mapped)";
                fail(why.c_str());
            }
            pollfd p{fd, POLLIN, 0};
            poll(&p, 1, 50);
            continue;
        }
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_MAP_NOTIFY) {
            const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
            if (map->event == root && !map->override_redirect) {
                Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(x, xcb_get_geometry(x, map->window), nullptr),
                                                  &std::free);
                if (g)
                    mapped.push_back({map->window, g->x, g->y, g->width, g->height});
            }
        } else if (type == extension->first_event + XCB_DAMAGE_NOTIFY) {
            const auto *d = reinterpret_cast<xcb_damage_notify_event_t *>(event);
            // In root coordinates: the first rectangle that falls inside a mapped window.
            for (const Mapped &m : mapped) {
                const xcb_rectangle_t &r = d->area;
                if (r.x < m.x + m.width && r.x + r.width > m.x && r.y < m.y + m.height && r.y + r.height > m.y) {
                    paint = now();
                    break;
                }
            }
        }
        std::free(event);
    }
    std::printf("start %lld\npaint %lld\n", start, paint);
    std::fflush(stdout);
    struct timespec pause = {2, 0};
    while (nanosleep(&pause, &pause) != 0 && errno == EINTR) { }
    std::printf("rss %ld\n", residentKb(pid));
    std::fflush(stdout);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(x);
    return 0;
}
