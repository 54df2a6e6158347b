/*
 * Checks the way from a lottery's data to the kind of button shown for it. Small helpers build
 * GachaData, a UIGachaData view is made from it, the view's Slot tells what one button offers at
 * what price, and GachaButtonType::Choose names the button's type from that. What the player holds
 * matters too, so it is set before each view is made. The last test stands apart and checks when
 * the period is shown.
 */
#include "data/master/tables/ItemListDB.h"
#include "gacha/select/GachaButtonType.h"
#include "gacha/select/GachaSelectUI.h"
#include "support/Belongings.h"
#include "support/TestTables.h"

namespace {

using GachaDefine::eFreeDrawType;
using GachaDefine::ePlayType;
using Type = eGachaButtonType;

// They differ in the type argument of their rows in the fixture: 0 gives the plain ticket button,
// 1 the limited one, and the bare ticket has no argument and falls back to the plain one.
constexpr int TICKET = 6000, LIMIT_TICKET = 6001, BARE_TICKET = 6002;

// A price of -1 means that this way of drawing isn't offered, which is also the default for the
// first ten and the paid draw.
GachaData Lottery(int gem1, int gem10, int first10 = -1, int unlimited = -1, int unlimitedDraws = 0) {
    GachaData data;
    data.m_ID = 7;
    data.m_Cost_Gem1 = gem1;
    data.m_Cost_Gem10 = gem10;
    data.m_Cost_First10 = first10;
    data.m_Cost_UnlimitedGem1 = unlimited;
    data.m_DrawNum_UnlimitedGem1 = unlimitedDraws;
    return data;
}

// Takes a copy and gives it back changed, so the helpers can be nested around Lottery without
// touching another case's data.
GachaData WithTicket(GachaData data, int itemID, int amount) {
    data.m_Cost_ItemID = itemID;
    data.m_Cost_ItemAmount = amount;
    return data;
}

GachaData WithFree(GachaData data, eFreeDrawType free) {
    data.m_FreeType = free;
    // The permitted play must fit the free type: Free1 goes with the single draw, and the other
    // free type used here, Free10, with the ten.
    data.m_PermitPlayType = free == eFreeDrawType::Free1 ? ePlayType::Gem1 : ePlayType::Gem10;
    return data;
}

class GachaSlots : public testing::Test {
protected:
    // Declared before the player, so the tables are built first and go last.
    TestTables db{{MakeTable<ItemListDB>(
        "ItemList",
        {{.m_ID = TICKET, .m_TypeArgs = {0}}, {.m_ID = LIMIT_TICKET, .m_TypeArgs = {1}}, {.m_ID = BARE_TICKET}})}};
    UserDataManager player;
};

TEST_F(GachaSlots, EachButtonTakesTheWayOfDrawingThatItsSlotOffers) {
    struct Case {
        const char* what;
        GachaData data;
        int tickets;
        eCostPattern pattern;
        bool exist, interactable;
        ePlayType play;
        int cost;
        Type type;
    };
    // One ten-draw already made uses up the first-ten offer, so the price goes from 300 back to
    // 500.
    GachaData tenDone = Lottery(50, 500, 300);
    tenDone.m_PlayNum_Gem10Total = 1;
    // The daily paid draw is used up: the slot still exists and shows its 100, but can't be
    // pressed.
    GachaData paidToday = Lottery(-1, -1, -1, 100, 1);
    paidToday.m_PlayNum_UnlimitedGem1Daily = 1;
    // The flag changes the button's type from Gem1 to Unlimited1; the way of drawing and the price
    // of 60 stay those of a single draw.
    GachaData paidSingle = Lottery(60, -1);
    paidSingle.m_Cost_UnlimitedGem1Flag = true;
    // Tickets go before gems when enough are held: with 1 of 1 the slot costs one item, with 0 of
    // 1 it falls back to 50 gems. Where no gem price exists, 1 of 2 tickets leaves the slot
    // visible but not pressable. A free draw sets the cost to 0 but needs a price to be free of:
    // with a single price of -1 there is no slot at all. A slot that doesn't exist reads as Gem1
    // at 0.
    const Case cases[] = {
        {"no single price", Lottery(-1, 500), 0, eCostPattern::Single, false, false, ePlayType::Gem1, 0, Type::None},
        {"gem single", Lottery(50, 500), 0, eCostPattern::Single, true, true, ePlayType::Gem1, 50, Type::Gem1},
        {"paid-only single", paidSingle, 0, eCostPattern::Single, true, true, ePlayType::Gem1, 60, Type::Unlimited1},
        {"first ten", Lottery(50, 500, 300), 0, eCostPattern::Multi, true, true, ePlayType::Gem10, 300, Type::First10},
        {"ten after the first", tenDone, 0, eCostPattern::Multi, true, true, ePlayType::Gem10, 500, Type::Gem10},
        {"paid draw of one", Lottery(-1, -1, -1, 100, 1), 0, eCostPattern::Day, true, true, ePlayType::Unlimited, 100,
         Type::Day},
        {"paid draw of ten", Lottery(-1, -1, -1, 900, 10), 0, eCostPattern::Day, true, true, ePlayType::Unlimited, 900,
         Type::Unlimited10},
        {"paid draw of five", Lottery(-1, -1, -1, 400, 5), 0, eCostPattern::Day, true, true, ePlayType::Unlimited, 400,
         Type::UnlimitedVariable},
        {"paid draw made today", paidToday, 0, eCostPattern::Day, true, false, ePlayType::Unlimited, 100, Type::Day},
        {"tickets short, gems kept", WithTicket(Lottery(50, 500), TICKET, 1), 0, eCostPattern::Single, true, true,
         ePlayType::Gem1, 50, Type::Gem1},
        {"tickets held", WithTicket(Lottery(50, 500), TICKET, 1), 1, eCostPattern::Single, true, true, ePlayType::Item,
         1, Type::Ticket},
        {"only tickets, short", WithTicket(Lottery(-1, -1), LIMIT_TICKET, 2), 1, eCostPattern::Single, true, false,
         ePlayType::Item, 2, Type::LimitTicket},
        {"ticket without arguments", WithTicket(Lottery(-1, -1), BARE_TICKET, 1), 1, eCostPattern::Single, true, true,
         ePlayType::Item, 1, Type::Ticket},
        {"free single", WithFree(Lottery(50, 500), eFreeDrawType::Free1), 0, eCostPattern::Single, true, true,
         ePlayType::Gem1, 0, Type::Free1},
        {"free single without a price", WithFree(Lottery(-1, 500), eFreeDrawType::Free1), 0, eCostPattern::Single,
         false, false, ePlayType::Gem1, 0, Type::None},
        {"free ten over the first ten", WithFree(Lottery(50, 500, 300), eFreeDrawType::Free10), 0, eCostPattern::Multi,
         true, true, ePlayType::Gem10, 0, Type::Free10},
        {"draw points", Lottery(50, 500), 0, eCostPattern::DrawPoint, false, false, ePlayType::Gem1, 0, Type::None},
    };
    for (const Case& c : cases) {
        // Sets all three tickets each time, so no case inherits the holdings of the one before.
        SetWealth(0, {{TICKET, c.tickets}, {LIMIT_TICKET, c.tickets}, {BARE_TICKET, c.tickets}});
        const UIGachaData view(c.data);
        const UIGachaData::UIGachaButtonData& slot = view.Slot(c.pattern);
        EXPECT_EQ(slot.m_Exist, c.exist) << c.what;
        EXPECT_EQ(slot.m_Interactable, c.interactable) << c.what;
        EXPECT_EQ(slot.m_PlayType, c.play) << c.what;
        EXPECT_EQ(slot.m_CostNum, c.cost) << c.what;
        EXPECT_EQ(GachaButtonType::Choose(&slot), c.type) << c.what;
    }
    // No slot at all gives the same answer as one that doesn't exist.
    EXPECT_EQ(GachaButtonType::Choose(nullptr), Type::None);
}

TEST_F(GachaSlots, TheViewCopiesTheLotteryAndKnowsAVariablePaidDraw) {
    // The type Stepup makes the view a step lottery and lets its steps through. The paid draw of 5
    // is neither one nor ten, so it counts as variable.
    GachaData step = Lottery(-1, 500, -1, 400, 5);
    step.m_Type = eGachaType::Stepup;
    step.m_StepCurrent = 2;
    step.m_StepMax = 5;
    step.m_DrawPointReward = {{200, 10000}};
    const UIGachaData view(step);
    EXPECT_TRUE(view.m_IsStep);
    EXPECT_EQ(view.m_CurrentStep, 2);
    EXPECT_EQ(view.m_MaxStep, 5);
    EXPECT_TRUE(view.ContainUnlimitedGemVariable());
    EXPECT_EQ(view.m_DrawPointReward.size(), 1u);

    GachaData plain = Lottery(50, 500, -1, 100, 1);
    // A current step on a lottery that isn't a step-up must not reach the view, which reads 0 in
    // place of 3.
    plain.m_StepCurrent = 3;
    const UIGachaData single(plain);
    EXPECT_EQ(single.m_CurrentStep, 0);
    EXPECT_FALSE(single.ContainUnlimitedGemVariable());
}

TEST_F(GachaSlots, ADrawCountWithoutAPictureShowsNone) {
    // The index is the count less one, as long as a picture exists: 10 of 10 gives 9. A count of 0
    // or 11 falls outside and gives -1, so the caller has to check before using it as an index.
    const std::pair<int, int> cases[] = {{1, 0}, {5, 4}, {10, 9}, {0, -1}, {11, -1}, {12, -1}};
    for (const auto& [drawNum, index] : cases) {
        EXPECT_EQ(GachaButtonType::DrawNumLabelIndex(drawNum, 10), index) << drawNum;
    }
}

// By the dates alone: an end on the same date a year on hides the period whatever its hour.
TEST(GachaSelectUI, ThePeriodIsHiddenFromADateAYearOnAndWithoutAPeriod) {
    // The start has an hour, 15:00, to show that hours don't count. The end at 0:00 on 28 February
    // 2025 is 15 hours short of a year by the clock, yet hidden, since the date is that of a year
    // on; a minute earlier it is still the 27th and shows.
    const DateTime start(2024, 2, 29, 15, 0, 0);
    const struct {
        bool hasPeriod;
        DateTime end;
        bool shown;
    } cases[] = {
        {true, DateTime(2024, 3, 14, 14, 59, 0), true},   {true, DateTime(2025, 2, 27, 23, 59, 0), true},
        {true, DateTime(2025, 2, 28, 0, 0, 0), false},    {true, DateTime(2026, 1, 1, 0, 0, 0), false},
        {false, DateTime(2024, 3, 14, 14, 59, 0), false},
    };
    for (int at = 0; at < Count(cases); ++at) {
        const auto& row = cases[at];
        UIGachaData data;
        data.m_HasPeriod = row.hasPeriod;
        data.m_StartAt = start;
        data.m_EndAt = row.end;
        EXPECT_EQ(GachaSelectUI::IsShowPeriod(data), row.shown) << "case " << at;
    }
}

} // namespace
