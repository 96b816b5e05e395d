/*
 * Runs helper programs and looks at or touches the screen from outside, through one shared X
 * connection and the xdotool command. Failures to connect, start or click are thrown, which ends
 * the measurement.
 */
#include "bench/Desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace bench {
namespace {

Display* display() {
    // Opened on first use and kept. A failed attempt is kept too, so each later call throws again.
    static Display* const connection = XOpenDisplay(nullptr);
    if (!connection) throw std::runtime_error("there is no X display");
    return connection;
}

}  // namespace

Process::Process(const std::string& program, std::vector<std::string> arguments) {
    std::string path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
    // These pointers lead into path and arguments, which must stay unchanged until posix_spawn
    // returns.
    std::vector<char*> argv{path.data()};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    if (posix_spawn(&id_, path.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + path);
    }
}

Process::~Process() {
    kill(id_, SIGKILL);
    // Without the wait, the killed child would stay behind as a zombie.
    waitpid(id_, nullptr, 0);
}

engine::Color pixelAt(int x, int y) {
    XImage* image =
        XGetImage(display(), DefaultRootWindow(display()), x, y, 1, 1, AllPlanes, ZPixmap);
    const auto rgb = static_cast<std::uint32_t>(XGetPixel(image, 0, 0));
    XDestroyImage(image);
    return engine::Color::rgb(rgb);
}

void clickAt(int x, int y) {
    if (std::system(fmt::format("xdotool mousemove {} {} click 1", x, y).c_str()) != 0) {
        throw std::runtime_error("xdotool cannot click");
    }
}

void takeFocusAway() {
    XSetInputFocus(display(), None, RevertToNone, CurrentTime);
    // Xlib buffers requests; this sends them and waits until the server has handled them.
    XSync(display(), False);
}

}  // namespace bench
