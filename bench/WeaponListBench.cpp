#include "Launch.h"
#include "ListFrames.h"
#include "character/CharacterUtility.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserInventory.h"
#include "platform/scene/World.h"
#include "system/GameSystem.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/UIUtility.h"
#include "ui/widgets/filter/UISettings.h"
#include "weapon/WeaponListUI.h"
#include "weapon/WeaponScroll.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

/// Owned weapons of every class and rarity.
constexpr std::array WEAPONS = {2000, 2001, 2002, 2100, 2101, 2102, 2200, 2201,
                                2202, 2300, 2301, 2302, 2400, 2401, 2402};

/// That many weapons held, of mixed kinds and levels.
void GiveWeapons(int count) {
    std::vector<Ref<UserWeaponData>>& weapons = UserDataManager::Current().UserWeaponDatas();
    weapons.clear();
    for (int i = 0; i < count; ++i) {
        const auto weapon = MakeRef<UserWeaponData>();
        weapon->SetMngID(i + 1);
        CharacterUtility::SetupWeaponParam(*weapon->Param(), i + 1, WEAPONS[i % WEAPONS.size()], 1 + i % 20, 0, 1, 0);
        weapons.push_back(weapon);
    }
}

/// The weapon list's screen, loaded and played in for the upgrade, sorted by `sort`.
Handle<WeaponListUI> OpenWeaponListScreen(int weapons, UISettings::eSortValue_Weapon sort) {
    StartGame();
    GiveWeapons(weapons);
    LoadQuestCameraScene();
    SceneLoader& loader = *SceneLoader::Inst();
    loader.AdditiveChildSceneAsync(eChildSceneID::WeaponListUI);
    RunUntil("the weapon list's screen",
             [&] { return loader.IsCompleteAdditiveChildScene(eChildSceneID::WeaponListUI); });
    loader.ActivationChildScene(eChildSceneID::WeaponListUI);
    Handle<WeaponListUI> screen;
    RunUntil("its root", [&] {
        screen = UIUtility::GetMenuComponent<WeaponListUI>("Edit_WeaponListUI");
        return static_cast<bool>(screen);
    });
    UISettings& settings = *GameSystem::Inst()->GetUISettings();
    settings.SetSortParamValue(UISettings::eUsingType_Sort::WeaponList, static_cast<uint16_t>(sort));
    screen->SetupUpgrade();
    screen->PlayIn();
    int frames = 0;
    RunUntil("the list to open", [&] { return ++frames > 30; });
    return screen;
}

/// Listing every held weapon afresh, sorting and filtering them and refilling the grid, then the frame that lays the
/// cells out, as the list does when it opens. The aim is under 10 ms of game code with a thousand weapons; the argument
/// is the number of weapons.
void WeaponListOpen(benchmark::State& state) {
    // By the number held, the costliest key to read.
    const Handle<WeaponListUI> screen =
        OpenWeaponListScreen(static_cast<int>(state.range(0)), UISettings::eSortValue_Weapon::HaveNum);
    WeaponScroll& list = *screen->Scroll();
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        list.OpenUserWeaponList();
        World::RunFrame(Time::FIXED_STEP);
        benchmark::DoNotOptimize(list.GetFilteredDataList().data());
    }
    state.counters["entries"] = list.FilteredNum();
    // With a thousand held, the figure that has an aim of its own.
    if (state.range(0) == 1000) {
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - begin;
        state.counters["weapon_list_open_ms ms"] = spent.count() / static_cast<double>(state.iterations());
    }
    World::Reset();
}
BENCHMARK(WeaponListOpen)->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond);

/// A frame of the weapon list scrolled to and fro, up to the draw list: with a thousand or ten thousand weapons it
/// should cost as with twenty or a hundred. In the order they were got the kinds take turns at every length, so each
/// cell that scrolls in changes its picture, stars and level, as the character list's do; sorted by the number held,
/// a long list would show runs of hundreds of one weapon, and its cells would scroll in changing nothing.
void WeaponListScroll(benchmark::State& state) {
    const Handle<WeaponListUI> screen =
        OpenWeaponListScreen(static_cast<int>(state.range(0)), UISettings::eSortValue_Weapon::Get);
    MeasureListScroll(state, screen->Scroll(), state.range(0), "the list does not hold and scroll every weapon");
    World::Reset();
}
BENCHMARK(WeaponListScroll)->Apply(FromShortToLongLists);

} // namespace
