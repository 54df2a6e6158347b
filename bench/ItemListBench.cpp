/*
 * Takes the top menu from the game's launch to an opened item list, and times that list as it
 * scrolls. The menu's scene is loaded as a child scene, activated once complete and searched for
 * its root, which is then set up, played in and told to open the list. MeasureListScroll does the
 * timing, so nothing before it counts.
 */
#include "Launch.h"
#include "ListFrames.h"
#include "menu/top/ItemListGroup.h"
#include "menu/top/MenuTopUI.h"
#include "platform/scene/World.h"
#include "support/Belongings.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/UIUtility.h"
#include "ui/widgets/list/ScrollViewBase.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int MEASURED_FRAMES = 600;
/// Materials of the first tab.
constexpr std::array UPGRADE_ITEMS = {1000, 1001};

/// A frame of the top menu's item list scrolled to and fro, up to the draw list: with ten thousand items held it should
/// cost as with a hundred.
void ItemListScroll(benchmark::State& state) {
    const auto owned = static_cast<int>(state.range(0));
    StartGame();
    std::vector<std::pair<int, int>> items;
    for (int i = 0; i < owned; ++i) {
        // The ids alternate, and the second number runs from 1 to 1200 and starts again: i = 0
        // gives {1000, 1}, i = 1201 gives {1001, 2}.
        items.emplace_back(UPGRADE_ITEMS[i % UPGRADE_ITEMS.size()], 1 + i % 1200);
    }
    SetWealth(0, items);
    LoadQuestCameraScene();
    SceneLoader& loader = *SceneLoader::Inst();
    loader.AdditiveChildSceneAsync(eChildSceneID::MenuTopUI);
    RunUntil("the top menu", [&] { return loader.IsCompleteAdditiveChildScene(eChildSceneID::MenuTopUI); });
    loader.ActivationChildScene(eChildSceneID::MenuTopUI);
    Handle<MenuTopUI> screen;
    RunUntil("its root", [&] {
        screen = UIUtility::GetMenuComponent<MenuTopUI>("Menu_MenuTopUI");
        return static_cast<bool>(screen);
    });
    screen->Setup();
    screen->PlayIn();
    screen->OnClickButtonCallBack(MenuTopUI::eButton::ItemList);
    int frames = 0;
    // RunUntil asks before each frame, so the 31st question ends the wait, after 30 frames.
    RunUntil("the list to open", [&] { return ++frames > 30; });
    const Handle<ItemListGroup> group = screen->GetNode()->GetComponentInChildren<ItemListGroup>();
    MeasureListScroll(state, group->GetNode()->GetComponentInChildren<ScrollViewBase>(), owned,
                      "the list does not hold and scroll every item");
    World::Reset();
}
BENCHMARK(ItemListScroll)->Arg(100)->Arg(10'000)->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMillisecond);

} // namespace
