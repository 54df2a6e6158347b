/*
 * Checks the arithmetic and sorting behind the trade list: how many times a trade can be made,
 * which tab it belongs under and how the ticker of owned items turns its pages. Trades are built
 * in code and passed to static functions, so no list has to be opened. The fixture supplies the
 * player's belongings and the item table that the first two depend on.
 */
#include "data/master/tables/ItemListDB.h"
#include "shop/scene/ShopTradeConfirmGroup.h"
#include "shop/scene/ShopTradeListUI.h"
#include "support/Belongings.h"
#include "support/ServedGame.h"

namespace {

using eTab = ShopTradeListUI::eTab;

/// A trade of `dstAmount` of a kind for `srcAmount` of an item, with a limit (-1 for none).
TradeData Trade(ePresentType dst, int dstAmount, int srcAmount, int limit, int tradeMax = 99) {
    // The price is always item 7000 in the first slot, which is price index 0. What is given has
    // id 1 for a weapon and 8001 otherwise.
    TradeData trade;
    trade.m_DstType = dst;
    trade.m_DstID = dst == ePresentType::Weapon ? 1 : 8001;
    trade.m_DstAmount = dstAmount;
    trade.m_SrcDatas[0] = {ePresentType::Item, 7000, srcAmount};
    trade.m_LimitCount = limit;
    trade.m_TradeMax = tradeMax;
    return trade;
}

class ShopTradeCountTest : public ServedGame {};

TEST_F(ShopTradeCountTest, TheMostTradesAreBoundByThePriceTheLimitAndTheRoomForWhatIsGiven) {
    // These amounts set the bounds used below: 7 of the price item, 1,000 points short of the
    // limit and, after the loop, 5 of 10 weapon places free.
    SetWealth(0, {{7000, 7}});
    player.GetUserData()->MRLPoint().SetPoint(9000);
    player.GetUserData()->MRLPoint().SetLimit(10000);
    player.GetUserData()->SetWeaponLimit(10);
    for (int i = 0; i < 5; ++i) {
        GiveWeapon(100 + i, 1);
    }
    struct Case {
        const char* what;
        TradeData trade;
        int srcIndex;
        int most;
    };
    // The smallest bound wins. The first case has 7 / 3 = 2 by price, 5 by limit and 10 by
    // request, so 2. An index of -1, or one past the prices, leaves the price out, which is why
    // the last case gives 5. With gold at 0, 21 trades make 2,100,000,000, and a 22nd would no
    // longer fit a signed 32-bit number. A price of 0 gives no trades, not endless ones.
    const std::vector<Case> cases = {
        {"7 owned at 3 a trade, 5 left", Trade(ePresentType::Item, 1, 3, 5, 10), 0, 2},
        {"unlimited, no price bound", Trade(ePresentType::Item, 1, 3, -1, 99), -1, 99},
        {"more left than one request takes", Trade(ePresentType::Item, 1, 3, 50, 10), -1, 10},
        {"gold of 100,000,000 a trade", Trade(ePresentType::Gold, 100'000'000, 1, -1), -1, 21},
        {"points of 500 with 1,000 of room", Trade(ePresentType::MRLPoint, 500, 1, -1), -1, 2},
        {"two weapons a trade with 5 free places", Trade(ePresentType::Weapon, 2, 1, -1), -1, 2},
        {"a price of 0", Trade(ePresentType::Item, 1, 0, -1), 0, 0},
        {"a price index past the prices", Trade(ePresentType::Item, 1, 3, 5, 10), 2, 5},
    };
    for (const auto& [what, trade, srcIndex, most] : cases) {
        EXPECT_EQ(ShopTradeNumController::HowManyTimesCanYouTrade(trade, srcIndex), most) << what;
    }

    // Seven more make 12 weapons for 10 places. The room is 10 - 12 = -2 and comes back as it is,
    // so a caller must be ready for a negative count.
    for (int i = 0; i < 7; ++i) {
        GiveWeapon(200 + i, 1);
    }
    EXPECT_EQ(ShopTradeNumController::HowManyTimesCanYouTrade(Trade(ePresentType::Weapon, 1, 1, -1), -1), -2)
        << "a storage already over its limit";
    // Giving no weapons at all yields 0, even with the storage over its limit.
    EXPECT_EQ(ShopTradeNumController::HowManyTimesCanYouTrade(Trade(ePresentType::Weapon, 0, 1, -1), -1), 0);
}

TEST_F(ShopTradeCountTest, ATradeGoesToTheTabOfWhatItGivesUnlessGemsPayForIt) {
    const auto giving = [](ePresentType type, int id, ePresentType paid = ePresentType::Item) {
        TradeData trade;
        trade.m_DstType = type;
        trade.m_DstID = id;
        trade.m_SrcDatas[0] = {paid, 7000, 1};
        return trade;
    };
    // The first two cases differ only in what is paid, which shows that gems are looked at before
    // the kind of thing given. For items the tab follows the item's type in the table, and for
    // tickets a second type as well.
    const std::vector<std::tuple<const char*, TradeData, eTab>> cases = {
        {"a character for gems", giving(ePresentType::Chara, 10000, ePresentType::UnlimitedGem), eTab::Feature},
        {"a character", giving(ePresentType::Chara, 10000), eTab::Summon},
        {"a weapon", giving(ePresentType::Weapon, 1), eTab::Weapon},
        {"gold", giving(ePresentType::Gold, 0), eTab::Etc},
        {"an upgrade item", giving(ePresentType::Item, 1000), eTab::Upgrade},
        {"an evolution item", giving(ePresentType::Item, 2000), eTab::Evolution},
        {"a limit break item", giving(ePresentType::Item, 3000), eTab::LimitBreak},
        {"a weapon item", giving(ePresentType::Item, 4000), eTab::Weapon},
        {"a ticket of type 0", giving(ePresentType::Item, 6000), eTab::Etc},
        {"a ticket of type 1", giving(ePresentType::Item, 6001), eTab::Summon},
        {"a stamina item", giving(ePresentType::Item, 8000), eTab::Etc},
    };
    for (const auto& [what, trade, tab] : cases) {
        EXPECT_EQ(ShopTradeListUI::GetTabFromTradeData(trade), tab) << what;
    }
}

TEST_F(ShopTradeCountTest, ATicketWithoutItsTypeIsNoSummon) {
    // Replaces the item table with one ticket row that leaves the ticket's own type out.
    UseTables({MakeTable<ItemListDB>("ItemList", {{.m_ID = 6100, .m_Name = "t", .m_Type = eItemType::GachaTicket}})});
    TradeData trade;
    trade.m_DstType = ePresentType::Item;
    trade.m_DstID = 6100;
    // Paid with an item, so the gem rule cannot decide the tab.
    trade.m_SrcDatas[0] = {ePresentType::Item, 7000, 1};
    EXPECT_EQ(ShopTradeListUI::GetTabFromTradeData(trade), eTab::Etc) << "its missing type reads as 0";
}

TEST(ShopTradeTickerTest, PagesOfFiveTurnBackToTheFirstAfterTheLastThatHoldsAny) {
    // Starts on page 0 and feeds each page back in for four turns.
    const auto pages = [](int itemCount) {
        std::vector<int> seen{0};
        for (int turn = 0; turn < 4; ++turn) {
            seen.push_back(ShopTradeListUI::NextHaveItemPage(seen.back(), itemCount));
        }
        return seen;
    };
    EXPECT_EQ(pages(5), (std::vector{0, 0, 0, 0, 0}));
    // Ten items fill two pages exactly, so there must be no empty third one. The eleventh opens
    // page 2, and the turn after that goes back to 0.
    EXPECT_EQ(pages(10), (std::vector{0, 1, 0, 1, 0}));
    EXPECT_EQ(pages(11), (std::vector{0, 1, 2, 0, 1}));
}

} // namespace
