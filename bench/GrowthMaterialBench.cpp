#include "Launch.h"
#include "growth/upgrade/CharaUpgradeGroup.h"
#include "growth/upgrade/UpgradeMaterialPanel.h"
#include "platform/render/DrawList.h"
#include "platform/scene/World.h"
#include "support/Belongings.h"
#include "system/scene/SceneDefine.h"
#include "system/scene/SceneLoader.h"
#include "ui/widgets/select/NumberSelect.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int MEASURED_FRAMES = 600;
constexpr int64_t CARD_MNG_ID = 7;
constexpr int KOHARU = 10000;
// Of another element than the card's, so that many of them are needed before the level cap.
constexpr int FIRE_NOTE = 1000;

/// A frame of the upgrade page while the player holds plus on a material, up to the draw list: each step of the count
/// trims it against the level cap and redraws the preview. The aim is under 1 ms of game code.
void GrowthMaterialHoldPlus(benchmark::State& state) {
    StartGame();
    LoadQuestCameraScene();
    SceneLoader& loader = *SceneLoader::Inst();
    loader.AdditiveChildSceneAsync(eChildSceneID::CharaDetailUI);
    RunUntil("the detail screen", [&] { return loader.IsCompleteAdditiveChildScene(eChildSceneID::CharaDetailUI); });
    loader.ActivationChildScene(eChildSceneID::CharaDetailUI);
    Handle<CharaUpgradeGroup> upgrade;
    RunUntil("its upgrade page", [&] {
        const Handle<Node> root = Node::FindInWorld("Edit_CharaDetailUI");
        upgrade = root ? root->GetComponentInChildren<CharaUpgradeGroup>(Inactive::Include) : nullptr;
        return static_cast<bool>(upgrade);
    });
    UserDataManager& player = UserDataManager::Current();
    player.UserCharaDatas().clear();
    GiveChara(CARD_MNG_ID, KOHARU, 1, 90);
    SetWealth(100000000, {{FIRE_NOTE, UpgradeMaterialPanel::USE_MATERIAL_MAX}});
    // The page alone, as if its category were chosen: the screen around it stays as it was loaded.
    for (Node* node = upgrade->GetNode(); node; node = node->ParentOrNull()) {
        node->SetActive(true);
    }
    upgrade->Setup(player.GetUserCharaData(CARD_MNG_ID));
    upgrade->Open();
    const Handle<UpgradeMaterialPanel> panel = upgrade->Materialpanel();
    panel->OnClickSelectButton(0);
    int frames = 0;
    RunUntil("the list to fill", [&] { return ++frames > 60; });
    if (panel->GetScroll()->VisibleCells().empty()) {
        state.SkipWithError("the upgrade page lists no material");
        return;
    }
    const Handle<NumberSelect> count = panel->GetScroll()->VisibleCells().front()->GetNumberSelect();

    DrawList drawList;
    int steps = 0;
    int last = 0;
    count->StartHoldAdd();
    for (auto _ : state) {
        World::RunFrame(Time::FIXED_STEP);
        drawList.Begin(nullptr);
        DrawSource::CollectAll(drawList);
        benchmark::DoNotOptimize(drawList.Sorted().data());
        if (const int now = count->GetCurrentNum(); now != last) {
            last = now;
            ++steps;
        } else if (!count->AddInteractable() || now >= UpgradeMaterialPanel::USE_MATERIAL_MAX) {
            // At the cap the player lets go and starts again from nothing.
            count->EndHoldAdd();
            panel->ResetUseItem(false);
            upgrade->Apply();
            last = 0;
            count->StartHoldAdd();
        }
    }
    state.counters["steps"] = steps;
    if (steps == 0) {
        state.SkipWithError("holding plus never raised the count");
    }
    World::Reset();
}
BENCHMARK(GrowthMaterialHoldPlus)->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMillisecond);

} // namespace
