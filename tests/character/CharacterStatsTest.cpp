/*
 * Checks the arithmetic that turns master table rows into the numbers of a character, an enemy or
 * a weapon. The formula tests call the calculation functions directly, while the fixture supplies
 * tables small enough to work each result out by hand. Its tests hand over IDs and levels, and the
 * rows found for them decide the figures compared.
 */
#include "character/CharacterParam.h"
#include "character/CharacterParamCalculator.h"
#include "character/CharacterUtility.h"
#include "character/tables/ArousalLevelsDB.h"
#include "character/tables/CharacterExpDB.h"
#include "character/tables/CharacterListDB.h"
#include "character/tables/CharacterOverrideDB.h"
#include "character/tables/CharacterParamGrowthListDB.h"
#include "character/tables/ClassListDB.h"
#include "character/tables/NamedFriendshipExpDB.h"
#include "character/tables/NamedListDB.h"
#include "data/player/UserDataManager.h"
#include "party/tables/MasterOrbBuffsDB.h"
#include "party/tables/MasterOrbListDB.h"
#include "quest/tables/QuestEnemyListDB.h"
#include "support/TestTables.h"
#include "weapon/WeaponParam.h"
#include "weapon/tables/AbilitySpheresDB.h"
#include "weapon/tables/WeaponListDB.h"

#include <gmock/gmock.h>

namespace {

using Calculator = CharacterParamCalculator;
using testing::ElementsAre;

// Raising 100 by 7 percent gives exactly 107, but single precision lands just above it and
// rounding up makes 108. 1234 raised by 3 percent is 1271.02 and so 1272. The last case would
// leave the int range and is held at its maximum.
TEST(StatFormula, PercentagesRoundUpInSinglePrecision) {
    const std::tuple<int, float, int> cases[] = {
        {100, 5, 105}, {100, 7, 108}, {100, 19, 120}, {1234, 3, 1272},
        {200, 0, 200}, {57, -10, 52}, {100, -100, 0}, {INT32_MAX, 50, INT32_MAX}};
    for (const auto& [value, percent, expected] : cases)
        EXPECT_EQ(Calculator::CalcParamCorrect(value, percent), expected) << percent;
}

// Level 25 gives 100 + 400 * 24 / 49, about 295.9, and so 296. Level 60 follows the same line
// beyond the last level, to 582.
TEST(StatFormula, LevelsInterpolateAndExtrapolate) {
    for (const auto& [lv, expected] : {std::pair{1, 100}, {25, 296}, {50, 500}, {60, 582}})
        EXPECT_EQ(Calculator::CalcParamCorrectLv(100, 500, 1, 50, lv), expected);
    // Equal first and last levels leave no span to divide by, so the final value is returned
    // whether the level lies above or below them.
    EXPECT_EQ(Calculator::CalcParamCorrectLv(100, 500, 1, 1, 7), 500);
    EXPECT_EQ(Calculator::CalcParamCorrectLv(100, 500, 30, 30, 7), 500);
}

TEST(StatFormula, TownBuffsAreStatPointsOrFractions) {
    CharacterParam param;
    param.SetAtk(200);
    // Each buff is 5 percent. Attack turns it into 10 points of the character's 200, luck has no
    // points to take a share of, and a resistance stays a bare fraction.
    const auto amounts = CharacterUtility::CalcCharaParamApplyTownBuff(std::vector<float>(20, 5), param);
    EXPECT_FLOAT_EQ(amounts[ToInt(eTownObjectBuffType::Atk)], 10);
    EXPECT_FLOAT_EQ(amounts[ToInt(eTownObjectBuffType::Luck)], 0);
    EXPECT_FLOAT_EQ(amounts[ToInt(eTownObjectBuffType::ResistSun)], 0.05f);
}

class CharacterStats : public testing::Test {
protected:
    enum { PLAIN_CARD = 10, ANIMATED_CARD, CLASS_WEAPON = 100, SWORD, OWN_DEFAULT, OWN_GENERAL, PERSONAL_WEAPON };

    static std::vector<Ref<Asset>> Tables() {
        using enum eCharaNamedType;
        std::vector<WeaponListDB_Param> weapons;
        // A weapon's model ID equals its own ID, so a swapped model tells which weapon it came
        // from. Attack runs from 2000 at level 1 to 4000 at level 3, hence 3000 at level 2.
        for (const int id : {CLASS_WEAPON, SWORD, OWN_DEFAULT, OWN_GENERAL, PERSONAL_WEAPON})
            weapons.push_back({.m_ID = id,
                               .m_ResourceID_R = id,
                               .m_InitLv = 1,
                               .m_LimitLv = 3,
                               .m_InitAtk = 2000,
                               .m_MaxAtk = 4000,
                               .m_EquipableCharaID = id == PERSONAL_WEAPON ? ANIMATED_CARD : -1});
        return {
            MakeTable<CharacterListDB>(
                "CharacterList",
                {{.m_CharaID = PLAIN_CARD, .m_Cost = 3, .m_InitHp = 50, .m_InitAtk = 100, .m_InitSpd = 100},
                 {.m_CharaID = ANIMATED_CARD, .m_DedicatedAnimType = 2, .m_NamedType = Named_0001}}),
            MakeTable<NamedListDB>("NamedList",
                                   {{Named_0000, eTitleType::Title_0000}, {Named_0001, eTitleType::Title_0001}}),
            MakeTable<CharacterParamGrowthListDB>("CharacterParamGrowthList",
                                                  {{}, {2, {2}, {1}, {1}, {1}, {1}, {1}, {1}}}),
            MakeTable<CharacterExpDB>("CharacterExp", {{10}, {30}}),
            MakeTable<NamedFriendshipExpDB>("NamedFriendshipExp", {{.m_Lv = 1, .m_CorrectHp = 10, .m_CorrectAtk = 10}}),
            MakeTable<ArousalLevelsDB>("ArousalLevels", {{.m_Lv = 1, .m_Hp = 1000, .m_MinusCost = 5}}),
            MakeTable<AbilitySpheresDB>("AbilitySpheres", {{1, 70, eAbilitySphereType::Atk, 30}}),
            MakeTable<MasterOrbListDB>(
                "MasterOrbList",
                {{.m_ID = 1, .m_OrbBuffID = 8}, {.m_ID = 2, .m_TitleType = eTitleType::Title_0001, .m_OrbBuffID = 8}}),
            MakeTable<MasterOrbBuffsDB>("MasterOrbBuffs",
                                        {{.m_ID = 8, .m_Lv = 1, .m_CorrectHp = 10, .m_CorrectSpd = 50}}),
            MakeTable<ClassListDB>("ClassList", {{.m_DefaultWeaponID = CLASS_WEAPON}}),
            MakeTable<CharacterOverrideDB>(
                "CharacterOverride",
                {{.m_CharaIDs = {ANIMATED_CARD}, .m_DefaultWeaponID = OWN_DEFAULT, .m_GeneralWeaponID = OWN_GENERAL}}),
            MakeTable<WeaponListDB>("WeaponList", weapons),
        };
    }

    // Declared before player, so the tables are there when it is constructed and outlive it.
    TestTables tables{Tables()};
    UserDataManager player;
};

TEST_F(CharacterStats, PercentagesCompoundBeforeTheFlatParts) {
    Calculator calculator;
    calculator.SetCharaID(PLAIN_CARD).SetCharaLv(2).SetCharaExp(14).SetArousalLv(1).SetOrbID(1).SetOrbLv(1);
    calculator.SetWeaponID(SWORD).SetWeaponLv(2).SetAbilityEquipItemIDs({70, -1});
    // Health is 50 doubled by the growth row of level 2, then 110 with friendship and 121 with the
    // orb; the 1000 of arousal is added unscaled. Attack is 110, plus 30 from the sphere and 3000
    // from the weapon.
    const OutputCharaParam all = calculator.Calc(eCharaParamCalc::All);
    EXPECT_THAT(all.ToIntsForCharaStatus(), ElementsAre(121 + 1000, 110 + 30 + 3000, 0, 0, 0, 150));

    const OutputCharaParam weaponOnly = calculator.Calc(eCharaParamCalc::Weapon);
    EXPECT_THAT(weaponOnly.ToIntsForCharaStatus(), ElementsAre(0, 3000, 0, 0, 0, 0));
    // Experience is worked out even when just the weapon's stats are asked for: 14 less the 10 of
    // level 1 leaves 4 of the next 30.
    EXPECT_EQ(weaponOnly.NowExp(), 4);
    EXPECT_EQ(weaponOnly.NextMaxExp(), 30);

    // Neither another work's orb nor a default weapon adds anything.
    calculator.SetOrbID(2).SetWeaponID(CLASS_WEAPON);
    EXPECT_THAT(calculator.Calc(eCharaParamCalc::All).ToIntsForCharaStatus(), ElementsAre(1110, 140, 0, 0, 0, 100));
}

TEST_F(CharacterStats, AnUnknownCardIsSetUpAsTheFirst) {
    CharacterParam param;
    CharacterUtility::SetupCharacterParam(param, 7, 999, 999, 2, 20, 0, 0, 1, 0);
    EXPECT_EQ(param.CharaID(), 999);
    EXPECT_EQ(param.Hp(), 100);
    // The first card costs 3 and arousal takes off 5, so the cost is held at 0 instead of becoming
    // -2.
    EXPECT_EQ(param.Cost(), 0);
    EXPECT_FALSE(param.UniqueSkillLearnData());
}

TEST_F(CharacterStats, AnEnemyTakesItsLeadingSkillsAndToleratesShortFlagLists) {
    const QuestEnemyListDB_Param enemy{.m_InitLv = 1,
                                       .m_MaxLv = 3,
                                       .m_InitHp = 10,
                                       .m_MaxHp = 21,
                                       .m_SkillIDs = {10, 11, -1, 12},
                                       .m_IsConfusionSkillIDs = {1},
                                       .m_CharageSkillIDs = {20},
                                       .m_IsRegistAbnormals = {2, 1}};
    CharacterParam param;
    CharacterUtility::SetupCharacterParamFromQuestEnemyParam(param, enemy, 2);
    // Level 2 lies halfway between 10 and 21, and 15.5 becomes 16.
    EXPECT_EQ(param.Hp(), 16);
    // The skill list ends at the first -1, so 12 is not taken. Flags missing from a short list
    // read as false, and an abnormal flag is set by 1 alone, which is why the leading 2 gives
    // false.
    ASSERT_EQ(Count(param.ClassSkillLearnDatas()), 2);
    EXPECT_TRUE(param.ClassSkillLearnDatas()[0]->IsConfusionSkillID());
    EXPECT_FALSE(param.ClassSkillLearnDatas()[1]->IsConfusionSkillID());
    EXPECT_EQ(param.UniqueSkillLearnData()->SkillID(), 20);
    EXPECT_EQ(param.IsRegistAbnormals(), (std::vector<bool>{0, 1, 0, 0, 0, 0, 0, 0}));
}

TEST_F(CharacterStats, OnlyAGeneralWeaponOfAnAnimatedCardChangesItsModel) {
    // Each row is the card, the weapon held and the model shown. The sword fits anyone, so the
    // animated card shows its general weapon's model for it, while its own default and its
    // personal weapon keep theirs.
    const std::array<int, 3> cases[] = {{ANIMATED_CARD, SWORD, OWN_GENERAL},
                                        {ANIMATED_CARD, OWN_DEFAULT, OWN_DEFAULT},
                                        {ANIMATED_CARD, PERSONAL_WEAPON, PERSONAL_WEAPON},
                                        {PLAIN_CARD, SWORD, SWORD}};
    WeaponParam weapon;
    for (const auto& [card, held, shown] : cases) {
        // One weapon object serves all rows, so each setup has to overwrite the model left by the
        // row before.
        CharacterUtility::SetupWeaponParam(weapon, 1, held, 2, 0, 1, 0);
        CharacterUtility::ChangeWeaponResourceIfDedicaedAnimCharaEquipGeneralWeapon(weapon, card);
        EXPECT_EQ(weapon.ResourceID_R(), shown);
        EXPECT_EQ(weapon.WeaponID(), held);
    }
    // The card's override row wins over the default weapon of its class.
    CharacterUtility::SetupDefaultWeaponParam(weapon, ANIMATED_CARD);
    EXPECT_EQ(weapon.WeaponID(), OWN_DEFAULT);
    EXPECT_EQ(weapon.Atk(), 2000);
}

} // namespace
