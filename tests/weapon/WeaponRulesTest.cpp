/*
 * Checks the weapon rules against a few hand-written table rows: who may equip a weapon, what an
 * upgrade costs and yields, how forms evolve and when a character's weapon is offered. The fixture
 * sets up the tables and the player, then a test hands out characters, weapons or wealth before it
 * calls the rules. The rules get mostly ids or records and find tables and belongings through
 * shared state.
 */
#include "battle/tables/SkillExpDB.h"
#include "character/CharacterParamCalculator.h"
#include "character/tables/CharacterListDB.h"
#include "data/master/tables/ItemListDB.h"
#include "data/master/tables/VelkaDefineDB.h"
#include "growth/EditUtility.h"
#include "support/Belongings.h"
#include "support/TestTables.h"
#include "weapon/tables/CharacterWeaponListDB.h"
#include "weapon/tables/WeaponEvolutionListDB.h"
#include "weapon/tables/WeaponExpDB.h"
#include "weapon/tables/WeaponListDB.h"

namespace {

using namespace EditUtility;
using testing::ElementsAre;

constexpr int HERO = 10, FRIEND = 20;
// A sword for any fighter, a staff, and the three forms of the hero's own weapon, of which the last has a passive
// skill.
constexpr int SWORD = 1, STAFF = 2, OWN = 31, OWN_2 = 32, OWN_3 = 33;
// Only the first two have a row in the item table, so the third tests an id the table lacks.
constexpr int STONE = 1, BONUS_STONE = 2, UNKNOWN_STONE = 3;

// An owner of -1 leaves the weapon to any character of its class. Attack grows by a third of 100
// per level and is rounded up: 133.3 gives 134 at level 2, 166.7 gives 167 at level 3.
WeaponListDB_Param Weapon(int id, eClassType classType, int owner = -1, int evolvedCount = 0, int passive = -1) {
    return {.m_ID = id,
            .m_ClassType = classType,
            .m_InitLv = 1,
            .m_LimitLv = 4,
            .m_EvolvedCount = evolvedCount,
            .m_InitAtk = 100,
            .m_MaxAtk = 200,
            .m_UpgradeBonusMaterialItemIDs = {BONUS_STONE},
            .m_PassiveSkillID = passive,
            .m_EquipableCharaID = owner};
}

// Rows are looked up by enum position, so the table needs its full length although one value is
// set.
Ref<Asset> Tuning() {
    std::vector<VelkaDefineDB_Param> rows(ToInt(eVelkaDefineDB::Max));
    rows[ToInt(eVelkaDefineDB::UpgradeWeaponMaterialBonus)].m_Value = 1.5f;
    return MakeTable<VelkaDefineDB>("VelkaDefine", rows);
}

class WeaponRules : public testing::Test {
protected:
    using enum eClassType;

    // A WeaponExp row ends with the points to the next level and the gold for one item. Reaching
    // level 4 thus takes 10 + 20 + 30 = 60 points, and at level 2 an item costs 2 gold.
    TestTables db{{
        Tuning(),
        MakeTable<CharacterListDB>("CharacterList", {{.m_CharaID = HERO}, {.m_CharaID = FRIEND}}),
        MakeTable<WeaponListDB>("WeaponList",
                                {Weapon(SWORD, Fighter), Weapon(STAFF, Magician), Weapon(OWN, Fighter, HERO),
                                 Weapon(OWN_2, Fighter, HERO, 1), Weapon(OWN_3, Fighter, HERO, 2, 5)}),
        MakeTable<WeaponEvolutionListDB>("WeaponEvolutionList",
                                         {{1, OWN, OWN_2, 100, {STONE}, {2}}, {2, OWN_2, OWN_3}, {3, OWN_3, -1}}),
        MakeTable<WeaponExpDB>("WeaponExp", {{0, 1, 10, 1}, {0, 2, 20, 2}, {0, 3, 30, 3}, {0, 4, 0, 4}}),
        MakeTable<CharacterWeaponListDB>("CharacterWeaponList", {{1, HERO, OWN, 5}}),
        MakeTable<ItemListDB>("ItemList",
                              {{.m_ID = STONE, .m_TypeArgs = {3}}, {.m_ID = BONUS_STONE, .m_TypeArgs = {3}}}),
        MakeTable<SkillExpDB>("SkillExp", {{0, 1, 5}, {0, 2, 5}, {0, 3, 0}}),
    }};
    UserDataManager player;
};

TEST_F(WeaponRules, AWeaponFitsItsClassAndItsOwner) {
    GiveChara(HERO, HERO);
    GiveChara(FRIEND, FRIEND);
    for (const int id : {SWORD, STAFF, OWN}) {
        GiveWeapon(id, id);
    }
    const std::tuple<int, int, bool> cases[] = {{SWORD, FRIEND, true}, {STAFF, FRIEND, false}, {OWN, FRIEND, false},
                                                {OWN, HERO, true},     {99, HERO, false},      {SWORD, 99, false}};
    for (const auto& [weapon, chara, fits] : cases) {
        EXPECT_EQ(CanEquipWeapon(weapon, chara), fits) << weapon << " on " << chara;
    }
    const Weapons& all = player.UserWeaponDatas();
    EXPECT_THAT(GetUserWeaponDataRefinePersonal(all, Fighter, FRIEND), ElementsAre(all[0]));
    // The split goes by class alone, so the hero's own sword stays in, while the personal list for
    // the friend drops it.
    EXPECT_THAT(SplitUserWeaponDataForClass(all)[ToInt(Fighter)], ElementsAre(all[0], all[2]));
}

TEST_F(WeaponRules, AnUpgradeCostsTheRateOfTheLevelBeforeAndWastesWhatPassesTheCap) {
    struct Case {
        EditDefine::ItemCounts items;
        int gold, taken, wasted, lv, gauge, atk;
    };
    // The weapon starts with 12 points, which is level 2 with 2 on the gauge. Two bonus stones
    // give 3 * 1.5 * 2 = 9, not 8, so the fraction is cut after multiplying by the count; four
    // stones add 12, and 12 + 21 = 33 is level 3 with 3 left. Twenty stones bring 60 where 48 fit,
    // yet all twenty are paid for. An unknown item costs gold and gives nothing, while id -1 costs
    // nothing.
    const Case cases[] = {
        {{{-1, 4}}, 0, 0, 0, 2, 2, 134},
        {{{BONUS_STONE, 1}}, 2, 4, 0, 2, 6, 134},
        {{{BONUS_STONE, 2}, {STONE, 4}}, 12, 21, 0, 3, 3, 167},
        {{{STONE, 20}}, 40, 48, 12, 4, 0, 200},
        {{{UNKNOWN_STONE, 1}}, 2, 0, 0, 2, 2, 134},
    };
    GiveWeapon(1, SWORD, 2, 12);
    int gold = 0;
    int64_t taken = 0, wasted = 0;
    OutputCharaParam before, after;
    for (const Case& c : cases) {
        ASSERT_TRUE(SimulateWeaponUpgrade(1, c.items, gold, taken, before, after, wasted));
        EXPECT_THAT((std::array<int64_t, 6>{gold, taken, wasted, after.Lv(), after.NowExp(), after.Atk()}),
                    ElementsAre(c.gold, c.taken, c.wasted, c.lv, c.gauge, c.atk));
        EXPECT_THAT((std::array<int64_t, 4>{before.Lv(), before.NowExp(), before.NextMaxExp(), before.Atk()}),
                    ElementsAre(2, 2, 20, 134));
    }
    EXPECT_FALSE(SimulateWeaponUpgrade(2, {{STONE, 1}}, gold, taken, before, after, wasted));
    // The last case left 2 gold and level 2 behind, so a failed call has to clear its outputs.
    EXPECT_EQ(gold + after.Lv(), 0);
}

TEST_F(WeaponRules, AWeaponThatStartsAtItsCapHasItsMaximum) {
    // With equal first and last levels the span is zero, so the growth cannot be found by dividing
    // by it.
    EXPECT_EQ(CharacterParamCalculator::CalcParamCorrectLv(100, 200, 5, 5, 5), 200);
}

TEST_F(WeaponRules, EveryFormKnowsItsLineAndItsWayToAPassiveSkill) {
    // The whole line is expected from any of its forms, so the lookup has to go backwards as well
    // as forwards.
    const std::vector line = {OWN, OWN_2, OWN_3};
    const std::tuple<int, std::vector<int>, int> cases[] = {
        {OWN, line, 2}, {OWN_2, line, 1}, {OWN_3, line, 0}, {SWORD, {}, -1}};
    for (const auto& [weapon, forms, steps] : cases) {
        EXPECT_EQ(GetEvolutionWeaponIDs(weapon), forms);
        EXPECT_EQ(CalcRestPassiveSkillLearn(weapon), steps);
    }
    const WeaponParam& weapon = GiveWeapon(1, OWN);
    // The step needs 100 gold and two stones; gold and material are judged apart, each at its
    // exact limit and one below.
    SetWealth(100, {{STONE, 1}});
    EXPECT_TRUE(IsWeaponEvolutionEnoughGold(weapon));
    EXPECT_FALSE(IsWeaponEvolutionEnoughMaterial(weapon));
    SetWealth(99, {{STONE, 2}});
    EXPECT_FALSE(IsWeaponEvolutionEnoughGold(weapon));
    EXPECT_TRUE(IsWeaponEvolutionEnoughMaterial(weapon));
}

TEST_F(WeaponRules, ASimulatedSkillMayPassItsCapAndLeavesTheOriginal) {
    const SkillLearnData skill(1, 1, 2, 4, 0, true);
    // Four uses and six more make 10, enough for both steps of 5 and so level 3. The result is a
    // separate object, and the source keeps its 4 uses.
    EXPECT_EQ(SimulateWeaponSkillLv(skill, 6)->SkillLv(), 3);
    EXPECT_EQ(skill.TotalUseNum(), 4);
}

TEST_F(WeaponRules, ACharactersWeaponIsOfferedFromItsLevelUntilAnyFormIsOwned) {
    CharacterParam& hero = GiveChara(1, HERO, 4);
    EXPECT_EQ(GetReceiveCharacterWeaponID(1), -1);
    hero.SetLv(5);
    EXPECT_EQ(GetReceiveCharacterWeaponID(1), OWN);
    // Owning the last form blocks the offer of the first, so comparing the offered id alone would
    // not be enough.
    GiveWeapon(1, OWN_3);
    EXPECT_EQ(GetReceiveCharacterWeaponID(1), -1);
}

} // namespace
