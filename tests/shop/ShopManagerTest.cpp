/*
 * Runs the shop and chest requests against a scripted server and checks what they send and what
 * they change. A test first lays down answers or single refusals for a path, then makes the
 * request, then lets the answer arrive. WaitForAnswer serves where no window needs a reply, and
 * AnswerMessage where one has to be answered and its text is wanted. After that the player's data,
 * the trade or chest lists and the callback's results are compared with what the server said.
 */
#include "shop/ShopManager.h"

#include "data/master/TextIds.h"
#include "net/APIUtility.h"
#include "shop/ChestUtility.h"
#include "shop/ShopUtility.h"
#include "support/Belongings.h"
#include "support/ServedGame.h"

namespace {

using WWWTypes::ResultCode;

class ShopManagerTest : public ServedGame {
protected:
    // Keeps the order of the list, so that comparing the ids also checks the sorting.
    std::vector<int> TradeIDs(bool isLimited, int group) const {
        std::vector<int> ids;
        for (const auto& trade : shop.GetTradeList(isLimited, group)) {
            ids.push_back(trade->m_ID);
        }
        return ids;
    }

    ShopManager& shop = *game.ShopMng();
    Chest& chest = *game.GetChest();
};

TEST_F(ShopManagerTest, AUsedUpTradeMovesToTheEnd) {
    // Trades 2 and 3 tie on their sort value and fall back to their ids, although 3 comes first in
    // the answer. A limitedFlag of 2 still counts as not limited, so trade 3 belongs to the
    // ordinary list.
    server.Answer("player/item/trade/recipe/get_all", R"({"itemTradeRecipes": [
        {"id": 3, "sort": 2, "limitCount": -1, "limitedFlag": 2}, {"id": 2, "sort": 2, "limitCount": 5},
        {"id": 1, "sort": 1, "limitCount": 3, "resetFlag": 1}, {"id": 4, "limitedFlag": 1, "groupId": 7}]})");
    shop.Request_GetTradeRecipe({});
    WaitForAnswer();
    // The group matters only for limited trades: the ordinary list ignores the 7 here and the -1
    // further down.
    EXPECT_EQ(TradeIDs(false, 7), (std::vector{1, 2, 3}));
    EXPECT_EQ(TradeIDs(true, 7), std::vector{4});
    EXPECT_EQ(TradeIDs(true, 8), std::vector<int>());

    server.Answer("player/item/trade/trade", R"({"monthlyTradeCount": 3, "itemSummary": [{"id": 8000, "amount": 3}]})");
    // Three trades reach the limit of 3. The reset flag of trade 1 makes the monthly count in the
    // answer the one that counts, so it is used up and goes behind 2 and 3 despite its lower sort
    // value.
    shop.Request_Trade(1, 0, 3, {});
    WaitForAnswer();
    EXPECT_EQ(TradeIDs(false, -1), (std::vector{2, 3, 1}));
    EXPECT_EQ(player.GetItemNum(8000), 3);
}

TEST_F(ShopManagerTest, AMonthlyTradeEndsWithTheMonth) {
    // An hour before the end of February in a leap year, so a month taken as 28 days would give a
    // wrong span.
    game.SetServerTime(DateTime(2024, 2, 29, 23));
    TradeData trade;
    trade.m_LimitCount = -1;
    trade.m_ResetFlag = 1;
    // Without an end date there is no deadline to show, even for a trade that resets each month.
    EXPECT_EQ(trade.DeadLineSpan(), std::nullopt);
    trade.m_EndAt = DateTime(2024, 5, 1);
    // The end of the month comes before the trade's own end in May and wins. The month is taken to
    // end at 23:59:59, which is 59 minutes and 59 seconds away.
    EXPECT_EQ(trade.DeadLineSpan(), TimeSpan(0, 59, 59));
    EXPECT_TRUE(trade.IsAvailable());
    // The end itself is excluded: a trade that ends right now can no longer be made.
    trade.m_EndAt = game.ServerTime();
    EXPECT_FALSE(trade.IsAvailable());
}

TEST_F(ShopManagerTest, AnUpgradeRetriesAnUnknownRefusalAndReportsItsOwn) {
    const std::string path = "player/weapon/upgrade";
    std::vector<ShopDefine::eWeaponUpgradeResult> results;
    const auto record =
        Unowned([&](ShopDefine::eWeaponUpgradeResult result, const auto&) { results.push_back(result); });
    // The refusals are used up in order. The first is not one of the upgrade's own results, so it
    // opens a window, and answering that sends the request again; the retry meets the second,
    // which goes to the callback.
    server.RefuseOnce(path, ResultCode::GEM_IS_SHORT);
    server.RefuseOnce(path, ResultCode::WEAPON_UPGRADE_LIMIT);
    // The unused slot of -1 is taken out and the gap filled with 0 at the end, in both lists
    // alike, so each amount stays at the position of its item: 5 with 2, 7 with 1.
    shop.Request_WeaponUpgrade(1, {{5, 2}, {-1, 0}, {7, 1}}, record);
    AnswerMessage();
    EXPECT_EQ(server.Last(path)["itemId"], "5,7,0");
    EXPECT_EQ(server.Last(path)["amount"], "2,1,0");

    server.Answer(path, R"({"gold": 70, "successType": 2})");
    shop.Request_WeaponUpgrade(1, {{5, 2}}, record);
    WaitForAnswer();
    using enum ShopDefine::eWeaponUpgradeResult;
    // The gem refusal has no entry, since the callback waits for the outcome of the retry.
    EXPECT_EQ(results, (std::vector{UpgradeLimit, Success}));
    EXPECT_EQ(player.GetUserData()->Gold(), 70);
    EXPECT_EQ(shop.WeaponUpgradeSuccessType(), 2);
    EXPECT_EQ(ShopUtility::GetSkillLvUPItemID(404), -1);
}

TEST_F(ShopManagerTest, SeveralWeaponsAreSoldInOneRequestAndAnEvolutionTellsWhatIsShort) {
    server.Answer("player/weapon/sale", R"({"managedWeapons": []})");
    shop.Request_WeaponSale({12, 10, 11}, {});
    WaitForAnswer();
    EXPECT_EQ(server.CountOf("player/weapon/sale"), 1);
    EXPECT_EQ(server.Last("player/weapon/sale")["managedWeaponId"], "12,10,11") << "in the order chosen";

    const std::string path = "player/weapon/evolution";
    std::vector<ShopDefine::eWeaponEvolutionResult> results;
    const auto record =
        Unowned([&](ShopDefine::eWeaponEvolutionResult result, const auto&) { results.push_back(result); });
    // Both codes belong to the evolution's own results, so WaitForAnswer is enough: there is no
    // window to answer.
    for (const ResultCode code : {ResultCode::GOLD_IS_SHORT, ResultCode::ITEM_IS_SHORT}) {
        server.RefuseOnce(path, code);
        shop.Request_WeaponEvolution(1, 2, record);
        WaitForAnswer();
    }
    using enum ShopDefine::eWeaponEvolutionResult;
    EXPECT_EQ(results, (std::vector{GoldIsShort, ItemIsShort}));
    EXPECT_TRUE(game.CmnMsgWindow()->WindowList().empty()) << "each is the caller's to tell, with no retry";
}

TEST_F(ShopManagerTest, AnUpgradeOfAWeaponNotHeldChangesAndAddsNoWeaponButTakesTheGoldAndMaterials) {
    // The held weapon has managed id 1, while the answers speak of 99 with the same weapon id
    // 1001. A match by weapon id would wrongly raise this one to level 9.
    GiveWeapon(1, 1001, 3);
    SetWealth(500, {{8000, 5}});
    server.Answer("player/weapon/upgrade", R"({"managedWeapon": {"managedWeaponId": 99, "weaponId": 1001, "level": 9},
        "gold": 70, "itemSummary": [{"id": 8000, "amount": 2}], "successType": 1})");
    shop.Request_WeaponUpgrade(1, {{8000, 3}}, {});
    WaitForAnswer();
    ASSERT_EQ(player.UserWeaponDatas().size(), 1u);
    EXPECT_EQ(player.UserWeaponDatas()[0]->MngID(), 1);
    EXPECT_EQ(player.UserWeaponDatas()[0]->Param()->Lv(), 3);
    // Gold goes from 500 to 70 and the item from 5 to 2 because the answer says so; the amounts
    // are taken over, not worked out from the request.
    EXPECT_EQ(player.GetUserData()->Gold(), 70);
    EXPECT_EQ(player.GetItemNum(8000), 2);

    // The skill request reads its answer under the same rule: the unknown weapon is passed over
    // and the item total is still taken.
    server.Answer("player/weapon/skill/up", R"({"managedWeapon": {"managedWeaponId": 99, "weaponId": 1001},
        "itemSummary": [{"id": 8000, "amount": 1}]})");
    shop.Request_WeaponSkillLvUP(1, {8000}, {1}, {});
    WaitForAnswer();
    EXPECT_EQ(player.UserWeaponDatas().size(), 1u);
    EXPECT_EQ(player.GetItemNum(8000), 1);
}

TEST_F(ShopManagerTest, AChestDrawReplacesItsChestAndTheTitleForgetsIt) {
    const std::string list = "player/chest/get_all";
    // The refusal comes first and opens a window; answering it repeats the request, which then
    // gets the list below.
    server.RefuseOnce(list, ResultCode::CHEST_OUT_OF_PERIOD);
    // The prizes include a null and an entry without a reset target, which must neither stop the
    // reading nor count as a main prize.
    server.Answer(list, R"({"chests": [{"id": 1, "costItemId": 8000, "costItemAmount": 5, "currentStock": 4,
        "resetChestPrizes": [{"resetTarget": 1, "currentStock": 1}, null, {"currentStock": 3}]}]})");
    chest.Request_ChestGetAll({});
    EXPECT_THAT(AnswerMessage().m_Text, testing::StartsWith("CHEST_OUT_OF_PERIOD"));
    SetWealth(0, {{8000, 152}});
    // 152 owned at 5 a draw is 30, rounded down. With both flags set the stock of 4 is the tighter
    // bound.
    EXPECT_EQ(ChestUtility::GetDrawableCount(*chest.GetChestData(1)), 30);
    EXPECT_EQ(ChestUtility::GetDrawableCount(*chest.GetChestData(1), true, true), 4);
    EXPECT_TRUE(ChestUtility::IsRemainMainPrize(chest.GetChestData(1)));

    // The new chest's main prize comes without a stock, which reads as 0. That the prize no longer
    // remains therefore shows that the whole chest was replaced.
    server.Answer("player/chest/draw", R"({"chest": {"id": 1, "resetChestPrizes": [{"resetTarget": 1}]},
        "prizeResults": [{"rewardType": 2, "resetTarget": 1}], "addPresentAmount": 2})");
    chest.Request_ChestDraw(1, 1,
                            Unowned([&](ChestDefine::eReturnChestDraw, int sent, const auto&) { calls += sent; }));
    WaitForAnswer();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(player.NoticePresentCount(), 2);
    EXPECT_TRUE(ChestUtility::IsRareChestResult());
    EXPECT_FALSE(ChestUtility::IsRemainMainPrize(chest.GetChestData(1)));

    // Going back to the title drops the chests as well as the last draw, so both lookups come up
    // empty.
    APIUtility::ReturnTitle(false);
    EXPECT_FALSE(chest.GetChestData(1));
    EXPECT_FALSE(ChestUtility::IsRareChestResult());
}

TEST_F(ShopManagerTest, AStorageExtensionTellsHowItWentAndAlwaysCallsBack) {
    const std::string path = "player/weapon/limit/add";
    // Texts are compared through their message ids, so a change of wording in the table does not
    // break the test.
    const auto message = [&](eText_MessageDB id) { return game.DbMng()->GetTextMessage(id); };
    // Sends one extension, closes the window it leads to and returns that window's message, for
    // success and refusal alike.
    const auto extend = [&] {
        shop.Request_WeaponLimitAdd(Unowned([&](const auto&, const auto&) { ++calls; }));
        return AnswerMessage();
    };
    server.Answer(path, R"({"player": {"weaponLimit": 120}})");
    const auto done = extend();
    EXPECT_EQ(done.m_TitleText, message(eText_MessageDB::WeaponLimitExtendTitle));
    EXPECT_EQ(done.m_Text, message(eText_MessageDB::WeaponLimitExtendResult));
    EXPECT_EQ(server.Last(path)["num"], 1);
    EXPECT_EQ(player.GetUserData()->WeaponLimit(), 120);

    server.RefuseOnce(path, ResultCode::WEAPON_EXT_LIMIT);
    EXPECT_EQ(extend().m_Text, message(eText_MessageDB::WeaponLimitExtendErr));
    EXPECT_EQ(player.GetUserData()->WeaponLimit(), 120);
    // One call for the success and one for the refusal: a caller that waits on the callback is
    // released either way.
    EXPECT_EQ(calls, 2);
}

TEST_F(ShopManagerTest, ASkillAlreadyAtItsCapLeadsBackToTheTitleWithoutAnAnswer) {
    const std::string path = "player/weapon/skill/up";
    std::vector<ShopDefine::eWeaponSkillLvUPResult> results;
    const auto record =
        Unowned([&](ShopDefine::eWeaponSkillLvUPResult result, const auto&) { results.push_back(result); });
    server.RefuseOnce(path, ResultCode::ITEM_IS_SHORT);
    shop.Request_WeaponSkillLvUP(1, {5, 6}, {1, 2}, record);
    WaitForAnswer();
    // The items go out as an array here, not as the comma-separated text of the weapon upgrade.
    EXPECT_EQ(server.Last(path)["itemIds"].At(1), 6);
    EXPECT_EQ(results, std::vector{ShopDefine::eWeaponSkillLvUPResult::ItemIsShort});

    // This refusal opens the window that leads to the title, so the callback stays silent and the
    // results keep their single entry.
    server.RefuseOnce(path, ResultCode::WEAPON_SKILL_UP_LIMIT);
    shop.Request_WeaponSkillLvUP(1, {5}, {1}, record);
    WaitForAnswer();
    ASSERT_FALSE(game.CmnMsgWindow()->WindowList().empty());
    EXPECT_THAT(game.CmnMsgWindow()->WindowList().front().m_Text, testing::EndsWith("タイトルに戻ります。"));
    EXPECT_EQ(results.size(), 1u);
}

} // namespace
