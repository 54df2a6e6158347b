#include "platform/device/Device.h"
#include "platform/device/Heap.h"
#include "platform/device/Host.h"
#include "platform/device/Window.h"
#include "platform/scene/Scene.h"

#include <csignal>

namespace {

constexpr std::string_view FIRST_SCENE = "Boot";

int Fail(std::string_view sentence) {
    fmt::print(stderr, "{}\n", sentence);
    return EXIT_FAILURE;
}

int Play() {
    if (const Status opened = Window::Open("Tsudoi"); !opened)
        return Fail(opened.Error());
    Device::Install(DeviceSetup::ForThisMachine());
    if (!Scenes::CanLoad(FIRST_SCENE)) {
        return Fail(
            fmt::format("The game's content is not in {}; start the game with ./run.", Device::BuiltInFolder()));
    }
    Scenes::Load(FIRST_SCENE);
    Host().Run();
    return EXIT_SUCCESS;
}

} // namespace

int main() {
    Heap::SetUp();
    // A write past the system's limit on a file's size then fails as a full disk does, and the player is told why,
    // rather than the system ending the game in the middle of a save.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        return Play();
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
}
