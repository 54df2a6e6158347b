/*
 * Sells weapons from the workshop's list and checks the confirm overlay, the warning and the
 * request. Tapping a cell marks a weapon, the list's Sell opens the overlay, and the overlay's
 * Sell either asks first or sends the sale. SoldAnswer must be built before the sale, as it lists
 * the weapons held at that moment less the sold ones. A separate test checks the choice of warning
 * without starting the game.
 */
#include "journeys/weapon/WorkshopSteps.h"
#include "support/Belongings.h"
#include "support/GameJourney.h"

#include "data/master/TextIds.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserInventory.h"
#include "platform/core/Json.h"
#include "shop/workshop/ShopWeaponSaleUI.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "weapon/WeaponListUI.h"
#include "weapon/WeaponScroll.h"

namespace {

using testing::HasSubstr;

constexpr const char* SALE = "player/weapon/sale";
constexpr const char* OVERLAY = "Shop_ShopWeaponSaleUI/Confirm/Window/";
/// Two novice's daggers at level 1 and a dawn rapier, five stars.
constexpr int64_t DAGGER_A = 801, DAGGER_B = 802, RAPIER = 803;

class WorkshopSaleJourney : public testing::Test {
protected:
    void SetUp() override {
        game.StartToMenu();
        UserDataManager::Current().GetUserData()->SetWeaponLimit(100);
        GiveWeapon(DAGGER_A, 2001);
        GiveWeapon(DAGGER_B, 2001);
        GiveWeapon(RAPIER, 2002);
        WorkshopSteps::EnterWorkshop(game);
        game.Tap("Shop_ShopWeaponTopUI/Main/Tiles/Sale");
        // The list has to be idle before its cells can be tapped.
        WorkshopSteps::WaitForList(game);
    }

    static Handle<WeaponListUI> List() { return WorkshopSteps::List(); }
    // A tap switches the mark, so marking a weapon twice takes the mark off again.
    void Mark(int64_t weaponMngID) { WorkshopSteps::TapWeapon(game, weaponMngID); }

    /// The player's weapons after the sale of these.
    static std::string SoldAnswer(const std::vector<int64_t>& sold) {
        std::string weapons;
        for (const auto& weapon : UserDataManager::Current().UserWeaponDatas()) {
            if (std::ranges::find(sold, weapon->MngID()) == sold.end()) {
                // The comma goes before each weapon but the first, so the text is valid even when
                // nothing is left. With 801 sold out of the three given here, 802 and 803 remain
                // with one comma between them.
                weapons += fmt::format(R"({}{{"managedWeaponId": {}, "weaponId": {}, "level": 1}})",
                                       weapons.empty() ? "" : ",", weapon->MngID(), weapon->Param()->WeaponID());
            }
        }
        return fmt::format(R"({{"player": {{"gold": 5000, "level": 12, "stamina": 32, "staminaMax": 32,
            "limitedGem": 300, "weaponLimit": 100}}, "managedWeapons": [{}]}})",
                           weapons);
    }

    const CommonMessageWindow& Window() { return *game.Root().CmnMsgWindow(); }

    /// Goes back to the workshop's top; true when the sale's overlay stayed in that step all the way.
    bool LeaveWithTheOverlayStaying(ShopWeaponSaleUI::eStep step) {
        // Fetched before leaving, because the overlay may be gone by the time the top is reached.
        const Handle<ShopWeaponSaleUI> overlay = UIUtility::GetMenuComponent<ShopWeaponSaleUI>("Shop_ShopWeaponSaleUI");
        game.WaitUntil("the overlay to settle", [&] { return overlay && overlay->Step() == step; });
        bool stayed = true;
        game.Tap("Header/Back");
        game.WaitUntil("the workshop's top", [&] {
            // Checked on every look of the wait, so a passing change of step counts too and not
            // just the last state. Once false it stays false, and an overlay that no longer exists
            // counts as having stayed.
            stayed = stayed && (!overlay || overlay->Step() == step);
            return game.CanTouch("Shop_ShopWeaponTopUI/Main/Tiles/Sale");
        });
        return stayed;
    }

    GameJourney game;
};

TEST_F(WorkshopSaleJourney, AFiveStarWeaponAsksFirstAndOrdinaryOnesGoAtOnce) {
    Mark(DAGGER_A);
    Mark(RAPIER);
    game.Tap("Edit_WeaponListUI/Main/Sheet/SaleBar/Sell");
    game.WaitUntilTouchable(std::string(OVERLAY) + "Buttons/Sell");
    EXPECT_EQ(game.TextOf(std::string(OVERLAY) + "Gold/Value"), "900") << "100 and 800";
    game.Screenshot("shop/workshop_sale");
    game.Tap(std::string(OVERLAY) + "Buttons/Sell");
    game.WaitUntil("the warning", [&] { return !Window().WindowList().empty(); });
    EXPECT_THAT(Window().WindowList().front().m_Text, HasSubstr("レアリティ"));
    game.AnswerMessage("No");
    // Saying no sends nothing and leaves the overlay open, which is why Cancel is still needed.
    EXPECT_EQ(game.Server().CountOf(SALE), 0);
    game.Tap(std::string(OVERLAY) + "Buttons/Cancel");
    game.WaitUntilGone(std::string(OVERLAY) + "Buttons/Sell");
    EXPECT_EQ(Count(List()->SelectedWeaponList()), 2) << "the marks stay";

    // The rapier is still marked, so this tap takes its mark off and leaves only the dagger, which
    // sells without a warning.
    Mark(RAPIER);
    game.Server().Answer(SALE, SoldAnswer({DAGGER_A}));
    game.Tap("Edit_WeaponListUI/Main/Sheet/SaleBar/Sell");
    game.WaitUntilTouchable(std::string(OVERLAY) + "Buttons/Sell");
    game.Tap(std::string(OVERLAY) + "Buttons/Sell");
    game.WaitUntilGone(std::string(OVERLAY) + "Buttons/Sell");
    // The id is sent as text and not as a number.
    EXPECT_EQ(Json::Write(game.Server().Last(SALE)["managedWeaponId"]), R"("801")");
    // The answer's weapon list lacks 801, and the player's data must follow it.
    EXPECT_FALSE(UserDataManager::Current().GetUserWpnData(DAGGER_A));
    EXPECT_TRUE(List()->SelectedWeaponList().empty());
    EXPECT_TRUE(LeaveWithTheOverlayStaying(ShopWeaponSaleUI::eStep::End)) << "it closed with the sale";
}

TEST_F(WorkshopSaleJourney, LeavingTheListBeforeAnySaleLeavesTheOverlayAsItWas) {
    Mark(DAGGER_A);
    // The overlay was never opened, so it must stay hidden all the way out and not start a closing
    // step.
    EXPECT_TRUE(LeaveWithTheOverlayStaying(ShopWeaponSaleUI::eStep::Hide));
}

TEST(WorkshopSaleWarnings, RarityAndLevelEachHaveTheirWords) {
    using Group = ShopWeaponSaleConfirmGroup;
    // The first argument stands for rarity, the second for level. Both together have a message of
    // their own, and neither gives no warning, which lets a sale go at once.
    EXPECT_EQ(Group::WarningOf(true, true), eText_MessageDB::WeaponSaleHighRarityLv);
    EXPECT_EQ(Group::WarningOf(false, true), eText_MessageDB::WeaponSaleHighLv);
    EXPECT_EQ(Group::WarningOf(true, false), eText_MessageDB::WeaponSaleHighRarity);
    EXPECT_EQ(Group::WarningOf(false, false), std::nullopt);
}

} // namespace
