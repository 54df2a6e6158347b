/*
 * Raises a weapon's skill with notes and checks how many can be chosen, what is sent and how the
 * screen recovers. SetUp gives the lantern and five notes and goes as far as the lantern's open
 * sheet, so each test starts with Decide ready and one note chosen. Group tells the chosen number
 * and the effect's state, and Count gives access to the counter's nodes. The server's answer
 * decides the new level and the notes left.
 */
#include "journeys/weapon/WorkshopSteps.h"
#include "support/Belongings.h"
#include "support/GameJourney.h"

#include "battle/SkillLearnData.h"
#include "data/player/UserAdvData.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserInventory.h"
#include "net/ResultCode.h"
#include "platform/core/Json.h"
#include "platform/ui/Text.h"
#include "shop/ShopDefine.h"
#include "shop/workshop/ShopWeaponSkillLvUPUI.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "weapon/WeaponListUI.h"
#include "weapon/WeaponParam.h"
#include "weapon/WeaponScroll.h"

namespace {

using testing::HasSubstr;

constexpr const char* SKILL_UP = "player/weapon/skill/up";
constexpr const char* SHEET = "Shop_ShopWeaponSkillLvUPUI/Group/Sheet/";
/// こはる's lantern, its skill at level 1 of 5: 68 uses short, and a note is worth 50.
constexpr int64_t LAMP = 951;
constexpr int NOTE = 9200;

class WorkshopSkillJourney : public testing::Test {
protected:
    void SetUp() override {
        game.StartToMenu();
        UserDataManager::Current().GetUserData()->SetWeaponLimit(100);
        GiveWeapon(LAMP, 3000);
        // Marks the workshop's story as read, so that it does not stand before the tile.
        UserDataManager::Current().GetUserAdvData()->AddOccurredAdvID(ShopDefine::ADV_ID_WPN_EVOLUTION);
        SetWealth(50000, {{NOTE, 5}});
        game.Server().Answer("player/tutorial/tip/add");
        WorkshopSteps::EnterWorkshop(game);
        game.Tap("Shop_ShopWeaponTopUI/Main/Tiles/SKillLvUp");
        WorkshopSteps::CloseTips(game);
        // The weapon is tapped only after the tips are closed, as they cover the list on the first
        // visit.
        WorkshopSteps::TapWeapon(game, LAMP);
        game.WaitUntilTouchable(std::string(SHEET) + "Decide");
    }

    // Found anew on every call and used without a check for null, so the skill screen has to be
    // open.
    Handle<Node> Count() { return Node::FindInWorld("Shop_ShopWeaponSkillLvUPUI")->FindDescendant("Count"); }
    Handle<ShopWeaponSkillLvUPGroup> Group() {
        return Node::FindInWorld("Shop_ShopWeaponSkillLvUPUI")
            ->FindDescendant("Group")
            ->GetComponent<ShopWeaponSkillLvUPGroup>();
    }
    const CommonMessageWindow& Window() { return *game.Root().CmnMsgWindow(); }

    GameJourney game;
};

TEST_F(WorkshopSkillJourney, TheCountCoversTheMissingUsesAndALevelUpFliesThePreviewedItems) {
    EXPECT_EQ(Count()->FindDescendant("Maximum")->GetComponent<Text>()->GetText(), "2")
        << "two notes cover the 68 missing uses; five would waste three";
    // One note is chosen from the start, so a single plus makes two.
    game.Tap(Handle<Node>(Count()->FindDescendant("Plus")));
    game.RunFrames(2);
    EXPECT_EQ(Group()->ConsumeItemNum(), 2);
    game.RunSeconds(0.5f);
    game.Screenshot("shop/workshop_skill");

    // The answer matches the choice: five notes less two leaves 3, and the skill goes straight to
    // its highest level, 5.
    game.Server().Answer(SKILL_UP, R"({"itemSummary": [{"id": 9200, "amount": 3}],
        "managedWeapon": {"managedWeaponId": 951, "weaponId": 3000, "level": 1, "skillLevel": 5, "skillExp": 100}})");
    game.Tap(std::string(SHEET) + "Decide");
    game.WaitUntil("the question", [&] { return !Window().WindowList().empty(); });
    EXPECT_THAT(Window().WindowList().front().m_SubText, HasSubstr("3")) << "three are left";
    game.AnswerMessage("Yes");
    // The effect has to be seen running first; otherwise the Stay waited for next could be the one
    // from before it began.
    game.WaitUntil("the level-up",
                   [&] { return Group()->EffectState() == ShopWeaponSkillLvUPGroup::eStateEffect::MixEffect; });
    game.WaitUntil("its end", [&] { return Group()->EffectState() == ShopWeaponSkillLvUPGroup::eStateEffect::Stay; });
    // The amounts are sent as a list, here with one entry for the two notes.
    EXPECT_EQ(Json::Write(game.Server().Last(SKILL_UP)["amounts"]), "[2]");
    EXPECT_EQ(UserDataManager::Current().GetUserWpnData(LAMP)->Param()->GetSkillLearnData()->SkillLv(), 5);
    EXPECT_EQ(Group()->ConsumeItemNum(), 0) << "at its most the skill takes no more";
    // With the skill at its highest level there is nothing to decide, so the button is closed.
    EXPECT_FALSE(game.CanTouch(std::string(SHEET) + "Decide"));

    game.Tap("Header/Back");
    game.WaitUntil("the weapon list", [] { return Node::FindInWorld("Edit_WeaponListUI") != nullptr; });
}

TEST_F(WorkshopSkillJourney, AfterALevelUpTheCountCanBeRaisedAgain) {
    // The server's count of uses leaves the skill 58 short: two notes' worth.
    game.Server().Answer(SKILL_UP, R"({"itemSummary": [{"id": 9200, "amount": 4}],
        "managedWeapon": {"managedWeaponId": 951, "weaponId": 3000, "level": 1, "skillLevel": 2, "skillExp": 10}})");
    // Sent with the one note chosen at the start, which is why the answer leaves 4 of 5.
    game.Tap(std::string(SHEET) + "Decide");
    game.AnswerMessage("Yes");
    game.WaitUntil("the level-up",
                   [&] { return Group()->EffectState() == ShopWeaponSkillLvUPGroup::eStateEffect::MixEffect; });
    game.WaitUntil("its end", [&] { return Group()->EffectState() == ShopWeaponSkillLvUPGroup::eStateEffect::Stay; });
    // The count starts again at one. The 58 missing uses allow a second note, since one covers 50
    // and leaves 8.
    EXPECT_EQ(Group()->ConsumeItemNum(), 1);
    game.Tap(Handle<Node>(Count()->FindDescendant("Plus")));
    game.RunFrames(2);
    EXPECT_EQ(Group()->ConsumeItemNum(), 2) << "the count is not left locked by the flight";
}

TEST_F(WorkshopSkillJourney, AShortageOnTheServerChangesNothing) {
    // The request is sent and refused, so the checks below are about what the client does with an
    // error and not about its own check beforehand.
    game.Server().RefuseOnce(SKILL_UP, WWWTypes::ResultCode::ITEM_IS_SHORT);
    game.Tap(std::string(SHEET) + "Decide");
    game.AnswerMessage("Yes");
    game.WaitUntil("the error", [&] { return !Window().WindowList().empty(); });
    EXPECT_THAT(Window().WindowList().front().m_TitleText, HasSubstr("通信エラー"));
    game.AnswerMessage();
    // The level is still the one from SetUp, and Decide takes touches again for another try.
    EXPECT_EQ(UserDataManager::Current().GetUserWpnData(LAMP)->Param()->GetSkillLearnData()->SkillLv(), 1);
    EXPECT_TRUE(game.CanTouch(std::string(SHEET) + "Decide"));
}

} // namespace
