/*
 * Evolves a weapon at the workshop through taps alone, once refused and once carried out. SetUp
 * gives the weapons, gold and materials, enters the workshop and opens the evolution list; Choose
 * then picks a weapon and waits for its sheet. The test reads the message window for what the
 * player is told and the scripted server for what was sent. It is one long path, so the second
 * half relies on the first having closed its message.
 */
#include "journeys/weapon/WorkshopSteps.h"
#include "support/Belongings.h"
#include "support/GameJourney.h"

#include "data/player/UserAdvData.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserInventory.h"
#include "shop/ShopDefine.h"
#include "shop/workshop/ShopWeaponEvolutionUI.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "weapon/WeaponListUI.h"
#include "weapon/WeaponParam.h"
#include "weapon/WeaponScroll.h"

namespace {

using testing::HasSubstr;

constexpr const char* EVOLUTION = "player/weapon/evolution";
constexpr const char* SHEET = "Shop_ShopWeaponEvolutionUI/Group/Sheet/";
/// A lantern sword at its cap, and its next form short of its own.
constexpr int64_t SWORD = 901, SWORD_RAISED = 902;
/// What opens evolving at the workshop.
constexpr int64_t LAMP = 903;

class WorkshopEvolutionJourney : public testing::Test {
protected:
    void SetUp() override {
        game.StartToMenu();
        // Weapons, wealth and the read story all come before entering, so that the tile is open
        // and no story stands in the way of the tap on it.
        UserDataManager::Current().GetUserData()->SetWeaponLimit(100);
        GiveWeapon(SWORD, 2010, 10);
        GiveWeapon(SWORD_RAISED, 2011, 5);
        GiveWeapon(LAMP, 3000);
        // The workshop's story of evolving, which the first visit with a character weapon tells, was read.
        UserDataManager::Current().GetUserAdvData()->AddOccurredAdvID(ShopDefine::ADV_ID_WPN_EVOLUTION);
        SetWealth(50000, {{9001, 1}, {4001, 5}});
        game.Server().Answer("player/tutorial/tip/add");
        WorkshopSteps::EnterWorkshop(game);
        game.Tap("Shop_ShopWeaponTopUI/Main/Tiles/Evolution");
        WorkshopSteps::CloseTips(game);
    }

    // Decide can be touched even for a weapon that cannot evolve yet, since pressing it is what
    // tells the missing conditions. This wait therefore holds for both swords.
    void Choose(int64_t weaponMngID) {
        WorkshopSteps::TapWeapon(game, weaponMngID);
        game.WaitUntilTouchable(std::string(SHEET) + "Decide");
    }

    const CommonMessageWindow& Window() { return *game.Root().CmnMsgWindow(); }

    GameJourney game;
};

TEST_F(WorkshopEvolutionJourney, MissingConditionsAreToldAndAWeaponAtItsCapEvolves) {
    Choose(SWORD_RAISED);
    game.Tap(std::string(SHEET) + "Decide");
    game.WaitUntil("the conditions", [&] { return !Window().WindowList().empty(); });
    EXPECT_EQ(Window().WindowList().front().m_SubText,
              ShopWeaponEvolutionUI::ConditionLines(ShopWeaponEvolutionUI::CheckEvolutionCondition(SWORD_RAISED)));
    // The line above compares with the game's own wording function; this literal pins the words
    // themselves, so a change inside that function shows here.
    EXPECT_EQ(Window().WindowList().front().m_SubText, "・武器Lvが足りません") << "only what is missing";
    game.AnswerMessage();
    EXPECT_EQ(game.Server().CountOf(EVOLUTION), 0);

    game.Tap("Header/Back");
    Choose(SWORD);
    game.RunSeconds(0.6f);
    game.Screenshot("shop/workshop_evolution");
    // The answer keeps the managed id 901 and changes the weapon id from 2010 to 2011. Gold falls
    // from 50000 to 47000 and both materials drop to 0.
    game.Server().Answer(EVOLUTION,
                         R"({"gold": 47000, "itemSummary": [{"id": 9001, "amount": 0}, {"id": 4001, "amount": 0}],
        "managedWeapon": {"managedWeaponId": 901, "weaponId": 2011, "level": 1, "exp": 0}})");
    game.Tap(std::string(SHEET) + "Decide");
    game.AnswerMessage("Yes");
    game.WaitUntil("the result", [&] { return !Window().WindowList().empty(); });
    EXPECT_THAT(Window().WindowList().front().m_Text, HasSubstr("灯火の剣・改"));
    // The request names the evolution by its own id, not by the weapon's.
    EXPECT_EQ(game.Server().Last(EVOLUTION)["weaponEvolutionId"], 1);
    game.AnswerMessage();
    game.WaitUntilTouchable(std::string(SHEET) + "Decide");
    // Looked up by the unchanged managed id: the sword was changed in place and not added as
    // another weapon.
    EXPECT_EQ(UserDataManager::Current().GetUserWpnData(SWORD)->Param()->WeaponID(), 2011);
    EXPECT_NE(ShopWeaponEvolutionUI::CheckEvolutionCondition(SWORD), EvolutionFailCondition::NONE)
        << "the next form starts again at level 1";

    game.Tap("Header/Back");
    game.WaitUntil("the weapon list", [] { return Node::FindInWorld("Edit_WeaponListUI") != nullptr; });
}

} // namespace
