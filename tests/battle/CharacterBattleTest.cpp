/*
 * Tests what a battler does in battle: setting up its parameters and commands, answering which of
 * them may be used, ending turns, playing its modes and effects, and letting BattleCommandParser
 * choose for it. Battlers are built without a model through one helper, from a small description
 * and a saved slot. The fixtures stack: the base one installs the tables and keeps the saved slots
 * and characters, one child fills two parties of three, and another starts the game root so that
 * frames can run, with a further child that loads the battle effects. Tables have to be in place
 * before a battler is prepared, and parties before targets are chosen.
 */
#include "battle/battler/CharacterBattle.h"
#include "battle/BattleFixture.h"
#include "battle/BattleSystemData.h"
#include "battle/BattleUtility.h"
#include "battle/SkillLearnData.h"
#include "battle/command/BattleCommandData.h"
#include "battle/order/BattleOrder.h"
#include "battle/param/CharacterBattleParam.h"
#include "battle/parser/BattleCommandParser.h"
#include "battle/party/BattlePartyData.h"
#include "battle/tables/BattleDefineDB.h"
#include "battle/tables/EnemyResourceListDB.h"
#include "battle/tables/SkillContentListDB.h"
#include "battle/tables/SkillListDB.h"
#include "character/runtime/CharacterAnim.h"
#include "engine/effects/EffectHandler.h"
#include "engine/effects/EffectManager.h"
#include "platform/assets/Resources.h"
#include "platform/render/Renderer.h"
#include "support/GameRoot.h"
#include "support/TestTables.h"
#include "support/WorldTest.h"
#include "system/GameSystem.h"

namespace {

using namespace BattleDefine;
using eCommandType = BattleCommandData::eCommandType;
using eMode = CharacterBattle::eMode;

// Skills made here differ in their ID alone; the remaining values are the same for each, so a
// test's outcome can rest only on which skill it names.
Ref<SkillLearnData> Learned(int skillID) {
    return MakeRef<SkillLearnData>(skillID, 1, 10, 0, 1, false);
}

// The defaults give a player's battler with two class skills, a unique skill and no weapon. The
// name becomes the node's name, which the attached effects test relies on when it names "B" as a
// parent.
struct Spec {
    std::string name = "B";
    bool isUser = true;
    std::vector<int> classSkills = {101, 102};
    int uniqueSkill = 100000;
    int weaponSkill = -1;
    int aiID = -1;
};

// A battler made the way the battle makes one: the character prepared for battle without its model, and its numbers,
// passives and commands set up from a saved slot.
Handle<CharacterHandler> Prepare(const Spec& spec, BattleSystemDataForPL& saved) {
    const Ref<CharacterParam> chara = MakeRef<CharacterParam>();
    chara->SetCharaID(1);
    chara->SetHp(1000);
    chara->SetSpd(100);
    chara->SetChargeCountMax(2);
    chara->SetAIID(spec.aiID);
    // Leaves an enemy without a named type, the case in which its nickname is the name set on the
    // battler.
    if (!spec.isUser) {
        chara->SetNamedType(eCharaNamedType::None);
    }
    // One entry for each state value below Num, all starting as false.
    chara->SetIsRegistAbnormals(std::vector<bool>(ToInt(eStateAbnormal::Num)));
    std::vector<Ref<SkillLearnData>> classSkills;
    for (const int id : spec.classSkills) {
        classSkills.push_back(Learned(id));
    }
    chara->SetClassSkillLearnDatas(classSkills);
    chara->SetUniqueSkillLearnDatas({Learned(spec.uniqueSkill)});
    // Stays null when weaponSkill is -1, so the character is set up with no weapon at all, not
    // with a weapon lacking a skill.
    Ref<WeaponParam> weapon;
    if (spec.weaponSkill != -1) {
        weapon = MakeRef<WeaponParam>();
        weapon->SetSkillLearnData(Learned(spec.weaponSkill));
    }
    const Handle<CharacterHandler> handler = Node::Create(spec.name)->AddComponent<CharacterHandler>();
    handler->SetupInInstantiate({.charaParam = chara,
                                 .weaponParam = weapon,
                                 .resourceType = spec.isUser ? eCharaResourceType::Player : eCharaResourceType::Enemy,
                                 .mode = CharacterDefine::eMode::Battle,
                                 .isUserControll = spec.isUser,
                                 .dispScale = 1});
    // Has to follow SetupInInstantiate, which hands over the parameters and the mode, and to come
    // before the battler is fetched and its commands are set up.
    handler->PrepareWithoutResourceSetup(true);
    CharacterBattle& battler = *handler->CharaBattle();
    // Only a player's battler is tied to a saved slot. An enemy goes through the overload that
    // takes none, and its commands are numbered differently as a result of being an enemy's.
    if (spec.isUser) {
        battler.SetupParams(saved, std::nullopt, -1, -1);
    } else {
        battler.SetupParams();
    }
    return handler;
}

/// A weapon skill of our own that cures poison and sleep in one ally.
constexpr int CURE_SKILL = 2;

// The shipped tables, with weapon skills of our own.
std::vector<Ref<Asset>> Tables() {
    std::vector<Ref<Asset>> tables = Resources::LoadAll("tables");
    // The shipped weapon tables go out by name before the replacements with the same names go in,
    // so each name stands in the list once.
    std::erase_if(tables, [](const Ref<Asset>& table) {
        return table->Name() == "SkillList_WPN" || table->Name() == "SkillContentList_WPN";
    });
    tables.push_back(
        MakeTable<SkillListDB>("SkillList_WPN", {{.m_ID = 1, .m_SkillType = eSkillType::Attack_atk},
                                                 {.m_ID = CURE_SKILL, .m_SkillType = eSkillType::Recovery}}));
    tables.push_back(MakeTable<SkillContentListDB>(
        "SkillContentList_WPN",
        {{.m_ID = 1,
          .m_Datas = {{-1, eSkillTargetType::TgtSingle, eSkillContentType::Attack, {100, 0, 0, 0, 0, 0, 0, 0}}}},
         {.m_ID = CURE_SKILL,
          .m_Datas = {
              {-1, eSkillTargetType::MySingle, eSkillContentType::AbnormalRecover, {0, 0, 1, 0, 1, 0, 0, 0}}}}}));
    return tables;
}

// Keeps everything a prepared battler leans on alive for the whole test. Battler may be called
// repeatedly, and the references it returns stay usable because the characters are held here.
class CharacterBattleTest : public testing::Test {
protected:
    /// The first battler takes `saved`, every later one a saved slot of its own.
    CharacterBattle& Battler(const Spec& spec = {}) {
        // The slot is chosen before the new character is added, so an empty list means this is the
        // first battler. Later slots live in a deque because growing it at the end leaves
        // references to earlier elements valid, where a vector could move them.
        charas.push_back(Prepare(spec, charas.empty() ? saved : otherSaves.emplace_back()));
        return *charas.back()->CharaBattle();
    }

    // Declared first, so the tables are installed before any battler is made and are released
    // after the members below.
    TestTables tables{Tables()};
    BattleSystemDataForPL saved;
    // Slots for the second battler onwards; a test that needs to look into a slot should use its
    // first battler and `saved`.
    std::deque<BattleSystemDataForPL> otherSaves;
    std::vector<Handle<CharacterHandler>> charas;
};

TEST_F(CharacterBattleTest, APlayerBattlersCommandsTakeTheSavedRecordsInOrder) {
    // Only the first record exists beforehand. The ones compared further down are created by the
    // setup and put into the slot, which is why they can be read from `saved` afterwards.
    saved.Cmds[0] = MakeRef<BattleCommandData>();
    saved.Cmds[0]->RecastVal = 3;
    // A second reference taken before the setup, so the identity check below fails if the setup
    // puts a new record in its place.
    const Ref<BattleCommandData> firstSaved = saved.Cmds[0];
    CharacterBattle& battler = Battler({.weaponSkill = 1});

    ASSERT_EQ(battler.CommandNum(), 4);
    // The normal attack comes first and takes no saved record. From there command k uses record k
    // - 1: skills 1 and 2 use records 0 and 1, the weapon skill 3 uses record 2, and the unique
    // skill follows in record 3.
    const std::vector<std::pair<eCommandType, int>> expected = {{eCommandType::NormalAttack, 0},
                                                                {eCommandType::Skill, 1},
                                                                {eCommandType::Skill, 2},
                                                                {eCommandType::WeaponSkill, 3}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(battler.GetCommandDataAt(k)->CommandType(), expected[k].first);
        EXPECT_EQ(battler.GetCommandDataAt(k)->CommandIndex(), expected[k].second);
    }
    // The saved records themselves, so that what the battle does to them is in the next save.
    EXPECT_EQ(battler.GetCommandDataAt(1), firstSaved);
    EXPECT_EQ(battler.GetCommandDataAt(1)->RecastVal, 3);
    EXPECT_EQ(battler.GetCommandDataAt(2), saved.Cmds[1]);
    EXPECT_EQ(battler.GetCommandDataAt(3), saved.Cmds[2]);
    EXPECT_EQ(battler.GetUniqueSkillCommandData(-1), saved.Cmds[3]);
    // The unique skill stands outside the numbered commands and carries -1, the same index with
    // which a test requests it.
    EXPECT_EQ(battler.GetUniqueSkillCommandData(-1)->CommandIndex(), -1);
    // The parameters are shared with the slot in the same way as the command records.
    EXPECT_EQ(battler.Param(), saved.Param);
}

// Records are handed out without gaps. With two class skills in records 0 and 1 and no weapon
// skill, the unique skill moves up to record 2 and record 3 stays null. A saved slot therefore
// only fits a battler with the same set of skills.
TEST_F(CharacterBattleTest, WithoutAWeaponSkillTheUniqueSkillTakesTheThirdSlot) {
    CharacterBattle& battler = Battler();
    EXPECT_EQ(battler.CommandNum(), 3);
    EXPECT_EQ(battler.GetUniqueSkillCommandData(-1), saved.Cmds[2]);
    // A player's battler has a single unique skill, and the index asked for makes no difference:
    // -1 and 5 give the same record.
    EXPECT_EQ(battler.GetUniqueSkillCommandData(5), saved.Cmds[2]);
    EXPECT_FALSE(saved.Cmds[3]);
}

TEST_F(CharacterBattleTest, AnEnemysCommandsAreItsSkillsAndItsChargeSkills) {
    // An enemy has no normal attack, so its numbering starts with its first skill at 0, where a
    // player's first skill is at 1. Its charge skill is found by a position from 0 and isn't
    // counted among the commands.
    CharacterBattle& enemy = Battler({.isUser = false, .classSkills = {1001, 1002}, .uniqueSkill = 1039});
    ASSERT_EQ(enemy.CommandNum(), 2);
    EXPECT_EQ(enemy.GetCommandDataAt(0)->CommandType(), eCommandType::Skill);
    EXPECT_EQ(enemy.GetCommandDataAt(1)->CommandIndex(), 1);
    EXPECT_EQ(enemy.GetUniqueSkillCommandData(0)->SkillID(), 1039);
    EXPECT_EQ(enemy.NormalAttackSkillID(), -1);
    // An index past the last command gives null, so callers have to check before using the result.
    EXPECT_FALSE(enemy.GetCommandDataAt(2));
}

TEST(CharacterBattle, ABattlersSkillsAreItsOwnCopiesNotThePlayersRecords) {
    const TestTables tables{Resources::LoadAll("tables")};
    const Ref<CharacterParam> players = MakeRef<CharacterParam>();
    // Set on the source parameters before the handler is set up, which is the moment the battler
    // gets skill records of its own.
    players->SetClassSkillLearnDatas({Learned(101)});
    const Handle<CharacterHandler> other = Node::Create("Other")->AddComponent<CharacterHandler>();
    other->SetupInInstantiate({.charaParam = players, .mode = CharacterDefine::eMode::Battle, .dispScale = 1});
    // What a weapon's skill change does to the battler's skills.
    other->CharaParam()->ClassSkillLearnDatas()[0]->SetSkillID(111);
    // If the setup shared the records, the change to 111 would show up here and outlast the battle
    // in the player's own data.
    EXPECT_EQ(players->ClassSkillLearnDatas()[0]->SkillID(), 101);
}

TEST_F(CharacterBattleTest, SilenceLocksTheSkillsButNotTheNormalAttack) {
    CharacterBattle& battler = Battler();
    battler.Param()->SetStateAbnormal(eStateAbnormal::Silence, 2);
    // Command 0 is the normal attack, which silence leaves open; command 1 is the first class
    // skill.
    EXPECT_TRUE(battler.CanBeExecCommand(0));
    EXPECT_FALSE(battler.CanBeExecCommand(1));
    battler.Param()->ResetStateAbnormal(eStateAbnormal::Silence);
    EXPECT_TRUE(battler.CanBeExecCommand(1));
    // Silence is already lifted, so the refusal comes from the recast count alone: any remaining
    // turn is enough to lock the command.
    battler.GetCommandDataAt(1)->RecastVal = 1;
    EXPECT_FALSE(battler.CanBeExecCommand(1));
}

TEST_F(CharacterBattleTest, TheStunValueStaysWithinItsBoundsAndStunsOnce) {
    CharacterBattle& battler = Battler();
    const float max = BattleUtility::DefVal(eBattleDefineDB::StunValueMax);
    // Starts from a value above zero, so the next call shows the drop being stopped at 0 and not
    // merely staying there.
    battler.CalcStunValue(max * 0.3f);
    EXPECT_EQ(battler.CalcStunValue(-100 * max), 0);
    EXPECT_FALSE(battler.JudgeAndApplyStun());
    // Five times the maximum is cut to the maximum, the value at which the judgement stuns. The
    // second judgement returns false because the battler is stunned already, so a caller can use a
    // true result to start the stun just once.
    EXPECT_EQ(battler.CalcStunValue(max * 5), max);
    EXPECT_TRUE(battler.JudgeAndApplyStun());
    EXPECT_FALSE(battler.JudgeAndApplyStun());
    // Preparing the next wave lifts the stun and empties the value, so nothing carries over from
    // the wave before.
    battler.WavePreProcess(1);
    EXPECT_FALSE(battler.IsStun());
    EXPECT_EQ(battler.GetStunValue(), 0);
}

TEST_F(CharacterBattleTest, TheOwnTurnEndCountsTheChargeAndStartsTheRecastOver) {
    CharacterBattle& battler = Battler();
    CharacterBattle& other = Battler({.name = "Other"});
    BattlePartyData party(ePartyType::Player, {});
    // The target has to be chosen before the next line, since the battler is given a copy of this
    // party and wouldn't see a later change to it.
    party.SetSingleAtkTargetIndex(eJoinMember::Join_2);
    battler.SetParties(MakeRef<BattlePartyData>(party), nullptr);

    // Requests the first class skill, then ends somebody else's turn: the charge isn't counted,
    // yet no command is left to execute. That is why the command is requested again before the
    // battler's own turn ends.
    battler.RequestCommandMode(nullptr, 1, false, 0);
    battler.TurnEndProcess(other.Owner());
    EXPECT_EQ(battler.Param()->GetChargeCount(), 0) << "not its turn";
    EXPECT_TRUE(battler.ExecCommand() == nullptr);

    const Ref<BattleCommandData> skill = battler.RequestCommandMode(nullptr, 1, false, 0);
    battler.TurnEndProcess(battler.Owner());
    EXPECT_EQ(battler.Param()->GetChargeCount(), 1);
    // The recast starts over from its full length at the end of the turn in which the skill was
    // used.
    EXPECT_EQ(skill->RecastVal, skill->RecastMax());
    // The remembered target belongs to single target skills. For a skill that hits all there is
    // none to remember, and the answer is None.
    EXPECT_EQ(battler.GetOldSingleTargetIndex(eSkillTargetType::TgtSingle), eJoinMember::Join_2);
    EXPECT_EQ(battler.GetOldSingleTargetIndex(eSkillTargetType::TgtAll), eJoinMember::None);

    // The unique skill is asked for with -1 and the flag set. The charge stands at 1 from the turn
    // before, so the 0 below shows it being emptied and not just left uncounted.
    battler.RequestCommandMode(nullptr, -1, true, 0);
    battler.TurnEndProcess(battler.Owner());
    EXPECT_EQ(battler.Param()->GetChargeCount(), 0) << "the unique skill empties the charge";
}

TEST_F(CharacterBattleTest, OnlyTheParalysedTurnOwnerMayJoinATogetherAttack) {
    CharacterBattle& owner = Battler({.name = "Owner"});
    CharacterBattle& member = Battler({.name = "Member"});
    CharacterBattle& enemy = Battler({.name = "Enemy", .isUser = false, .classSkills = {1001}, .uniqueSkill = 1039});
    const auto players = MakeRef<BattlePartyData>(ePartyType::Player, std::vector<int>{});
    const auto enemies = MakeRef<BattlePartyData>(ePartyType::Enemy, std::vector<int>{});
    owner.SetParties(players, enemies);
    member.SetParties(players, enemies);
    enemy.SetParties(enemies, players);
    const Handle<StandInSystem> system = Node::Create("System")->AddComponent<StandInSystem>();
    system->m_Order = MakeRef<BattleOrder>(MakeRef<BattleTogetherGauge>());
    // The order holds this one frame, which makes the owner the battler whose turn it is; the
    // member is in the same party but has no frame.
    system->m_Order->AddFrameData(BattleOrder::eFrameType::Chara, owner.Owner(), 10, nullptr);
    owner.SetSystem(system);
    member.SetSystem(system);
    // Both carry the same paralysis, so the differing answers can only come from whose turn it is.
    for (CharacterBattle* battler : {&owner, &member}) {
        battler->Param()->SetStateAbnormal(eStateAbnormal::Paralysis, 2);
    }
    EXPECT_TRUE(owner.CanBeTogetherAttack());
    EXPECT_FALSE(member.CanBeTogetherAttack());
    // The enemy is not paralysed, so it is refused for being an enemy and not for a state.
    EXPECT_FALSE(enemy.CanBeTogetherAttack());
    member.Param()->ResetStateAbnormal(eStateAbnormal::Paralysis);
    // Without paralysis a member needs no turn of its own to join. Sleep then bars it again.
    EXPECT_TRUE(member.CanBeTogetherAttack());
    member.Param()->SetStateAbnormal(eStateAbnormal::Sleep, 2);
    EXPECT_FALSE(member.CanBeTogetherAttack());
}

TEST_F(CharacterBattleTest, AnAIsFlagsAreWrittenAtTheEndOfItsOwnTurnOnly) {
    CharacterBattle& enemy = Battler({.isUser = false, .classSkills = {1001}, .uniqueSkill = 1039, .aiID = 100});
    CharacterBattle& other = Battler({.name = "Other"});
    // The flags are passed by address, so the vector is kept as a local that lives through both
    // turn ends.
    const std::vector<BattleAIFlag> writes = {{3, true}, {5, false}};
    enemy.SetAIWriteFlags(&writes);
    enemy.TurnEndProcess(other.Owner());
    EXPECT_TRUE(enemy.GetAIFlags().empty());
    enemy.TurnEndProcess(enemy.Owner());
    EXPECT_TRUE(enemy.GetAIFlag(3));
    // A flag that was never written counts as false: asking for 9 to be false holds, and asking
    // for it to be true fails. All the listed conditions have to hold together.
    EXPECT_TRUE(enemy.JudgeAIFlags({{3, true}, {5, false}, {9, false}}));
    EXPECT_FALSE(enemy.JudgeAIFlags({{9, true}}));
    // Counts are kept for the pair of numbers, so two calls with (0, 2) give 2 and leave (1, 2) at
    // 0.
    enemy.IncrementAIExecedNum(0, 2);
    enemy.IncrementAIExecedNum(0, 2);
    EXPECT_EQ(enemy.GetAIExecedNum(0, 2), 2);
    EXPECT_EQ(enemy.GetAIExecedNum(1, 2), 0);
}

// The automatic battle and confusion, on a side of three against three.
class AutoCommandTest : public CharacterBattleTest {
protected:
    // Writes the end state of a death straight into the parameters: no HP and the death complete.
    // No mode is requested, so it works without running frames.
    static void Kill(BattlePartyData& party, int slot) {
        CharacterBattleParam& param = *party.GetMemberAt(slot)->CharaBattle()->Param();
        param.SetHp(0);
        param.SetDeadDetail(eDeadDetail::Dead_Complete);
    }
    // Players and enemies are made in turn, so `charas` mixes both sides and the second loop tells
    // them apart by who controls them. With skills {121, 101} a player's command 1 is the heal and
    // command 2 the attack.
    AutoCommandTest() {
        for (int k = 0; k < 3; ++k) {
            Place(*players, k, Battler({.name = Format("P{0}", k), .classSkills = {121, 101}}));
            Place(*enemies, k,
                  Battler(
                      {.name = Format("E{0}", k), .isUser = false, .classSkills = {1001, 1002}, .uniqueSkill = 1039}));
        }
        for (const Handle<CharacterHandler>& chara : charas) {
            chara->CharaBattle()->SetParties(chara->IsUserControll() ? players : enemies,
                                             chara->IsUserControll() ? enemies : players);
        }
    }
    // Fills the member list and the join position together, with the same number. Slot 0 is
    // Join_1, so the member in slot 2 is expected as Join_3 in the tests.
    static void Place(BattlePartyData& party, int slot, CharacterBattle& battler) {
        party.SetMemberAt(slot, battler.Owner());
        party.SetJoinMemberIndex(static_cast<eJoinMember>(slot), slot);
    }
    CharacterBattle& Player(int k) { return *players->GetMemberAt(k)->CharaBattle(); }
    CharacterBattle& Enemy(int k) { return *enemies->GetMemberAt(k)->CharaBattle(); }

    Ref<BattlePartyData> players = MakeRef<BattlePartyData>(ePartyType::Player, std::vector<int>{});
    Ref<BattlePartyData> enemies = MakeRef<BattlePartyData>(ePartyType::Enemy, std::vector<int>{});
};

TEST_F(AutoCommandTest, AHurtAllyIsHealedAndHealthyOnesAreNot) {
    // Half of the maximum HP is low enough for the heal, command 1, to be chosen, and the choice
    // also writes the target into the party.
    Player(2).Param()->SetHp(Player(2).Param()->FixedMaxHp() / 2);
    EXPECT_EQ(BattleCommandParser::SolveAutoCommand(Player(0).Owner()), 1);
    EXPECT_EQ(players->SingleDefTargetIndex(), eJoinMember::Join_3);

    Player(2).Param()->RecoveryFullHp();
    EXPECT_EQ(BattleCommandParser::SolveAutoCommand(Player(0).Owner()), 2) << "the strongest attack instead";
}

TEST_F(AutoCommandTest, ASilencedBattlerAttacksTheDyingBeforeTheWeak) {
    // Silence takes away both the heal and the skill attack, leaving command 0, so the test looks
    // at the target alone.
    Player(0).Param()->SetStateAbnormal(eStateAbnormal::Silence, 2);
    const eElementType own = Player(0).Owner()->CharaParam()->ElementType();
    // Gives enemy 1 the element that the player's own is strong against. Both reasons for a target
    // now exist at once, on different enemies, and the low HP of enemy 2 has to win.
    Enemy(1).Owner()->CharaParam()->SetElementType(BattleCommandParser::GetStrongElementType(own));
    Enemy(2).Param()->SetHp(1);
    EXPECT_EQ(BattleCommandParser::SolveAutoCommand(Player(0).Owner()), 0);
    EXPECT_EQ(players->SingleAtkTargetIndex(), eJoinMember::Join_3);

    Enemy(2).Param()->RecoveryFullHp();
    BattleCommandParser::SolveAutoCommand(Player(0).Owner());
    EXPECT_EQ(players->SingleAtkTargetIndex(), eJoinMember::Join_2) << "then the one that takes a weak hit";
}

TEST_F(AutoCommandTest, ACureAimsAtTheSuffererOfTheLastStateItCures) {
    CharacterBattle& curer = Battler({.name = "C", .classSkills = {101, 102}, .weaponSkill = CURE_SKILL});
    // The fixture gave out the parties before this battler existed, so it has to be given them
    // here and then takes slot 0 from the first player.
    curer.SetParties(players, enemies);
    Place(*players, 0, curer);
    Player(1).Param()->SetStateAbnormal(eStateAbnormal::Sleep, 2);
    Player(2).Param()->SetStateAbnormal(eStateAbnormal::Poison, 2);
    // The weapon skill is the last command, after the normal attack and two class skills, which
    // makes it 3. The check below makes sure that it is the cure.
    const int cure = curer.GetCommandDatas().back()->CommandIndex();
    ASSERT_EQ(curer.GetCommandDataAt(cure)->SkillID(), CURE_SKILL);
    EXPECT_EQ(BattleCommandParser::SolveAutoCommand(curer.Owner()), cure);
    // Poison comes before sleep among the states: the sleeper is aimed at.
    EXPECT_EQ(players->SingleDefTargetIndex(), eJoinMember::Join_2);

    // With the sleeper awake only the poisoned ally in slot 2 is left, and the aim moves there.
    Player(1).Param()->ResetStateAbnormal(eStateAbnormal::Sleep);
    BattleCommandParser::SolveAutoCommand(curer.Owner());
    EXPECT_EQ(players->SingleDefTargetIndex(), eJoinMember::Join_3);
}

TEST_F(AutoCommandTest, AConfusedBattlerFallsBackToItsFirstCommand) {
    for (const Ref<BattleCommandData>& command : Player(0).GetCommandDatas()) {
        // Puts every command but the normal attack on recast, so a confused player has only
        // command 0 left.
        command->RecastVal = command->CommandIndex() == 0 ? 0 : 3;
    }
    // None of the enemy's commands may be used in confusion, yet the solver still answers 0.
    // Callers get an index even when nothing qualifies.
    for (const Ref<BattleCommandData>& command : Enemy(0).GetCommandDatas()) {
        EXPECT_FALSE(command->CanUseOnConfusion());
    }
    // The choice under confusion is drawn, so it is repeated to make a stray result show up.
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(BattleCommandParser::SolveConfusionCommand(Player(0).Owner()), 0);
        EXPECT_EQ(BattleCommandParser::SolveConfusionCommand(Enemy(0).Owner()), 0);
    }
    Kill(*enemies, 0);
    BattleCommandParser::SolveConfusionCommand(Player(0).Owner());
    EXPECT_NE(players->SingleAtkTargetIndex(), eJoinMember::Join_1) << "never a fallen target";
}

// The modes, with no model loaded: every animation has ended as soon as it starts.
class CharacterBattleModes : public CharacterBattleTest {
protected:
    CharacterBattleModes() { StartGameRoot(); }
};

TEST_F(CharacterBattleModes, DamagePlaysOutAndReturnsToIdle) {
    CharacterBattle& battler = Battler();
    battler.RequestDamageMode();
    // The mode changes with the request itself; only the way back to idle needs frames.
    EXPECT_EQ(battler.Mode(), eMode::Damage);
    RunFrames(3);
    EXPECT_EQ(battler.Mode(), eMode::Idle);
}

TEST_F(CharacterBattleModes, AReviveTakesTheBattlersNextFrameAndADeathInTheSameFrameNeverShows) {
    CharacterBattle& battler = Battler();
    int deaths = 0;
    battler.OnEndDeadAnimation += Unowned([&deaths](Handle<CharacterHandler>) { ++deaths; });
    // Brings the battler back with half of its HP, which is why the HP only has to be above zero
    // after the frame.
    battler.Param()->AddRevive(eReviveRecoverType::Ratio, 0.5f);
    battler.Param()->SetHp(0);
    battler.Param()->SetDeadDetail(eDeadDetail::Dead_Ready);
    // Both requests fall before the next frame, and the revive, made last, replaces the death.
    battler.RequestDeadMode();
    battler.RequestReviveMode();
    // Asked for, it waits for the battler's frame, which the battle's wait after a command lets pass.
    EXPECT_TRUE(battler.IsPlayingReviveAnim());
    EXPECT_EQ(battler.Param()->GetHp(), 0);
    RunFrames(1);
    EXPECT_FALSE(battler.IsPlayingReviveAnim());
    EXPECT_EQ(battler.Mode(), eMode::Idle);
    EXPECT_GT(battler.Param()->GetHp(), 0);
    EXPECT_EQ(battler.Param()->GetDeadDetail(), eDeadDetail::Alive);
    // Further frames would let a death that was merely put off reach its end, hide the battler and
    // raise the event.
    RunFrames(3);
    EXPECT_EQ(deaths, 0);
    EXPECT_TRUE(battler.Owner()->IsEnableRender());
}

TEST_F(CharacterBattleModes, ADeathHidesTheBattlerAndTellsTheBattleOnce) {
    CharacterBattle& battler = Battler({.isUser = false, .classSkills = {1001}, .uniqueSkill = 1039});
    int deaths = 0;
    battler.OnEndDeadAnimation += Unowned([&deaths](Handle<CharacterHandler>) { ++deaths; });
    battler.RequestDeadMode();
    EXPECT_TRUE(battler.IsPlayingDeadAnim());
    RunFrames(4);
    EXPECT_FALSE(battler.IsPlayingDeadAnim());
    // Unlike damage, a death doesn't return to idle: the mode stays Dead after its animation,
    // until something else is requested.
    EXPECT_EQ(battler.Mode(), eMode::Dead);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(battler.Owner()->IsEnableRender());
}

TEST_F(CharacterBattleModes, TheVictoryPoseMayStartFromItsLoop) {
    CharacterBattle& battler = Battler();
    // Starting from the loop skips the opening animation, so nothing counts as playing. The
    // request with false plays the opening, which ends while the mode stays Win.
    battler.RequestWinMode(true);
    RunFrames(1);
    EXPECT_FALSE(battler.IsPlayingWinAnim());
    battler.RequestWinMode(false);
    EXPECT_TRUE(battler.IsPlayingWinAnim());
    RunFrames(3);
    EXPECT_FALSE(battler.IsPlayingWinAnim());
    EXPECT_EQ(battler.Mode(), eMode::Win);
}

TEST_F(CharacterBattleModes, WalkingInWaitsItsDelayAndOutRunsToItsPlace) {
    CharacterBattle& battler = Battler();
    battler.RequestInMode(0.3f);
    // Stops at 0.2 of the 0.3 seconds, so the battler is still waiting; the next run reaches 0.5
    // and is past the delay.
    RunSeconds(0.2f);
    EXPECT_EQ(battler.Mode(), eMode::In);
    RunSeconds(0.3f);
    EXPECT_EQ(battler.Mode(), eMode::Idle);

    battler.RequestOutMode({2.1f, 0, 0}, 0, true);
    RunFrames(2);
    EXPECT_TRUE(battler.IsMoveTo());
    EXPECT_FALSE(battler.IsArrivalOutToPos());
    // Waits for the arrival instead of a fixed count, with 60 as the limit. Arriving also ends the
    // move, so the two answers change over together.
    ASSERT_TRUE(RunUntil([&] { return battler.IsArrivalOutToPos(); }, 60));
    EXPECT_FALSE(battler.IsMoveTo());
    EXPECT_NEAR(battler.Owner()->CacheTransform()->LocalPosition().x, 2.1f, 1e-4f);
}

TEST_F(CharacterBattleModes, ATimedFaceEndsByItself) {
    CharacterBattle& battler = Battler();
    // The face is held for 0.5 seconds, and the run of 0.6 passes that without any call to end it.
    battler.RequestAutoFacial(9, 0.5f);
    EXPECT_TRUE(battler.IsAutoFacialing());
    RunSeconds(0.6f);
    EXPECT_FALSE(battler.IsAutoFacialing());
}

TEST_F(CharacterBattleModes, AnEnemyWithoutANamedTypeIsCalledByItsBattleName) {
    CharacterBattle& enemy = Battler({.isUser = false, .classSkills = {1001}, .uniqueSkill = 1039});
    // The name comes from the battle, and the nickname follows it because the enemy was prepared
    // with no named type.
    enemy.SetName("しみインク A");
    EXPECT_EQ(enemy.Owner()->GetNickName(), "しみインク A");
}

// The battler's own effects, played from the packed ones on battlers without a model.
class CharacterBattleEffects : public CharacterBattleModes {
protected:
    // Loading goes on over several frames, so a test may play effects only once nothing is
    // loading. EXPECT is used because the fatal ASSERT macros return from the function, which a
    // constructor doesn't allow.
    CharacterBattleEffects() {
        EffectManager& effects = *GameSystem::Inst()->EffectMng();
        EXPECT_TRUE(effects.LoadPack("btl_always"));
        EXPECT_TRUE(RunUntil([&] { return !effects.IsLoadingAny(); }));
    }

    /// What plays under the battler's node.
    static std::vector<Handle<EffectHandler>> Playing(const CharacterBattle& battler, const std::string& effectID) {
        std::vector<Handle<EffectHandler>> playing;
        std::ranges::copy_if(battler.Owner()->GetNode()->GetComponentsInChildren<EffectHandler>(),
                             std::back_inserter(playing),
                             [&](const Handle<EffectHandler>& effect) { return effect->EffectID() == effectID; });
        return playing;
    }
};

TEST_F(CharacterBattleEffects, AnEnemysAttachedEffectsTakeItsModelsOrderAndItsRowsShortColumnsReadAsNothing) {
    std::vector<Ref<Asset>> tables = Tables();
    std::erase_if(tables, [](const Ref<Asset>& table) { return table->Name() == "EnemyResourceList"; });
    // Three effects, two parents and one offset.
    tables.push_back(MakeTable<EnemyResourceListDB>(
        "EnemyResourceList", {{.m_ResourceID = -1,
                               .m_AttachEffectIDs = {"ef_btl_stun", "ef_btl_stun_occur", "ef_btl_common_smoke"},
                               .m_AttachEffectParents = {"B", "B"},
                               .m_AttachEffectOffsetXs = {0.5f}}}));
    // Installed over the fixture's tables and gone before them, as a local of the test. The enemy
    // is made afterwards so that it finds the replaced row.
    const TestTables withAttachedEffects(tables);
    CharacterBattle& enemy = Battler({.isUser = false, .classSkills = {1001}, .uniqueSkill = 1039});
    // Even a node without a name does not take the effect that has no parent.
    Node::Create("", enemy.Owner()->GetNode());
    // The lists are matched by position. The first effect has a parent and an offset, the second a
    // parent but no offset and so sits at zero, and the third has no parent and is left out.
    EXPECT_EQ(enemy.SetupAttachEffects(), (std::vector<std::string>{"ef_btl_stun", "ef_btl_stun_occur"}));
    enemy.ShowAttachEffects(1);
    const std::vector<Handle<EffectHandler>> glow = Playing(enemy, "ef_btl_stun");
    const std::vector<Handle<EffectHandler>> burst = Playing(enemy, "ef_btl_stun_occur");
    ASSERT_EQ(glow.size(), 1u);
    ASSERT_EQ(burst.size(), 1u);
    EXPECT_TRUE(Playing(enemy, "ef_btl_common_smoke").empty());
    EXPECT_TRUE(IsNear(glow[0]->GetNode()->LocalPosition(), {0.5f, 0, 0}));
    EXPECT_TRUE(IsNear(burst[0]->GetNode()->LocalPosition(), {}));

    // Sorted among the battlers, the model takes its effects along.
    enemy.Owner()->CharaAnim()->SetSortingOrder(-40);
    for (const Handle<EffectHandler>& effect : {glow[0], burst[0]}) {
        // Inactive renderers are included, since one switched on later has to be in the right
        // order too.
        const std::vector<Handle<Renderer>> renderers = effect->GetComponentsInChildren<Renderer>(Inactive::Include);
        ASSERT_FALSE(renderers.empty());
        for (const Handle<Renderer>& renderer : renderers) {
            EXPECT_EQ(renderer->SortingOrder(), -40) << effect->EffectID();
        }
    }
}

TEST_F(CharacterBattleEffects, AStunBurstOrARunAskedForAgainGivesItsEffectBackFirst) {
    CharacterBattle& battler = Battler();
    battler.AttachStunOccurEffect();
    // A second burst takes the place of the first, so repeated calls don't pile up effects under
    // the battler.
    battler.AttachStunOccurEffect();
    EXPECT_EQ(Playing(battler, "ef_btl_stun_occur").size(), 1u);
    battler.RequestOutMode({3, 0, 0}, 0, true);
    RunFrames(1);
    ASSERT_EQ(Playing(battler, "ef_btl_common_smoke").size(), 1u);
    // Asked for one frame into the first run, while its smoke is still playing. The new run has to
    // give that back before starting its own.
    battler.RequestOutMode({6, 0, 0}, 0, true);
    RunFrames(1);
    EXPECT_EQ(Playing(battler, "ef_btl_common_smoke").size(), 1u);
}

} // namespace
