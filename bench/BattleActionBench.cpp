// A battle's frame at its busiest: six battlers in their idle motions, with their weapons, while one of them sends a
// wave through the three on the other side, each hit showing its effect and its pop-up, the wave played again as soon
// as it ends. The aim is under 1 ms of game code a frame.
#include "Allocations.h"
#include "Launch.h"
#include "battle/SkillActionFixture.h"
#include "battle/action/SkillActionEffectSet.h"
#include "battle/action/SkillActionPlayer.h"
#include "character/CharacterDefine.h"
#include "character/CharacterParam.h"
#include "character/CharacterUtility.h"
#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterManager.h"
#include "data/master/DatabaseManager.h"
#include "engine/effects/EffectManager.h"
#include "system/GameSystem.h"
#include "weapon/WeaponParam.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int MEASURED_FRAMES = 600;
constexpr int CARDS[] = {10000, 10100, 10200, 10300, 10400, 10500};
constexpr float SIDE_X = 4;

/// The rules' part of the wave: each hit of each target is a number and a lowering of its defence, as a skill that
/// weakens would show it.
class WaveBattle : public StandInBattle {
public:
    bool SolveCommandAt(BattleCommandData& command, int index, const std::vector<float>& options,
                        const Handle<CharacterHandler>& target,
                        std::vector<Ref<SkillActionEffectSet>>& outEffectSets) override {
        calls.clear();
        StandInBattle::SolveCommandAt(command, index, options, target, outEffectSets);
        for (const auto& hit : target ? std::vector{target} : targets) {
            outEffectSets.push_back(MakeRef<SkillActionEffectSet>(hit));
            outEffectSets.back()->SetupTo_StatusChange_Down({0, 0, -20, 0, 0, 0});
        }
        return true;
    }
    void DisplayDamage(const HitData& hit, bool, const Handle<Node>&, float) override {
        benchmark::DoNotOptimize(hit.m_Value);
        ++numbers;
    }

    int numbers = 0;
};

Handle<CharacterHandler> LoadBattler(int charaID, float x) {
    CharacterSetup setup{.charaParam = MakeRef<CharacterParam>(),
                         .weaponParam = MakeRef<WeaponParam>(),
                         .resourceID = charaID,
                         .mode = CharacterDefine::eMode::Menu};
    CharacterUtility::SetupCharacterParam(*setup.charaParam, -1, charaID, charaID, 1, 99, 0, 0, 0, 0);
    CharacterUtility::SetupDefaultWeaponParam(*setup.weaponParam, charaID);
    const Handle<CharacterHandler> chara = GameSystem::Inst()->CharaMng()->InstantiateCharacter(setup);
    chara->Prepare();
    RunUntil("a battler's model", [&] { return !chara->IsPreparing(); });
    chara->GetNode()->SetPosition({x, -1.5f, 0});
    chara->CharaAnim()->PlayAnim(CharacterDefine::MENU_MODE_IDLE_L_ACT_KEY, WrapMode::Loop);
    return chara;
}

void BattleActionFrame(benchmark::State& state) {
    StartGame();
    LoadQuestCameraScene();
    EffectManager& effects = *GameSystem::Inst()->EffectMng();
    effects.LoadPack("btl_always");
    effects.LoadSingleEffect("ef_btl_1_shot_wave");
    for (const char* element : {"fire", "water", "earth", "wind", "moon", "sun"}) {
        effects.LoadSingleEffect(Format("ef_btl_dmg_all_{0}_01", element));
    }
    RunUntil("the battle's effects", [&] { return !effects.IsLoadingAny(); });

    std::vector<Handle<CharacterHandler>> battlers;
    for (int i = 0; i < std::ssize(CARDS); ++i) {
        battlers.push_back(LoadBattler(CARDS[i], (i < 3 ? -SIDE_X : SIDE_X) + (i % 3) * 1.2f));
    }
    WaveBattle battle;
    battle.camera = Camera::Main();
    battle.playerCenter = Node::Create("CenterPlayer");
    battle.playerCenter->SetPosition({-SIDE_X, -1, 0});
    battle.enemyCenter = Node::Create("CenterEnemy");
    battle.enemyCenter->SetPosition({SIDE_X, -1, 0});
    battle.targets = {battlers.begin() + 3, battlers.end()};
    const SkillActionPlan* sap = DatabaseManager::Current().FindSAP("SAP_pl_112");
    const SkillActionGraphics* sag = DatabaseManager::Current().FindSAG("SAG_pl_112");
    if (!sap || !sag) {
        state.SkipWithError("the wave's plan or graphics are missing");
        World::Reset();
        return;
    }
    const Handle<SkillActionPlayer> player = Node::Create("SkillActionPlayer")->AddComponent<SkillActionPlayer>();
    player->Setup(&battle);
    int plays = 0;
    const auto playWave = [&] {
        player->Destroy();
        ++plays;
        return player->Play(sap, sag, battlers[0], MakeRef<BattleCommandData>(), battle.targets, std::nullopt, nullptr);
    };
    playWave();
    int frames = 0;
    RunUntil("the first wave", [&] { return ++frames > 60; });

    const int64_t before = AllocationCount();
    for (auto _ : state) {
        if (!player->IsPlaying() && !player->IsPlayingEffect()) {
            playWave();
        }
        World::RunFrame(Time::FIXED_STEP);
    }
    state.counters["allocations"] = static_cast<double>(AllocationCount() - before) / state.iterations();
    state.counters["waves"] = plays;
    if (battle.numbers == 0) {
        state.SkipWithError("the wave hit nobody");
    }
    player->Destroy();
    World::Reset();
}
BENCHMARK(BattleActionFrame)->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMillisecond);

} // namespace
