// A new player with a server that answers, after the sign-up and the opening tutorial: through the town's shop to the
// lantern festival's stall and its chest, a token paid and the box opened, what came out received; then the title that
// the opening earned, new in the profile's titles, chosen for the profile. The server's state shows what the play
// changed.
#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "goals/AchievementManager.h"
#include "goals/PresentType.h"
#include "shop/Chest.h"
#include "shop/scene/ShopChestUI.h"
#include "support/ServedTour.h"
#include "support/TownJourney.h"
#include "town/TownUtility.h"
#include "town/home/HomeUI.h"
#include "ui/framework/UIUtility.h"

namespace {

// These prefixes end in a slash, so that an element's name can follow: SHOP_TOP and "Trade" make
// Shop_ShopTopUI/Main/Tiles/Trade. One side must be made a std::string first, as two C strings
// cannot be added.
constexpr const char* SHOP_TOP = "Shop_ShopTopUI/Main/Tiles/";
constexpr const char* TRADE_TOP = "Shop_ShopTradeTopUI/Main/Lists/";
constexpr const char* STALL = "Shop_ShopTradeListUI/";
constexpr const char* CHEST = "Shop_ShopChestUI/";
constexpr const char* PROFILE = "Menu_UserInfomationUI/";
/// The title that a chest's first opening earns, 灯をつなぐ者; and the one that every player holds.
constexpr int CHEST_TITLE = 4;
constexpr int FIRST_TITLE = 0;
/// The title's place among those of no work.
constexpr int CHEST_TITLE_CELL = 4;
/// Four minutes of play.
constexpr int LONG_WAIT = 30 * 60 * 4;

struct Shape {
    const char* name;
    int width;
    int height;
};

class ServedChestJourney : public testing::TestWithParam<Shape> {
protected:
    // The shape's name is a folder of the path, so the same picture of two shapes does not
    // overwrite itself.
    void Shoot(const std::string& name) {
        game.RunSeconds(1);
        game.Screenshot(fmt::format("game/chest/{}/{}", GetParam().name, name));
    }

    /// A first visit may explain itself in a window or two.
    void ReadAnyTips() {
        // The first second gives a window time to come up, and the one after each reading gives
        // the next its chance. With none shown after that second the helper returns, so a window
        // that comes later has to be waited for by the caller.
        game.RunSeconds(1);
        while (game.Shows("TipsWindow/Viewport")) {
            ReadTheTips(game);
            game.RunSeconds(1);
        }
    }

    void EnterTheShop() {
        game.Tap("Header/Back");
        game.WaitUntilTouchable("Town_TownUI/Main/Build");
        // The shop is a building of the town and not a button with a path. It is looked up by its
        // menu point, and the tap goes to the middle of its model on the screen.
        const auto shop =
            HandlerAt(*World::FindComponent<TownBuilder>(), TownUtility::MakeMenuPointID(ToInt(eTownMenuType::Shop)))
                .As<TownObjModelHandle>();
        // Stops this helper before a missing building or model is used below. GoogleTest's ASSERT
        // leaves the function it stands in, which must return void.
        ASSERT_TRUE(shop && shop->Model());
        game.TapAt(BuildingsMiddle(shop));
        game.Tap("Town_TownUI/Select/Room");
        game.WaitUntilUncovered("Shop");
        ReadAnyTips();
        game.WaitUntilTouchable(std::string(SHOP_TOP) + "Trade");
    }

    void BackToTheHome() {
        game.WaitUntil(
            "the way back home",
            [&] {
                const auto home = World::FindComponent<HomeUI>();
                // The home counts as reached when its state is Main and its quest button takes
                // touches. This is asked before the back button, so no further tap on back follows
                // once the home is ready.
                if (home && home->UIState() == HomeUI::eUIState::Main && game.CanTouch("Town_HomeUI/Quest")) {
                    return true;
                }
                if (game.CanTouch("Header/Back")) {
                    game.Tap("Header/Back");
                }
                // Four frames let a tap take effect before the next look.
                game.RunFrames(4);
                return false;
            },
            LONG_WAIT);
    }

    GameJourney game{GameJourney::Save::None};
    // Built from the game's server, so it must stay declared after game: members are constructed
    // in the order of their declaration.
    ServedPlayer served{game.Server()};
};

// Follows one draw in three places that must agree: the server's state in served, the game's own
// record in player, and the texts on the screen. The title it earns is then followed the same way,
// from new, to chosen, to looked at.
TEST_P(ServedChestJourney, TheFestivalsChestGivesWhatCameOutAndItsOpeningEarnsATitle) {
    ServedTour tour(game, served);
    tour.size = {GetParam().width, GetParam().height};
    tour.SignUp("ゆうひ");
    const UserDataManager& player = UserDataManager::Current();
    EXPECT_EQ(player.NoticeAchievementCount(), 0) << "no title waits to be looked at";
    EXPECT_EQ(player.GetUserData()->AchievementID(), FIRST_TITLE);

    EnterTheShop();
    game.Tap(std::string(SHOP_TOP) + "Trade");
    game.WaitUntilTouchable(std::string(TRADE_TOP) + "Top/Tiles/Limit");
    ReadAnyTips();
    game.Tap(std::string(TRADE_TOP) + "Top/Tiles/Limit");
    game.WaitUntilTouchable(std::string(TRADE_TOP) + "Groups/Cell");
    game.Tap(std::string(TRADE_TOP) + "Groups/Cell");
    game.WaitUntilTouchable(ByText("つどい亭のシチュー", STALL));
    Shoot("stall");

    // The chest explains itself on the first visit.
    game.Tap(std::string(STALL) + "Shortcuts/Chest");
    // This window is waited for by its close button with the long limit, since ReadAnyTips gives
    // up after one second without a window.
    game.WaitUntilTouchable("TipsWindow/Close", LONG_WAIT);
    ReadAnyTips();
    game.WaitUntilTouchable(std::string(CHEST) + "Main/Sheet/DrawSingle");
    // A reference into the server's state, so opened and Stock() below show the draw once it is
    // answered.
    const ServedShop::Chest& chest = served.shop.chests.front();
    EXPECT_EQ(game.TextOf(std::string(CHEST) + "Main/Sheet/Stock"), "残り 20/20");
    EXPECT_EQ(game.TextOf(std::string(CHEST) + "Main/Sheet/Have/Value"), "5個");
    EXPECT_THAT(served.tips, testing::Contains(chest.tips)) << "the chest's tip, read";
    Shoot("chest");

    // Copies, taken before the draw, that the amounts after it are compared with.
    const auto itemsBefore = served.items;
    const int64_t goldBefore = served.gold;
    game.Tap(std::string(CHEST) + "Main/Sheet/DrawSingle");
    const Handle<ShopChestUI> screen = UIUtility::GetMenuComponent<ShopChestUI>("Shop_ShopChestUI");
    // The tap has to fall while the opening effect plays, so the effect is waited for first.
    game.WaitUntil("the box to open", [&] { return screen->isPlayEffect(); });
    game.TapScreen();
    game.WaitUntil("the result window", [&] { return game.Shows(std::string(CHEST) + "Result/List/Cell"); });
    // The cells can show before the window takes touches, so its close button is waited for
    // separately.
    game.WaitUntilTouchable(ByText("閉じる", std::string(CHEST) + "Result"));
    EXPECT_EQ(chest.opened, 1);
    EXPECT_EQ(chest.Stock(), 19) << "one prize out of the box";
    EXPECT_EQ(served.items[ServedShop::FESTIVAL_TOKEN], itemsBefore.at(ServedShop::FESTIVAL_TOKEN) - 1)
        << "a token for the draw";
    const std::vector<Chest::Result>& results = game.Root().GetChest()->GetResults();
    ASSERT_EQ(Count(results), 1);
    const Chest::Result& prize = results.front();
    // Type and id are compared together, as an id alone does not tell an item from another kind of
    // prize.
    const auto out = std::ranges::find_if(chest.box, [&](const ServedShop::Chest::Prize& each) {
        return each.type == ToInt(prize.m_PresentType) && each.id == prize.m_ItemID;
    });
    // Must hold before out is read below, since the end of the box is no prize.
    ASSERT_NE(out, chest.box.end()) << "a prize of the box";
    EXPECT_EQ(out->left, out->stock - 1) << "taken out of its stock";
    EXPECT_EQ(prize.m_ItemNum, out->amount);
    // The test does not fix which prize comes out, so gold and items are each checked where they
    // are kept. A prize of a third kind fails at the assertion in the other branch.
    if (prize.m_PresentType == ePresentType::Gold) {
        EXPECT_EQ(served.gold, goldBefore + prize.m_ItemNum);
        EXPECT_EQ(player.GetUserData()->Gold(), served.gold);
    } else {
        ASSERT_EQ(prize.m_PresentType, ePresentType::Item);
        // The player may never have held this item; at() would throw then, so the amount before
        // counts as 0. An unheld item given three times over must end at 0 + 3.
        const int64_t before = itemsBefore.contains(prize.m_ItemID) ? itemsBefore.at(prize.m_ItemID) : 0;
        EXPECT_EQ(served.items[prize.m_ItemID], before + prize.m_ItemNum) << "the prize received";
        EXPECT_EQ(player.GetItemNum(prize.m_ItemID), served.items[prize.m_ItemID]) << "as the game holds it";
    }
    EXPECT_EQ(player.GetItemNum(ServedShop::FESTIVAL_TOKEN), served.items[ServedShop::FESTIVAL_TOKEN]);
    Shoot("chest_result");
    game.Tap(ByText("閉じる", std::string(CHEST) + "Result"));
    game.WaitUntilTouchable(std::string(CHEST) + "Main/Sheet/DrawSingle");
    EXPECT_EQ(game.TextOf(std::string(CHEST) + "Main/Sheet/Stock"), "残り 19/20");
    EXPECT_EQ(game.TextOf(std::string(CHEST) + "Main/Sheet/Have/Value"), "4個");

    // The opening earned the chest's title: the draw's answer told of it, and the home's profile button shows it.
    const ServedPlayer::Achievement* title = served.FindAchievement(CHEST_TITLE);
    // The pointer is kept to the end of the test: it leads into the server's state, where isNew is
    // true here and false once the titles were looked at.
    ASSERT_TRUE(title);
    EXPECT_TRUE(title->isEarned);
    EXPECT_TRUE(title->isNew);
    EXPECT_EQ(player.NoticeAchievementCount(), 1);
    BackToTheHome();
    game.Tap("Town_HomeUI/UserInfo");
    game.WaitUntilUncovered("Menu");
    ReadAnyTips();
    game.WaitUntilTouchable(std::string(PROFILE) + "TitleRow/Choose");
    EXPECT_EQ(game.TextOf(std::string(PROFILE) + "TitleBadge"), "1");
    game.Tap(std::string(PROFILE) + "TitleRow/Choose");
    game.WaitUntilTouchable("TitleList/Titles/Cell");
    const Ref<AchievementData> listed = game.Root().AchievementMng()->GetAchievementData(CHEST_TITLE);
    ASSERT_TRUE(listed);
    EXPECT_TRUE(listed->m_IsEnable);
    EXPECT_TRUE(listed->m_IsNew);
    EXPECT_EQ(Count(game.Root().AchievementMng()->GetAchievements(eTitleType::None,
                                                                  AchievementDefine::eFilterType::Acquired)),
              2)
        << "every player's first title and the chest's";
    Shoot("titles");

    // The cell is chosen by its place in the list, not by the title's id; that both are 4 here is
    // no rule.
    game.Tap(Format("TitleList/Titles/Cell[{0}]", CHEST_TITLE_CELL));
    game.WaitUntilTouchable("Change/Yes");
    Shoot("title_change");
    game.Tap("Change/Yes");
    game.WaitUntilGone("Change/Yes");
    EXPECT_EQ(served.achievementId, CHEST_TITLE);
    EXPECT_EQ(player.GetUserData()->AchievementID(), CHEST_TITLE);
    game.Tap("Header/Back");
    game.WaitUntilTouchable(std::string(PROFILE) + "TitleRow/Choose");
    // By the time the profile is back, the game has told the server which titles were looked at.
    // That clears the new mark there and takes the player's count from 1 back to 0.
    EXPECT_EQ(game.Server().Last("player/achievement/shown")["titleTypes"], Value::List({-1}));
    EXPECT_FALSE(title->isNew) << "looked at";
    EXPECT_EQ(player.NoticeAchievementCount(), 0);
    Shoot("profile");
}

// Each shape plays the whole journey, sign-up included, with a fixture of its own, so each starts
// from an unopened chest.
INSTANTIATE_TEST_SUITE_P(Shapes, ServedChestJourney,
                         testing::Values(Shape{"16x9", 1334, 750}, Shape{"4x3", 1000, 750}, Shape{"2x1", 1500, 750}),
                         [](const testing::TestParamInfo<Shape>& info) { return std::string("S") + info.param.name; });

} // namespace
