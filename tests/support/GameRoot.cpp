/*
 * Brings up the root object from a test layout, loaded as a scene named Title, and then prepares
 * it step by step. The steps that take time are each polled over frames until they report
 * completion, and only then does the next begin. The caller gets a reference to the object behind
 * GameSystem::Inst() and does not own it.
 */
#include "support/GameRoot.h"

#include "platform/assets/LayoutAsset.h"
#include "platform/assets/Resources.h"
#include "platform/scene/Scene.h"
#include "support/TestContent.h"

namespace {

// A step that does not finish in the frames that RunUntil allows throws with its name, so no test
// goes on with a half-prepared root.
void WaitUntilPrepared(const char* what, const std::function<bool()>& isDone) {
    if (!RunUntil(isDone)) {
        throw std::runtime_error(fmt::format("the root object did not prepare {}", what));
    }
}

/// The root object waits for the title to drive it only in a scene of that name. Once loaded, the name is the real
/// title's again.
void LoadRootAsTitle() {
    Scenes::Define("Title", []() -> Result<std::vector<Handle<Node>>> {
        return std::vector{Resources::Load<LayoutAsset>("test/GameRoot")->Root()->CloneDormant()};
    });
    Scenes::Load("Title");
    Scenes::Define("Title", nullptr);
}

} // namespace

GameSystem& StartGameRoot() {
    InstallTestContent();
    LoadRootAsTitle();
    // Inst() is tested first, as it may still be null while the scene loads.
    WaitUntilPrepared("itself", [] { return GameSystem::Inst() && GameSystem::Inst()->IsAvailable(); });
    GameSystem& game = *GameSystem::Inst();
    game.SetServerTime(DateTime::Now());
    game.PrepareNetwork(false);
    bool isError = false;
    WaitUntilPrepared("the manifest", [&] { return game.IsCompletePrepareNetowrk(isError); });
    game.PrepareAssetBundles();
    WaitUntilPrepared("the shader pack", [&] { return game.IsCompletePrepareAssetBundles(); });
    game.PrepareDatabase();
    WaitUntilPrepared("the master data", [&] { return game.IsCompletePrepareDatabase(); });
    game.PrepareDeferredSetupObject();
    game.PrepareSound(true);
    WaitUntilPrepared("the sounds", [&] { return game.IsCompletePrepareSound(); });
    return game;
}
