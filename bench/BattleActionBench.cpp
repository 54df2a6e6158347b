// A battle's frame at its busiest: six battlers in their idle motions, with their weapons, while one of them sends a
// wave through the three on the other side, each hit showing its effect, its number and its pop-ups on the battle's
// own screen, the wave played again as soon as it ends. The aim is under 1 ms of game code a frame.
#include "Allocations.h"
#include "Launch.h"
#include "assets/bundles/CorvelResourceManager.h"
#include "battle/BattleDefine.h"
#include "battle/SkillActionFixture.h"
#include "battle/action/SkillActionEffectSet.h"
#include "battle/action/SkillActionPlayer.h"
#include "battle/ui/BattleNumbers.h"
#include "battle/ui/BattleUI.h"
#include "character/CharacterDefine.h"
#include "character/CharacterParam.h"
#include "character/CharacterUtility.h"
#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterManager.h"
#include "data/master/DatabaseManager.h"
#include "engine/effects/EffectManager.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/scene/Scene.h"
#include "system/GameSystem.h"
#include "system/scene/SceneDefine.h"
#include "weapon/WeaponParam.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int MEASURED_FRAMES = 600;
constexpr int CARDS[] = {10000, 10100, 10200, 10300, 10400, 10500};
constexpr float SIDE_X = 4;

/// The rules' part of the wave: each hit of each target is a number and a lowering of its defence, as a skill that
/// weakens would show it, both on the battle's screen as the battle hands them to it.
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
    void DisplayDamage(const HitData& hit, bool isUnhappy, const Handle<Node>& locator, float offsetY) override {
        ui->DisplayDamage(hit.m_Value, hit.m_IsCritical, hit.m_registHit_Or_defaultHit_Or_weakHit, isUnhappy, false,
                          locator, offsetY);
        ++numbers;
    }
    BattlePopUpIconView* PopUpIconView() override { return ui.Get(); }

    Handle<BattleUI> ui;
    int numbers = 0;
};

/// The battle's screen without the rest of the battle: the battle scene's bundle holds it as one of its roots, which
/// is built alone, so that no battle starts around it. It is set up as the battle does, with no support and no orb.
Handle<BattleUI> LoadBattleScreen() {
    Ref<CorvelResource::Handler> bundle = CorvelResourceManager::LoadHandler(
        std::string(SceneDefine::SCENE_DIR) + "Battle" + CorvelResourceManager::AB_EXTENSION);
    RunUntil("the battle scene's bundle", [&] { return bundle->IsDone(); });
    const Ref<LayoutAsset> scene = AssetBundle::FindScene("Battle").As<LayoutAsset>();
    if (bundle->IsError() || !scene) {
        throw std::runtime_error("the battle scene's bundle cannot be opened");
    }
    Scenes::Define("BenchBattleScreen", [scene]() -> Result<std::vector<Handle<Node>>> {
        Result<std::vector<Handle<Node>>> roots = scene->Build();
        if (!roots) {
            return roots;
        }
        std::vector<Handle<Node>> screen;
        for (const Handle<Node>& root : *roots) {
            if (root->Name() == "Battle_BattleUI") {
                screen.push_back(root);
            } else {
                root->DestroyNow();
            }
        }
        return screen;
    });
    Scenes::Load("BenchBattleScreen", SceneMode::Additive);
    Handle<BattleUI> ui;
    RunUntil("the battle's screen", [&] {
        const Handle<Node> root = Node::FindInWorld("Battle_BattleUI");
        ui = root ? root->GetComponent<BattleUI>() : nullptr;
        return static_cast<bool>(ui);
    });
    ui->Setup(nullptr, -1, -1);
    return ui;
}

/// Named as the battle names its battlers, since a shot's hits are told apart by the names of those it passes.
Handle<CharacterHandler> LoadBattler(int charaID, const std::string& name, float x) {
    CharacterSetup setup{.charaParam = MakeRef<CharacterParam>(),
                         .weaponParam = MakeRef<WeaponParam>(),
                         .resourceID = charaID,
                         .mode = CharacterDefine::eMode::Menu};
    CharacterUtility::SetupCharacterParam(*setup.charaParam, -1, charaID, charaID, 1, 99, 0, 0, 0, 0);
    CharacterUtility::SetupDefaultWeaponParam(*setup.weaponParam, charaID);
    const Handle<CharacterHandler> chara = GameSystem::Inst()->CharaMng()->InstantiateCharacter(setup, name);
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
        const std::string name =
            (i < 3 ? BattleDefine::PLAYER_MEMBER_NAME_PREFIX : BattleDefine::ENEMY_MEMBER_NAME_PREFIX) +
            std::to_string(i % 3);
        battlers.push_back(LoadBattler(CARDS[i], name, (i < 3 ? -SIDE_X : SIDE_X) + (i % 3) * 1.2f));
    }
    WaveBattle battle;
    battle.ui = LoadBattleScreen();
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
    int popUps = 0;
    for (auto _ : state) {
        if (!player->IsPlaying() && !player->IsPlayingEffect()) {
            playWave();
        }
        World::RunFrame(Time::FIXED_STEP);
        popUps = std::max(popUps, Count(battle.ui->GetPopUpIconDisplay()->ActiveList()));
    }
    state.counters["allocations"] = static_cast<double>(AllocationCount() - before) / state.iterations();
    state.counters["waves"] = plays;
    state.counters["numbers"] = battle.numbers;
    // The most on the screen at once.
    state.counters["pop-ups"] = popUps;
    if (battle.numbers == 0 || popUps == 0) {
        state.SkipWithError("the wave showed no number or no pop-up");
    }
    player->Destroy();
    World::Reset();
}
BENCHMARK(BattleActionFrame)->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMillisecond);

} // namespace
