/*
 * Brings the game to a state in which a screen can be measured. RunUntil is the loop that the
 * other two wait with. StartGame goes first: LoadQuestCameraScene then loads its own scene and
 * waits until the launch's logos are gone.
 */
#include "Launch.h"

#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "system/GameSystem.h"

#include <filesystem>
#include <thread>

namespace {

constexpr int MAX_WAIT_FRAMES = 5000;

} // namespace

void RunUntil(std::string_view what, const std::function<bool()>& isDone) {
    // The condition is asked before the limit is looked at: one that already holds costs no frame,
    // and one that comes true in the 5000th frame still counts.
    for (int frame = 0; !isDone(); ++frame) {
        if (frame == MAX_WAIT_FRAMES)
            throw std::runtime_error(fmt::format("gave up waiting for {}", what));
        World::RunFrame(Time::FIXED_STEP);
        // Bundles are opened by workers.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void StartGame() {
    using enum std::filesystem::copy_options;
    std::filesystem::create_directories(Device::DataFolder());
    // Files that an earlier call left in the data folder are kept; without skip_existing, copying
    // onto them would throw.
    std::filesystem::copy(Device::BuiltInFolder() + "/../install", Device::DataFolder(), recursive | skip_existing);
    Scenes::Load("Boot");
    // The logos follow the preparation of all but the header.
    RunUntil("the logos", [] { return static_cast<bool>(Node::FindInWorld("Logos")); });
    GameSystem::Inst()->PrepareDeferredSetupObject();
}

void LoadQuestCameraScene() {
    Scenes::Define("BenchCamera", []() -> Result<std::vector<Handle<Node>>> {
        const Handle<Node> node = Node::CreateDormant("MainCamera");
        node->SetPosition({0, 0, -50});
        const auto camera = node->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetDepth(5);
        camera->SetClearMode(ClearMode::Depth);
        camera->SetNearClip(0.3f);
        camera->SetFarClip(200);
        camera->SetMain(true);
        return std::vector{node};
    });
    Scenes::Load("BenchCamera");
    RunUntil("the camera's scene", [] { return Camera::Main() && !Node::FindInWorld("Logos"); });
}
