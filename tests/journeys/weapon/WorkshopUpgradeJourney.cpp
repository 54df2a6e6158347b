/*
 * Upgrades weapons with stones and checks the limit on the choice, the effect for each grade of
 * success and a refusal. SetUp leaves the test at the weapon list; Choose opens a weapon's sheet,
 * Plus raises the number of stones, and Upgrade queues an answer and confirms. Panel holds the
 * choice, while Group runs the effect and reports its step. A test waits for the step None before
 * it goes on, as the sheet is in use by the effect until then.
 */
#include "journeys/weapon/WorkshopSteps.h"
#include "support/Belongings.h"
#include "support/GameJourney.h"

#include "data/player/UserDataManager.h"
#include "growth/upgrade/UpgradeMaterialPanel.h"
#include "net/ResultCode.h"
#include "platform/audio/AudioEngine.h"
#include "platform/core/Json.h"
#include "shop/workshop/ShopWeaponUpgradeUI.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "weapon/WeaponListUI.h"
#include "weapon/WeaponScroll.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr const char* UPGRADE = "player/weapon/upgrade";
constexpr const char* SCREEN = "Shop_ShopWeaponUpgradeUI/Group/";
constexpr const char* SHEET = "Shop_ShopWeaponUpgradeUI/Group/Sheet/";
/// A novice's dagger one level short of its most, 350 experience short of its cap.
constexpr int64_t DAGGER = 701;
/// A dawn rapier at level 1.
constexpr int64_t RAPIER = 702;
constexpr int STONE = 4000;

class WorkshopUpgradeJourney : public testing::Test {
protected:
    void SetUp() override {
        game.StartToMenu();
        UserDataManager::Current().GetUserData()->SetWeaponLimit(100);
        // Level 19 with 4400 experience: the cap lies at 4750, so 350 are missing.
        GiveWeapon(DAGGER, 2001, 19, 4400);
        GiveWeapon(RAPIER, 2002, 1, 0);
        SetWealth(100000, {{STONE, 30}});
        game.Server().Answer("player/tutorial/tip/add");
        WorkshopSteps::EnterWorkshop(game);
        game.Tap("Shop_ShopWeaponTopUI/Main/Tiles/Upgrade");
    }

    /// Taps a weapon's cell of the list.
    void Choose(int64_t weaponMngID) {
        WorkshopSteps::TapWeapon(game, weaponMngID);
        // The exchange gives the old value and sets the flag, so the tips are closed on the first
        // choice and not waited for on later ones, when they do not come. Each test has its own
        // fixture and starts with the flag down.
        if (!std::exchange(m_SeenTips, true)) {
            WorkshopSteps::CloseTips(game);
        }
        game.WaitUntilTouchable(std::string(SHEET) + "Footer/Reset");
    }

    // Needs the upgrade screen to be open, as neither lookup is checked for null.
    Handle<ShopWeaponUpgradeConfirmGroup> Group() {
        return Node::FindInWorld("Shop_ShopWeaponUpgradeUI")
            ->FindDescendant("Group")
            ->GetComponent<ShopWeaponUpgradeConfirmGroup>();
    }
    Handle<UpgradeMaterialPanel> Panel() { return game.Get<UpgradeMaterialPanel>(std::string(SHEET) + "Materials"); }
    /// The plus of the first material's cell.
    std::string Plus() { return std::string(SHEET) + "Materials/List/Viewport/Content/Cell/body/Count/Plus"; }

    void Upgrade(const std::string& answer) {
        // Holds for one request, so that every upgrade gets the answer written for it. It is
        // queued before the tap that sends the request.
        game.Server().AnswerOnce(UPGRADE, answer);
        game.Tap(std::string(SHEET) + "Footer/Decide");
        game.AnswerMessage("Yes");
    }

    const CommonMessageWindow& Window() { return *game.Root().CmnMsgWindow(); }

    GameJourney game;
    bool m_SeenTips = false;
};

TEST_F(WorkshopUpgradeJourney, TheCapTrimsWastedItemsAndTheUpgradeFliesAndPlays) {
    Choose(DAGGER);
    game.RunSeconds(0.6f);
    // A stone gives 100: three make 300 and fall short of 350, the fourth passes the cap, and a
    // fifth would be wasted whole.
    for (int i = 0; i < 4; ++i) {
        game.Tap(Plus());
        game.RunFrames(2);
    }
    EXPECT_EQ(Panel()->GetUseItemNum(STONE), 4);
    EXPECT_FALSE(game.CanTouch(Plus())) << "the plus stops at the level cap";
    // A held plus can run several steps in one frame: 600 is 250 over the cap, which is two whole stones of 100.
    Group()->ReceiveUseItem(STONE, 6);
    EXPECT_EQ(Panel()->GetUseItemNum(STONE), 4);
    EXPECT_FALSE(Panel()->IsEnableIncrease());
    game.Screenshot("shop/workshop_upgrade");

    // The answer fits the choice: 30 stones less 4 leaves 26, and the experience stops at the cap
    // of 4750 and not at 4800.
    Upgrade(R"({"gold": 99000, "successType": 0, "itemSummary": [{"id": 4000, "amount": 26}],
                "managedWeapon": {"managedWeaponId": 701, "weaponId": 2001, "level": 20, "exp": 4750}})");
    game.WaitUntil("the flight", [&] { return game.Shows(std::string(SHEET) + "Flights/Fly0"); });
    // Four stones are used, yet they fly as one, because a flight stands for a kind of material.
    EXPECT_FALSE(game.Shows(std::string(SHEET) + "Flights/Fly1")) << "one material, one flight";
    game.WaitUntil("the end of the effect",
                   [&] { return Group()->Step() == ShopWeaponUpgradeConfirmGroup::eEffectStep::None; });
    EXPECT_EQ(Json::Write(game.Server().Last(UPGRADE)["itemId"]), R"("4000")");
    EXPECT_THAT(AudioEngine::Get().TakeStartedCues(), Contains("voice_214"));
    // The sheet has moved on: the level before the next upgrade is now the one just reached.
    EXPECT_THAT(game.TextOf(std::string(SHEET) + "Levels/Before"), HasSubstr("20"));
    EXPECT_EQ(Panel()->GetUseItemNum(STONE), 0) << "the choice is empty again";
    EXPECT_FALSE(Panel()->GetDecideButton()->Interactable()) << "nothing more to take at the most";
}

TEST_F(WorkshopUpgradeJourney, EachGradeOfSuccessShowsItsMarkAndARefusalChangesNothing) {
    Choose(RAPIER);
    const std::string big = std::string(SCREEN) + "PopUp/MixPopUp/Body/Big";
    const std::string great = std::string(SCREEN) + "PopUp/MixPopUp/Body/Great";
    // Each row holds the success type, its voice and whether the two marks show. The highest grade
    // shows both marks, not Great alone.
    for (const auto& [type, voice, showsBig, showsGreat] : std::vector<std::tuple<int, std::string, bool, bool>>{
             {1, "voice_216", true, false}, {2, "voice_218", true, true}}) {
        game.Tap(Plus());
        game.RunFrames(2);
        // The level and experience grow with the type: level 3 and 100 for type 1, level 4 and 200
        // for type 2.
        Upgrade(fmt::format(R"({{"gold": 90000, "successType": {}, "itemSummary": [{{"id": 4000, "amount": 20}}],
            "managedWeapon": {{"managedWeaponId": 702, "weaponId": 2002, "level": {}, "exp": {}}}}})",
                            type, 2 + type, 100 * type));
        // Either mark ends the wait, so a wrong grade fails at the checks below, which name the
        // type, and not by running out of time here.
        game.WaitUntil("the banner", [&] {
            return game.Shows(big) || game.Shows(std::string(SCREEN) + "PopUp/MixPopUp/Body/Label");
        });
        game.RunSeconds(0.4f);
        EXPECT_EQ(game.Shows(big), showsBig) << type;
        EXPECT_EQ(game.Shows(great), showsGreat) << type;
        if (type == 2) {
            game.Screenshot("shop/workshop_upgrade_great");
        }
        // The next round taps the plus again, so the effect has to be over first.
        game.WaitUntil("the end of the effect",
                       [&] { return Group()->Step() == ShopWeaponUpgradeConfirmGroup::eEffectStep::None; });
        EXPECT_THAT(AudioEngine::Get().TakeStartedCues(), Contains(voice)) << type;
    }

    game.Tap(Plus());
    game.RunFrames(2);
    // The steps of Upgrade are written out here because that helper would queue an answer, and
    // this request is to be refused.
    game.Server().RefuseOnce(UPGRADE, WWWTypes::ResultCode::GOLD_IS_SHORT);
    game.Tap(std::string(SHEET) + "Footer/Decide");
    game.AnswerMessage("Yes");
    game.WaitUntil("the error", [&] { return !Window().WindowList().empty(); });
    EXPECT_THAT(Window().WindowList().front().m_TitleText, HasSubstr("通信エラー"));
    game.AnswerMessage();
    EXPECT_EQ(Panel()->GetUseItemNum(STONE), 1) << "the choice stays";

    // After the refusal the way back and a second choice of the same weapon must still work, this
    // time without tips.
    game.Tap("Header/Back");
    Choose(RAPIER);
}

} // namespace
