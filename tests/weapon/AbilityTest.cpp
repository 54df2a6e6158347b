#include "battle/tables/PassiveSkillListDB.h"
#include "data/master/tables/ItemListDB.h"
#include "net/APIUtility.h"
#include "platform/core/Json.h"
#include "support/Belongings.h"
#include "support/ServedGame.h"
#include "weapon/AbilityManager.h"
#include "weapon/AbilityUtility.h"
#include "weapon/tables/AbilityBoardsDB.h"
#include "weapon/tables/AbilitySlotItemRecipesDB.h"
#include "weapon/tables/AbilitySphereRecipesDB.h"
#include "weapon/tables/AbilitySpheresDB.h"

namespace {

using Recipe = AbilityDefine::AbilitySphereUpgradeRecipe;
using testing::ElementsAre;

// Four grades of one stat sphere, and three passive ones.
constexpr int S1 = 1, S2 = 2, S3 = 3, S4 = 4, LATE = 5, EARLY = 6, BLANK = 7;

class Abilities : public ServedGame {
protected:
    Abilities() {
        using enum eAbilitySphereType;
        std::vector<ItemListDB_Param> items;
        for (const int id : {S1, S2, S3, S4, EARLY, LATE, BLANK}) {
            // The sort ID is the number of items already in the list, so it follows the loop's
            // order and not the IDs: EARLY gets 4 and LATE gets 5, although LATE has the lower ID.
            // This lets a test tell item order from ID order.
            items.push_back(
                {.m_ID = id, .m_sortID = Count(items), .m_Name = "sphere", .m_Type = eItemType::AbilitySphere});
        }
        UseTables({
            MakeTable<ItemListDB>("ItemList", items),
            MakeTable<AbilitySphereRecipesDB>(
                "AbilitySphereRecipes", {{1, S2, S1, S1, 2, 100}, {2, S3, S1, S2, 2, 200}, {3, S4, S1, S3, 3, 300}}),
            MakeTable<AbilitySpheresDB>(
                "AbilitySpheres",
                {{1, S1, Atk, 30}, {2, LATE, Passive, 50}, {3, EARLY, Passive, 60}, {4, BLANK, Passive, -1}}),
            MakeTable<PassiveSkillListDB>("PassiveSkillList_ABL", {{50, "", "はやくなる"}}),
        });
    }

    AbilityManager& abilities = *game.AbilityMng();
};

TEST_F(Abilities, LowerGradesStandInForMissingCopies) {
    struct Case {
        int sphere;
        std::vector<std::pair<int, int>> held;
        std::vector<Recipe::Material> materials;
        int gold;
        /// Has materials, is the main recipe, can be paid, its last step can be paid.
        std::array<bool, 4> flags;
    };
    // Raising S3 takes three S3 and 300 gold. A missing S3 is made from three S2 for 200, a
    // missing S2 from three S1 for 100. In the third case two S3 are missing, which takes six S2;
    // four are held, so the other two take six S1. The gold is 300 + 2 * 200 + 2 * 100 = 900. With
    // one S1 fewer the chain breaks, and materials and gold come back empty. S4 has no next grade,
    // so all its flags are false.
    const Case cases[] = {
        {S3, {{S3, 4}, {S2, 9}}, {{S3, 3}}, 300, {true, true, true, true}},
        {S3, {{S3, 2}, {S2, 9}}, {{S2, 3}, {S3, 2}}, 500, {true, false, true, true}},
        {S3, {{S3, 1}, {S2, 4}, {S1, 6}}, {{S1, 6}, {S2, 4}, {S3, 1}}, 900, {true, false, false, true}},
        {S3, {{S3, 1}, {S2, 4}, {S1, 5}}, {}, 0, {false, false, false, true}},
        {S1, {{S1, 1}}, {}, 0, {false, false, false, true}},
        {S4, {{S4, 9}}, {}, 0, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        // The distance from the start of the array is the case's index, which then appears in each
        // failure message.
        SCOPED_TRACE(&c - cases);
        // 899 gold is one short of the 900 that the third case costs, yet covers its last step of
        // 300; this separates the two payment flags.
        SetWealth(899, c.held);
        const Recipe recipe = AbilityUtility::CalcAbilitySphereUpgradeRecipe(c.sphere);
        EXPECT_EQ(recipe.Materials, c.materials);
        EXPECT_EQ(recipe.Amount, c.gold);
        EXPECT_EQ((std::array{recipe.HaveMaterials, recipe.IsMainRecipe, recipe.IsEnoughAmount,
                              recipe.IsEnoughMainRecipeAmount}),
                  c.flags);
    }
}

TEST(AbilityTables, WhenAKeyRepeatsTheFirstRowInTableOrderAnswers) {
    using enum eAbilitySphereType;
    const auto boards = MakeTable<AbilityBoardsDB>("AbilityBoards", {{1, 100}, {2, 300}, {1, 200}});
    const auto releases =
        MakeTable<AbilitySlotItemRecipesDB>("AbilitySlotItemRecipes", {{5, 10, 1, 100}, {5, 11, 2, 200}});
    const auto spheres = MakeTable<AbilitySpheresDB>("AbilitySpheres", {{1, S1, Atk, 30}, {2, S1, Def, 99}});
    const auto steps =
        MakeTable<AbilitySphereRecipesDB>("AbilitySphereRecipes", {{1, S2, S1, S1, 2, 100}, {2, S3, S1, S1, 5, 500}});
    EXPECT_EQ(AbilityBoardsDB_Ext::GetParam(*boards, 1)->m_ItemID, 100);
    EXPECT_EQ(AbilityBoardsDB_Ext::BoardIDToItemID(*boards, 1), 100);
    EXPECT_EQ(AbilitySlotItemRecipesDB_Ext::GetParam(*releases, 5)->m_ItemID, 10);
    EXPECT_EQ(AbilitySpheresDB_Ext::GetParamFromItemID(*spheres, S1)->m_ID, 1);
    int hp = 0, atk = 0, mgc = 0, def = 0, mdef = 0;
    // S1 has an attack row and a defence row. Defence staying 0 shows that the second row is
    // neither added nor used in place of the first.
    AbilitySpheresDB_Ext::CalcStatus(*spheres, {S1}, hp, atk, mgc, def, mdef);
    EXPECT_EQ((std::array{hp, atk, mgc, def, mdef}), (std::array{0, 30, 0, 0, 0}));
    EXPECT_EQ(AbilitySphereRecipesDB_Ext::GetParamFromSrcItemID(*steps, S1)->m_ID, 1);
}

TEST_F(Abilities, SpheresAreListedInItemOrderAndDescribed) {
    const auto board = MakeRef<AbilityParam>();
    board->SetEquipItemIDs({LATE, -1, S1, BLANK, EARLY, LATE});
    std::vector<int> skills;
    for (const auto& set : AbilityUtility::CreateSortedAbilityPassiveSets(board)) {
        skills.push_back(set.m_PassiveSkillID);
    }
    // The empty slot, the stat sphere S1 and BLANK, whose skill is -1, give no entry. LATE is
    // equipped twice and is listed twice, after EARLY.
    EXPECT_THAT(skills, ElementsAre(60, 50, 50));

    // S2 is held zero times and 999 is not in the item table, so neither may show up in the list.
    SetWealth(0, {{LATE, 1}, {S2, 0}, {EARLY, 2}, {999, 1}});
    EXPECT_THAT(AbilityUtility::GetSortedAbilitySphereItemIdList(), ElementsAre(EARLY, LATE));
    EXPECT_EQ(AbilityUtility::GetAbilitySphereDescription(S1), "攻撃が30アップ");
    EXPECT_EQ(AbilityUtility::GetAbilitySphereDescription(LATE), "はやくなる");
    // EARLY points to skill 60, which has no row in the passive skill table, so there is no
    // description to give.
    EXPECT_FALSE(AbilityUtility::GetAbilitySphereDescription(EARLY));
    EXPECT_FALSE(AbilityUtility::GetAbilitySphereDescription(999));
}

// One answer body serves all the requests here. It carries gold, an item count and a board, so a
// test can see each part arrive in the player's data.
constexpr const char* CHANGED = R"({"player": {"gold": 40}, "itemSummary": [{"id": 1, "amount": 2}],
    "playerAbilityBoards": [{"managedAbilityBoardId": 8, "equipItemIds": [1, -1]}]})";

TEST_F(Abilities, ARefusedSlotIsRetriedAndCallsBackOnceWithItsIndex) {
    const std::string path = "player/ability/release_slot";
    // The refusal is used up by the first try; the answer set next serves the retry.
    server.RefuseOnce(path, WWWTypes::ResultCode::GOLD_IS_SHORT);
    server.Answer(path, CHANGED);
    std::vector<int> slots;
    abilities.Request_ReleaseSlot(8, 3, Unowned([&](int slot) { slots.push_back(slot); }), true);
    WaitForAnswer();
    // While the refusal's message is open, the caller has heard nothing and the player's data is
    // unchanged.
    EXPECT_THAT(slots, ElementsAre());
    EXPECT_EQ(player.GetItemNum(S1), 0);

    // Closing the message sends the request again. The callback then receives 3, the slot index of
    // the original call, which the answer does not contain.
    AnswerMessage();
    EXPECT_EQ(Json::Write(server.Last(path)), R"({"managedAbilityBoardId":8,"boardSlotIndex":3})");
    EXPECT_THAT(slots, ElementsAre(3));
    EXPECT_EQ(player.GetUserData()->Gold(), 40);
    EXPECT_EQ(player.GetItemNum(S1), 2);
    EXPECT_THAT(player.GetUserAbilityDataFromAbilityMngID(8)->Param()->EquipItemIDs(), ElementsAre(S1, -1));
}

TEST_F(Abilities, EachRequestHasItsOwnCallerUntilTheReturnToTheTitle) {
    for (const char* action : {"release", "equip", "upgrade_sphere"}) {
        server.Answer(std::string("player/ability/") + action, CHANGED);
    }
    const auto sendAll = [&] {
        abilities.Request_ReleaseBoard(7, 9, Counted(), false);
        abilities.Request_EquipSphere(8, 1, -1, Counted(), false);
        abilities.Request_UpgradeSphere(8, 0, S1, {}, {}, 100, Counted(), false);
    };
    sendAll();
    RunSeconds(1);
    EXPECT_EQ(calls, 3);
    // Empty material lists are still sent, as an empty list and not as a missing field.
    EXPECT_EQ(server.Last("player/ability/upgrade_sphere")["materialItemIds"], Value::List());

    sendAll();
    // The return to the title comes before any frame has run for the second three requests, so
    // their callbacks are dropped and the count stays at 3.
    APIUtility::ReturnTitle(false);
    RunSeconds(1);
    EXPECT_EQ(calls, 3);
}

} // namespace
