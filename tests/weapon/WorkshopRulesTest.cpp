/*
 * Checks the decisions behind the workshop screens: how many items a choice keeps, what a material
 * is worth, which voice plays, and which recipes and refusal lines are shown. The tests call
 * static functions of the UI classes with plain values, so no screen is opened. Recipes, weapons
 * and items are looked up by id in the data that the shared fixture provides.
 */
#include "shop/workshop/ShopWeaponCreateConfirmGroup.h"
#include "shop/workshop/ShopWeaponCreateUI.h"
#include "shop/workshop/ShopWeaponEvolutionUI.h"
#include "shop/workshop/ShopWeaponSkillLvUPUI.h"
#include "shop/workshop/ShopWeaponUpgradeUI.h"
#include "support/ServedGame.h"

namespace {

using testing::ElementsAre;
using Upgrade = ShopWeaponUpgradeConfirmGroup;

class WorkshopRules : public ServedGame {};

TEST_F(WorkshopRules, AChoiceKeepsNoWholeItemBeyondWhatTheWeaponCanTake) {
    // The wasted points divided by the worth of one item, rounded down, come off the count: 250 /
    // 100 takes 2 from 5 and leaves 3. A worth of 0 has to be caught before that division.
    struct Case {
        int count;
        int64_t restExp;
        int expOfOne;
        int kept;
    };
    for (const auto& [count, restExp, expOfOne, kept] : std::vector<Case>{
             {5, 250, 100, 3}, // two of 100 are wasted past the cap; half of one is not
             {5, 0, 100, 5},   // nothing is wasted
             {3, 99, 100, 3},  // less than one item beyond
             {5, 250, 0, 5},   // an item worth nothing is left alone
             {0, 250, 100, 0}, // nothing chosen
             {2, 750, 375, 0}, // every chosen item is beyond the cap
         }) {
        EXPECT_EQ(Upgrade::TrimmedCount(count, restExp, expOfOne), kept) << count << " " << restExp << " " << expOfOne;
    }
}

TEST_F(WorkshopRules, ABonusMaterialIsWorthTheTunableFactorMore) {
    // The dawn rapier takes the silver whetstone (500) as its bonus material, at 1.5 times.
    EXPECT_EQ(Upgrade::ExpOfOne(2002, 4001), 750);
    // The factor belongs to the pair of weapon and material: another stone on this weapon, or the
    // same stone on another weapon, keeps its plain worth.
    EXPECT_EQ(Upgrade::ExpOfOne(2002, 4000), 100);
    EXPECT_EQ(Upgrade::ExpOfOne(2001, 4001), 500);
}

TEST_F(WorkshopRules, ACharacterWeaponSpeaksOfItsLevelAndAnyOtherOfItsSuccess) {
    struct Case {
        bool isCharacterWeapon, isMaxLevel;
        int successLv;
        std::string voice;
    };
    // For a character weapon the level cap picks the line; for the others the success level does,
    // even at the cap. A success level of 3 has no line and yields an empty name.
    for (const auto& [isCharacterWeapon, isMaxLevel, successLv, voice] : std::vector<Case>{
             {true, false, 2, "voice_243"},
             {true, true, 0, "voice_245"},
             {false, true, 0, "voice_214"},
             {false, false, 1, "voice_216"},
             {false, false, 2, "voice_218"},
             {false, false, 3, ""},
         }) {
        EXPECT_EQ(Upgrade::VoiceOf(isCharacterWeapon, isMaxLevel, successLv), voice) << successLv;
    }
}

TEST_F(WorkshopRules, TheRefusalOfAMakingListsGoldThenMaterialsThenTheLimit) {
    // Line breaks stand only between reasons, so a single reason has none and no reason gives an
    // empty text.
    EXPECT_EQ(ShopWeaponCreateConfirmGroup::DisableReasons(true, true, true),
              "・ゴールドが足りません\n・素材が足りません\n・武器をこれ以上持てません");
    EXPECT_EQ(ShopWeaponCreateConfirmGroup::DisableReasons(false, true, false), "・素材が足りません");
    EXPECT_EQ(ShopWeaponCreateConfirmGroup::DisableReasons(false, false, false), "");
}

TEST_F(WorkshopRules, EachTabListsTheRecipesOfItsClassInTableOrder) {
    // The first tab is turned into its class before the lookup, and the ids must come in exactly
    // this order.
    EXPECT_THAT(ShopWeaponCreateUI::RecipesOfClass(ShopWeaponCreateUI::ClassOfTab(0)), ElementsAre(1, 2, 3));
    EXPECT_THAT(ShopWeaponCreateUI::RecipesOfClass(eClassType::Magician), ElementsAre(4, 5));
}

} // namespace

namespace {

TEST_F(WorkshopRules, TheMissingConditionsOfAnEvolutionComeCoinLevelSkillMaterial) {
    using enum EvolutionFailCondition;
    // The flags are joined in the reverse of the displayed order, to show that the text follows
    // its own fixed order.
    const auto all = static_cast<EvolutionFailCondition>(
        static_cast<int>(SHORTAGE_MATERIAL) | static_cast<int>(NOT_SKILL_LEVEL_MAX) | static_cast<int>(NOT_LEVEL_MAX) |
        static_cast<int>(SHORTAGE_COST));
    EXPECT_EQ(ShopWeaponEvolutionUI::ConditionLines(all),
              "・ゴールドが足りません\n・武器Lvが足りません\n・スキルLvが足りません\n・素材が足りません");
    EXPECT_EQ(ShopWeaponEvolutionUI::ConditionLines(NOT_SKILL_LEVEL_MAX), "・スキルLvが足りません");
    EXPECT_EQ(ShopWeaponEvolutionUI::CheckEvolutionCondition(-5), IMPOSSIBLE) << "no such weapon";
}

} // namespace

namespace {

// The missing uses are divided by the uses of one item, rounded up, then limited to the number
// owned: 68 / 50 needs 2 items, and 101 / 50 needs 3 but only 1 is there. An exact fit such as 100
// / 50 must not ask for one more.
TEST_F(WorkshopRules, TheSkillCountOffersTheItemsThatCoverTheMissingUses) {
    // (missing uses, uses of one item, owned) -> most to choose.
    for (const auto& [missing, perItem, owned, most] : std::vector<std::tuple<int64_t, int, int, int>>{
             {3, 1, 5, 3}, {68, 50, 5, 2}, {100, 50, 5, 2}, {101, 50, 1, 1}, {0, 50, 5, 0}, {10, 50, 0, 0}}) {
        EXPECT_EQ(ShopWeaponSkillLvUPGroup::MaxUseNum(missing, perItem, owned), most) << missing << " " << perItem;
    }
}

} // namespace
