/*
 * Plays through the shop's building menu by taps and checks the texts shown, the requests that
 * reached the test server and the player's data afterwards. Both fixtures come in by the header's
 * shortcut. The first opens the menu in SetUp with a profile set for extending the storage; the
 * second only prepares offers and tips, so that each test can add pieces, rooms or limits before
 * it calls EnterBuildTop.
 */
#include "support/GameJourney.h"

#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "platform/audio/AudioEngine.h"
#include "platform/scene/World.h"
#include "room/UserRoomObjectData.h"
#include "room/shop/RoomShopListUI.h"
#include "support/ServedRoom.h"
#include "support/ServedTown.h"
#include "system/TutorialManager.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/overlays/GlobalUI.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Ends in a slash, as LIST does, so a child's name is appended directly.
constexpr const char* TILES = "Shop_ShopBuildTopUI/Main/Tiles/";
constexpr const char* EXTEND = "player/room_object/limit/add";
constexpr const char* LIST = "RoomShopListUI/";
// Piece keys are category * 100000 + object id: 100002 is object 2 of category 1.
constexpr int BENCH = 100002;
constexpr int CHAIR = 100001;

/// The one step that is not a tap: the header's shortcut, whose window stays shut without a server.
void TakeTheShortCut(GameJourney& game, GlobalUI::eShortCutButton to) {
    const Handle<GlobalUI> header = game.Root().GetGlobalUI();
    // The shortcut is started only once the header is waiting.
    game.WaitUntil("the header to settle", [&] { return header->IsWait(); });
    header->StartShortCut(to);
}

class ShopBuildJourney : public testing::Test {
protected:
    // The profile is written after StartToMenu, when there is user data to write to, and before
    // the shop opens, so that its screens show these values.
    void SetUp() override {
        game.StartToMenu();
        // With no unlimited gems, the balance in the question rests on the 100 limited ones alone.
        Profile().SetUnlimitedGem(0);
        Profile().SetLimitedGem(100);
        Profile().SetRoomObjectLimit(50);
        Profile().SetRoomObjectLimitCount(998);
        TakeTheShortCut(game, GlobalUI::eShortCutButton::ShopBuild);
        game.WaitUntilUncovered("Shop");
        game.WaitUntilTouchable(std::string(TILES) + "LimitExtend");
    }

    // Looks the data up at each call, so a test sees what the last answer left there. Needs a game
    // that has reached the menu.
    static UserData& Profile() { return *UserDataManager::Current().GetUserData(); }

    GameJourney game;
};

// Three taps on the same tile take the three outcomes in turn: an extension, a refusal at the most
// extensions, and a refusal for too few gems.
TEST_F(ShopBuildJourney, TheFurnitureStorageGrowsForGemsUpToItsMost) {
    EXPECT_EQ(game.TextOf("Header/Title"), "建築");
    game.RunSeconds(1);
    game.Screenshot("shop/build_top");
    // The answer carries the values after one extension: limit 50 + 10 = 60, count 998 + 1 = 999,
    // gems 100 - 10 = 90. The question has to announce the same changes before anything is sent.
    game.Server().Answer(EXTEND, R"({"player": {"roomObjectLimit": 60, "roomObjectLimitCount": 999,
        "limitedGem": 90}})");

    game.Tap(std::string(TILES) + "LimitExtend");
    const CommonMessageWindow& window = *game.Root().CmnMsgWindow();
    game.WaitUntil("the question", [&] { return !window.WindowList().empty(); });
    // Copied while the question is still listed, because AnswerMessage below answers it.
    const std::string sub = window.WindowList().front().m_SubText;
    EXPECT_THAT(sub, HasSubstr("50 → 60"));
    EXPECT_THAT(sub, HasSubstr("100 → 90"));
    EXPECT_THAT(game.AnswerMessage("Yes"), HasSubstr("10個使って"));
    EXPECT_THAT(game.AnswerMessage(), HasSubstr("増やしました"));
    EXPECT_EQ(game.Server().CountOf(EXTEND), 1);
    // The new count comes from the served answer, which shows that the answer was taken into the
    // profile.
    EXPECT_EQ(Profile().RoomObjectLimitCount(), 999);

    // Written straight into the profile, so the refusal is decided from local data.
    Profile().SetRoomObjectLimitCount(1000);
    game.Tap(std::string(TILES) + "LimitExtend");
    EXPECT_THAT(game.AnswerMessage(), HasSubstr("これ以上"));

    // The count goes back to 0 so that only the gems can be the reason: 5 are held and 10 are
    // needed.
    Profile().SetRoomObjectLimitCount(0);
    Profile().SetLimitedGem(5);
    game.Tap(std::string(TILES) + "LimitExtend");
    EXPECT_THAT(game.AnswerMessage(), HasSubstr("10個必要"));
    EXPECT_EQ(game.Server().CountOf(EXTEND), 1) << "refused before any request";
    EXPECT_TRUE(game.CanTouch(std::string(TILES) + "Buy"));
}

TEST_F(ShopBuildJourney, BuyingBeforeTheRoomWasShownAsksFirstAndBackLeadsToTheShopTop) {
    // The case needs a player without this tip; with it on record the question below would not be
    // the expected outcome, so the test stops here.
    ASSERT_FALSE(game.Root().TutorialMng()->IsOccurredTips(eTutorialTipsListDB::Room_003));
    game.Tap(std::string(TILES) + "Buy");
    // Declining keeps the player in the building menu, with its tiles open to touch again.
    EXPECT_THAT(game.AnswerMessage("No"), HasSubstr("ルームに移動"));
    game.WaitUntilTouchable(std::string(TILES) + "Buy");

    game.Tap("Header/Back");
    game.WaitUntilTouchable("Shop_ShopTopUI/Main/Tiles/Build");
    EXPECT_EQ(game.TextOf("Header/Title"), "ショップ");
}

/// The build shop of a player who knows the room, and the server of its furniture.
class ShopBuildListJourney : public testing::Test {
protected:
    // The offers are in place before the game starts, and the profile takes its storage limit from
    // the served room so that both sides agree.
    void SetUp() override {
        rooms.offers = {{BENCH, 300}, {CHAIR, 120}};
        game.StartToMenu();
        // With these tips on record, Buy opens the list instead of the question that the other
        // fixture's player gets.
        game.Root().TutorialMng()->SetTipsIDs({101, 3000, 3001, 3002});
        UserDataManager::Current().GetUserData()->SetRoomObjectLimit(rooms.limit);
    }

    // Left out of SetUp because what the tests add, such as stored pieces or a visit to the room,
    // has to be there before the menu opens.
    void EnterBuildTop() {
        TakeTheShortCut(game, GlobalUI::eShortCutButton::ShopBuild);
        game.WaitUntilUncovered("Shop");
        game.WaitUntilTouchable(std::string(TILES) + "Buy");
    }

    /// A button of the bench's cell, once the list shows it.
    Target BenchButton(const char* button) { return CellButton(BENCH, button); }

    /// A button of the cell of that piece, once the list shows it.
    Target CellButton(int key, const char* button) {
        Handle<Node> found;
        game.WaitUntil("the piece's cell", [&] {
            const auto list = World::FindComponent<RoomObjListWindow>();
            for (const auto& cell : list ? list->GetNode()->GetComponentsInChildren<RoomObjListItem>()
                                         : std::vector<Handle<RoomObjListItem>>{}) {
                // Rebuilds the key from the cell: category 1 and object 2 give 100000 + 2 = BENCH.
                if (ToInt(cell->Category()) * 100000 + cell->ObjID() == key) {
                    found = cell->GetNode()->FindDescendant(button);
                }
            }
            return found != nullptr;
        });
        return Target(found);
    }

    // False while there is no list at all, so it can serve as a wait condition at any time.
    static bool ListIsIdle() {
        const auto list = World::FindComponent<RoomShopListUI>();
        return list && list->Step() == RoomShopListUI::eStep::Idle;
    }

    // Declared before rooms, which takes this game's server when it is constructed and is
    // destroyed first.
    GameJourney game;
    ServedRoom rooms{game.Server()};
};

/// A bench is bought into storage from the build shop's list, with no room; the list greets, stays for more, and its
/// close button returns to the build top.
TEST_F(ShopBuildListJourney, APieceIsBoughtIntoStorage) {
    EnterBuildTop();
    // Drops the cues started so far, so that the check below hears only what came after the tap on
    // Buy.
    AudioEngine::Get().TakeStartedCues();
    game.Tap(std::string(TILES) + "Buy");
    game.WaitUntilTouchable(BenchButton("Buy"));
    EXPECT_EQ(game.Server().CountOf("room_object/get_all"), 1);
    EXPECT_THAT(AudioEngine::Get().TakeStartedCues(), Contains("voice_210")) << "the shopkeeper greets the buy list";
    game.RunSeconds(0.5f);
    game.Screenshot("shop/build_buy");

    game.Tap(BenchButton("Buy"));
    // Store sends the piece to storage; the wall test takes the other way, Place.
    game.Tap(std::string(LIST) + "ShopConfirm/Content/Store");
    game.WaitUntilTouchable(std::string(LIST) + "Amount/Content/Yes");
    game.Tap(std::string(LIST) + "Amount/Content/Yes");
    game.WaitUntil("the purchase", [&] { return game.Server().CountOf("player/room_object/buy_set") == 1; });
    const Value sent = game.Server().Last("player/room_object/buy_set");
    EXPECT_EQ(sent["roomObjectId"], BENCH);
    EXPECT_EQ(sent["managedRoomId"], -1) << "bought into storage, for no room";
    // The request is counted before the screen has finished with its answer, so the stock and the
    // gold are compared only once the list is idle.
    game.WaitUntil("the list again", ListIsIdle);
    EXPECT_EQ(rooms.CountOf(BENCH), 1);
    EXPECT_EQ(UserDataManager::Current().GetUserData()->Gold(), rooms.gold);

    game.Tap(std::string(LIST) + "List/Close");
    game.WaitUntilTouchable(std::string(TILES) + "Sale");
    EXPECT_EQ(game.TextOf("Header/Title"), "建築");
}

/// A stored bench is sold from the sale list, which does not greet; back returns to the build top.
TEST_F(ShopBuildListJourney, AStoredPieceIsSold) {
    // Splits the key back into category 1 and object 2. The same piece, with id 77, then goes into
    // the player's data and the served room, since the list and the sale need both to know it.
    const auto bench = MakeRef<UserRoomObjectData>(static_cast<eRoomObjectCategory>(BENCH / 100000), BENCH % 100000);
    bench->SetServerData(77, BENCH);
    UserDataManager::Current().SetUserRoomObjDatas({bench});
    rooms.pieces = {{77, BENCH}};
    EnterBuildTop();

    AudioEngine::Get().TakeStartedCues();
    game.Tap(std::string(TILES) + "Sale");
    game.WaitUntilTouchable(BenchButton("Sell"));
    EXPECT_THAT(AudioEngine::Get().TakeStartedCues(), Not(Contains("voice_210"))) << "the sale list does not greet";
    game.RunSeconds(0.5f);
    game.Screenshot("shop/build_sale");

    game.Tap(BenchButton("Sell"));
    game.WaitUntilTouchable(std::string(LIST) + "Amount/Content/Yes");
    game.Tap(std::string(LIST) + "Amount/Content/Yes");
    game.WaitUntil("the sale", [&] { return game.Server().CountOf("player/room_object/sale") == 1; });
    // The id is sent as text, although it was set as the number 77.
    EXPECT_EQ(game.Server().Last("player/room_object/sale")["managedRoomObjectId"], "77");
    game.WaitUntil("the list again", ListIsIdle);
    EXPECT_EQ(rooms.CountOf(BENCH), 0);

    game.Tap("Header/Back");
    game.WaitUntilTouchable(std::string(TILES) + "Buy");
}

/// Storage is full and the room's wall would go into it: the build shop asks for more storage before it hands the
/// new wall over to the room, as the room's own list does.
TEST_F(ShopBuildListJourney, AWallBoughtToReplaceTheRoomsOneAsksForStorageFirstWhenItIsFull) {
    // Both walls are of category 11, objects 1 and 1030, so the new one takes the old one's place
    // in the room.
    constexpr int WALL = 1100001;
    constexpr int NEW_WALL = 1101030;
    // Pieces 11 to 13 are arranged in room 40 and the chair is not, so it fills the single storage
    // place. The replaced wall would be a second stored piece.
    rooms.pieces = {{11, 1200001}, {12, WALL}, {13, 1000001}, {14, CHAIR}};
    rooms.rooms = {{.id = 40, .arrangement = {{11, 1200001, -1}, {12, WALL, 0}, {13, 1000001, -1}}}};
    rooms.offers.push_back({NEW_WALL, 0});
    rooms.limit = 1;
    // SetUp has already copied the earlier limit into the profile, so the new one has to be
    // written again.
    UserDataManager::Current().GetUserData()->SetRoomObjectLimit(rooms.limit);
    // The room was shown before: its records are at hand.
    ServedTown town{game.Server()};
    TakeTheShortCut(game, GlobalUI::eShortCutButton::Room);
    game.WaitUntilUncovered("Room");
    game.WaitUntilTouchable("Room_RoomUI/Main/SlideButton");
    EnterBuildTop();

    game.Tap(std::string(TILES) + "Buy");
    Handle<Node> buy;
    // The button's node is kept because both the scroll and the tap need it.
    game.WaitUntil("the wall's cell", [&] {
        const auto list = World::FindComponent<RoomObjListWindow>();
        for (const auto& cell : list ? list->GetNode()->GetComponentsInChildren<RoomObjListItem>()
                                     : std::vector<Handle<RoomObjListItem>>{}) {
            if (ToInt(cell->Category()) * 100000 + cell->ObjID() == NEW_WALL) {
                buy = cell->GetNode()->FindDescendant("Buy");
            }
        }
        return buy != nullptr;
    });
    // The cell can exist outside the visible part of the list, so it is scrolled into view before
    // the tap.
    game.ScrollTo(std::string(LIST) + "List", Target(buy));
    game.Tap(Target(buy));
    game.Tap(std::string(LIST) + "ShopConfirm/Content/Place");
    game.WaitUntilTouchable(std::string(LIST) + "Amount/Content/Yes");
    game.Tap(std::string(LIST) + "Amount/Content/Yes");
    const CommonMessageWindow& window = *game.Root().CmnMsgWindow();
    game.WaitUntil("the offer of more storage", [&] { return !window.WindowList().empty() && window.IsActive(); });
    // The step shows that the list itself is asking, and the menu that has not ended shows that
    // the room has not been given the wall.
    EXPECT_EQ(World::FindComponent<RoomShopListUI>()->Step(), RoomShopListUI::eStep::LimitExtend);
    EXPECT_FALSE(World::FindComponent<RoomShopListUI>()->IsMenuEnd()) << "nothing is handed over yet";
    // Declined: the amount is asked again, and still nothing goes to the room.
    game.AnswerMessage("No");
    game.WaitUntil("the amount asked again",
                   [] { return World::FindComponent<RoomShopListUI>()->Step() == RoomShopListUI::eStep::NumSelect; });
    EXPECT_FALSE(World::FindComponent<RoomShopListUI>()->IsMenuEnd());
}

} // namespace
