/*
 * Makes weapons at the workshop and checks the list, the confirm sheet, the effect and the result.
 * SetUp sets gold and materials and opens the recipe list; a test then picks a recipe by its name,
 * presses Exec and answers the question. MadeAnswer builds the server's reply from the weapons
 * held at that moment, so it is called just before the making. A derived fixture takes the
 * effect's bundle away through the BeforeEntering hook.
 */
#include "assets/bundles/AssetBundleNameUtility.h"
#include "assets/bundles/Utility.h"
#include "journeys/weapon/WorkshopSteps.h"
#include "platform/device/Files.h"
#include "platform/ui/Image.h"
#include "support/Belongings.h"
#include "support/GameJourney.h"

#include "data/player/UserDataManager.h"
#include "growth/EditUtility.h"
#include "net/ResultCode.h"
#include "shop/workshop/ShopWeaponCreateConfirmGroup.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/overlays/GlobalUI.h"

namespace {

using testing::HasSubstr;

constexpr const char* MAKE = "player/weapon/make";
// Text searches are kept to this branch, because the confirm sheet beside it can show the same
// weapon's name.
constexpr const char* LIST = "Shop_ShopWeaponCreateUI/Main";
constexpr const char* CONFIRM = "Shop_ShopWeaponCreateUI/Confirm/Sheet/";
/// The quill: two whetstones and a gap between them.
constexpr int QUILL = 2000;
// The recipe's own id, which the request carries in place of the weapon id 2000.
constexpr int QUILL_RECIPE = 2;

class WorkshopMakeJourney : public testing::Test {
protected:
    void SetUp() override {
        game.StartToMenu();
        BeforeEntering();
        UserDataManager::Current().GetUserData()->SetWeaponLimit(100);
        // Enough gold for the quill at 2000 but not for the rapier at 8000, so the list shows a
        // recipe of each kind.
        SetWealth(3000, {{4000, 20}, {4001, 5}});
        WorkshopSteps::EnterWorkshop(game);
        game.Tap("Shop_ShopWeaponTopUI/Main/Tiles/Create");
        game.Server().Answer("player/tutorial/tip/add");
        WorkshopSteps::CloseTips(game);
        game.WaitUntilTouchable(ByText("おまもりの羽ペン", LIST));
    }

    // Runs after the game has started and before the workshop is entered. SetUp calls it, not the
    // constructor, so a derived fixture's version is reached.
    virtual void BeforeEntering() {}

    // Reads a text of the confirm sheet by its path below CONFIRM.
    std::string Confirm(const std::string& path) { return game.TextOf(std::string(CONFIRM) + path); }

    /// The recipe cell's coin takes the tint of a recipe that cannot be made.
    bool IsTinted(const std::string& weaponName) {
        // The name's label sits directly in its cell, so its parent leads to the coin of the same
        // recipe.
        const Handle<Node> cell = game.WaitFor(ByText(weaponName, LIST))->Parent();
        return cell->Find("Gold/Coin")->GetComponent<Image>()->GetColor() != Color::White();
    }

    /// What the server gives back: every weapon held, and the new one.
    static std::string MadeAnswer() {
        std::string weapons;
        for (const auto& weapon : UserDataManager::Current().UserWeaponDatas()) {
            // Each held weapon ends in a comma, since the new one always follows in the list; with
            // none held the list is still valid JSON. Doubled braces come out as single ones, and
            // the joined text goes in as an argument, so its braces are not read as format fields.
            weapons += fmt::format(R"({{"managedWeaponId": {}, "weaponId": {}, "level": 1}},)", weapon->MngID(),
                                   weapon->Param()->WeaponID());
        }
        return fmt::format(
            R"({{"player": {{"gold": 1000, "level": 12, "stamina": 32, "staminaMax": 32, "limitedGem": 300,
            "weaponLimit": 100}}, "itemSummary": [{{"id": 4000, "amount": 10}},
            {{"id": 4001, "amount": 2}}], "managedWeapons": [{}{{"managedWeaponId": 9001, "weaponId": {}, "level": 1}}]}})",
            weapons, QUILL);
    }

    const CommonMessageWindow& Window() { return *game.Root().CmnMsgWindow(); }

    GameJourney game;
};

/// The making effect's bundle is gone before the workshop prepares it.
class WorkshopMakeWithoutEffectJourney : public WorkshopMakeJourney {
protected:
    void BeforeEntering() override {
        const std::string effect = AssetBundles::Utility::GetFilePath(
            CorvelAssetBundlesUtilityExt::ToBundleHashName("mix/mix_wpncreate.cuast"));
        // Shows that the built path names a real file; otherwise the removal would take nothing
        // away and the effect would still load.
        ASSERT_TRUE(Files::Exists(effect));
        Files::Remove(effect);
    }
};

TEST_F(WorkshopMakeJourney, ARecipeWithAGapFliesItsMaterialsAndMakesTheWeapon) {
    game.RunSeconds(0.6f);
    EXPECT_FALSE(IsTinted("おまもりの羽ペン"));
    EXPECT_TRUE(IsTinted("暁のレイピア")) << "short of gold";
    game.Screenshot("shop/workshop_make_list");
    // Taken before the making, so that the later checks hold however many quills the player starts
    // with.
    const int before = EditUtility::CalcWeaponNum(QUILL);
    game.Tap(ByText("おまもりの羽ペン", LIST));
    game.WaitUntilTouchable(std::string(CONFIRM) + "Buttons/Exec");
    EXPECT_EQ(Confirm("Weapon/Rows/Have/Value"), std::to_string(before));
    EXPECT_EQ(game.TextOf("Header/Title"), "武器づくりの確認");
    game.Screenshot("shop/workshop_make_confirm");

    game.Server().Answer(MAKE, MadeAnswer());
    game.Tap(std::string(CONFIRM) + "Buttons/Exec");
    game.AnswerMessage("Yes");
    // Flights are numbered by the recipe's slot and not by the material: the gap is slot 1, so the
    // second whetstone is Fly2.
    game.WaitUntil("the first material's flight", [&] { return game.Shows(std::string(CONFIRM) + "Flights/Fly0"); });
    EXPECT_FALSE(game.Shows(std::string(CONFIRM) + "Flights/Fly1")) << "the gap flies nothing";
    // Fly2 starts later than Fly0, so some time has to pass before it can be seen.
    game.RunSeconds(0.3f);
    EXPECT_TRUE(game.Shows(std::string(CONFIRM) + "Flights/Fly2")) << "the third waits its turn after the gap";
    game.RunSeconds(0.5f);
    game.Screenshot("shop/workshop_make_effect");
    game.WaitUntil("the result", [&] { return !Window().WindowList().empty(); });
    EXPECT_EQ(Window().WindowList().front().m_Text, "武器ができあがりました！");
    game.AnswerMessage();
    EXPECT_EQ(game.Server().Last(MAKE)["recipeId"], QUILL_RECIPE);
    // The sheet stays open after the making and must show the new count without being opened
    // again.
    EXPECT_EQ(Confirm("Weapon/Rows/Have/Value"), std::to_string(before + 1));
    // The answer's gold replaces the player's: 3000 less the price of 2000.
    EXPECT_EQ(UserDataManager::Current().GetUserData()->Gold(), 1000);

    game.Tap("Header/Back");
    game.WaitUntilTouchable(ByText("おまもりの羽ペン", LIST));
    game.RunSeconds(0.6f);
    EXPECT_TRUE(IsTinted("おまもりの羽ペン")) << "1000 gold left of the 2000 that it takes";
    game.Screenshot("shop/workshop_make_after");
    game.Tap("Header/Back");
    game.WaitUntilTouchable("Shop_ShopWeaponTopUI/Main/Tiles/Create");
}

/// Rather than wait for an effect that never plays, the making reports and gives the screen back.
TEST_F(WorkshopMakeWithoutEffectJourney, AMakingWhoseEffectCannotLoadStillReports) {
    game.Tap(ByText("おまもりの羽ペン", LIST));
    game.WaitUntilTouchable(std::string(CONFIRM) + "Buttons/Exec");
    game.Server().Answer(MAKE, MadeAnswer());
    game.Tap(std::string(CONFIRM) + "Buttons/Exec");
    game.AnswerMessage("Yes");
    // No flight is waited for here; the result window is the proof that the making did not hang on
    // the missing bundle.
    game.WaitUntil("the result", [&] { return !Window().WindowList().empty(); });
    EXPECT_EQ(Window().WindowList().front().m_Text, "武器ができあがりました！");
    game.AnswerMessage();
    game.Tap("Header/Back");
    game.WaitUntilTouchable(ByText("おまもりの羽ペン", LIST));
}

TEST_F(WorkshopMakeJourney, WhatIsShortIsToldBeforeAnyRequestAndARefusalChangesNothing) {
    game.Tap(ByText("暁のレイピア", LIST));
    game.WaitUntilTouchable(std::string(CONFIRM) + "Buttons/Exec");
    EXPECT_THAT(Confirm("Gold/Value"), HasSubstr("8000")) << "short, and unformatted";
    game.Tap(std::string(CONFIRM) + "Buttons/Exec");
    game.WaitUntil("the refusal", [&] { return !Window().WindowList().empty(); });
    // The expected words come from the game's own function, with its first two reasons set and the
    // third not.
    EXPECT_EQ(Window().WindowList().front().m_SubText, ShopWeaponCreateConfirmGroup::DisableReasons(true, true, false));
    game.AnswerMessage();
    EXPECT_EQ(game.Server().CountOf(MAKE), 0);

    game.Tap("Header/Back");
    game.Tap(ByText("おまもりの羽ペン", LIST));
    game.WaitUntilTouchable(std::string(CONFIRM) + "Buttons/Exec");
    // Refuses one request, so this making fails although gold and materials are enough.
    game.Server().RefuseOnce(MAKE, WWWTypes::ResultCode::ITEM_IS_SHORT);
    const int before = EditUtility::CalcWeaponNum(QUILL);
    game.Tap(std::string(CONFIRM) + "Buttons/Exec");
    game.AnswerMessage("Yes");
    game.WaitUntil("the error", [&] { return !Window().WindowList().empty(); });
    EXPECT_THAT(Window().WindowList().front().m_TitleText, HasSubstr("通信エラー"));
    game.AnswerMessage();
    // The count has to be the one from before the tap, and Exec must take touches again so that
    // the player can retry.
    EXPECT_EQ(EditUtility::CalcWeaponNum(QUILL), before);
    EXPECT_TRUE(game.CanTouch(std::string(CONFIRM) + "Buttons/Exec"));
}

} // namespace
