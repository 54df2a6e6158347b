/*
 * Plays the whole room scene through the screen against a served account: residents and greetings,
 * moving and storing pieces, the shop and the stock, visits to friends, the tutorial and the back
 * key. The fixture's rooms object is the server's side, and a test changes it before EnterTheRoom,
 * which goes from the menu to an idle room. From there a test taps nodes by path, waits for a step
 * of RoomMain or a state of RoomUI, and compares what the screen shows with what the server was
 * sent. Request counts run on through a whole test, so they are compared with a count taken
 * earlier or with a known total.
 */
#include "character/CharacterParam.h"
#include "character/runtime/CharacterHandler.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "net/AnswerReader.h"
#include "platform/audio/AudioEngine.h"
#include "platform/core/Strings.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "room/UserRoomData.h"
#include "room/UserRoomObjectData.h"
#include "room/UserRoomUtil.h"
#include "room/builder/RoomBuilder.h"
#include "room/chara/RoomCharaManager.h"
#include "room/chara/RoomObjectCtrlChara.h"
#include "room/floor/IRoomFloorManager.h"
#include "room/grid/RoomBlockData.h"
#include "room/grid/RoomHitObject.h"
#include "room/object/IRoomObjectControll.h"
#include "room/scene/RoomMain.h"
#include "room/shop/RoomObjShopList.h"
#include "room/shop/RoomShopListUI.h"
#include "room/tables/RoomObjectListDB.h"
#include "room/tables/RoomObjectListUtil.h"
#include "room/ui/RoomObjWindows.h"
#include "room/ui/RoomUI.h"
#include "room/ui/SlideMenu.h"
#include "support/FrameWatch.h"
#include "support/GameJourney.h"
#include "support/ProcessCosts.h"
#include "support/ServedAccount.h"
#include "support/ServedRoom.h"
#include "support/ServedTown.h"
#include "support/TextBoxes.h"
#include "system/GameGlobalParameter.h"
#include "system/TutorialManager.h"
#include "town/UserFieldCharaData.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/CustomWindow.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/ConnectingUI.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/framework/overlays/LoadingUI.h"
#include "ui/framework/select/TabGroup.h"
#include "ui/widgets/list/ScrollViewBase.h"

namespace {

// Access keys of pieces: the category times 100000 plus the number within it. 1200001 is number 1
// of category 12, 100002 is number 2 of category 1, and the plain 1 of the desk is number 1 of
// category 0.
constexpr int BG = 1200001;
constexpr int WALL = 1100001;
constexpr int FLOOR = 1000001;
constexpr int CHAIR = 100001;
constexpr int BENCH = 100002;
constexpr int DESK = 1;
/// A folding screen: it cannot be turned.
constexpr int SCREEN = 900001;
// The management id of the placed chair, set in the fixture's constructor. A key names a kind of
// piece and can occur many times, whereas this id names one piece.
constexpr int64_t CHAIR_ID = 14;
constexpr int64_t FRIEND_ID = 501;
// Both prefixes end in a slash, so a path below them is appended as it is.
constexpr const char* UI = "Room_RoomUI/";
constexpr const char* LIST = "RoomShopListUI/";
// Labels as the windows show them. Buttons are found by this text, so it must match the game's
// text exactly.
constexpr const char* YES = "はい";
constexpr const char* NO = "いいえ";
constexpr const char* CLOSE = "閉じる";

/// A node of the room screen, shown or not.
Handle<Node> NodeOf(const char* path) {
    // Uses AllMatches so that a hidden node is found too, and gives an empty handle when no node
    // has the path. That lets a test check that a node does not exist.
    const auto nodes = Target(std::string(UI) + path).AllMatches();
    return nodes.empty() ? Handle<Node>() : nodes.front();
}

// Dereferences the node and its player without a check, so the path has to name an existing node
// with an AnimUIPlayer.
int AnimState(const char* path) {
    return NodeOf(path)->GetComponent<AnimUIPlayer>()->State();
}

// The served account, the helpers that walk the room screen, and the lookups from ids and keys to
// pieces, cells and buttons.
class RoomSceneJourney : public testing::Test {
protected:
    RoomSceneJourney() {
        // The constructor's body sets up the plain room that most tests use. The answers are made
        // from these fields when the game asks, so a test can still add to them or clear them
        // before it enters the room.
        ServeAccount(game.Server());
        rooms.pieces = {{11, BG}, {12, WALL}, {13, FLOOR}, {CHAIR_ID, CHAIR}, {15, DESK}};
        // An arranged piece is its management id, key, floor, x, y and direction. Floor -1 marks
        // the background, wall and floor, which belong to the whole room. The chair stands at (5,
        // 2) and the desk at (2, 1), both with direction 0.
        rooms.rooms = {{.id = 40,
                        .arrangement = {{11, BG, -1},
                                        {12, WALL, -1},
                                        {13, FLOOR, -1},
                                        {CHAIR_ID, CHAIR, 0, 5, 2, 0},
                                        {15, DESK, 0, 2, 1, 0}}}};
        // Key and price of each offer. The purchase tests rely on these prices and on there being
        // two offers.
        rooms.offers = {{BENCH, 300}, {CHAIR, 120}};
    }

    /// The one step that is not a tap: the header's Room shortcut, whose window stays shut without a server.
    void EnterTheRoom() {
        game.StartToMenu();
        // A player who has seen the room's tips before.
        game.Root().TutorialMng()->SetTipsIDs({101, 3000, 3001, 3002});
        // The limit is copied into the player's data by hand, so that a test which lowers
        // rooms.limit before entering has the game and the server agree on it.
        UserDataManager::Current().GetUserData()->SetRoomObjectLimit(rooms.limit);
        if (!residents.empty()) {
            const auto records = MakeRef<UserFieldCharaData>();
            for (int slot = 0; slot < Count(residents); ++slot) {
                // The slot is the index in residents. The records have to be in place before the
                // shortcut is started, since the room takes its characters from them as it is
                // built.
                records->AddRoomInChara(residents[size_t(slot)].first, residents[size_t(slot)].second, 1, slot);
            }
            UserDataManager::Current().SetUserFieldChara(records);
        }
        const Handle<GlobalUI> header = game.Root().GetGlobalUI();
        game.WaitUntil("the header to settle", [&] { return header->IsWait(); });
        header->StartShortCut(GlobalUI::eShortCutButton::Room);
        WaitForIdleRoom();
    }

    // Waits for three things in turn: the scene's step and the screen's state both at rest, the
    // loading curtain gone, and half a second more for what still moves. It serves after any step
    // that leads back to the idle room.
    void WaitForIdleRoom() {
        game.WaitUntil(
            "the room, idle",
            [] {
                // During a scene change there may be no RoomMain yet, or one without its screen,
                // so both are checked before the step and the state are read.
                const auto main = World::FindComponent<RoomMain>();
                return main && main->GetRoomUI() && main->Step() == RoomMain::eStep::Idle &&
                       main->GetRoomUI()->UIState() == RoomUI::eUIState::Main;
            },
            100'000);
        game.WaitUntil("the curtain to lift", [this] { return !game.Root().GetLoadingUI()->IsOverlay(); });
        game.RunSeconds(0.5f);
    }

    // Looks the scene up anew on each call, because a visit to a friend replaces it. The handle is
    // empty between scenes, and Builder needs it to be there.
    Handle<RoomMain> Main() const { return World::FindComponent<RoomMain>(); }
    Handle<RoomBuilder> Builder() const { return Main()->Builder(); }

    // Finds a placed piece by management id. The empty result is used on purpose after a piece was
    // stored, to show that it has left the room.
    Handle<IRoomObjectControll> Piece(int64_t mngID) const {
        for (const auto& piece : Builder()->ActiveObjects()) {
            if (piece && piece->ManageID() == mngID) {
                return piece;
            }
        }
        return {};
    }

    // Splits the key to compare: 100002 asks for category 1 and number 2. With several pieces of
    // the same kind, the first in the builder's order is returned.
    Handle<IRoomObjectControll> PieceOfKey(int key) const {
        for (const auto& piece : Builder()->ActiveObjects()) {
            if (piece && piece->ObjCategory() == static_cast<eRoomObjectCategory>(key / 100000) &&
                piece->ObjID() == key % 100000) {
                return piece;
            }
        }
        return {};
    }

    // Aims at the piece's Hit node when it has one, because that is where a tap is meant to land,
    // and otherwise at the position of the piece's own node.
    static Vector2 ScreenPointOf(const Handle<IRoomObjectControll>& piece) {
        const Handle<Node> hit = piece->GetNode()->FindDescendant("Hit");
        return Camera::Main()->WorldToScreenPoint((hit ? hit : piece->GetNode())->Position()).XY();
    }

    /// Where a cell of the main floor is drawn, or nothing when the screen covers it.
    std::optional<Vector2> UncoveredCell(int x, int y) const {
        // Searches floor 0 for the tile with those grid coordinates on the OneFloor layer. A tile
        // that lies under a part of the screen gives nothing, since a tap there would reach the
        // interface instead of the floor; callers then try a neighbouring cell.
        for (const Handle<Node>& tile : Builder()->GetFloorManager(0)->TilingFloors()) {
            const auto cell = tile->GetComponent<RoomHitObject>();
            if (cell && cell->m_GridX == x && cell->m_GridY == y && tile->Layer() == Layers::IndexOf("OneFloor")) {
                const Vector2 at = Camera::Main()->WorldToScreenPoint(tile->Position()).XY();
                return UIUtility::CheckPointOverUI(at) ? std::nullopt : std::optional(at);
            }
        }
        return std::nullopt;
    }

    void TapPiece(const Handle<IRoomObjectControll>& piece) {
        // A missing piece fails here and returns before its position is read. The three frames
        // after the tap let the room take it in.
        ASSERT_TRUE(piece);
        game.TapAt(ScreenPointOf(piece));
        game.RunFrames(3);
    }

    /// The arrangement sent and answered.
    void WaitForSync(int sets) {
        // The count must equal sets exactly, and it covers the whole test. A caller therefore
        // reads the count before its first change and passes that plus 1, then plus 2 for the
        // change after it. The indicator must be closed too, which means the answer has come in
        // and not just that the request went out.
        game.WaitUntil("the room's sync", [&] {
            return game.Server().CountOf("player/room/set") == sets &&
                   !game.Root().ConnectingIcon()->IsOpenConnecting();
        });
        WaitForIdleRoom();
    }

    void WaitForStep(RoomMain::eStep step) {
        game.WaitUntil("the room's step", [&] { return Main()->Step() == step; });
    }

    // Keeps the order of the server's arrangement, so a test can compare order as well as content.
    // The room id must exist on the server.
    std::vector<int> StoredKeys(int64_t roomId) const {
        std::vector<int> keys;
        for (const auto& placed : rooms.FindRoom(roomId)->arrangement) {
            keys.push_back(placed.roomObjectId);
        }
        return keys;
    }

    /// Opens the side menu of the own room and waits until it has slid in.
    void OpenSideMenu() {
        // The button works both ways: with the menu already open this tap would close it and the
        // wait below would not be met. Call it with the menu closed.
        game.Tap(std::string(UI) + "Main/SlideButton");
        game.WaitUntilTouchable(std::string(UI) + "Main/Slide/Shop");
    }

    Handle<RoomObjListWindow> List() { return game.Get<RoomObjListWindow>(std::string(LIST) + "List"); }

    /// The shown cell of the list for that piece, and one of its buttons.
    Target CellButton(int key, const char* button) {
        // Looks through the cells that exist in the list at the moment, which can be fewer than
        // its entries; a piece far down may have to be scrolled to first.
        for (const auto& cell : List()->GetNode()->GetComponentsInChildren<RoomObjListItem>()) {
            if (ToInt(cell->Category()) == key / 100000 && cell->ObjID() == key % 100000) {
                return Target(cell->GetNode()->FindDescendant(button));
            }
        }
        // This failure is recorded without ending the test. The path returned below matches no
        // node, so whatever is done with it fails as well, with the key already named in the log.
        ADD_FAILURE() << "no cell shows " << key;
        return Target(std::string(LIST) + "List/NoSuchCell");
    }

    /// The pieces that the list shows in the selected tab, by access key.
    std::vector<int> ListedKeys() {
        // Reads the list's data and not its cells, so pieces below the visible part are included.
        // Category 1 and number 2 are joined to 100002, the reverse of the split in CellButton.
        std::vector<int> keys;
        for (const auto& entry : List()->Entries()) {
            const auto piece = entry.As<RoomObjectItemData>();
            keys.push_back(ToInt(piece->m_ObjCategory) * 100000 + piece->m_ObjID);
        }
        return keys;
    }

    /// Opens the shop's list and chooses the piece to store or place ("Store", "Place"), up to its amount window.
    void ChooseFromTheShop(int key, const std::string& storeOrPlace) {
        OpenSideMenu();
        game.Tap(std::string(UI) + "Main/Slide/Shop");
        // The wait is for exactly two entries, the offers of the constructor. A test that changes
        // rooms.offers has to open the shop by itself.
        game.WaitUntil("the offer", [&] { return Count(ListedKeys()) == 2 && List()->IsIdle(); });
        game.Tap(CellButton(key, "Buy"));
        game.Tap(std::string(LIST) + "ShopConfirm/Content/" + storeOrPlace);
        game.WaitUntilTouchable(std::string(LIST) + "Amount/Content/Yes");
    }

    /// Management id and card of each resident, as the starter save numbers the player's cards.
    std::vector<std::pair<int64_t, int>> residents;
    // The order of these members matters: town and rooms take the game's server when they are
    // made, so game has to be declared before them. They are also destroyed before it.
    GameJourney game;
    ServedTown town{game.Server()};
    ServedRoom rooms{game.Server()};
};

} // namespace

TEST_F(RoomSceneJourney, ANewPlayersFirstRoomIsMadeAndItsResidentsWalkAbout) {
    // With no pieces and no rooms on the server, the game has to create the first ones itself,
    // which is what the five requests checked below amount to.
    rooms.pieces.clear();
    rooms.rooms.clear();
    // Two of the player's cards, of two persons (すず and めい), live in the room; the town's schedules would have put
    // them there.
    residents = {{3, 10100}, {11, 10500}};
    EnterTheRoom();
    for (const char* path : {"player/room_object/get_all", "player/room_object/add", "player/room/get_all",
                             "player/room/set", "player/room/active/set"}) {
        EXPECT_GE(game.Server().CountOf(path), 1) << path;
    }
    ASSERT_EQ(Count(rooms.rooms), 1);
    // The room on show must be the one that the server recorded, under the id that the server gave
    // it.
    EXPECT_EQ(Builder()->GetManageID(), rooms.rooms[0].id);
    const auto manager = Builder()->GetCharaManager().As<RoomCharaManager>();
    ASSERT_TRUE(manager);
    // Both stand in the room, each as its own card, and each of them walks about in time.
    const auto standing = [&] {
        // Keyed by management id, and built anew on each call, so a character that comes in late
        // is picked up by the next look.
        std::map<int64_t, Handle<RoomObjectCtrlChara>> all;
        for (int i = 0; i < manager->GetCharaPakageMax(); ++i) {
            const RoomCharaPakage* pakage = manager->GetCharaPakage(i);
            if (pakage && pakage->m_RoomObj && pakage->m_RoomObj->IsActive()) {
                all[pakage->m_ManageID] = pakage->m_RoomObj;
            }
        }
        return all;
    };
    game.WaitUntil("both residents stand", [&] { return standing().size() == 2; });
    std::set<int> cards;
    // The map shows that two characters stand there; the card of each is read as well, to show
    // that they are the two expected ones and not one card twice.
    for (const auto& [mngID, chara] : standing()) {
        const auto handle = chara->GetHandle();
        ASSERT_TRUE(handle && handle->CharaParam()) << mngID;
        cards.insert(handle->CharaParam()->CharaID());
    }
    EXPECT_EQ(cards, (std::set<int>{10100, 10500}));
    // Collected over all the looks of the wait, because the two residents need not walk at the
    // same moment.
    std::set<int64_t> walked;
    game.WaitUntil(
        "each resident walks",
        [&] {
            for (const auto& [mngID, chara] : standing()) {
                if (chara->GetActMode() == RoomCharaActMode::eMode::Move) {
                    walked.insert(mngID);
                }
            }
            return walked.size() == 2;
        },
        12000);
    game.Screenshot("room/first_room");

    // Nothing lies over the bubble's place in the idle room: a greeting shows.
    const Handle<RoomUI> screen = Main()->GetRoomUI();
    // Asked for directly, so the test need not wait for a resident to come home by the schedule.
    // The 3 is the management id of the first resident.
    screen->RequestGreet(3, RoomGreet::eCategory::GoHome);
    game.WaitUntil("the greeting", [&] {
        const auto bubble = World::FindComponent<RoomGreet>();
        return bubble && bubble->IsOpen() && bubble->IsIdle();
    });
    EXPECT_EQ(World::FindComponent<RoomGreet>()->Category(), RoomGreet::eCategory::GoHome);
    EXPECT_EQ(game.TextOf(std::string(UI) + "Greet/Bubble/Label"), "ただいま");
    EXPECT_TRUE(game.Shows(std::string(UI) + "Greet/Faces/Face0"));
    EXPECT_FALSE(game.Shows(std::string(UI) + "Greet/Faces/Face1")) << "one resident says it";
    game.Screenshot("room/greeting");

    // A visitor's greeting rings the door bell, once; a resident coming home rings nothing.
    game.WaitUntil("the greeting to close", [&] { return !World::FindComponent<RoomGreet>()->IsOpen(); });
    // Looked at before the visitor is announced. With no bell heard up to here, the one counted
    // further down belongs to the visitor's greeting.
    EXPECT_EQ(std::ranges::count(AudioEngine::Get().TakeStartedCues(), "room_act_interphone"), 0);
    screen->RequestGreet(11, RoomGreet::eCategory::Visit);
    game.WaitUntil("the visitor's greeting", [&] {
        const auto bubble = World::FindComponent<RoomGreet>();
        // The category is part of the condition, so a greeting of the earlier kind cannot pass for
        // the visitor's.
        return bubble->IsOpen() && bubble->IsIdle() && bubble->Category() == RoomGreet::eCategory::Visit;
    });
    game.WaitUntil("the greeting to close", [&] { return !World::FindComponent<RoomGreet>()->IsOpen(); });
    const std::vector<std::string> heard = AudioEngine::Get().TakeStartedCues();
    EXPECT_EQ(std::ranges::count(heard, "room_act_interphone"), 1) << Strings::Join(heard, ", ");
}

TEST_F(RoomSceneJourney, WhileTheScheduleWindowIsOpenTheResidentsOnlyIdle) {
    residents = {{3, 10100}, {11, 10500}};
    EnterTheRoom();
    const auto manager = Builder()->GetCharaManager().As<RoomCharaManager>();
    ASSERT_TRUE(manager);
    const auto modes = [&] {
        // The mode of each character present, in slot order, read afresh on each call.
        std::vector<RoomCharaActMode::eMode> all;
        for (int i = 0; i < manager->GetCharaPakageMax(); ++i) {
            const RoomCharaPakage* pakage = manager->GetCharaPakage(i);
            if (pakage && pakage->m_RoomObj) {
                all.push_back(pakage->m_RoomObj->GetActMode());
            }
        }
        return all;
    };
    OpenSideMenu();
    game.Tap(std::string(UI) + "Main/Slide/Schedule");
    const Handle<RoomUI> screen = Main()->GetRoomUI();
    game.WaitUntil("the schedule window", [&] { return screen->IsOpenScheduleWindow(); });
    // What each was doing comes to its end; from then on each only idles, where it would mostly walk about or use
    // the furniture.
    const auto allIdle = [&] {
        const auto all = modes();
        // all_of is true for an empty range, so without the first half a room with nobody in it
        // would pass as idle.
        return !all.empty() &&
               std::ranges::all_of(all, [](auto mode) { return mode == RoomCharaActMode::eMode::Idle; });
    };
    game.WaitUntil("the residents idle", allIdle, 1500);
    // 60 looks a quarter of a second apart cover 15 seconds. A single look could fall into a pause
    // between two walks; a row of them shows that no new walk or use of furniture begins.
    for (int step = 0; step < 60; ++step) {
        game.RunSeconds(0.25f);
        ASSERT_TRUE(allIdle()) << "after " << step * 0.25f << " s";
    }
}

TEST_F(RoomSceneJourney, AGreetingWaitsWhileTheFriendListCoversItsPlace) {
    residents = {{3, 10100}, {11, 10500}};
    // An empty list is enough here: the window only has to open and cover the place of the bubble.
    game.Server().Answer("player/friend/get_all", R"({"friends": []})");
    EnterTheRoom();
    OpenSideMenu();
    game.Tap(std::string(UI) + "Main/Slide/Friends");
    game.WaitUntil("the friend list", [&] { return game.Get<UIGroup>(std::string(UI) + "FriendList")->IsIdle(); });
    const Handle<RoomUI> screen = Main()->GetRoomUI();
    screen->RequestGreet(11, RoomGreet::eCategory::Visit);
    // One second gives the greeting time to open if it were going to. It must still be closed then
    // and still be counted among the waiting ones, so it was put off and not dropped.
    game.RunSeconds(1);
    const auto bubble = NodeOf("Greet")->GetComponent<RoomGreet>();
    EXPECT_FALSE(bubble->IsOpen()) << "the list lies over the bubble's place";
    EXPECT_EQ(Count(screen->Greetings()), 1);
    game.Tap(ByText(CLOSE, std::string(UI) + "FriendList"));
    // Closing the list is all that is done; the waiting greeting has to open by itself, without a
    // second request.
    game.WaitUntil("the greeting", [&] { return bubble->IsOpen() && bubble->IsIdle(); });
    EXPECT_EQ(game.TextOf(std::string(UI) + "Greet/Bubble/Label"), "おじゃまします");
    game.WaitUntil("the greeting to end", [&] { return !bubble->IsOpen(); });
}

TEST_F(RoomSceneJourney, APieceIsMovedAndThenStored) {
    EnterTheRoom();
    // First half: the chair is carried over the desk, refused there and cancelled. Second half: it
    // is turned where it stands, placed, and at last put away. The server is to hear of the second
    // half alone.
    TapPiece(Piece(CHAIR_ID));
    WaitForStep(RoomMain::eStep::Selecting);
    game.WaitUntilTouchable(std::string(UI) + "Select/InfoButtons/Move");
    game.Screenshot("room/piece_selected");
    game.Tap(std::string(UI) + "Select/InfoButtons/Move");
    WaitForStep(RoomMain::eStep::MovePlaceSelect);
    game.WaitUntilTouchable(std::string(UI) + "Select/Edit/Cancel");
    // Taken before the refused move, so the check after it shows that nothing was sent.
    const int before = game.Server().CountOf("player/room/set");
    // A tap on a cell of the desk moves the chair there, where it does not fit: the place button refuses it.
    const std::optional<Vector2> desk = UncoveredCell(2, 1) ? UncoveredCell(2, 1) : UncoveredCell(3, 1);
    // The desk starts at (2, 1) and reaches (3, 1), so either cell will do; the second is tried
    // when the interface covers the first.
    ASSERT_TRUE(desk);
    game.TapAt(*desk);
    game.RunFrames(3);
    ASSERT_NE(Piece(CHAIR_ID)->BlockData()->Pos(), Vector2(5, 2)) << "the chair stands over the desk";
    EXPECT_FALSE(game.CanTouch(std::string(UI) + "Select/Edit/Place"));
    // An ordinary tap needs a button that can be touched. This one presses at the button's place
    // anyway, to show that the press has no effect on the step or on the server.
    game.TapRegardless(std::string(UI) + "Select/Edit/Place");
    game.RunFrames(5);
    EXPECT_EQ(Main()->Step(), RoomMain::eStep::MovePlaceSelect);
    EXPECT_EQ(game.Server().CountOf("player/room/set"), before);
    game.Screenshot("room/move_refused");
    game.Tap(std::string(UI) + "Select/Edit/Cancel");
    WaitForStep(RoomMain::eStep::Idle);
    // Cancel brings the chair back to the cell it was lifted from, the (5, 2) of the arrangement.
    EXPECT_EQ(Piece(CHAIR_ID)->BlockData()->Pos(), Vector2(5, 2));
    WaitForIdleRoom();
    TapPiece(Piece(CHAIR_ID));
    WaitForStep(RoomMain::eStep::Selecting);
    game.Tap(std::string(UI) + "Select/InfoButtons/Move");
    WaitForStep(RoomMain::eStep::MovePlaceSelect);
    game.Tap(std::string(UI) + "Select/Edit/FlipButton");
    game.RunFrames(3);
    // The base for both syncs that follow: the turned chair makes it plus 1, putting the chair
    // away makes it plus 2.
    const int sets = game.Server().CountOf("player/room/set");
    game.Tap(std::string(UI) + "Select/Edit/Place");
    WaitForSync(sets + 1);
    // Index 3 is the chair, after background, wall and floor. Its direction was 0 and one flip
    // makes it 1; its place in the arrangement is unchanged by the edit.
    EXPECT_EQ(rooms.FindRoom(40)->arrangement[3].dir, 1) << "the turned chair is stored turned";

    TapPiece(Piece(CHAIR_ID));
    WaitForStep(RoomMain::eStep::Selecting);
    game.Tap(std::string(UI) + "Select/InfoButtons/PutAway");
    game.WaitUntilTouchable(ByText(YES, std::string(UI) + "Confirm"));
    EXPECT_TRUE(game.Shows(ByText(NO, std::string(UI) + "Confirm")));
    game.Screenshot("room/store_confirm");
    game.Tap(ByText(YES, std::string(UI) + "Confirm"));
    WaitForSync(sets + 2);
    // The chair has left the arrangement and the others keep their order. It is still owned, which
    // the stock count of 1 confirms, and it is gone from the built room.
    EXPECT_THAT(StoredKeys(40), testing::ElementsAre(BG, WALL, FLOOR, DESK));
    EXPECT_EQ(UserRoomUtil::GetUserRoomObjRemainNum(), 1) << "the chair waits in the stock";
    EXPECT_FALSE(Piece(CHAIR_ID));
}

TEST_F(RoomSceneJourney, APieceBoughtFromTheListIsPlacedAndPaidFor) {
    EnterTheRoom();
    OpenSideMenu();
    game.Tap(std::string(UI) + "Main/Slide/Shop");
    game.WaitUntil("the offer", [&] { return Count(ListedKeys()) == 2 && List()->IsIdle(); });
    game.Screenshot("room/shop_list");
    // The offer is fetched when the shop is opened, and once is enough for what the list shows.
    EXPECT_EQ(game.Server().CountOf("room_object/get_all"), 1);
    EXPECT_EQ(game.TextOf(CellButton(BENCH, "Have")), "0/ 3") << "a piece never owned";
    EXPECT_EQ(game.TextOf(CellButton(CHAIR, "Have")), " 1/ 6");
    game.Tap(CellButton(BENCH, "Buy"));
    game.Tap(std::string(LIST) + "ShopConfirm/Content/Place");
    game.WaitUntilTouchable(std::string(LIST) + "Amount/Content/Yes");
    game.Tap(std::string(LIST) + "Amount/Content/Yes");
    WaitForStep(RoomMain::eStep::BuyPlaceSelect);
    game.RunSeconds(0.5f);
    game.Screenshot("room/buy_place");
    game.Tap(std::string(UI) + "Select/BuyButtons/Buy");
    // The request is waited for before its content is read, since Last would otherwise be asked
    // about something not yet sent.
    game.WaitUntil("the purchase", [&] { return game.Server().CountOf("player/room_object/buy_set") == 1; });
    const Value sent = game.Server().Last("player/room_object/buy_set");
    EXPECT_EQ(sent["roomObjectId"], BENCH);
    EXPECT_EQ(sent["buyAmount"], 1);
    EXPECT_EQ(sent["managedRoomId"], 40);
    game.WaitUntil("back to the list", [&] { return Main()->Step() == RoomMain::eStep::ObjList; });
    // The game's gold must equal what the server holds after the purchase, so the price was taken
    // on both sides alike.
    EXPECT_EQ(UserDataManager::Current().GetUserData()->Gold(), rooms.gold);
    const auto bench = PieceOfKey(BENCH);
    ASSERT_TRUE(bench);
    // A piece being placed before it is paid for has no id from the server yet. Finding a positive
    // one shows that the answer's id was written into the piece already standing in the room.
    EXPECT_GT(bench->ManageID(), 0) << "the placed bench took the id of the purchase";
    EXPECT_EQ(rooms.CountOf(BENCH), 1);
}

TEST_F(RoomSceneJourney, ThreeBenchesBoughtOneIsPlacedAndTheRestGoToTheStockAfterAStopIsCalledOff) {
    EnterTheRoom();
    OpenSideMenu();
    game.Tap(std::string(UI) + "Main/Slide/Shop");
    game.WaitUntil("the offer", [&] { return Count(ListedKeys()) == 2 && List()->IsIdle(); });
    game.Tap(CellButton(BENCH, "Buy"));
    game.Tap(std::string(LIST) + "ShopConfirm/Content/Place");
    game.WaitUntilTouchable(std::string(LIST) + "Amount/Content/Yes");
    // The amount starts at 1, so two taps on Plus make it 3, the number that the windows below
    // have to repeat.
    game.Tap(std::string(LIST) + "Amount/Content/Count/Plus");
    game.Tap(std::string(LIST) + "Amount/Content/Count/Plus");
    game.Tap(std::string(LIST) + "Amount/Content/Yes");
    WaitForStep(RoomMain::eStep::BuyPlaceSelect);
    const std::string window = std::string(UI) + "SendStock";

    // Calling the purchase off asks first. The window names all three benches, as none has been
    // placed, and No leads back to the same step with the purchase unchanged.
    game.Tap(std::string(UI) + "Select/BuyButtons/Cancel");
    game.WaitUntilTouchable(ByText(NO, window));
    EXPECT_TRUE(game.Shows(ByText("購入の中止", window)));
    EXPECT_TRUE(game.Shows(ByText("購入をやめますか？", window)));
    EXPECT_TRUE(game.Shows(ByText("x3", window)));
    game.Tap(ByText(NO, window));
    WaitForStep(RoomMain::eStep::BuyPlaceSelect);

    game.WaitUntilTouchable(std::string(UI) + "Select/BuyButtons/Buy");
    game.Tap(std::string(UI) + "Select/BuyButtons/Buy");
    // The first bench is down and the second is in hand. The label counts the piece being placed
    // out of all those chosen.
    game.WaitUntil("the second bench", [&] { return game.ShowsText("長椅子(2/3)"); });
    game.WaitUntilTouchable(std::string(UI) + "Select/BuyButtons/SendStock");
    game.Tap(std::string(UI) + "Select/BuyButtons/SendStock");
    game.WaitUntilTouchable(ByText(YES, window));
    EXPECT_TRUE(game.Shows(ByText("倉庫にしまう", window)));
    EXPECT_TRUE(game.Shows(ByText("残りの家具を倉庫に送りますか？", window)));
    // Three were chosen and one is placed, so two are left to send to the stock.
    EXPECT_TRUE(game.Shows(ByText("x2", window)));
    game.Screenshot("room/send_to_stock");
    game.Tap(ByText(YES, window));
    game.WaitUntil("the purchase", [&] { return game.Server().CountOf("player/room_object/buy_set") == 1; });
    // The placed bench and the two for the stock go out in a single request for 3, not in one
    // request for each.
    EXPECT_EQ(game.Server().Last("player/room_object/buy_set")["buyAmount"], 3);
    game.WaitUntil("back to the list", [&] { return Main()->Step() == RoomMain::eStep::ObjList; });
    EXPECT_EQ(rooms.CountOf(BENCH), 3);
}

TEST_F(RoomSceneJourney, APurchaseEndsInANoticeWhoseWayToPlaceAnotherNeedsTheGoldForIt) {
    EnterTheRoom();
    // The offer is opened on its own, without the shop's window. It has to be there before the
    // notices are shown, because whether another piece can be had depends on its price.
    RoomObjShopList& offer = Main()->GetShopObjList();
    offer.Open();
    game.WaitUntil("the offer", [&] { return offer.IsAvailable(); });
    const Handle<RoomUI> screen = Main()->GetRoomUI();
    const auto window = screen->GetObjConfirmWindow().As<RoomObjConfirmWindow>();
    const std::string confirm = std::string(UI) + "Confirm";
    const auto& player = UserDataManager::Current().GetUserData();
    // The label is taken from the game's text table, so the button is found by the same words that
    // the window uses.
    const std::string another = DatabaseManager::Current().GetTextCommon(eText_CommonDB::RoomBuyResultNextPlacement);
    struct Case {
        int key;
        int64_t gold;
        bool offered;
    };
    // The bench costs 300, so 300 gold is just enough and 299 is one short; the chair costs 120.
    // Key 100099 is not among the offers, so even a million gold does not bring the button.
    for (const Case c : {Case{BENCH, 300, true}, {BENCH, 299, false}, {CHAIR, 120, true}, {100099, 1'000'000, false}}) {
        player->SetGold(c.gold);
        // Stays empty until the window calls back, so the comparison at the end also fails if no
        // answer came. The callback refers to this local, which lives until the window has closed.
        std::optional<int> answer;
        screen->OpenObjConfirmWindow(static_cast<eRoomObjectCategory>(c.key / 100000), c.key % 100000,
                                     ToInt(RoomObjConfirmWindow::eMode::BuyAndPlacement),
                                     Unowned([&answer](int pressed) { answer = pressed; }));
        EXPECT_EQ(screen->UIState(), RoomUI::eUIState::Window);
        // Checked twice on purpose: what the window says about itself, and whether the button can
        // really be pressed.
        EXPECT_EQ(window->IsEnableNextPlacement(), c.offered) << c.key << " with " << c.gold << " gold";
        game.WaitUntilTouchable(ByText(CLOSE, confirm));
        EXPECT_EQ(game.CanTouch(ByText(another, confirm)), c.offered) << c.key << " with " << c.gold << " gold";
        if (c.key == BENCH && c.offered) {
            EXPECT_TRUE(game.Shows(ByText("家具を買って置きました。", confirm)));
            game.Screenshot("room/bought_and_placed");
        }
        game.Tap(ByText(CLOSE, confirm));
        game.WaitUntil("the window to close", [&] { return !window->IsOpen(); });
        EXPECT_EQ(answer, CustomWindow::FOOTER_CLOSE);
    }

    // Bought for the stock: a notice with only its close; placed again with the offer's gold: the way on is taken.
    screen->OpenObjConfirmWindow(eRoomObjectCategory::Chair, 1, ToInt(RoomObjConfirmWindow::eMode::BuyAndStock), {});
    game.WaitUntilTouchable(ByText(CLOSE, confirm));
    // The stock notice is opened while the player still has the gold of the last case, 1'000'000,
    // far above the chair's 120. The button is missing because of the mode and not for want of
    // gold.
    EXPECT_FALSE(game.Shows(ByText(YES, confirm)));
    EXPECT_FALSE(game.Shows(ByText(another, confirm)));
    EXPECT_TRUE(game.Shows(ByText("家具を買いました。", confirm)));
    game.Tap(ByText(CLOSE, confirm));
    game.WaitUntil("the window to close", [&] { return !window->IsOpen(); });
    std::optional<int> answer;
    screen->OpenObjConfirmWindow(eRoomObjectCategory::Chair, 1, ToInt(RoomObjConfirmWindow::eMode::BuyAndPlacement),
                                 Unowned([&answer](int pressed) { answer = pressed; }));
    game.Tap(ByText(another, confirm));
    game.WaitUntil("the window to close", [&] { return !window->IsOpen(); });
    // The button for another piece answers with a code of its own, which is how the caller can
    // tell it from the plain close.
    EXPECT_EQ(answer, RoomObjConfirmWindow::FOOTER_NEXT_PLACEMENT);
}

TEST_F(RoomSceneJourney, TheBarsButtonsComeAndGoWithItsModeAndAPieceThatCannotTurnHasNoTurnButton) {
    rooms.pieces.push_back({16, SCREEN});
    // The screen has to be both owned and arranged: the first line gives it id 16, this one puts
    // it on floor 0 at (1, 5).
    rooms.rooms[0].arrangement.push_back({16, SCREEN, 0, 1, 5, 0});
    EnterTheRoom();
    const auto bar = Main()->GetRoomUI()->GetRoomObjSelectWindow();
    TapPiece(Piece(CHAIR_ID));
    WaitForStep(RoomMain::eStep::Selecting);
    game.WaitUntil("the bar", [&] { return bar->IsIdle(); });
    // A selected piece shows its title and the information buttons; the parts for editing and
    // buying are hidden. The animation state tells a part at rest from one still moving, which its
    // mere presence would not.
    EXPECT_EQ(AnimState("Select/Title"), AnimUIPlayer::STATE_WAIT);
    EXPECT_EQ(AnimState("Select/InfoButtons"), AnimUIPlayer::STATE_WAIT);
    EXPECT_EQ(AnimState("Select/Edit"), AnimUIPlayer::STATE_HIDE);
    EXPECT_EQ(AnimState("Select/BuyButtons"), AnimUIPlayer::STATE_HIDE);
    EXPECT_FALSE(game.Shows(std::string(UI) + "Select/Edit"));

    game.Tap(std::string(UI) + "Select/InfoButtons/Move");
    WaitForStep(RoomMain::eStep::MovePlaceSelect);
    // Read as soon as the step has changed, while the new buttons are still coming in. The bar is
    // idle again once they have gone from IN to WAIT.
    EXPECT_FALSE(bar->IsIdle()) << "the bar waits for the move's buttons to come in";
    EXPECT_EQ(AnimState("Select/Edit"), AnimUIPlayer::STATE_IN);
    game.WaitUntil("the bar", [&] { return bar->IsIdle(); });
    EXPECT_EQ(AnimState("Select/Edit"), AnimUIPlayer::STATE_WAIT);
    EXPECT_EQ(AnimState("Select/InfoButtons"), AnimUIPlayer::STATE_HIDE);
    EXPECT_EQ(AnimState("Select/Title"), AnimUIPlayer::STATE_WAIT) << "the name stays";
    EXPECT_TRUE(game.Shows(std::string(UI) + "Select/Edit/FlipButton"));
    // The row is kept for the second half of the test, where the same row must have another
    // spacing and padding for the piece without a turn button.
    const auto row = NodeOf("Select/Edit")->GetComponent<RowLayout>();
    EXPECT_EQ(row->Spacing(), 6);
    EXPECT_EQ(row->Padding().right, 0);
    game.Tap(std::string(UI) + "Select/Edit/Cancel");
    game.WaitUntil("the bar to go", [&] { return !bar->IsOpen(); });
    // All four parts have to be hidden, or the next selection would start with buttons of the last
    // one still in view.
    for (const char* part : {"Select/Title", "Select/InfoButtons", "Select/Edit", "Select/BuyButtons"}) {
        EXPECT_EQ(AnimState(part), AnimUIPlayer::STATE_HIDE) << part << " has gone with the bar";
    }

    WaitForIdleRoom();
    TapPiece(Piece(16));
    WaitForStep(RoomMain::eStep::Selecting);
    game.Tap(std::string(UI) + "Select/InfoButtons/Move");
    WaitForStep(RoomMain::eStep::MovePlaceSelect);
    game.WaitUntil("the bar", [&] { return bar->IsIdle(); });
    EXPECT_FALSE(game.Shows(std::string(UI) + "Select/Edit/FlipButton"));
    // With the turn button gone the remaining buttons are spread wider: the spacing goes from 6 to
    // 100 and the right padding from 0 to 40.
    EXPECT_EQ(row->Spacing(), 100);
    EXPECT_EQ(row->Padding().right, 40);
    game.Screenshot("room/move_no_turn");
    game.Tap(std::string(UI) + "Select/Edit/Cancel");
}

TEST_F(RoomSceneJourney, PlacingFromTheStockAsksHowManyWithoutTheGold) {
    // Two more chairs are owned but not arranged, so they are in the stock beside the one in the
    // room.
    rooms.pieces.push_back({18, CHAIR});
    rooms.pieces.push_back({19, CHAIR});
    EnterTheRoom();
    OpenSideMenu();
    game.Tap(std::string(UI) + "Main/Slide/Have");
    // One entry is expected for two stored chairs, since the list goes by kind. The placed chair
    // adds no entry of its own.
    game.WaitUntil("the stock", [&] { return ListedKeys() == std::vector<int>{CHAIR} && List()->IsIdle(); });
    const auto price = CellButton(CHAIR, "SalePrice").Matches();
    ASSERT_EQ(price.size(), 1u) << "a stored piece shows what it sells for";
    EXPECT_EQ(game.TextOf(Target(price.front()->FindDescendant("Value"))), "30");
    game.Screenshot("room/stock_list");
    game.Tap(CellButton(CHAIR, "Place"));
    game.WaitUntilTouchable(std::string(LIST) + "Amount/Content/Yes");
    EXPECT_TRUE(game.Shows(std::string(LIST) + "Amount/Content/Place"));
    EXPECT_FALSE(game.Shows(std::string(LIST) + "Amount/Content/Buy")) << "placing costs nothing";
    EXPECT_EQ(game.TextOf(std::string(LIST) + "Amount/Content/Place/Question"), "いくつ置きますか？");
    EXPECT_EQ(game.TextOf(std::string(LIST) + "Amount/Content/Heading"), "家具を置く");
    // The step tells this question from the one about buying, which uses the same window.
    EXPECT_EQ(game.Get<RoomShopListUI>("RoomShopListUI")->Step(), RoomShopListUI::eStep::NumSelectStock);
    game.Screenshot("room/place_amount");
    // No gives up the placing and returns to the list, which has to be idle again before the test
    // ends.
    game.Tap(std::string(LIST) + "Amount/Content/No");
    game.WaitUntil("the stock again", [&] { return List()->IsIdle(); });
}

TEST_F(RoomSceneJourney, ASinglePieceInTheStockIsPlacedWithoutAskingHowMany) {
    rooms.pieces.push_back({18, CHAIR});
    EnterTheRoom();
    OpenSideMenu();
    game.Tap(std::string(UI) + "Main/Slide/Have");
    game.WaitUntil("the stock", [&] { return ListedKeys() == std::vector<int>{CHAIR} && List()->IsIdle(); });
    game.Tap(CellButton(CHAIR, "Place"));
    // Noted on each look during the wait, so that an amount window which opened and closed again
    // on the way would still be caught.
    bool asked = false;
    game.WaitUntil("the piece to place", [&] {
        asked = asked || game.Shows(std::string(LIST) + "Amount/Content/Yes");
        return Main()->Step() == RoomMain::eStep::PutPlaceSelect;
    });
    EXPECT_FALSE(asked) << "one stored piece needs no amount";
    EXPECT_EQ(Main()->editingObjMax(), 1);
}

TEST_F(RoomSceneJourney, TheStepThatTakesAPurchaseLetsTheBusyIndicatorGo) {
    EnterTheRoom();
    // The offer is read once, so that the list which the step opens again asks for nothing.
    OpenSideMenu();
    game.Tap(std::string(UI) + "Main/Slide/Shop");
    game.WaitUntil("the offer", [&] { return Count(ListedKeys()) == 2 && List()->IsIdle(); });
    // The list is closed again to get back to the idle room; the offer it fetched stays with the
    // game.
    game.Tap(std::string(LIST) + "List/Close");
    WaitForIdleRoom();
    const Handle<ConnectingUI> indicator = game.Root().ConnectingIcon();
    // Left open, as by a request that was never answered.
    indicator->Open();
    // Makes sure that the indicator is really up first. Otherwise the wait for it to go could be
    // met before the step had done anything.
    game.WaitUntil("the indicator", [&] { return indicator->IsOpenConnecting(); });
    // For a piece placed by hand the step sends nothing, so nothing else lets the indicator go.
    Main()->ChangeStep(RoomMain::eStep::BuyCompleteConfirm);
    game.WaitUntil("the indicator to go", [&] { return !indicator->IsOpenConnecting(); });
    // Still the one request from the start of the test, so the list that the step opened made do
    // with the offer already read.
    EXPECT_EQ(game.Server().CountOf("room_object/get_all"), 1);
}

TEST_F(RoomSceneJourney, AFriendsRoomIsVisitedWithoutEditingAndLeftForHome) {
    // One friend with one room, number 80, and one card living in it. The bench, number 94, is
    // there to be tapped, to show that it cannot be moved.
    rooms.friends = {
        {FRIEND_ID,
         {{.id = 80, .arrangement = {{91, BG, -1}, {92, WALL, -1}, {93, FLOOR, -1}, {94, BENCH, 0, 2, 4, 0}}}},
         {10100}}};
    // The playerId 501 has to equal FRIEND_ID, because the game uses it to ask for her rooms.
    game.Server().Answer("player/friend/get_all", R"({"friends": [
        {"playerId": 501, "managedFriendId": 50, "state": 2, "name": "つむぎ", "level": 8,
         "firstFavoriteMember": {"characterId": 10100, "level": 30}}]})");
    EnterTheRoom();
    OpenSideMenu();
    game.Tap(std::string(UI) + "Main/Slide/Friends");
    game.WaitUntilTouchable(std::string(UI) + "FriendList/RoomFriend/Visit");
    EXPECT_EQ(game.TextOf(std::string(UI) + "FriendList/Cell/Name"), "つむぎ");
    EXPECT_EQ(game.Server().Last("player/friend/get_all")["ignoreSupport"], 1) << "no support parties are asked for";
    EXPECT_FALSE(game.Shows(std::string(UI) + "FriendList/RoomGuest")) << "a friend is no guest";
    EXPECT_TRUE(game.Shows(std::string(UI) + "FriendList/Cell/Leader")) << "her leader beside her name";
    game.Screenshot("room/friend_list");
    game.Tap(std::string(UI) + "FriendList/RoomFriend/Visit");
    game.WaitUntil(
        "the friend's room",
        [&] {
            // Between the two scenes there is no RoomMain, so the handle is checked before the
            // owner is read. The owner is waited for first, as the idle test alone would already
            // be met by the player's own room.
            const auto main = Main();
            return main && main->PlayerID() == FRIEND_ID;
        },
        100'000);
    WaitForIdleRoom();
    EXPECT_EQ(Main()->PlayerID(), FRIEND_ID);
    // The characters of the room are asked for under the friend's id and not the player's.
    EXPECT_EQ(game.Server().Last("player/field_party/member/get_all")["playerId"], FRIEND_ID);
    EXPECT_TRUE(game.Shows(std::string(UI) + "Main/Return"));
    EXPECT_EQ(game.TextOf(std::string(UI) + "Main/Friend/Name"), "つむぎ");
    EXPECT_TRUE(game.Shows(std::string(UI) + "Main/Friend/Leader")) << "her leader heads her room";
    EXPECT_FALSE(game.Shows(std::string(UI) + "Main/Slide"));
    EXPECT_FALSE(game.Shows(std::string(UI) + "Main/SlideButton")) << "a friend's room has no side menu";
    game.Screenshot("room/friend_room");
    // Taken in the friend's room and compared after the return home, so that neither the tap on
    // her bench nor the way back may send an arrangement.
    const int sets = game.Server().CountOf("player/room/set");
    TapPiece(PieceOfKey(BENCH));
    game.RunFrames(10);
    EXPECT_FALSE(game.CanTouch(std::string(UI) + "Select/InfoButtons/Move")) << "a friend's piece is not ours to move";

    game.Tap(std::string(UI) + "Main/Return");
    game.WaitUntil(
        "the player's own room",
        [&] {
            const auto main = Main();
            // -1 stands for the player's own room. The checks go from left to right, so the step
            // and the screen are read only when the scene and its screen exist.
            return main && main->PlayerID() == -1 && main->Step() == RoomMain::eStep::Idle && main->GetRoomUI() &&
                   main->GetRoomUI()->UIState() == RoomUI::eUIState::Main;
        },
        100'000);
    // Her rooms were kept for the visit alone; once at home the player's data must not list them
    // any more.
    EXPECT_FALSE(UserDataManager::Current().GetUserRoomListData()->GetPlayerRoomList(FRIEND_ID))
        << "the friend's rooms are gone";
    EXPECT_EQ(game.Server().CountOf("player/room/set"), sets);
    EXPECT_EQ(Builder()->GetManageID(), 40);
}

TEST_F(RoomSceneJourney, AFriendsNameAndCommentOfAnyLengthStayInsideTheirBoxesInTheListAndOverHerRoom) {
    rooms.friends = {
        {FRIEND_ID, {{.id = 80, .arrangement = {{91, BG, -1}, {92, WALL, -1}, {93, FLOOR, -1}}}}, {10100}}};
    // The text goes through fmt, so the braces of the JSON are doubled and the two single pairs
    // take the name and the comment.
    game.Server().Answer("player/friend/get_all",
                         fmt::format(R"({{"friends": [
        {{"playerId": 501, "managedFriendId": 50, "state": 2, "name": "{}", "comment": "{}", "level": 8,
         "firstFavoriteMember": {{"characterId": 10100, "level": 30}}}}]}})",
                                     LongestWithAFlagAndAJoiner(), LongestWithAFlagAndAJoiner(100)));
    EnterTheRoom();
    OpenSideMenu();
    game.Tap(std::string(UI) + "Main/Slide/Friends");
    game.WaitUntilTouchable(std::string(UI) + "FriendList/RoomFriend/Visit");
    game.RunSeconds(0.5f);
    // Two checks on each text: that nothing is drawn outside its box, and that no character comes
    // out blank or as a visible mark where it should merely shape its neighbours.
    for (const char* texts : {"FriendList/Cell/Name", "FriendList/Cell/Comment"}) {
        EXPECT_THAT(DrawnPastTheirBoxes(std::string(UI) + texts), testing::IsEmpty());
        EXPECT_THAT(DrawnBlankOrInkingFormats(std::string(UI) + texts), testing::IsEmpty());
    }
    game.Screenshot("room/friend_list_long_texts");

    game.Tap(std::string(UI) + "FriendList/RoomFriend/Visit");
    game.WaitUntil(
        "the friend's room",
        [&] {
            const auto main = Main();
            return main && main->PlayerID() == FRIEND_ID;
        },
        100'000);
    WaitForIdleRoom();
    // The same name is shown a second time over her room, in another box, so it is checked again
    // there.
    const std::string name = std::string(UI) + "Main/Friend/Name";
    EXPECT_THAT(DrawnPastTheirBoxes(name), testing::IsEmpty());
    EXPECT_THAT(DrawnBlankOrInkingFormats(name), testing::IsEmpty());
    game.Screenshot("room/friend_room_long_name");
    EXPECT_TRUE(game.CanTouch(std::string(UI) + "Main/Return")) << "the way home is left to take";
}

TEST_F(RoomSceneJourney, TheScreensTownButtonLeavesTheRoomForTheTown) {
    // What the town asks for as it comes in.
    game.Server().Answer("player/login_bonus/get", "{}");
    // These answers are registered before the room is entered, so they are ready whenever the town
    // asks. Their lists are empty, as the test looks no further than the arrival.
    game.Server().Answer("player/store/get_all", "{}");
    game.Server().Answer("information/get_all", R"({"informations": []})");
    game.Server().Answer("event_banner/get_all", R"({"banners": []})");
    EnterTheRoom();
    const auto screen = Main()->GetRoomUI();
    game.Tap(std::string(UI) + "Main/Town");
    // The handle to the screen is taken before the tap and watched while it goes out. The scene is
    // waited for afterwards, because by then the screen may be gone.
    game.WaitUntil("the screen to go out", [&] { return screen->UIState() == RoomUI::eUIState::Out; });
    game.WaitForScene("Town");
    EXPECT_FALSE(Main()) << "the room scene has ended";
}

TEST_F(RoomSceneJourney, TheBedPanelIsCalledOffBackToTheIdleRoomOnAScreenWithoutAClock) {
    EnterTheRoom();
    const auto screen = Main()->GetRoomUI();
    EXPECT_FALSE(NodeOf("Clock")) << "nothing writes the screen's clock, so it shows none";

    // Opened by a direct call, since no button is tapped for it here. The state changes at once,
    // while the panel itself needs some time to come in, hence the wait that follows.
    screen->OpenObjSelectGroup();
    EXPECT_EQ(screen->UIState(), RoomUI::eUIState::ObjSelect);
    game.WaitUntil("the bed panel", [&] { return AnimState("ObjSelect") == AnimUIPlayer::STATE_WAIT; });
    EXPECT_TRUE(game.Shows(ByText("ベッドを選んでください")));
    EXPECT_FALSE(game.Shows(std::string(UI) + "Main/Town")) << "the main panel steps aside for it";
    game.Screenshot("room/bed_choice");

    // Cancel must undo both sides: the panel hides and the main panel, with its Town button, comes
    // back.
    game.Tap(std::string(UI) + "ObjSelect/Cancel");
    WaitForIdleRoom();
    game.WaitUntil("the bed panel to go", [&] { return AnimState("ObjSelect") == AnimUIPlayer::STATE_HIDE; });
    EXPECT_EQ(screen->UIState(), RoomUI::eUIState::Main);
    EXPECT_TRUE(game.Shows(std::string(UI) + "Main/Town"));
}

TEST_F(RoomSceneJourney, AShopOfferThatIsRefusedReturnsToTheIdleRoom) {
    // The refusal holds for one request, the first time that the offer is asked for, which is when
    // the shop is opened.
    game.Server().RefuseOnce("room_object/get_all", WWWTypes::ResultCode::ROOM_OBJECT_LIMIT);
    EnterTheRoom();
    OpenSideMenu();
    game.Tap(std::string(UI) + "Main/Slide/Shop");
    // The refusal is reported in a message and nothing goes on until it is answered.
    game.AnswerMessage("Ok");
    WaitForStep(RoomMain::eStep::Idle);
    const auto list = World::FindComponent<RoomShopListUI>();
    // The list has to count as ended and as left by the way back. Without that the scene would
    // have no reason to return to its idle step.
    EXPECT_TRUE(list->IsMenuEnd());
    EXPECT_EQ(list->Transit(), RoomShopListUI::eTransit::Back);
    game.WaitUntilTouchable(std::string(UI) + "Main/SlideButton");
}

TEST_F(RoomSceneJourney, AnAmountRefusedForOnePieceDoesNotAnswerForTheNextOne) {
    // An owned bench that is not arranged, and so lies in the stock, ready to be sold in the
    // second half.
    rooms.pieces.push_back({16, BENCH});
    EnterTheRoom();
    // A bench to store, then No to its amount, and the shop is left.
    ChooseFromTheShop(BENCH, "Store");
    // This No belongs to the purchase. If the window kept it, the sale further down would begin
    // with an answer that was never given for it.
    game.Tap(std::string(LIST) + "Amount/Content/No");
    game.Tap(std::string(LIST) + "ShopConfirm/Content/Close");
    game.WaitUntilTouchable(std::string(LIST) + "List/Close");
    game.Tap(std::string(LIST) + "List/Close");
    WaitForIdleRoom();

    // The stored bench is sold from the side menu, still open: its Yes is the one that counts.
    game.WaitUntilTouchable(std::string(UI) + "Main/Slide/Have");
    game.Tap(std::string(UI) + "Main/Slide/Have");
    game.WaitUntilTouchable(CellButton(BENCH, "Sell"));
    game.Tap(CellButton(BENCH, "Sell"));
    game.WaitUntilTouchable(std::string(LIST) + "Amount/Content/Yes");
    game.Tap(std::string(LIST) + "Amount/Content/Yes");
    game.WaitUntil("the sale", [&] { return game.Server().CountOf("player/room_object/sale") == 1; });
    // The Yes went to the sale alone: one sale, and no purchase left over from the amount that was
    // refused.
    EXPECT_EQ(game.Server().CountOf("player/room_object/buy_set"), 0);
}

TEST_F(RoomSceneJourney, WithTheStockOverItsLimitSendingTheRestThereStillBuysThePlacedPiece) {
    // Two chairs in a stock of one place, as a lowered limit leaves it.
    rooms.pieces.push_back({16, CHAIR});
    rooms.pieces.push_back({17, CHAIR});
    // The limit is 1 while two chairs are in the stock, so there is less than no room left. The
    // count of free places has to stop at zero, or it would take something off the benches to be
    // bought.
    rooms.limit = 1;
    EnterTheRoom();
    ChooseFromTheShop(BENCH, "Place");
    game.Tap(std::string(LIST) + "Amount/Content/Count/Plus");
    game.Tap(std::string(LIST) + "Amount/Content/Count/Plus");
    game.Tap(std::string(LIST) + "Amount/Content/Yes");
    WaitForStep(RoomMain::eStep::BuyPlaceSelect);
    game.Tap(std::string(UI) + "Select/BuyButtons/Buy");
    // Waits for the second of three benches to be in hand, so that one is surely placed before the
    // rest is sent away.
    game.WaitUntil("the next bench", [&] { return Main()->editingObjNum() == 2; });
    game.Tap(std::string(UI) + "Select/BuyButtons/SendStock");
    game.Tap(ByText(YES, std::string(UI) + "SendStock"));
    // More room for the two others is declined: only what fits is bought, and no place is free.
    game.AnswerMessage("No");
    WaitForStep(RoomMain::eStep::SendStockOverCancelConfirm);
    game.Tap(ByText(CLOSE, std::string(UI) + "SendStock"));
    game.WaitUntil("the purchase", [&] { return game.Server().CountOf("player/room_object/buy_set") == 1; });
    // Three were chosen and one is placed. Of the two others none fits into the full stock, so 1 +
    // 0 = 1 is bought.
    EXPECT_EQ(game.Server().Last("player/room_object/buy_set")["buyAmount"], 1) << "the placed bench";
    game.WaitUntil("back to the list", [&] { return Main()->Step() == RoomMain::eStep::ObjList; });
    EXPECT_EQ(rooms.CountOf(BENCH), 1);
}

TEST_F(RoomSceneJourney, StoppingAPurchaseBeforeAnyPieceIsPlacedBuysNothingAndLeavesNoPiece) {
    EnterTheRoom();
    ChooseFromTheShop(BENCH, "Place");
    game.Tap(std::string(LIST) + "Amount/Content/Yes");
    WaitForStep(RoomMain::eStep::BuyPlaceSelect);
    game.Tap(std::string(UI) + "Select/BuyButtons/Cancel");
    game.Tap(ByText(YES, std::string(UI) + "SendStock"));
    // Nothing has been placed yet, so Yes ends the purchase without a request and the list opens
    // again.
    game.WaitUntil("back to the list", [&] { return Main()->Step() == RoomMain::eStep::ObjList; });
    EXPECT_EQ(game.Server().CountOf("player/room_object/buy_set"), 0);
    EXPECT_FALSE(PieceOfKey(BENCH)) << "the preview went with the purchase";
    const auto room = UserRoomUtil::GetManageIDToUserRoomData(40);
    ASSERT_TRUE(room);
    // -2 is the id under which a piece waits for the one that the server will give. It must not
    // stay in the record after the purchase has been called off.
    EXPECT_FALSE(room->GetPlacementManageID(-2)) << "no placement waits for an id";
}

TEST_F(RoomSceneJourney, TheSideMenuSlidesAndTheShopListHasTabsAFilterAndPiecesFarDown) {
    rooms.offers.clear();
    // Fourteen pieces, more than fit on the screen at once. Three of them are chairs, keys 100001
    // to 100003, so that the chair tab has more than one to show.
    for (const int key : {100001, 100002, 100003, 1, 200001, 300001, 400001, 500001, 700001, 800001, 900001, 1000001,
                          1100001, 1200001}) {
        rooms.offers.push_back({key, 100});
    }
    EnterTheRoom();
    const auto menu = Main()->GetRoomUI()->GetSlideMenu();
    EXPECT_FALSE(menu->IsOpen()) << "the side menu starts closed";
    // Closed means out of reach as well: the menu's state and the button below it have to agree.
    EXPECT_FALSE(game.CanTouch(std::string(UI) + "Main/Slide/Shop"));
    game.Screenshot("room/side_menu_closed");
    OpenSideMenu();
    EXPECT_TRUE(menu->IsOpen());
    game.Screenshot("room/side_menu_open");

    game.Tap(std::string(UI) + "Main/Slide/Shop");
    game.WaitUntil("the offer", [&] { return Count(ListedKeys()) == 14 && List()->IsIdle(); });
    game.Screenshot("room/shop_tabs");
    game.Tap(ByText("いす", std::string(LIST) + "List/Tabs"));
    // The tab keeps the keys whose category is that of the chairs. The order is left open here,
    // since it is not what the tab is about.
    EXPECT_THAT(ListedKeys(), testing::UnorderedElementsAre(100001, 100002, 100003));
    EXPECT_EQ(List()->Tabs()->SelectIdx(), RoomObjListWindow::CategoryToTabIdx(eRoomObjectCategory::Chair));
    game.Screenshot("room/shop_chairs");

    game.Tap(ByText("すべて", std::string(LIST) + "List/Tabs"));
    ASSERT_EQ(Count(ListedKeys()), 14);
    // The last entry of the full list. It is read from the list and not written down, so the test
    // does not depend on how the list is sorted.
    const int far = ListedKeys().back();
    const std::string farName = RoomObjectListUtil::GetAccessKeyToObjectParam(far).m_Name;
    // Says whether the last piece has a cell and its Buy button can be touched. No cell and a
    // covered button both count as out of reach.
    const auto farInReach = [&] {
        for (const auto& cell : List()->GetNode()->GetComponentsInChildren<RoomObjListItem>()) {
            if (ToInt(cell->Category()) * 100000 + cell->ObjID() == far) {
                return game.CanTouch(Target(cell->GetNode()->FindDescendant("Buy")));
            }
        }
        return false;
    };
    EXPECT_FALSE(farInReach()) << "the last piece waits below";
    // Drags until the piece can be bought, six times at the most. If it is still out of reach
    // after that, the tap on its button below fails.
    for (int drags = 0; drags < 6 && !farInReach(); ++drags) {
        game.Drag(std::string(LIST) + "List/Grid", {0, 160});
    }
    game.Screenshot("room/shop_scrolled");
    game.Tap(CellButton(far, "Buy"));
    game.WaitUntilTouchable(std::string(LIST) + "ShopConfirm/Content/Close");
    // The name comes from the table under the same key, so the confirmation is shown to be for the
    // piece at the end of the list and not for another that was scrolled past.
    EXPECT_EQ(game.TextOf(std::string(LIST) + "ShopConfirm/Content/Body/Name"), farName);
    game.Tap(std::string(LIST) + "ShopConfirm/Content/Close");

    // Winter pieces only: the lamp and the rug.
    game.WaitUntilTouchable(std::string(LIST) + "List/Filter");
    game.Tap(std::string(LIST) + "List/Filter");
    game.Tap(ByText("冬", "Window"));
    game.Tap("Window/Decide");
    game.WaitUntilGone("Window/Decide");
    game.WaitUntil("the filtered list", [&] { return Count(ListedKeys()) == 2 && List()->IsIdle(); });
    // The lamp has key 400001 and the rug 800001. Their tabs stay open while the tab of the
    // chairs, which has no winter piece, is locked.
    EXPECT_THAT(ListedKeys(), testing::UnorderedElementsAre(400001, 800001));
    const auto tabs = List()->Tabs();
    EXPECT_TRUE(tabs->GetButton(RoomObjListWindow::CategoryToTabIdx(eRoomObjectCategory::Appliances))
                    ->Button()
                    ->Interactable());
    EXPECT_FALSE(
        tabs->GetButton(RoomObjListWindow::CategoryToTabIdx(eRoomObjectCategory::Chair))->Button()->Interactable())
        << "a tab that the filter empties is locked";
    game.WaitUntilTouchable(CellButton(400001, "Buy"));
    game.Screenshot("room/shop_filtered");

    game.Tap(std::string(LIST) + "List/Close");
    WaitForIdleRoom();
    game.Tap(std::string(UI) + "Main/SlideButton");
    // The same button that opened the menu now closes it, so the wait is for the Shop entry to be
    // out of reach again.
    game.WaitUntil("the side menu to slide out", [&] { return !game.CanTouch(std::string(UI) + "Main/Slide/Shop"); });
    EXPECT_FALSE(menu->IsOpen());
}

TEST_F(RoomSceneJourney, TheRoomTutorialRunsFromItsFirstTipThroughTheShopToItsLastTip) {
    constexpr int LAMP = 400001;
    rooms.pieces.push_back({16, BENCH});
    rooms.pieces.push_back({17, LAMP});
    // With the bench and the lamp the floor holds four pieces of furniture beside background, wall
    // and floor.
    rooms.rooms[0].arrangement.push_back({16, BENCH, 0, 0, 5, 0});
    rooms.rooms[0].arrangement.push_back({17, LAMP, 0, 7, 7, 0});
    game.Server().Answer("player/tutorial/tip/add");
    // EnterTheRoom is not used here: it marks the room's tips as seen and waits for an idle room,
    // whereas this test needs the tips and the tutorial to come up.
    game.StartToMenu();
    // A player new to the room, which still has only its first four pieces.
    game.Root().TutorialMng()->SetTipsIDs({101});
    UserDataManager::Current().GetUserData()->SetRoomObjectLimit(rooms.limit);
    const Handle<GlobalUI> header = game.Root().GetGlobalUI();
    game.WaitUntil("the header to settle", [&] { return header->IsWait(); });
    header->StartShortCut(GlobalUI::eShortCutButton::Room);
    // The room's first tip, read once: the server hears of it, and the tutorial goes on rather than showing it again.
    game.WaitUntilTouchable("TipsWindow/Close", 100'000);
    game.Tap("TipsWindow/Close");
    game.WaitUntil("the tip to be recorded", [&] { return game.Server().CountOf("player/tutorial/tip/add") == 1; });
    // The id is sent as text. 3000 is the first of the three room tips, and the two others follow
    // at the end.
    EXPECT_EQ(game.Server().Last("player/tutorial/tip/add")["tipId"], "3000");
    game.WaitUntil(
        "the room's tutorial",
        [&] {
            // The scene and the screen may not be there yet while the room loads, so both are
            // checked before the tutorial's step is read.
            const auto main = Main();
            return main && main->GetRoomUI() &&
                   main->GetRoomUI()->TutorialStep() == RoomUI::eRoomTutorialStep::OpenSlide;
        },
        100'000);
    game.WaitUntil("the curtain to lift", [this] { return !game.Root().GetLoadingUI()->IsOverlay(); });
    game.WaitUntilTouchable(std::string(UI) + "Main/SlideButton");
    // The button for the town exists but cannot be touched, because the tutorial leaves just the
    // side menu's button free.
    EXPECT_FALSE(game.CanTouch(std::string(UI) + "Main/Town")) << "the cover holds the rest back";
    game.Screenshot("room/tutorial_side_menu");
    game.Tap(std::string(UI) + "Main/SlideButton");
    // The step changes with the tap itself, before the menu has finished sliding in; the Shop
    // button is waited for after that.
    EXPECT_EQ(Main()->GetRoomUI()->TutorialStep(), RoomUI::eRoomTutorialStep::OpenShop);
    game.WaitUntilTouchable(std::string(UI) + "Main/Slide/Shop");
    EXPECT_FALSE(game.CanTouch(std::string(UI) + "Main/Slide/Have"));
    game.Screenshot("room/tutorial_shop");
    game.Tap(std::string(UI) + "Main/Slide/Shop");
    EXPECT_EQ(Main()->GetRoomUI()->TutorialStep(), RoomUI::eRoomTutorialStep::None) << "the list has the screen";

    // The tutorial's own piece, free of charge; the cover lifts the buttons to press one after the other.
    game.WaitUntil("the tutorial's offer", [&] { return ListedKeys() == std::vector<int>{CHAIR} && List()->IsIdle(); });
    // The tutorial has an offer of its own: the chair alone and at no cost, although the served
    // shop asks 120 for it.
    EXPECT_EQ(List()->Entries()[0].As<RoomObjectItemData>()->m_Cost, 0);
    game.Tap(CellButton(CHAIR, "Buy"));
    game.WaitUntilTouchable(std::string(LIST) + "ShopConfirm/Content/Place");
    // The tutorial leads to placing, so storing is held back while Place can be pressed.
    EXPECT_FALSE(game.CanTouch(std::string(LIST) + "ShopConfirm/Content/Store"));
    game.Screenshot("room/tutorial_confirm");
    game.Tap(std::string(LIST) + "ShopConfirm/Content/Place");
    game.WaitUntilTouchable(std::string(LIST) + "Amount/Content/Yes");
    game.Screenshot("room/tutorial_amount");
    game.Tap(std::string(LIST) + "Amount/Content/Yes");
    WaitForStep(RoomMain::eStep::BuyPlaceSelect);

    // Placed: the room's last two tips, each read once, and the tutorial is over.
    game.Tap(std::string(UI) + "Select/BuyButtons/Buy");
    // The wait goes by the id of the last request, so the second tip cannot be taken for recorded
    // on the strength of the first.
    for (const std::string tip : {"3001", "3002"}) {
        game.WaitUntilTouchable("TipsWindow/Close");
        game.Tap("TipsWindow/Close");
        game.WaitUntil("the tip to be recorded",
                       [&] { return game.Server().Last("player/tutorial/tip/add")["tipId"] == tip; });
    }
    WaitForStep(RoomMain::eStep::Idle);
    game.RunSeconds(0.5f);
    EXPECT_FALSE(game.Shows("TipsWindow/Close")) << "no tip comes back";
    EXPECT_FALSE(game.Root().TutorialMng()->IsRoomTutorial());
    // One request for each of 3000, 3001 and 3002. A tip shown twice would raise the number.
    EXPECT_EQ(game.Server().CountOf("player/tutorial/tip/add"), 3);
}

TEST_F(RoomSceneJourney, TheBackKeyCancelsAMoveAndEndsTheHiddenViewBeforeItLeavesTheRoom) {
    EnterTheRoom();
    const Handle<GlobalUI> header = game.Root().GetGlobalUI();
    // Runs 30 frames before looking, so that a leave set off by the same key press would have had
    // time to show in the next scene's id or in the screen's state.
    const auto stillInTheRoom = [&] {
        game.RunFrames(30);
        EXPECT_EQ(Main()->NextSceneID(), eSceneID::None);
        EXPECT_EQ(Main()->GetRoomUI()->UIState(), RoomUI::eUIState::Main) << "the room plays out";
    };
    TapPiece(Piece(CHAIR_ID));
    WaitForStep(RoomMain::eStep::Selecting);
    game.Tap(std::string(UI) + "Select/InfoButtons/Move");
    WaitForStep(RoomMain::eStep::MovePlaceSelect);
    game.WaitUntilTouchable(std::string(UI) + "Select/Edit/Cancel");
    EXPECT_FALSE(header->IsWait()) << "the header steps aside while a piece is moved";
    // A free cell away from the chair's own, with a neighbour as second choice in case the
    // interface covers the first.
    const std::optional<Vector2> elsewhere = UncoveredCell(1, 5) ? UncoveredCell(1, 5) : UncoveredCell(2, 5);
    ASSERT_TRUE(elsewhere);
    game.TapAt(*elsewhere);
    game.RunFrames(3);
    // The chair must really have moved, or its standing at (5, 2) after the back key would prove
    // nothing.
    ASSERT_NE(Piece(CHAIR_ID)->BlockData()->Pos(), Vector2(5, 2));
    game.Back();
    WaitForStep(RoomMain::eStep::Idle);
    EXPECT_EQ(Piece(CHAIR_ID)->BlockData()->Pos(), Vector2(5, 2)) << "the move is cancelled";
    stillInTheRoom();
    // The header steps aside during the move. It is waited for here because later it has to take
    // the last press of the back key.
    game.WaitUntil("the header to come back", [&] { return header->IsWait(); });

    game.Tap(std::string(UI) + "Main/Hide");
    game.WaitUntil("the hidden view", [&] { return Main()->GetRoomUI()->IsUIHide(); });
    game.RunSeconds(0.3f);
    game.Back();
    // This press is used up by bringing the screen back; the check after it shows that it did not
    // leave the room as well.
    game.WaitUntil("the screen to come back", [&] { return !Main()->GetRoomUI()->IsUIHide(); });
    stillInTheRoom();

    // With nothing to cancel, the back key is the header's, which the hidden view left in place.
    game.WaitUntil("the header to settle", [&] { return header->IsWait(); });
    game.Back();
    game.WaitUntil("the room to play out", [&] {
        const auto main = Main();
        // The scene may already be gone when this is looked at, so a missing screen counts as
        // having played out, like the states Out and End.
        const auto ui = main ? main->GetRoomUI() : Handle<RoomUI>();
        return !ui || ui->UIState() == RoomUI::eUIState::Out || ui->UIState() == RoomUI::eUIState::End;
    });
}

TEST_F(RoomSceneJourney, EndingAFriendshipFromTheRoomsListTakesThatFriendAwayAndKeepsTheOthers) {
    // Two entries of different kinds: the first is a friend, the second, with state 1 and
    // direction 2, has asked to become one. One of each shows that removing the first leaves the
    // other's kind alone.
    game.Server().Answer("player/friend/get_all", R"({"friends": [
        {"playerId": 501, "managedFriendId": 50, "state": 2, "name": "つむぎ", "level": 8},
        {"playerId": 502, "managedFriendId": 51, "state": 1, "direction": 2, "name": "ひより", "level": 3}]})");
    game.Server().Answer("player/friend/terminate");
    EnterTheRoom();
    OpenSideMenu();
    game.Tap(std::string(UI) + "Main/Slide/Friends");
    game.WaitUntilTouchable(std::string(UI) + "FriendList/RoomFriend/End");
    // Reads the names from the screen each time it is called. A label that cannot be read gives an
    // empty text, so it still counts as a row.
    const auto names = [] {
        std::vector<std::string> shown;
        for (const Handle<Node>& name : Target(std::string(UI) + "FriendList/Cell/Name").Matches()) {
            shown.push_back(ReadLabel(*name).value_or(""));
        }
        return shown;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"つむぎ", "ひより"}));
    EXPECT_TRUE(game.Shows(std::string(UI) + "FriendList/RoomAsking/Accept")) << "ひより has asked";

    game.Tap(std::string(UI) + "FriendList/RoomFriend/End");
    game.AnswerMessage("Yes");
    // The row goes once the server has answered, without the list being fetched again; the count
    // of 2 at the end leaves no room for a further request.
    game.WaitUntil("one friend fewer", [&] { return names().size() == 1; });
    EXPECT_EQ(game.Server().CountOf("player/friend/terminate"), 1);
    EXPECT_EQ(names(), std::vector<std::string>{"ひより"});
    EXPECT_TRUE(game.Shows(std::string(UI) + "FriendList/RoomAsking/Accept")) << "the one left keeps her kind";
    EXPECT_FALSE(game.Shows(std::string(UI) + "FriendList/RoomFriend/End"));

    game.Tap(std::string(UI) + "FriendList/Footer/FooterButton(Clone)");
    game.WaitUntil("the list closed", [&] { return !game.Shows(std::string(UI) + "FriendList/Cell/Name"); });
    // The server's answer is changed before the list is opened again, since the friendship has
    // ended on its side as well.
    game.Server().Answer("player/friend/get_all", R"({"friends": [
        {"playerId": 502, "managedFriendId": 51, "state": 1, "direction": 2, "name": "ひより", "level": 3}]})");
    game.Tap(std::string(UI) + "Main/Slide/Friends");
    game.WaitUntilTouchable(std::string(UI) + "FriendList/RoomAsking/Accept");
    EXPECT_EQ(names(), std::vector<std::string>{"ひより"}) << "opened again, the list is fetched anew, once";
    EXPECT_EQ(game.Server().CountOf("player/friend/get_all"), 2);
}

TEST_F(RoomSceneJourney, StockingPastTheMostExtensionsShowsTheLimitOutOfReachAndAsksNothing) {
    for (const int64_t id : {16, 17, 18}) {
        rooms.pieces.push_back({id, CHAIR});
    }
    // Three chairs in the stock and a limit of 3: it is exactly full, so a single bench more needs
    // an extension.
    rooms.limit = 3;
    rooms.limitCount = 1000;
    EnterTheRoom();
    // The number of extensions already made is set on the game's side too, as EnterTheRoom copies
    // the limit but not this count.
    UserDataManager::Current().GetUserData()->SetRoomObjectLimitCount(rooms.limitCount);
    OpenSideMenu();
    game.Tap(std::string(UI) + "Main/Slide/Shop");
    game.WaitUntil("the offer", [&] { return Count(ListedKeys()) == 2 && List()->IsIdle(); });
    game.Tap(CellButton(BENCH, "Buy"));
    game.Tap(std::string(LIST) + "ShopConfirm/Content/Store");
    game.WaitUntilTouchable(std::string(LIST) + "Amount/Content/Yes");
    game.Tap(std::string(LIST) + "Amount/Content/Yes");
    const CommonMessageWindow& window = *game.Root().CmnMsgWindow();
    game.WaitUntil("the offer of more room",
                   [&] { return !window.WindowList().empty() && window.IsActive() && !window.IsPlayingAnim(); });
    // The offer reads from 3 to 13, that is 3 + 10, with 3 named as the most that can be had. The
    // second part goes through GetNotEnoughString, which marks it as out of reach.
    EXPECT_THAT(window.WindowList().front().m_SubText,
                testing::HasSubstr("3 → " + UIUtility::GetNotEnoughString("13（最大3まで）")));
    game.Screenshot("room/stock_extension_out_of_reach");
    // AnswerMessage returns the text of the message it answered, so each press is also a check of
    // which message was up: first the offer, then the notice that no more is possible.
    EXPECT_THAT(game.AnswerMessage("Yes"), testing::HasSubstr("家具の枠を10増やしますか"));
    EXPECT_THAT(game.AnswerMessage(), testing::HasSubstr("これ以上"));
    // Neither the extension nor the purchase may reach the server, as the refusal is decided in
    // the game.
    EXPECT_EQ(game.Server().CountOf("player/room_object/limit/add"), 0);
    EXPECT_EQ(game.Server().CountOf("player/room_object/buy_set"), 0);
}

// A room that the game made holds no more pieces than its floor has room for; one of the thousands of pieces that the
// rooms' answer can carry shows that many, and neither building it nor drawing it keeps a frame waiting.
TEST_F(RoomSceneJourney, ARoomAtItsAnswersBoundShowsWhatItsFloorHoldsInShortFrames) {
    // The bound is asked of the reader and not written down, so the size of the room follows it if
    // it changes.
    const size_t bound = AnswerReader::MaxValuesFor("player/room/get_all");
    // A placed piece is its object and six values; the room's own values and the player's take the rest.
    constexpr int VALUES_PER_PIECE = 7;
    // 150 values are kept back for all that is not a chair. The division drops the remainder, so
    // the chairs stay below the bound.
    const int chairs = int(bound - 150) / VALUES_PER_PIECE;
    // The background, the wall and the floor, and then only chairs.
    rooms.pieces.resize(3);
    // Keeps background, wall and floor, the first three entries, and drops the chair and the desk
    // of the constructor, so that every further piece has an id from 1000 upwards.
    rooms.rooms[0].arrangement.resize(3);
    for (int i = 0; i < chairs; ++i) {
        rooms.pieces.push_back({1000 + i, CHAIR});
        // Walks over the 8 by 8 cells row by row: chair 9 is at (1, 1) and chair 64 is at (0, 0)
        // again. The chairs therefore lie over one another many times, which the record allows.
        rooms.rooms[0].arrangement.push_back({1000 + i, CHAIR, 0, i % 8, i / 8 % 8, 0});
    }
    std::string answer;
    // Keeps a copy of the room's answer on its way and passes it on unchanged. The answer is used
    // below to show how close to the bound it came.
    game.Server().SetAround([&](const std::string& path, const Value&, const std::function<std::string()>& make) {
        std::string made = make();
        if (path == "player/room/get_all") {
            answer = made;
        }
        return made;
    });
    game.StartToMenu();
    game.Root().TutorialMng()->SetTipsIDs({101, 3000, 3001, 3002});
    // The limit lies above the number of chairs, so that it plays no part here and the floor alone
    // decides how many are shown.
    UserDataManager::Current().GetUserData()->SetRoomObjectLimit(chairs + 10);
    const Handle<GlobalUI> header = game.Root().GetGlobalUI();
    game.WaitUntil("the header to settle", [&] { return header->IsWait(); });
    header->StartShortCut(GlobalUI::eShortCutButton::Room);
    // The answers are in once the builder lays out the floors; their reading and handling have tests of their own.
    game.WaitUntil("the room's answers", [this] {
        const auto main = Main();
        return main && main->Builder() && main->Builder()->Mode() >= RoomBuilder::eMode::Prepare_Bg;
    });
    // The two checks belong together: the answer can be read within the bound, but not within one
    // smaller by 50 * 7 = 350 values. It is therefore less than 350 values away from the most that
    // can be read.
    ASSERT_TRUE(AnswerReader::Parse(answer, bound)) << "the answer is within its bound";
    ASSERT_FALSE(AnswerReader::Parse(answer, bound - 50 * VALUES_PER_PIECE)) << "and near it";
    std::chrono::nanoseconds building{};
    int64_t growth = 0;
    int ready = 0;
    int mostAtOnce = 0;
    {
        // The two measuring objects live in a block of their own, so the building and the drawing
        // are measured apart. Their results are read before the block ends.
        const PeakMemory memory;
        const FrameWatch frames;
        // Counted as well as timed, for the sanitizers' sake: the pieces that take their model in one frame.
        game.WaitUntil("the room's pieces", [&] {
            const int now = int(std::ranges::count_if(Builder()->ActiveObjects(),
                                                      [](const auto& piece) { return piece && piece->IsAvailable(); }));
            // The number of available pieces now, less that of the look before, is what was made
            // ready in between. The greatest such step is kept and compared with the builder's own
            // limit for one frame.
            mostAtOnce = std::max(mostAtOnce, now - ready);
            ready = now;
            return !Builder()->IsPreparing();
        });
        WaitForIdleRoom();
        building = frames.Worst();
        growth = memory.GrowthBytes();
    }
    // The renderer's own first drawing, of the room as of any screen, apart from the frames that follow.
    Graphics::Finish();
    // One frame is drawn between the two measurements, so that what the first drawing costs falls
    // into neither of them.
    World::RunFrame(FRAME_SECONDS, Graphics::DrawFrame);
    std::chrono::nanoseconds drawing{};
    {
        const PeakMemory memory;
        const FrameWatch frames;
        for (int frame = 0; frame < 60; ++frame) {
            Graphics::Finish();
            World::RunFrame(FRAME_SECONDS, Graphics::DrawFrame);
        }
        drawing = frames.Worst();
        // Added to the growth from building, so the check below covers the memory of both parts,
        // whereas the times are judged one by one.
        growth += memory.GrowthBytes();
    }
    EXPECT_TRUE(WithinAFrame(building)) << "building";
    EXPECT_LE(mostAtOnce, RoomBuilder::PIECES_PER_FRAME);
    EXPECT_TRUE(WithinAFrame(drawing)) << "drawing";
    EXPECT_TRUE(WithinTheGrowth(growth));

    // The pieces shown are the first of the record, in its order, as many as the floor has room for; the record keeps
    // them all.
    const int most = Builder()->MostPiecesOn(0);
    // 8 cells and 3 of wall strip make 11 along each side. 11 * 11 is 121, and twice that, for the
    // two uses of a cell, is 242.
    EXPECT_EQ(most, 2 * 11 * 11) << "an 8 by 8 floor with its wall strip of 3, for furniture and for what lies on it";
    std::vector<int64_t> shown;
    for (const auto& piece : Builder()->ActiveObjects()) {
        shown.push_back(piece->ManageID());
    }
    std::vector<int64_t> first(static_cast<size_t>(most));
    // The ids 1000 to 1241, the first 242 chairs of the record. Comparing whole lists checks the
    // number, the choice and the order at once.
    std::iota(first.begin(), first.end(), int64_t{1000});
    EXPECT_EQ(shown, first);
    // Leaving pieces out of the display must not cost the player any of them: the record still has
    // all the chairs and the three pieces of the whole room.
    EXPECT_EQ(Count(UserRoomUtil::GetManageIDToUserRoomData(40)->Placements()), chairs + 3);
}
