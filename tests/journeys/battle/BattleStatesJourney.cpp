#include "battle/BattleSystem.h"
#include "battle/BattleUtility.h"
#include "battle/action/BattleCamera.h"
#include "battle/action/SkillActionEffectSet.h"
#include "battle/action/SkillActionPlayer.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/command/BattleCommandData.h"
#include "battle/order/BattleOrder.h"
#include "battle/param/CharacterBattleParam.h"
#include "battle/party/BattlePartyData.h"
#include "battle/scene/BattleMain.h"
#include "battle/tables/BattleDefineDB.h"
#include "battle/ui/BattleNumbers.h"
#include "battle/ui/BattleUI.h"
#include "battle/ui/CommandSet.h"
#include "character/runtime/CharacterHandler.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserPartyData.h"
#include "journeys/battle/BattleJourney.h"
#include "platform/device/Files.h"
#include "platform/render/Png.h"
#include "platform/scene/Node.h"
#include "support/BattleTaps.h"
#include "support/Belongings.h"
#include "support/Finger.h"

#include <map>
#include <set>

// A battle's states by taps: stun, the abnormal states and regeneration at the turn ends, a card, auto's heal, the
// boss's charge and a single revive. Where a state would need many turns or a lucky draw, the journey puts the battler
// one step short of it and lets the battle take the last step.

namespace {

using namespace BattleWorld;
using eMainStep = BattleSystem::eMainStep;
using eCommandType = BattleCommandData::eCommandType;
using BattleDefine::eJoinMember;

constexpr int BATTLE_FRAMES = 30 * 60 * 4;
/// The weapon that lends its wearer one revival.
constexpr int REVIVE_WEAPON = 2000;
constexpr int64_t REVIVE_WEAPON_MNG = 900;
/// The starter save's めい, whose skill leaves a card that bursts twice.
constexpr int64_t CARD_MAKER_MNG = 11;
constexpr int CARD_SKILL = 141;

/// A first wave of the given enemies (id, level), and the quest's second wave of one weak enemy.
std::string OrderOf(const std::vector<std::pair<int, int>>& enemies) {
    std::string list;
    std::string drops;
    for (const auto& [id, lv] : enemies) {
        list += Format(R"({0}{"m_EnemyID": {1}, "m_EnemyLv": {2}, "m_DropID": -1, "m_Scale": 1})",
                       list.empty() ? "" : ", ", id, lv);
        drops += drops.empty() ? R"({"Datas": []})" : R"(, {"Datas": []})";
    }
    return Format(R"({"orderReceiveId": 77,
                     "occurEnemy": {"m_Waves": [{"m_Enemies": [{0}]},
                        {"m_Enemies": [{"m_EnemyID": 102, "m_EnemyLv": 1, "m_DropID": -1, "m_Scale": 1}]}]},
                     "dropItem": [{"Items": [{1}]}, {"Items": [{"Datas": []}]}]})",
                  list, drops);
}

CharacterBattleParam& ParamOf(const Handle<CharacterHandler>& chara) {
    return *chara->CharaBattle()->Param();
}

struct BattleStatesJourney : testing::Test {
    /// Enters the battle with the party's members and, on the first, the reviving weapon when asked.
    /// `atTheStart` runs once the battle scene is there, before its first turn.
    BattleSystem& Enter(const std::string& order, std::vector<int64_t> members = {1, 3, 5}, bool isReviveWeapon = false,
                        const std::function<void()>& atTheStart = {}) {
        Serve(game.Server());
        game.Server().Answer(ORDER, order);
        game.StartToMenu();
        GiveParty(false);
        UserBattlePartyData& party = *UserDataManager::Current().GetUserBattlePartyData(PARTY_ID);
        members.resize(UserBattlePartyData::SLOT_NUM, -1);
        party.SetCharaMngIDs(members);
        if (isReviveWeapon) {
            GiveWeapon(REVIVE_WEAPON_MNG, REVIVE_WEAPON);
            std::vector<int64_t> weapons(UserBattlePartyData::SLOT_NUM, -1);
            weapons[0] = REVIVE_WEAPON_MNG;
            party.SetWeaponMngIDs(weapons);
        }
        OrderAndEnterBattle(game);
        game.WaitUntil("the battle scene", [] { return static_cast<bool>(Node::FindInWorld("BattleMain")); });
        system = Node::FindInWorld("BattleMain")->GetComponent<BattleMain>()->System().Get();
        ui = Node::FindInWorld("Battle_BattleUI")->GetComponent<BattleUI>();
        if (atTheStart) {
            atTheStart();
        }
        game.WaitUntil(
            "the first turn", [&] { return Owner() && !system->IsPrepareing(); }, BATTLE_FRAMES);
        return *system;
    }

    Handle<CharacterHandler> Owner() const { return system->Order() ? system->Order()->GetTurnOwner() : nullptr; }

    bool IsPartysInput() const {
        const Handle<CharacterHandler> owner = Owner();
        return system->MainStep() == eMainStep::CommandInput_Wait && owner && owner->CharaBattle()->MyParty() &&
               owner->CharaBattle()->MyParty()->IsPlayerParty();
    }

    Handle<CharacterHandler> Player(int slot) const {
        return system->PlayerParty()->GetMember(static_cast<eJoinMember>(slot));
    }
    Handle<CharacterHandler> Enemy(int slot) const {
        return system->EnemyParty()->GetMember(static_cast<eJoinMember>(slot));
    }

    Handle<Node> CommandButton(int index) const { return ui->GetCommandButton(index)->GetNode(); }

    /// The turn owner's command of that type, by its button: one tap selects it, the next decides it.
    void Decide(eCommandType type) {
        const std::vector<Ref<BattleCommandData>>& commands = Owner()->CharaBattle()->GetCommandDatas();
        const auto found = std::ranges::find(commands, type, &BattleCommandData::CommandType);
        ASSERT_NE(found, commands.end());
        const int index = (*found)->CommandIndex();
        game.WaitUntilTouchable(CommandButton(index));
        if (system->InputData().SelectCommandIndex != index) {
            game.Tap(CommandButton(index));
        }
        game.Tap(CommandButton(index));
        game.WaitUntil("the command to start", [&] { return !IsPartysInput(); });
    }

    /// Lets the party fight by itself, auto switched on by its button, until `done`, with `watch` run every frame.
    void FightUntil(
        std::string_view what, const std::function<bool()>& done, const std::function<void()>& watch = [] {}) {
        if (!system->Option().GetIsAuto()) {
            game.Tap("AutoButton");
        }
        game.WaitUntil(
            what, [&] { return watch(), done(); }, BATTLE_FRAMES * 2);
    }

    /// Decides normal attacks by hand until it is the member's input.
    void AttackUntilInputOf(const Handle<CharacterHandler>& member) {
        for (;;) {
            game.WaitUntil(
                "a turn of the party", [&] { return IsPartysInput(); }, BATTLE_FRAMES);
            if (Owner() == member) {
                return;
            }
            Decide(eCommandType::NormalAttack);
        }
    }

    /// The damage hits of the command playing now on the battler.
    std::vector<BattleCommandSolveResult::HitData> HitsOn(const Handle<CharacterHandler>& chara) const {
        const Ref<BattleCommandData>& command = system->ExecCommand();
        if (!command) {
            return {};
        }
        const BattleCommandSolveResult::CharaResult* result = command->SolveResult().m_CharaResults.Find(chara);
        return result ? result->m_DamageHitDatas : std::vector<BattleCommandSolveResult::HitData>{};
    }

    GameJourney game;
    BattleSystem* system = nullptr;
    Handle<BattleUI> ui;
};

/// The edges of the screenshot along which the clear colour shows, where the battle's background does not reach: an
/// outermost column or row that is black for a quarter of its length or more. The interface lies over the picture, so
/// such a strip still holds the pixels of the buttons over it.
std::string UncoveredEdges(const std::string& screenshot) {
    const Ref<Texture> screen = DecodePng(Files::Read(screenshot).value(), screenshot);
    const int width = screen->Width();
    const int height = screen->Height();
    const auto blackAt = [&](int x, int y) {
        const Color pixel = screen->GetPixel(x, y);
        return pixel.r + pixel.g + pixel.b < 0.01f;
    };
    const auto isBlackLine = [&](int length, const std::function<bool(int)>& blackAlong) {
        int black = 0;
        for (int i = 0; i < length; ++i) {
            black += blackAlong(i) ? 1 : 0;
        }
        return black * 4 >= length;
    };
    std::string edges;
    const std::pair<const char*, bool> lines[] = {
        {"left", isBlackLine(height, [&](int y) { return blackAt(0, y); })},
        {"right", isBlackLine(height, [&](int y) { return blackAt(width - 1, y); })},
        {"top", isBlackLine(width, [&](int x) { return blackAt(x, 0); })},
        {"bottom", isBlackLine(width, [&](int x) { return blackAt(x, height - 1); })}};
    for (const auto& [edge, isBlack] : lines) {
        if (isBlack) {
            edges += edges.empty() ? edge : std::string(", ") + edge;
        }
    }
    return edges;
}

struct Shape {
    const char* name;
    int width;
    int height;
};

/// The battle's journeys on screens of other shapes than the default's.
struct BattleShapesJourney : BattleStatesJourney, testing::WithParamInterface<Shape> {
    BattleShapesJourney() { Screen::SetSize(GetParam().width, GetParam().height); }
    ~BattleShapesJourney() override { Screen::SetSize(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT); }
};

int FirstFrameOf(BattleOrder& order, const Handle<CharacterHandler>& chara) {
    for (int i = 0; i < order.GetFrameNum(); ++i) {
        if (order.GetFrameDataAt(i)->IsCharaType() && order.GetFrameDataAt(i)->m_Owner == chara) {
            return i;
        }
    }
    return -1;
}

TEST_F(BattleStatesJourney, AStunnedEnemyIsPushedBackLosesItsTurnAndTakesTheNextHitCritically) {
    Enter(OrderOf({{100, 40}}));
    game.WaitUntil(
        "a turn of the party", [&] { return IsPartysInput(); }, BATTLE_FRAMES);
    const Handle<CharacterHandler> enemy = Enemy(0);
    CharacterBattle& battler = *enemy->CharaBattle();
    // One hit short of the stun.
    battler.CalcStunValue(BattleUtility::DefVal(eBattleDefineDB::StunValueMax) * 0.95f);
    float before = 0;
    float after = 0;
    const auto watchStun = [&] {
        const int frame = FirstFrameOf(*system->Order(), enemy);
        if (frame == -1) {
            return;
        }
        (battler.IsStun() ? after : before) = system->Order()->GetFrameDataAt(frame)->m_OrderValue;
    };
    Decide(eCommandType::NormalAttack);
    const Ref<BattleCommandData> stunning = system->ExecCommand();
    game.WaitUntil(
        "the stun", [&] { return watchStun(), battler.IsStun(); }, BATTLE_FRAMES);
    EXPECT_GT(after, before) << "the stunned enemy's turn is pushed back";
    game.Screenshot("battle/stunned_enemy");

    // The party's turns come first: their hits on the stunned enemy are critical.
    std::vector<BattleCommandSolveResult::HitData> hits;
    bool acted = false;
    FightUntil(
        "the enemy's turn", [&] { return Owner() == enemy && system->MainStep() == eMainStep::TurnSkip_Wait; },
        [&] {
            if (Owner() == enemy && enemy->CharaBattle()->Mode() == CharacterBattle::eMode::Command) {
                acted = true;
            }
            if (Owner() && Owner() != enemy && system->ExecCommand() && system->ExecCommand() != stunning) {
                for (const auto& hit : HitsOn(enemy)) {
                    if (hits.empty() || hits.back().m_Value != hit.m_Value) {
                        hits.push_back(hit);
                    }
                }
            }
        });
    ASSERT_FALSE(hits.empty()) << "the party hit the stunned enemy";
    for (const auto& hit : hits) {
        EXPECT_TRUE(hit.m_IsCritical);
    }
    EXPECT_FALSE(acted) << "the stunned enemy lost its turn";
    EXPECT_TRUE(battler.IsStun());
    // Its own turn's end ends the stun.
    game.WaitUntil(
        "the end of the stun", [&] { return !battler.IsStun(); }, BATTLE_FRAMES);
    EXPECT_EQ(battler.GetStunRatio(), 0);

    // The command buttons, slid away while the stun played, are back in their place for the player's taps.
    game.Tap("AutoButton");
    game.WaitUntil(
        "a turn of the party by hand", [&] { return IsPartysInput() || system->IsBattleFinished(); }, BATTLE_FRAMES);
    if (IsPartysInput()) {
        Decide(eCommandType::NormalAttack);
    }
}

/// How each battler's HP moved at the ends of its own turns, where poison and regeneration act.
struct TurnEndTicks {
    void Watch(const BattleSystem& system) {
        const Handle<CharacterHandler> owner = system.Order() ? system.Order()->GetTurnOwner() : nullptr;
        const bool inEnd = system.MainStep() == eMainStep::TurnPreEnd_Wait;
        if (inEnd && !m_Owner && owner) {
            m_Owner = owner;
            m_Hp = ParamOf(owner).GetHp();
        } else if (!inEnd && m_Owner) {
            const int delta = ParamOf(m_Owner).GetHp() - m_Hp;
            if (delta != 0) {
                ticks[m_Owner.Get()].push_back(delta);
            }
            m_Owner = nullptr;
        }
    }

    std::map<const CharacterHandler*, std::vector<int>> ticks;

private:
    Handle<CharacterHandler> m_Owner;
    int m_Hp = 0;
};

TEST_F(BattleStatesJourney, PoisonAndRegenerationTickAtTheirOwnersTurnEndsAndSleepTakesTurnsUntilEachWearsOff) {
    Enter(OrderOf({{103, 12}}));
    game.WaitUntil(
        "a turn of the party", [&] { return IsPartysInput(); }, BATTLE_FRAMES);
    const Handle<CharacterHandler> poisoned = Owner();
    std::vector<Handle<CharacterHandler>> others;
    for (int slot = 0; slot < 3; ++slot) {
        if (Player(slot) != poisoned) {
            others.push_back(Player(slot));
        }
    }
    const Handle<CharacterHandler> sleeper = others[0];
    const Handle<CharacterHandler> healed = others[1];
    ParamOf(poisoned).SetStateAbnormal(eStateAbnormal::Poison, 3);
    ParamOf(sleeper).SetStateAbnormal(eStateAbnormal::Sleep, 3);
    ParamOf(healed).SetHp(ParamOf(healed).FixedMaxHp() / 2);
    ParamOf(healed).SetRegene(healed->GetNode()->Name(), 2, 10);
    system->UpdateAllCharacterStatus(BattleSystem::eUIEnableRenderChange::Keep, false, false);
    game.RunFrames(45);
    game.Screenshot("battle/abnormal_states");

    TurnEndTicks ticks;
    int sleptTurns = 0;
    bool wasSkipped = false;
    bool sleeperActed = false;
    FightUntil(
        "the states to wear off",
        [&] {
            return !ParamOf(poisoned).IsEnableStateAbnormal(eStateAbnormal::Poison) &&
                   !ParamOf(sleeper).IsEnableStateAbnormal(eStateAbnormal::Sleep) &&
                   !ParamOf(healed).GetRegene().IsEnable();
        },
        [&] {
            ticks.Watch(*system);
            const bool skipped = Owner() == sleeper && system->MainStep() == eMainStep::TurnSkip_Wait;
            sleptTurns += skipped && !wasSkipped ? 1 : 0;
            wasSkipped = skipped;
            if (Owner() == sleeper && ParamOf(sleeper).IsEnableStateAbnormal(eStateAbnormal::Sleep) &&
                sleeper->CharaBattle()->Mode() == CharacterBattle::eMode::Command) {
                sleeperActed = true;
            }
        });
    // Poison takes its share at the end of the poisoned one's own turns, and only there.
    ASSERT_FALSE(ticks.ticks[poisoned.Get()].empty()) << "poison never ticked";
    for (const int delta : ticks.ticks[poisoned.Get()]) {
        EXPECT_LT(delta, 0);
    }
    // Regeneration heals at two of its holder's own turn ends, then ends.
    EXPECT_EQ(ticks.ticks[healed.Get()].size(), 2u);
    for (const int delta : ticks.ticks[healed.Get()]) {
        EXPECT_GT(delta, 0);
    }
    EXPECT_TRUE(ticks.ticks[sleeper.Get()].empty());
    EXPECT_FALSE(sleeperActed) << "a sleeper gives no command";
    EXPECT_GE(sleptTurns, 1) << "the sleeper's turn was skipped";
}

TEST_F(BattleStatesJourney, AResultsPopUpsRiseOverItsBattlerOnTheBattlesOwnScreen) {
    Enter(OrderOf({{103, 12}}));
    game.WaitUntil(
        "a turn of the party", [&] { return IsPartysInput(); }, BATTLE_FRAMES);
    // A lowering as a turn end's counter-status gives it: the battle hands it to its skill player.
    const Ref<SkillActionEffectSet> lowering = MakeRef<SkillActionEffectSet>(Enemy(0));
    lowering->SetupTo_StatusChange_Down({0, 0, -20, 0, 0, 0});
    system->GetSkillActionPlayer()->StackEffectSetDictionary(lowering);
    system->GetSkillActionPlayer()->UpdateEffectSet();
    game.WaitUntil("the pop-up", [&] { return !ui->GetPopUpIconDisplay()->ActiveList().empty(); });
    EXPECT_TRUE(lowering->IsPlaying(false)) << "the set waits for its pop-ups";
    game.WaitUntil("the pop-up to end", [&] { return !ui->IsPlayingPopUpIcon(); });
}

TEST_F(BattleStatesJourney, ASkillLeavesACardThatFiresTwiceOnTheTimelineAndGoes) {
    Enter(OrderOf({{103, 12}}), {CARD_MAKER_MNG, 3, 5});
    const Handle<CharacterHandler> maker = Player(0);
    AttackUntilInputOf(maker);
    Decide(eCommandType::Skill);
    ASSERT_EQ(system->ExecCommand()->SkillID(), CARD_SKILL);
    Ref<BattleOrder::CardArguments> card;
    game.WaitUntil(
        "the card on the timeline",
        [&] {
            for (int i = 0; i < system->Order()->GetFrameNum(); ++i) {
                const BattleOrder::FrameData* frame = system->Order()->GetFrameDataAt(i);
                if (frame->IsCardType() && frame->m_Owner == maker) {
                    card = frame->m_CardArgs;
                }
            }
            return static_cast<bool>(card);
        },
        BATTLE_FRAMES);
    EXPECT_EQ(card->m_AliveNum, 2);
    EXPECT_EQ(card->m_CreatedSkillID, CARD_SKILL);
    game.Screenshot("battle/card_on_timeline");

    const Handle<CharacterHandler> enemy = Enemy(0);
    int firings = 0;
    bool wasFiring = false;
    int cardHits = 0;
    const auto cardOnTimeline = [&] {
        for (int i = 0; i < system->Order()->GetFrameNum(); ++i) {
            if (system->Order()->GetFrameDataAt(i)->m_CardArgs == card) {
                return true;
            }
        }
        return false;
    };
    FightUntil(
        "the card to go", [&] { return !cardOnTimeline() && !system->ExecCommand(); },
        [&] {
            const Ref<BattleCommandData>& command = system->ExecCommand();
            const bool firing = command && command == card->m_Command;
            if (firing && !wasFiring) {
                ++firings;
            }
            if (firing) {
                int hits = 0;
                for (const auto& hit : HitsOn(enemy)) {
                    hits += hit.m_IsCard ? 1 : 0;
                }
                cardHits = std::max(cardHits, hits);
            }
            wasFiring = firing;
        });
    EXPECT_EQ(firings, 2);
    EXPECT_GE(cardHits, 1) << "the card's bursts hit the enemy as a card's";
}

// A tap on a battler moves a single target of the selected command onto it, when it is on the side the command aims
// at, and the marker tells a weak or a resisting element; a hold of half a second shows the battler's status instead.
TEST_F(BattleStatesJourney, ATouchMovesASingleTargetMarkedByElementAndAHoldShowsTheStatus) {
    Enter(OrderOf({{100, 10}, {102, 10}}));
    const Handle<Node> marker = ui->GetNode()->FindDescendant("Target0");
    const auto look = [&] {
        return std::pair(marker->FindDescendant("Weak")->IsActiveSelf(),
                         marker->FindDescendant("Resist")->IsActiveSelf());
    };
    const auto select = [&](eSkillTargetType target) {
        const std::vector<Ref<BattleCommandData>>& commands = Owner()->CharaBattle()->GetCommandDatas();
        const auto found = std::ranges::find(commands, target, &BattleCommandData::MainSkillTargetType);
        ASSERT_NE(found, commands.end());
        const int index = (*found)->CommandIndex();
        game.WaitUntilTouchable(CommandButton(index));
        if (system->InputData().SelectCommandIndex != index) {
            game.Tap(CommandButton(index));
        }
        game.WaitUntil("the command's selection", [&] { return system->InputData().SelectCommandIndex == index; });
    };
    const auto touch = [&](const Handle<CharacterHandler>& battler) {
        game.TapAt(BattleTaps::OnScreen(battler));
        game.RunFrames(2);
    };

    // The sun's attack hits the moon where it is weak and the wind's is resisted by fire; the others are plain.
    const struct {
        int member;
        int enemy;
        std::pair<bool, bool> weakAndResist;
    } attacks[] = {{0, 0, {true, false}}, {0, 1, {false, false}}, {1, 1, {false, true}}, {1, 0, {false, false}}};
    for (const int member : {0, 1}) {
        AttackUntilInputOf(Player(member));
        select(eSkillTargetType::TgtSingle);
        for (const auto& attack : attacks) {
            if (attack.member != member) {
                continue;
            }
            touch(Enemy(attack.enemy));
            EXPECT_EQ(system->PlayerParty()->SingleAtkTargetIndex(), static_cast<eJoinMember>(attack.enemy));
            EXPECT_TRUE(marker->IsActiveSelf());
            EXPECT_EQ(look(), attack.weakAndResist) << "member " << member << " on enemy " << attack.enemy;
        }
        Decide(eCommandType::NormalAttack);
    }

    const Handle<CharacterHandler> priest = Player(2);
    AttackUntilInputOf(priest);
    select(eSkillTargetType::MySingle);
    for (const int ally : {1, 0}) {
        touch(Player(ally));
        EXPECT_EQ(system->PlayerParty()->SingleDefTargetIndex(), static_cast<eJoinMember>(ally));
        EXPECT_EQ(look(), std::pair(false, false));
    }
    touch(Enemy(0));
    EXPECT_EQ(system->PlayerParty()->SingleDefTargetIndex(), eJoinMember::Join_1) << "a heal is not aimed at an enemy";

    Finger finger;
    finger.Press(BattleTaps::OnScreen(Player(1)));
    game.RunSeconds(0.3f);
    finger.Release();
    game.RunFrames(5);
    EXPECT_EQ(system->MainStep(), eMainStep::CommandInput_Wait) << "a short touch shows no status";
    finger.Press(BattleTaps::OnScreen(Enemy(1)));
    game.RunSeconds(0.4f);
    EXPECT_EQ(system->MainStep(), eMainStep::CommandInput_Wait);
    game.RunSeconds(0.2f);
    finger.Release();
    game.WaitUntil("the status window", [&] { return system->MainStep() == eMainStep::ViewStatusWindowInput_Wait; });
    EXPECT_EQ(system->PlayerParty()->SingleDefTargetIndex(), eJoinMember::Join_2);
}

TEST_F(BattleStatesJourney, AutoHealsTheMostHurtAlly) {
    Enter(OrderOf({{103, 12}}));
    const Handle<CharacterHandler> priest = Player(2);
    AttackUntilInputOf(priest);
    const Handle<CharacterHandler> hurt = Player(0);
    const Handle<CharacterHandler> worst = Player(1);
    ParamOf(hurt).SetHp(ParamOf(hurt).FixedMaxHp() * 6 / 10);
    ParamOf(worst).SetHp(ParamOf(worst).FixedMaxHp() * 3 / 10);
    const int before = ParamOf(worst).GetHp();
    game.Tap("AutoButton");
    game.WaitUntil(
        "the priest's command", [&] { return system->ExecCommand() && Owner() == priest; }, BATTLE_FRAMES);
    EXPECT_EQ(system->ExecCommand()->CommandType(), eCommandType::Skill);
    EXPECT_EQ(system->PlayerParty()->SingleDefTargetIndex(), eJoinMember::Join_2);
    game.WaitUntil(
        "the heal", [&] { return ParamOf(worst).GetHp() > before; }, BATTLE_FRAMES);
    game.Tap("AutoButton");
}

TEST_F(BattleStatesJourney, TheBossChargesAtItsTurnEndsAndThenStrikesTheWholeParty) {
    Enter(OrderOf({{103, 30}}));
    const Handle<CharacterHandler> boss = Enemy(0);
    std::vector<int> skills;
    std::vector<int> charges;
    std::set<const CharacterHandler*> struck;
    bool wasActing = false;
    FightUntil(
        "the boss's charge skill", [&] { return !skills.empty() && skills.back() == 1039 && !wasActing; },
        [&] {
            const bool acting = Owner() == boss && system->ExecCommand();
            if (acting && !wasActing) {
                skills.push_back(system->ExecCommand()->SkillID());
                charges.push_back(ParamOf(boss).GetChargeCount());
            }
            if (acting && system->ExecCommand()->SkillID() == 1039) {
                for (const auto& [chara, result] : system->ExecCommand()->SolveResult().m_CharaResults) {
                    if (result.GetDamageHitDataNum() > 0) {
                        struck.insert(chara.Get());
                    }
                }
            }
            wasActing = acting;
        });
    // Two ordinary blows fill the charge of two; the third turn sends everything back at once.
    ASSERT_GE(skills.size(), 3u);
    EXPECT_EQ(std::vector<int>(skills.end() - 3, skills.end()), (std::vector<int>{1031, 1031, 1039}));
    EXPECT_EQ(std::vector<int>(charges.end() - 3, charges.end()), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(struck.size(), 3u) << "the charge skill strikes all";
    game.WaitUntil(
        "the boss's turn end", [&] { return Owner() != boss; }, BATTLE_FRAMES);
    EXPECT_EQ(ParamOf(boss).GetChargeCount(), 0);
}

TEST_F(BattleStatesJourney, TheWeaponsRevivalRaisesItsWearerOnceOnly) {
    Enter(OrderOf({{103, 30}}), {1, 3, 5}, true);
    game.WaitUntil(
        "a turn of the party", [&] { return IsPartysInput(); }, BATTLE_FRAMES);
    const Handle<CharacterHandler> wearer = Player(0);
    CharacterBattleParam& param = ParamOf(wearer);
    ASSERT_TRUE(param.IsExistRevive());
    param.SetHp(1);
    int raisedTo = 0;
    FightUntil(
        "the revival", [&] { return param.RevivedCount == 1; },
        [&] {
            if (param.RevivedCount == 1 && raisedTo == 0) {
                raisedTo = param.GetHp();
            }
        });
    EXPECT_NEAR(raisedTo, param.FixedMaxHp() / 2, 1) << "half its HP, as the weapon says";
    EXPECT_FALSE(param.IsExistRevive());
    game.WaitUntil("the revival to play", [&] { return !wearer->CharaBattle()->IsPlayingReviveAnim(); });
    EXPECT_FALSE(param.IsDead());

    param.SetHp(1);
    FightUntil("the second fall", [&] { return param.IsDead(); });
    game.RunSeconds(3);
    EXPECT_TRUE(param.IsDead()) << "no second revival";
    EXPECT_EQ(param.GetHp(), 0);
}

TEST_F(BattleStatesJourney, ASilencedMembersSkillIsChosenWithTheMessageThatItCannotBeUsed) {
    Enter(OrderOf({{103, 30}}));
    game.WaitUntil(
        "a turn of the party", [&] { return IsPartysInput(); }, BATTLE_FRAMES);
    // Silenced before its turn comes, so that its buttons show it.
    const Handle<CharacterHandler> silenced = Owner() == Player(1) ? Player(2) : Player(1);
    ParamOf(silenced).SetStateAbnormal(eStateAbnormal::Silence, 5);
    AttackUntilInputOf(silenced);
    const auto skill = std::ranges::find(silenced->CharaBattle()->GetCommandDatas(), eCommandType::Skill,
                                         &BattleCommandData::CommandType);
    ASSERT_NE(skill, silenced->CharaBattle()->GetCommandDatas().end());
    const std::string message = silenced->GetNickName() + "は沈黙していてスキルを使えない！";
    EXPECT_FALSE(game.ShowsText(message));
    game.WaitUntilTouchable(CommandButton(0));
    // Its button takes no decision, but a finger on it still chooses it.
    game.TapRegardless(CommandButton((*skill)->CommandIndex()));
    game.RunFrames(2);
    EXPECT_EQ(system->InputData().SelectCommandIndex, (*skill)->CommandIndex());
    EXPECT_TRUE(game.ShowsText(message));
    EXPECT_TRUE(IsPartysInput()) << "chosen, not decided";
}

// The camera zooms out at a quest's start and closes in on a stunned side off the middle, as こうげき stuns the post
// box; the background reaches the screen's edges all the same, on a screen as wide as the battle is drawn for and on
// one narrower.
TEST_P(BattleShapesJourney, TheBackgroundReachesTheScreensEdgesAsTheCameraZoomsOutAndClosesInOnAStunnedPostBox) {
    const std::string shape = GetParam().name;
    Enter(OrderOf({{103, 12}}), {1, 3, 5}, false, [&] {
        game.WaitUntil("the quest's opening view", [&] { return system->MainStep() == eMainStep::BattleStart_Wait_0; });
        EXPECT_EQ(UncoveredEdges(game.Screenshot("battle/opening_view_" + shape)), "");
    });
    game.WaitUntil(
        "a turn of the party", [&] { return IsPartysInput(); }, BATTLE_FRAMES);
    CharacterBattle& postBox = *Enemy(0)->CharaBattle();
    postBox.CalcStunValue(BattleUtility::DefVal(eBattleDefineDB::StunValueMax) * 0.95f);
    Decide(eCommandType::NormalAttack);
    const Handle<BattleCamera> camera = system->GetBattleCamera();
    game.WaitUntil(
        "the close-up on the stunned post box",
        [&] { return postBox.IsStun() && camera->IsZoomed() && !camera->IsMoving(); }, BATTLE_FRAMES);
    EXPECT_EQ(UncoveredEdges(game.Screenshot("battle/stunned_post_box_" + shape)), "");
}

INSTANTIATE_TEST_SUITE_P(Shapes, BattleShapesJourney,
                         testing::Values(Shape{"16x9", 1334, 750}, Shape{"4x3", 1000, 750}),
                         [](const testing::TestParamInfo<Shape>& info) { return std::string("S") + info.param.name; });

} // namespace
