// A Wayland client that gives a headless compositor's seat a real pointer, through wlroots'
// virtual pointer interface: the pointer moves and clicks as a mouse would, and the
// compositor delivers the events to whichever client's surface is under it.
//
// usage: lumetrix-virtual-pointer WIDTH HEIGHT [COMMAND...]
//   move X Y     pointer to (X, Y) of the WIDTH x HEIGHT output layout
//   press        left button down
//   release      left button up
//   wait MS      pause
// Without commands it reads them from standard input, one a line, and answers each with
// "ok" once the compositor has taken it: the pointer then lives as long as the process, as
// clients learn of a new pointer only after the compositor has announced it.
#include "virtual-pointer-unstable-v1-client.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>
#include <wayland-client.h>

namespace {

constexpr std::uint32_t kLeftButton = 0x110; // BTN_LEFT of linux/input-event-codes.h

struct Globals {
    wl_seat* seat = nullptr;
    zwlr_virtual_pointer_manager_v1* manager = nullptr;
};

void Global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
            std::uint32_t)
{
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && globals->seat == nullptr)
        globals->seat =
            static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        globals->manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
}

void GlobalRemove(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener kRegistry = {Global, GlobalRemove};

std::uint32_t Now()
{
    using namespace std::chrono;
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT [move X Y | press | release | wait MS]...\n",
                     argv[0]);
        return 2;
    }
    const auto width = static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10));
    const auto height = static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10));
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "virtual pointer: no Wayland display\n");
        return 1;
    }
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistry, &globals);
    wl_display_roundtrip(display);
    if (globals.manager == nullptr) {
        std::fprintf(stderr, "virtual pointer: the compositor offers no virtual pointers\n");
        return 1;
    }
    zwlr_virtual_pointer_v1* pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.manager, globals.seat);

    // One command and its arguments; false when it cannot be read or the compositor left.
    const auto run = [&](const std::vector<std::string>& words, std::size_t& i) {
        const std::string& command = words[i];
        if (command == "move" && i + 2 < words.size()) {
            const auto x =
                static_cast<std::uint32_t>(std::strtoul(words[i + 1].c_str(), nullptr, 10));
            const auto y =
                static_cast<std::uint32_t>(std::strtoul(words[i + 2].c_str(), nullptr, 10));
            i += 2;
            zwlr_virtual_pointer_v1_motion_absolute(pointer, Now(), x, y, width, height);
        } else if (command == "press" || command == "release") {
            zwlr_virtual_pointer_v1_button(pointer, Now(), kLeftButton,
                                           command == "press" ? WL_POINTER_BUTTON_STATE_PRESSED
                                                              : WL_POINTER_BUTTON_STATE_RELEASED);
        } else if (command == "wait" && i + 1 < words.size()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(words[++i].c_str())));
            return true;
        } else {
            std::fprintf(stderr, "virtual pointer: cannot read '%s'\n", command.c_str());
            return false;
        }
        zwlr_virtual_pointer_v1_frame(pointer);
        if (wl_display_roundtrip(display) < 0) {
            std::fprintf(stderr, "virtual pointer: the compositor closed the connection\n");
            return false;
        }
        return true;
    };

    int status = 0;
    wl_display_roundtrip(display);
    if (argc > 3) {
        const std::vector<std::string> words(argv + 3, argv + argc);
        for (std::size_t i = 0; i < words.size() && status == 0; ++i)
            status = run(words, i) ? 0 : 2;
    } else {
        std::string line;
        while (status == 0 && std::getline(std::cin, line)) {
            std::istringstream split(line);
            std::vector<std::string> words;
            for (std::string word; split >> word;)
                words.push_back(word);
            for (std::size_t i = 0; i < words.size() && status == 0; ++i)
                status = run(words, i) ? 0 : 2;
            std::printf("%s\n", status == 0 ? "ok" : "failed");
            std::fflush(stdout);
        }
    }
    zwlr_virtual_pointer_v1_destroy(pointer);
    zwlr_virtual_pointer_manager_v1_destroy(globals.manager);
    if (globals.seat != nullptr)
        wl_seat_destroy(globals.seat);
    wl_registry_destroy(registry);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return status;
}
