/*
 * Checks the rules that price a draw, decide which draws are offered and word the confirmation
 * window. A lottery built by Festival or TicketOnly is set against a wallet of paid gems, free
 * gems and items, so every outcome follows from those numbers. The item name comes from a table
 * made here and the sentences from the loaded message table, which is why whole messages can be
 * compared. The last test instead reads the loaded item table to check a constant against real
 * content.
 */
#include "gacha/GachaUtility.h"

#include "data/master/tables/ItemListDB.h"
#include "data/player/UserData.h"
#include "platform/assets/Resources.h"
#include "support/Belongings.h"
#include "support/TestTables.h"

namespace {

using namespace GachaUtility;
using GachaDefine::eCheckPlay;
using GachaDefine::ePlayType;
using WindowType = CommonMessageWindow::eType;

constexpr int TICKET = 6001;
constexpr int RATE_TICKET = 9100;

/// A festival lottery: 50 a draw, 500 the ten-draw, 300 the first one, 120 for paid gems drawing three.
GachaData Festival() {
    GachaData data;
    data.m_ID = 2;
    data.m_Cost_Gem1 = 50;
    data.m_Cost_Gem10 = 500;
    data.m_Cost_First10 = 300;
    data.m_Cost_UnlimitedGem1 = 120;
    data.m_DrawNum_UnlimitedGem1 = 3;
    data.m_GachaRateTicketID = RATE_TICKET;
    return data;
}

GachaData TicketOnly(int amount) {
    GachaData data;
    data.m_Cost_ItemID = TICKET;
    data.m_Cost_ItemAmount = amount;
    return data;
}

class GachaRules : public testing::Test {
protected:
    void Wallet(int64_t paid, int64_t free, const std::vector<std::pair<int, int>>& items = {}) {
        SetWealth(0, items);
        player.GetUserData()->SetUnlimitedGem(paid);
        player.GetUserData()->SetLimitedGem(free);
    }

    // Declared before the player, so the tables are built first and destroyed last.
    TestTables db{{
        Resources::Load<Asset>("tables/Text_Message"),
        MakeTable<ItemListDB>("ItemList", {{.m_ID = TICKET, .m_Name = "招待状"}}),
    }};
    UserDataManager player;
};

TEST_F(GachaRules, CheckPlayPricesEachWayAndSaysWhatIsShort) {
    struct Case {
        const char* what;
        GachaData data;
        ePlayType type;
        bool isFree;
        int64_t paid, free;
        int tickets;
        eCheckPlay result;
        WindowType window;
        const char* title;
        const char* message;
    };
    GachaData afterFirstTen = Festival();
    afterFirstTen.m_PlayNum_Gem10Total = 1;
    GachaData noFirstPrice = Festival();
    noFirstPrice.m_Cost_First10 = -1;
    GachaData paidTen = Festival();
    paidTen.m_Cost_UnlimitedGem10Flag = true;
    // The ten-draw costs 300 while its total is 0 and 500 afterwards, or from the start if the
    // first price is -1. Paid and free gems add up, so 200 + 300 covers 500, unless the draw takes
    // paid gems only: then 299 misses the price of 300 despite 9999 free ones. A free draw is
    // priced 0 and passes with an empty wallet. Short gems lead to a question about opening the
    // shop, short tickets only to a notice with OK.
    const Case cases[] = {
        {"first ten", Festival(), ePlayType::Gem10, false, 0, 300, 0, eCheckPlay::Ok, WindowType::YES_NO, "召喚の確認",
         "灯石を300個使って10回召喚しますか？"},
        {"later ten", afterFirstTen, ePlayType::Gem10, false, 0, 300, 0, eCheckPlay::GemIsShort, WindowType::YES_NO,
         "灯石が足りません", "灯石が足りません。ショップを開きますか？"},
        {"no first price", noFirstPrice, ePlayType::Gem10, false, 200, 300, 0, eCheckPlay::Ok, WindowType::YES_NO,
         "召喚の確認", "灯石を500個使って10回召喚しますか？"},
        {"paid-only ten, free gems aplenty", paidTen, ePlayType::Gem10, false, 299, 9999, 0, eCheckPlay::GemIsShort,
         WindowType::YES_NO, "灯石が足りません", "有償灯石が足りません。ショップを開きますか？"},
        {"free single, empty wallet", Festival(), ePlayType::Gem1, true, 0, 0, 0, eCheckPlay::Ok, WindowType::YES_NO,
         "召喚の確認", "灯石を0個使って1回召喚しますか？"},
        {"paid draw of three", Festival(), ePlayType::Unlimited, false, 120, 0, 0, eCheckPlay::Ok, WindowType::YES_NO,
         "召喚の確認", "有償灯石を120個使って3回召喚しますか？"},
        {"tickets held", TicketOnly(2), ePlayType::Item, false, 0, 0, 2, eCheckPlay::Ok, WindowType::YES_NO,
         "召喚の確認", "招待状を2枚使って1回召喚しますか？"},
        {"tickets short", TicketOnly(2), ePlayType::Item, false, 999, 999, 1, eCheckPlay::ItemIsShort, WindowType::OK,
         "チケットが足りません", "招待状が足りません。"},
    };
    for (const Case& c : cases) {
        Wallet(c.paid, c.free, {{TICKET, c.tickets}});
        WindowType window = WindowType::None;
        // Filled beforehand, so a title or message that CheckPlay leaves unwritten fails the
        // comparison.
        std::string title = "old", message = "old";
        EXPECT_EQ(CheckPlay(c.data, c.type, c.isFree, window, title, message), c.result) << c.what;
        EXPECT_EQ(window, c.window) << c.what;
        EXPECT_EQ(title, c.title) << c.what;
        EXPECT_EQ(message, c.message) << c.what;
    }
}

TEST_F(GachaRules, TheOffersFollowTheirPricesAndCounters) {
    GachaData festival = Festival();
    Wallet(0, 0, {{TICKET, 1}, {RATE_TICKET, 2}});
    // These two look at prices and play counts, not at the balance: both hold with no gems at all.
    EXPECT_TRUE(IsEnablePlayFirst10(festival));
    EXPECT_TRUE(IsEnablePlayUnlimitedGem(festival));
    EXPECT_FALSE(IsOnlyPlayItem(festival));
    EXPECT_TRUE(CanOfferRateTicket(festival, ePlayType::Gem1));
    // A rate ticket is needed for every card drawn. The paid draw gives three, so two tickets are
    // too few and three are enough, while the single draw needs just one.
    EXPECT_FALSE(CanOfferRateTicket(festival, ePlayType::Unlimited));
    Wallet(0, 0, {{RATE_TICKET, 3}});
    EXPECT_TRUE(CanOfferRateTicket(festival, ePlayType::Unlimited));
    EXPECT_FALSE(CanOfferRateTicket(festival, ePlayType::Gem10));

    // One paid draw today closes that offer for the day, and one ten-draw in total ends the
    // first-time price.
    festival.m_PlayNum_UnlimitedGem1Daily = 1;
    festival.m_PlayNum_UnlimitedGem1Total = 2;
    festival.m_PlayNum_Gem10Total = 1;
    festival.m_PlayNum_Gem1Total = 4;
    festival.m_PlayNum_Item1Total = 1;
    EXPECT_FALSE(IsEnablePlayUnlimitedGem(festival));
    EXPECT_FALSE(IsEnablePlayFirst10(festival));
    // Counts cards, not requests: 4 singles, one ten-draw, two paid draws of three and one ticket
    // draw make 21.
    EXPECT_EQ(GetPlayNum(festival), 4 + 10 + 3 * 2 + 1);

    Wallet(0, 0, {{TICKET, 5}});
    EXPECT_TRUE(IsOnlyPlayItem(TicketOnly(1)));
    EXPECT_TRUE(IsEnablePlayItem(TicketOnly(5)));
    EXPECT_FALSE(IsEnablePlayItem(TicketOnly(6)));
    // An amount of 0 means that no ticket draw exists, however many tickets are held.
    EXPECT_FALSE(IsExistPlayItem(TicketOnly(0)));
    // A negative cost marks a way of drawing that isn't offered, 0 one that is free; only a
    // positive cost consumes anything.
    EXPECT_EQ((std::array{IsCostInvalid(-1), IsCostFree(0), IsCostConsume(1), IsCostConsume(0)}),
              (std::array{true, true, true, false}));
}

} // namespace

namespace {

TEST(GachaContent, LeftOverDrawPointsBecomeAnItemOfTheirOwn) {
    const TestTables shipped{{Resources::Load<Asset>("tables/ItemList")}};
    const ItemListDB_Param& item =
        ItemListDB_Ext::GetParam(shipped.GetItemListDB(), GachaDefine::DRAW_POINT_CONVERT_ITEM_ID);
    // Comparing the id shows that the lookup found the row asked for, before its type is checked.
    EXPECT_EQ(item.m_ID, GachaDefine::DRAW_POINT_CONVERT_ITEM_ID);
    EXPECT_EQ(item.m_Type, eItemType::TradeItem);
}

} // namespace
