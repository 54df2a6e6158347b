/*
 * Checks the growth rules in EditUtility with small tables whose results can be worked out by
 * hand, and without loading a scene. The functions take ids and plain numbers, so they find their
 * data in the tables that the fixture sets up and in the player's data that each test fills. The
 * fixture is built anew for each test, so a changed table value or an added card does not reach
 * the next one.
 */
#include "battle/tables/SkillExpDB.h"
#include "character/tables/ArousalLevelsDB.h"
#include "character/tables/CharacterExpDB.h"
#include "character/tables/CharacterListDB.h"
#include "character/tables/NamedFriendshipExpDB.h"
#include "character/tables/NamedListDB.h"
#include "character/tables/TitleListDB.h"
#include "data/master/tables/ItemListDB.h"
#include "data/master/tables/VelkaDefineDB.h"
#include "growth/EditUtility.h"
#include "growth/tables/CharacterEvolutionListDB.h"
#include "growth/tables/CharacterLimitBreakListDB.h"
#include "platform/assets/Resources.h"
#include "support/Belongings.h"
#include "support/TestTables.h"

namespace {

using namespace EditUtility;
using enum EditDefine::eEvolutionFailureReason;
using testing::ElementsAre;

// Three forms of one card, and another card of the same person.
constexpr int FIRST = 10, SECOND = 11, THIRD = 12, OTHER = 20;
// The first three are the alternative ways to pay for a limit break, while the evolution recipe
// asks for ORE and ANY_ITEM together. Only FIRE_BOOK has a row in the item table.
constexpr int CLASS_ITEM = 1, WORK_ITEM = 2, ANY_ITEM = 3, ORE = 4, FIRE_BOOK = 5;
constexpr eCharaNamedType PERSON = eCharaNamedType::Named_0001;

// The cards made here differ in id and rarity alone. They share person, cost, starting caps and
// limit break recipe, so a different result for two of them comes from the id, the rarity or the
// evolution chain.
CharacterListDB_Param Card(int id, eRare rare) {
    return {.m_CharaID = id,
            .m_NamedType = PERSON,
            .m_Rare = rare,
            .m_Cost = 5,
            .m_InitLimitLv = 10,
            .m_SkillLimitLv = 3,
            .m_LimitBreakRecipeID = 1};
}

class GrowthRules : public testing::Test {
protected:
    // Replaces all the player's parties with this one, which therefore has index 0. A member of -1
    // is an empty slot. The party is returned so that a test can still add weapons to it.
    Ref<UserBattlePartyData> MakeParty(std::vector<int64_t> members) {
        const auto party = MakeRef<UserBattlePartyData>();
        party->SetCharaMngIDs(std::move(members));
        player.SetUserBattlePartyDatas({party});
        return party;
    }

    // Kept apart from the other tables so that a test can change the bonus after they are set up.
    // It has to be declared before db, which takes it as its first table.
    const Ref<VelkaDefineDB> tuning = MakeTable<VelkaDefineDB>("VelkaDefine", {{.m_Value = 1.5f}});
    // Each experience row holds what the next level costs, and a 0 marks the last level. The limit
    // break takes 100 gold with 5, 2 or 1 of an item, and its two steps raise the level cap by 5
    // and 7 and the skill cap by 1 and 2. In the evolution recipe the -1 is an unused item slot,
    // so the 9 beside it must not be asked for.
    TestTables db{{
        tuning,
        Resources::Load<Asset>("tables/Text_Common"),
        MakeTable<CharacterExpDB>("CharacterExp", {{10}, {20}, {30}, {0}}),
        MakeTable<SkillExpDB>("SkillExp", {{1, 1, 5}, {1, 2, 10}, {1, 3, 0}, {2, 1, 1}}),
        MakeTable<NamedFriendshipExpDB>("NamedFriendshipExp", {{0, 1, 100}, {0, 2, 200}, {0, 3, 0}}),
        MakeTable<CharacterListDB>("CharacterList", {Card(FIRST, eRare::Star3), Card(SECOND, eRare::Star4),
                                                     Card(THIRD, eRare::Star4), Card(OTHER, eRare::Star4)}),
        MakeTable<NamedListDB>("NamedList", {{PERSON, eTitleType::Title_0001}}),
        MakeTable<TitleListDB>("TitleList", {{.m_TitleType = eTitleType::Title_0001, .m_LimitBreakItemID = WORK_ITEM}}),
        MakeTable<ArousalLevelsDB>("ArousalLevels",
                                   {{.m_Rare = eRare::Star3, .m_Lv = 0, .m_DuplicatedCountForNextLv = 3},
                                    {.m_Rare = eRare::Star3, .m_Lv = 1, .m_SkillLvLimit = 4, .m_MinusCost = 9}}),
        MakeTable<CharacterLimitBreakListDB>("CharacterLimitBreakList",
                                             {{1, {}, {}, 100, CLASS_ITEM, 5, ANY_ITEM, 1, 2, {5, 7}, {1, 2}}}),
        MakeTable<CharacterEvolutionListDB>(
            "CharacterEvolutionList",
            {{1, 0, FIRST, SECOND, 500, {ORE, -1, ANY_ITEM}, {2, 9, 1}}, {2, 1, SECOND, THIRD}}),
        MakeTable<ItemListDB>("ItemList", {{.m_ID = FIRE_BOOK, .m_Type = eItemType::Upgrade, .m_TypeArgs = {0, 15}}}),
    }};
    UserDataManager player;
};

TEST_F(GrowthRules, ExperienceIsCountedFromLevelOneAndStopsAtTheCap) {
    struct Case {
        int maxLv, exp, added, lv, total;
    };
    // Levels 2, 3 and 4 begin at totals of 10, 30 and 60. With a cap of 3, 25 + 500 stops at 30
    // and only 5 is taken. With a cap of 9 the table ends first, so 500 stops at level 4 with 60.
    for (const Case c : {Case{9, 0, 0, 1, 0},
                         {9, 0, 9, 1, 9},
                         {9, 4, 6, 2, 10},
                         {9, 35, 0, 3, 35},
                         {3, 25, 500, 3, 30},
                         {3, 30, 500, 3, 30},
                         {9, 0, 500, 4, 60}}) {
        int lv = 0;
        int64_t total = 0, taken = 0;
        SimulateCharaLv(FIRST, c.maxLv, c.exp, c.added, lv, total, taken);
        EXPECT_THAT((std::array<int64_t, 3>{lv, total, taken}), ElementsAre(c.lv, c.total, c.total - c.exp))
            << c.exp << "+" << c.added;
    }
    // Level 3 begins at 30, so 35 is 5 into it. A total of 12 lies below that level and gives 0,
    // not a negative number.
    EXPECT_EQ(GetCharaNowExp(3, 35), 5);
    EXPECT_EQ(GetCharaNowExp(3, 12), 0);
}

TEST_F(GrowthRules, FriendshipAndSkillLevelsNeedTheWholeStep) {
    // Level 2 begins at 100 and level 3 at 100 + 200 = 300, so 299 is still level 2. Anything
    // beyond that stays at level 3, the last one.
    EXPECT_THAT((std::array{CalcFriendshipLv(99, 0), CalcFriendshipLv(100, 0), CalcFriendshipLv(299, 0),
                            CalcFriendshipLv(9999, 0)}),
                ElementsAre(1, 2, 2, 3));
    EXPECT_FALSE(IsFriendShipMax(FIRST, 2));
    EXPECT_TRUE(IsFriendShipMax(FIRST, 3));
    // The fields are the cap, the uses and the expected level. Five uses reach level 2 and 15
    // reach level 3, where the table ends even under a cap of 9, while a cap of 2 stops earlier.
    const std::tuple<int, int, int> skillCases[] = {{9, 4, 1}, {9, 5, 2}, {9, 9999, 3}, {2, 9999, 2}};
    for (const auto& [maxLv, uses, lv] : skillCases) {
        EXPECT_EQ(CalcSkillLvFromTotalUseNum(maxLv, uses, 1), lv) << uses;
    }
    EXPECT_EQ(GetSkillNowExp(2, 8, 1), 3);
}

TEST_F(GrowthRules, TheElementBonusIsRoundedToEvenAndTruncatedForEachItem) {
    // The outputs start at -1, so a function that adds to them instead of setting them would be
    // caught. The entry with id -1 and count 0 must add neither experience nor gold.
    const auto expOf = [](eElementType element, int count) {
        int64_t exp = -1;
        int gold = -1;
        SimulateUpgradeCost(element, 7, {{FIRE_BOOK, count}, {-1, 0}}, exp, gold);
        EXPECT_EQ(gold, 7 * count);
        return exp;
    };
    EXPECT_EQ(expOf(eElementType::Water, 2), 30);
    // One book gives 15 x 1.5 = 22.5, cut to 22, so two give 44. Cutting only the sum would give
    // 45.
    EXPECT_EQ(expOf(eElementType::Fire, 2), 44);
    // 15 at 126 per cent is 18.9, and at 127 it would be 19.05.
    tuning->m_Params[0].m_Value = 1.265f;
    // 126.5 per cent lies halfway between two whole numbers and goes to the even 126, so one book
    // gives 18 and not 19.
    EXPECT_EQ(expOf(eElementType::Fire, 1), 18);
}

TEST_F(GrowthRules, LimitBreaksAndArousalMoveTheCaps) {
    // Both steps together give 10 + 5 + 7 = 22 and 3 + 1 + 2 = 6. Step numbers outside 0 to 2 are
    // treated as the nearest end.
    const std::tuple<int, int, int> cases[] = {{-1, 10, 3}, {0, 10, 3}, {1, 15, 4}, {2, 22, 6}, {7, 22, 6}};
    for (const auto& [limitBreak, maxLv, skillMaxLv] : cases) {
        EXPECT_EQ(CalcMaxLvFromLimitBreak(FIRST, limitBreak), maxLv);
        EXPECT_EQ(GetSkillMaxLv(FIRST, limitBreak), skillMaxLv);
    }
    EXPECT_EQ(CalcMaxLv(FIRST), 22);
    // The base of 3, 1 from the first limit break and 4 from the arousal level make 8.
    EXPECT_EQ(GetUniqueSkillMaxLv(FIRST, 1, eRare::Star3, 1), 8);
    // The reduction of 9 is more than the card's cost of 5, so the cost stops at 0. Arousal level
    // 2 has no row and leaves the cost as it is.
    EXPECT_EQ(CalcCharaCost(FIRST, 1), 0);
    EXPECT_EQ(CalcCharaCost(FIRST, 2), 5);

    CharacterParam& chara = GiveChara(1, FIRST);
    chara.SetDuplicatedCount(1);
    EXPECT_EQ(GetArousalDuplicatedCountRemainToMax(*GetHaveChara(FIRST)), 2);
    chara.SetArousalLv(1);
    EXPECT_EQ(GetArousalDuplicatedCountRemainToMax(*GetHaveChara(FIRST)), 0);
}

TEST_F(GrowthRules, AnyOneKindOfItemPaysForALimitBreak) {
    CharacterParam& chara = GiveChara(1, FIRST);
    // Kinds do not add up: 4 of 5 and 1 of 2 pay for nothing together. One gold too few refuses
    // even a full set.
    const std::tuple<int, EditDefine::ItemCounts, bool> cases[] = {{100, {{CLASS_ITEM, 4}, {WORK_ITEM, 1}}, false},
                                                                   {99, {{CLASS_ITEM, 5}}, false},
                                                                   {100, {{CLASS_ITEM, 5}}, true},
                                                                   {100, {{WORK_ITEM, 2}}, true},
                                                                   {100, {{ANY_ITEM, 1}}, true}};
    for (const auto& [gold, items, can] : cases) {
        SetWealth(gold, items);
        EXPECT_EQ(CanLimitBreak(1), can) << gold << " and item " << items[0].first;
    }
    // Character 2 is not owned. Character 1 still has the means from the last case, so its second
    // limit break, the recipe's last, is what refuses it below.
    EXPECT_FALSE(CanLimitBreak(2));
    chara.SetLimitBreak(2);
    EXPECT_FALSE(CanLimitBreak(1));
}

TEST_F(GrowthRules, AnEvolutionListsAllThatStandsInItsWay) {
    const auto reasonsOf = [](int64_t mngID, bool isSpecify) {
        std::vector<EditDefine::eEvolutionFailureReason> reasons;
        EXPECT_FALSE(CanEvolution(mngID, isSpecify, reasons));
        return reasons;
    };
    GiveChara(1, FIRST);
    GiveChara(2, FIRST, 22, 22, 2);
    GiveChara(3, OTHER, 22, 22, 2);
    EXPECT_THAT(reasonsOf(1, false), ElementsAre(LimitBreakFail, CharaLvFail, MaterialFail, AmountFail));
    // This refusal comes with no reason at all, so an empty list does not mean that the evolution
    // is possible; the returned value has to be read as well.
    EXPECT_THAT(reasonsOf(2, true), ElementsAre());
    EXPECT_THAT(reasonsOf(3, false), ElementsAre(RecipeNotFound));
    EXPECT_EQ(GetEvolutionFailString({CharaLvFail, AmountFail}),
              "・レベルが最大ではありません\n・ゴールドが足りません");
    SetWealth(500, {{ORE, 2}, {ANY_ITEM, 1}});
    EXPECT_TRUE(CanEvolution(2, false));
}

TEST_F(GrowthRules, OwningAFormCountsOneStepEachWay) {
    GiveChara(1, FIRST);
    // The chain runs from FIRST through SECOND to THIRD. Owning FIRST covers SECOND, its
    // neighbour, but THIRD is two steps away.
    EXPECT_TRUE(IsHaveCharaOrEvolutionChara(SECOND));
    EXPECT_FALSE(IsHaveCharaOrEvolutionChara(THIRD));
    EXPECT_FALSE(IsHaveEvolutionChara(1));
    GiveChara(2, SECOND);
    EXPECT_TRUE(IsHaveEvolutionChara(1));
}

TEST_F(GrowthRules, AUsablePartyHasAFrontMemberAndFitsTheCostLimit) {
    GiveChara(1, FIRST);
    GiveWeapon(7, 1).SetCost(3);
    player.GetUserData()->SetPartyCost(8);
    // The only member stands in slot 3, counted from 0. That makes the party not empty, yet it is
    // unusable because the first three slots hold nobody.
    MakeParty({-1, -1, -1, 1, -1});
    EXPECT_FALSE(IsEmptyBattleParty(0));
    EXPECT_FALSE(IsAvailableParty(0));

    // The card costs 5 and its weapon 3, so the party just fits a limit of 8 and fails at 7. Id 99
    // belongs to nothing owned, and it neither adds a cost nor makes the party unusable.
    MakeParty({-1, -1, 1, 99, -1})->SetWeaponMngIDs({-1, -1, 7, 99, -1});
    EXPECT_TRUE(IsAvailableParty(0));
    player.GetUserData()->SetPartyCost(7);
    EXPECT_FALSE(IsAvailableParty(0));
    EXPECT_FALSE(IsAvailableParty(1));
    EXPECT_EQ(CheckPartyChara(0, 1), 2);
    EXPECT_EQ(CheckPartyChara(1, 1), -1);
}

TEST_F(GrowthRules, FormsOfOneCardExcludeEachOtherFromAParty) {
    GiveChara(1, FIRST);
    GiveChara(2, THIRD);
    GiveChara(3, OTHER);
    MakeParty({1, -1, -1, -1, -1});
    // Unlike the ownership check, this one follows the whole chain, so FIRST and THIRD exclude
    // each other. Putting THIRD into slot 0 is fine because FIRST leaves it, and OTHER may join
    // although it is the same person.
    EXPECT_TRUE(IsSameCharaOnChange(0, 1, 2));
    EXPECT_FALSE(IsSameCharaOnChange(0, 0, 2));
    EXPECT_FALSE(IsSameCharaOnChange(0, 1, 3));
}

TEST_F(GrowthRules, OnlyUsableSupportSlotsCount) {
    const auto party = MakeRef<UserSupportPartyData>();
    // The only member is in the third slot, so a limit of 2 leaves it out and the party counts as
    // empty. A limit of 3 brings it in.
    party->SetMembers({-1, -1, 1});
    player.SetUserSupportPartyDatas({party});
    player.GetUserData()->SetSupportLimit(2);
    EXPECT_TRUE(IsEmptySupportParty(0));
    player.GetUserData()->SetSupportLimit(3);
    EXPECT_FALSE(IsEmptySupportParty(0));
}

TEST_F(GrowthRules, APersonsBestCardIsTheRarestThenTheLowestId) {
    EXPECT_EQ(GetHaveNamedToCharaID(PERSON), -1);
    for (const int card : {OTHER, FIRST, SECOND, OTHER}) {
        // The number of cards owned so far serves as the next id, so the two copies of OTHER get
        // different ids.
        GiveChara(Count(player.UserCharaDatas()), card);
    }
    // SECOND and OTHER share the highest rarity, so the lower id decides. The list below goes by
    // card id alone, which puts the less rare FIRST in front, and it keeps both copies of OTHER.
    EXPECT_EQ(GetHaveNamedToCharaID(PERSON), SECOND);
    EXPECT_THAT(GetHaveNamedToCharaIDList(PERSON), ElementsAre(FIRST, SECOND, OTHER, OTHER));
}

} // namespace
