#include "Launch.h"
#include "ListFrames.h"
#include "party/chara_list/CharaListScroll.h"
#include "party/chara_list/CharaListUI.h"
#include "party/chara_list/CharaListWindow.h"
#include "platform/scene/World.h"
#include "support/Belongings.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/UIUtility.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int MEASURED_FRAMES = 600;
/// Cards of every rarity, so that the cells that scroll in change their stars.
constexpr std::array CHARAS = {10000, 10100, 10110, 10200, 10210, 10300, 10310, 10400, 10410, 10500, 10510, 10001};

/// A frame of the character list scrolled to and fro, up to the draw list: with ten thousand characters it should cost
/// as with a hundred.
void CharaListScroll(benchmark::State& state) {
    const auto owned = static_cast<int>(state.range(0));
    StartGame();
    UserDataManager::Current().UserCharaDatas().clear();
    for (int i = 0; i < owned; ++i) {
        GiveChara(i + 1, CHARAS[i % CHARAS.size()], 1 + i % 50, 50);
    }
    LoadQuestCameraScene();
    SceneLoader& loader = *SceneLoader::Inst();
    loader.AdditiveChildSceneAsync(eChildSceneID::CharaListUI);
    RunUntil("the character list", [&] { return loader.IsCompleteAdditiveChildScene(eChildSceneID::CharaListUI); });
    loader.ActivationChildScene(eChildSceneID::CharaListUI);
    Handle<CharaListUI> screen;
    RunUntil("its root", [&] {
        screen = UIUtility::GetMenuComponent<CharaListUI>("Edit_CharaListUI");
        return static_cast<bool>(screen);
    });
    screen->Setup(false);
    screen->SetViewMode();
    screen->PlayIn();
    int frames = 0;
    RunUntil("the list to open", [&] { return ++frames > 30; });
    MeasureListScroll(state, screen->Window()->Scroll(), owned, "the list does not hold and scroll every character");
    World::Reset();
}
BENCHMARK(CharaListScroll)->Arg(100)->Arg(10'000)->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMillisecond);

} // namespace
