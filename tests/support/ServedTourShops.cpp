// The tour's steps through the rooms and the shop: the player's room furnished, a friend's room, a work's room and its
// offer, a trade and a sale, and the market.
#include "contentroom/builder/UnitRoomBuilder.h"
#include "contentroom/scene/ContentRoomMain.h"
#include "contentroom/scene/ContentRoomState.h"
#include "engine/effects/sequence/EffectModelPlayer.h"
#include "room/UserRoomObjectData.h"
#include "room/UserRoomUtil.h"
#include "room/scene/RoomMain.h"
#include "room/shop/RoomShopListUI.h"
#include "room/ui/RoomUI.h"
#include "room/ui/SlideMenu.h"
#include "support/Finger.h"
#include "support/ServedTour.h"
#include "system/GameGlobalParameter.h"
#include "town/TownDefine.h"
#include "town/TownUtility.h"
#include "ui/framework/overlays/ConnectingUI.h"

namespace {

// These prefixes end in a slash because In joins without adding one. TRADES, SALE and MARKET leave
// it off, as they also serve as the bare scope that ByText searches in; passing one of those to In
// would run the two names together.
constexpr const char* ROOM = "Room_RoomUI/";
constexpr const char* ROOM_LIST = "RoomShopListUI/";
constexpr const char* CONTENT_ROOM = "Room_ContentRoomUI/";
constexpr const char* SHOP_TOP = "Shop_ShopTopUI/Main/Tiles/";
constexpr const char* TRADE_TOP = "Shop_ShopTradeTopUI/Main/Lists/Top/Tiles/";
constexpr const char* TRADES = "Shop_ShopTradeListUI";
constexpr const char* SALE = "Shop_ShopTradeSaleListUI";
constexpr const char* MARKET = "Shop_ShopMarketUI";
// Thirty frames a second for four minutes, 7200 in all. It is given to the waits that span a scene
// change, a cut-in or an effect, where the default wait is not relied on.
constexpr int LONG_WAIT = 30 * 60 * 4;
/// The player's own room, as the room scene names it.
constexpr int64_t OWN_ROOM = -1;

// Plain joining: In(ROOM, "Main/Return") gives "Room_RoomUI/Main/Return". The prefix has to bring
// its own slash.
std::string In(const char* screen, const std::string& what) {
    return screen + what;
}

// Looked up afresh at each call, so no handle is kept from one visit to the next. Callers use the
// result unchecked, which holds only while the room scene stands, hence after EnterTheRoom.
Handle<RoomMain> Room() {
    return World::FindComponent<RoomMain>();
}

// Null both while there is no room and while the room is in some other state, so a wait can read
// either as "not yet". The pointer belongs to the room and is asked for again at each check,
// because the state may be replaced between frames.
ContentRoomState_Main* TheWorksRoom() {
    const auto room = World::FindComponent<ContentRoomMain>();
    return room ? dynamic_cast<ContentRoomState_Main*>(room->CurrentState().Get()) : nullptr;
}

} // namespace

// Drags the town from the middle of the screen until the point's building lies in the inner part,
// measuring anew before each drag so that one which fell short is made up by the next. A building
// already there costs no drag. After the fourth drag it returns whether or not the building has
// arrived.
void ServedTour::BringIntoView(int point) {
    // Away from the header, the side buttons and the bottom row.
    const auto inView = [&](Vector2 at) {
        // On a screen of 1280 by 720 this accepts x between 192 and 1088 and y between 180 and
        // 540, the borders themselves excluded.
        const Vector2 size = Screen::Size();
        return at.x > size.x * 0.15f && at.x < size.x * 0.85f && at.y > size.y * 0.25f && at.y < size.y * 0.75f;
    };
    constexpr int MAX_DRAGS = 4;
    constexpr int STEPS = 10;
    for (int drag = 0; drag < MAX_DRAGS && !inView(BuildingOnScreen(point)); ++drag) {
        const Vector2 centre = Screen::Size() / 2;
        Finger finger;
        finger.Press(centre);
        // The view follows the finger, so the finger goes the way the building has to go. With the
        // centre at (640, 360) and the building at (1200, 360), each of the ten steps is (-56, 0).
        // It is worked out once before the first move, since the building's place on screen
        // changes as the view is dragged.
        const Vector2 step = (centre - BuildingOnScreen(point)) / float(STEPS);
        for (int i = 0; i < STEPS; ++i) {
            finger.MoveBy(step);
        }
        // Still before the lift, so that the view does not glide on.
        game.RunFrames(10);
        finger.Release();
        game.RunSeconds(1);
    }
}

// The slide button is a toggle: tapping it with the menu open would close it, so the menu's state
// is asked first. The button is waited for before that, which also makes sure that the room and
// its UI are there to ask.
void ServedTour::OpenTheRoomsSideMenu(const char* item) {
    game.WaitUntilTouchable(In(ROOM, "Main/SlideButton"));
    if (!Room()->GetRoomUI()->GetSlideMenu()->IsOpen()) {
        game.Tap(In(ROOM, "Main/SlideButton"));
    }
    game.WaitUntilTouchable(In(ROOM, std::string("Main/Slide/") + item));
    game.Tap(In(ROOM, std::string("Main/Slide/") + item));
}

// Works for both the shop's list and the storage list, as the cells are of one type; the button's
// name tells which is meant. Cells are read only while the list is idle, and a cell without such a
// button keeps the wait going just as a missing cell does.
Handle<Node> ServedTour::ButtonOfPiece(int piece, const char* button) {
    Handle<Node> found;
    game.WaitUntil(fmt::format("the {} button of piece {}", button, piece), [&] {
        const auto list = World::FindComponent<RoomObjListWindow>();
        if (!list || !list->IsIdle()) {
            return false;
        }
        for (const auto& cell : list->GetNode()->GetComponentsInChildren<RoomObjListItem>()) {
            // A piece is named by category and object in one number: category 3 with object 12 is
            // 300012. This stays unambiguous as long as object IDs are below 100000.
            if (ToInt(cell->Category()) * 100000 + cell->ObjID() == piece) {
                found = cell->GetNode()->FindDescendant(button);
            }
        }
        return found != nullptr;
    });
    return found;
}

// Buys the piece by way of placing it: the purchase is sent only from the room's own Buy button,
// after the list has given way to the placing step. It starts by entering the room and ends at the
// home, so the tour's steps can follow one another.
void ServedTour::FurnishTheRoom(int piece) {
    EnterTheRoom();
    OpenTheRoomsSideMenu("Shop");
    const Handle<Node> buy = ButtonOfPiece(piece, "Buy");
    Shoot("room_shop");
    game.Tap(Target(buy));
    game.Tap(In(ROOM_LIST, "ShopConfirm/Content/Place"));
    game.WaitUntilTouchable(In(ROOM_LIST, "Amount/Content/Yes"));
    game.Tap(In(ROOM_LIST, "Amount/Content/Yes"));
    game.WaitUntil("the piece to place", [] { return Room()->Step() == RoomMain::eStep::BuyPlaceSelect; });
    game.WaitUntilTouchable(In(ROOM, "Select/BuyButtons/Buy"));
    // Taken before the tap, so that the wait looks for one more request and not for an earlier
    // one: after one previous purchase this is 1, and the wait needs 2.
    const int purchases = game.Server().CountOf("player/room_object/buy_set");
    game.Tap(In(ROOM, "Select/BuyButtons/Buy"));
    // The count shows only that the request reached the server. The closed connecting icon and the
    // return to the object list show that the game has dealt with the answer too.
    game.WaitUntil("the purchase", [&] {
        return game.Server().CountOf("player/room_object/buy_set") > purchases &&
               !game.Root().ConnectingIcon()->IsOpenConnecting() && Room()->Step() == RoomMain::eStep::ObjList;
    });
    game.WaitUntilTouchable(In(ROOM_LIST, "List/Close"));
    game.Tap(In(ROOM_LIST, "List/Close"));
    WaitForTheRoom(OWN_ROOM);
    // The side menu slides away to show the room.
    if (Room()->GetRoomUI()->GetSlideMenu()->IsOpen()) {
        game.Tap(In(ROOM, "Main/SlideButton"));
        // Once its Shop item can no longer be touched the menu is out of the way, and the picture
        // does not catch it half open.
        game.WaitUntil("the side menu to slide out", [&] { return !game.CanTouch(In(ROOM, "Main/Slide/Shop")); });
    }
    Shoot("room_furnished");
    BackToTheHome();
}

// Buys the piece into storage first, so that the sale has something to sell, then opens the
// storage list and sells from there. The number held just before the sale is left in storedForSale
// for a later comparison.
void ServedTour::StoreAndSellAPiece(int piece) {
    // Storing and selling both stay inside the list, so its own step tells when they are done;
    // placing a piece is followed by the room's step instead. No list at all counts as not idle.
    const auto listIsIdle = [] {
        const auto list = World::FindComponent<RoomShopListUI>();
        return list && list->Step() == RoomShopListUI::eStep::Idle;
    };
    EnterTheRoom();
    OpenTheRoomsSideMenu("Shop");
    game.Tap(Target(ButtonOfPiece(piece, "Buy")));
    game.Tap(In(ROOM_LIST, "ShopConfirm/Content/Store"));
    game.WaitUntilTouchable(In(ROOM_LIST, "Amount/Content/Yes"));
    const int purchases = game.Server().CountOf("player/room_object/buy_set");
    game.Tap(In(ROOM_LIST, "Amount/Content/Yes"));
    game.WaitUntil("the purchase into storage", [&] {
        return game.Server().CountOf("player/room_object/buy_set") > purchases &&
               !game.Root().ConnectingIcon()->IsOpenConnecting() && listIsIdle();
    });
    game.WaitUntilTouchable(In(ROOM_LIST, "List/Close"));
    game.Tap(In(ROOM_LIST, "List/Close"));
    WaitForTheRoom(OWN_ROOM);

    OpenTheRoomsSideMenu("Have");
    const Handle<Node> sell = ButtonOfPiece(piece, "Sell");
    // Read after the Sell button is found, when the storage list stands, and before the sale
    // lowers the number. A piece without an entry counts as 0.
    const auto stored = UserRoomUtil::GetAccessIDToUserRoomObjData(piece);
    storedForSale = stored ? stored->RemainNum() : 0;
    Shoot("room_storage");
    game.Tap(Target(sell));
    game.WaitUntilTouchable(In(ROOM_LIST, "Amount/Content/Yes"));
    Shoot("room_sale");
    const int sales = game.Server().CountOf("player/room_object/sale");
    game.Tap(In(ROOM_LIST, "Amount/Content/Yes"));
    game.WaitUntil("the sale", [&] {
        return game.Server().CountOf("player/room_object/sale") > sales &&
               !game.Root().ConnectingIcon()->IsOpenConnecting() && listIsIdle();
    });
    game.WaitUntilTouchable(In(ROOM_LIST, "List/Close"));
    game.Tap(In(ROOM_LIST, "List/Close"));
    WaitForTheRoom(OWN_ROOM);
    BackToTheHome();
}

// The friend is not picked by friendId: the tap goes to the Visit button at a fixed path, and the
// ID only says whose room must then appear. The row tapped therefore has to be that friend's.
// Return leads to the player's own room first, and from there to the home.
void ServedTour::VisitAFriendsRoom(int64_t friendId) {
    EnterTheRoom();
    OpenTheRoomsSideMenu("Friends");
    game.WaitUntilTouchable(In(ROOM, "FriendList/RoomFriend/Visit"));
    Shoot("room_friends");
    game.Tap(In(ROOM, "FriendList/RoomFriend/Visit"));
    WaitForTheRoom(friendId);
    game.RunSeconds(2); // the door bell and the friend's residents coming in
    Shoot("friend_room");
    game.Tap(In(ROOM, "Main/Return"));
    WaitForTheRoom(OWN_ROOM);
    BackToTheHome();
}

void ServedTour::EnterTheWorksRoom(int area) {
    game.Tap("Header/Back");
    game.WaitUntilTouchable("Town_TownUI/Main/Build");
    // The building may lie off the screen or under the town's buttons, where a tap would miss it,
    // so the view is moved before the tap.
    BringIntoView(TownUtility::MakeBuildContentID(area));
    TapBuilding(TownUtility::MakeBuildContentID(area));
    game.WaitUntilTouchable("Town_TownUI/Select/Buttons/Room");
    game.Tap("Town_TownUI/Select/Buttons/Room");
    game.WaitUntil(
        "the work's room",
        [] {
            const auto* state = TheWorksRoom();
            return state && state->Step() == ContentRoomState_Main::eStep::Main;
        },
        LONG_WAIT);
    DismissTips();
    game.WaitUntilTouchable(In(CONTENT_ROOM, "Main/Buttons/MainOffer"));
    // Read once the room stands, as it is the current room's title that picks the row of members.
    // Entries of -1 are left out of the count: a row of 11, 12, -1, -1, -1 gives 5 - 2 = 3
    // characters to wait for.
    const int titleType = ToInt(game.Root().GlobalParam()->CurrentContentRoomTitleType());
    const auto members =
        Count(served.shop.members[titleType]) - int(std::ranges::count(served.shop.members[titleType], int64_t(-1)));
    game.WaitUntil("the members to come in", [&] {
        return World::FindComponent<ContentRoomMain>()->Controller()->builder()->GetManagedCharaNum() == members;
    });
    game.RunSeconds(2);
}

// The part that taking and completing an offer share: into the room, the offer by its text, the
// button in its detail, and a tap on the cut-in. It returns right after that tap, so the caller
// has to wait for what comes next. The tap comes only once the cut-in shows, as an earlier one
// would not skip it.
void ServedTour::AnswerAnOffer(int area, const std::string& offer, const std::string& button, const std::string& cutIn,
                               const std::string& roomShot, const std::string& detailShot) {
    EnterTheWorksRoom(area);
    Shoot(roomShot);
    game.Tap(In(CONTENT_ROOM, "Main/Buttons/MainOffer"));
    game.WaitUntilTouchable(ByText(offer));
    game.Tap(ByText(offer));
    const std::string pressed = "MainOffer/Detail/" + button;
    game.WaitUntilTouchable(pressed);
    Shoot(detailShot);
    game.Tap(pressed);
    game.WaitUntil(
        "the offer's cut-in", [&] { return game.Shows(cutIn); }, LONG_WAIT);
    game.TapScreen();
}

void ServedTour::TakeAnOfferInAContentRoom(int area, const std::string& offer) {
    // The offer's cut-in plays until a tap, then the room takes the form that the offer under way gives it.
    AnswerAnOffer(area, offer, "Order", "MainOfferStartCutIn", "content_room", "content_room_offer");
    game.WaitUntil(
        "the effect to end",
        [] {
            const auto* state = TheWorksRoom();
            return state && state->Step() == ContentRoomState_Main::eStep::Main;
        },
        LONG_WAIT);
    // The main step alone does not mean that the buttons take taps again, so the picture waits for
    // one of them.
    game.WaitUntilTouchable(In(CONTENT_ROOM, "Main/Buttons/Members"));
    Shoot("content_room_taken");
    BackToTheHome();
}

void ServedTour::CompleteAnOfferInAContentRoom(int area, const std::string& offer) {
    // The offer's closing cut-in, skipped by a tap; then what it gave, explained the first time.
    AnswerAnOffer(area, offer, "Complete", "MainOfferEndCutIn", "content_room_reached", "content_room_report");
    game.WaitUntil(
        "the rewards", [&] { return game.Shows("MainOfferReward/Gold/Value"); }, LONG_WAIT);
    // Tips explaining the rewards can lie over the window, and its close button cannot be touched
    // until they are gone.
    DismissTips();
    game.WaitUntilTouchable(ByText("閉じる", "MainOfferReward"));
    Shoot("content_room_rewards");
    game.Tap(ByText("閉じる", "MainOfferReward"));
    // The new piece's cut-in plays to its end: skipped, the room would change without its smoke.
    const auto smokes = [] {
        // Counts living effect players under the world's roots, whichever effect they play; above
        // zero is enough for the wait.
        int alive = 0;
        for (const Handle<Node>& root : World::Roots()) {
            for (const auto& player : root->GetComponentsInChildren<EffectModelPlayer>()) {
                alive += player->isAlive() ? 1 : 0;
            }
        }
        return alive;
    };
    game.WaitUntil(
        "the smoke of the new level's pieces", [&] { return smokes() > 0; }, LONG_WAIT);
    isSwapSmoked = true;
    // The quarter second is only for the picture, letting the smoke spread, so without a place for
    // screenshots both are left out.
    if (!screenshots.empty()) {
        game.RunSeconds(0.25f);
        game.Screenshot(screenshots + "_content_room_swap");
    }
    // The work's last offer done, its room explains what else it offers.
    game.WaitUntil(
        "the room back, or its tip",
        [&] {
            const auto* state = TheWorksRoom();
            // A tip covers the buttons, so waiting for Members alone would never end when one
            // comes. Either sight ends this wait; the tips are then dismissed and Members is
            // waited for in both cases.
            return game.Shows("TipsWindow/Viewport") || (state && state->Step() == ContentRoomState_Main::eStep::Main &&
                                                         game.CanTouch(In(CONTENT_ROOM, "Main/Buttons/Members")));
        },
        LONG_WAIT);
    DismissTips();
    game.WaitUntilTouchable(In(CONTENT_ROOM, "Main/Buttons/Members"));
    Shoot("content_room_grown");
    BackToTheHome();
}

// Leaves the shop's top page ready, its tips gone and a tile touchable, so callers tap their tile
// without a wait of their own.
void ServedTour::EnterTheShop() {
    game.Tap("Header/Back");
    game.WaitUntilTouchable("Town_TownUI/Main/Build");
    TapBuilding(TownUtility::MakeMenuPointID(ToInt(eTownMenuType::Shop)));
    game.Tap("Town_TownUI/Select/Room");
    game.WaitUntilUncovered("Shop");
    DismissTips();
    game.WaitUntilTouchable(In(SHOP_TOP, "Trade"));
}

void ServedTour::TradeAndSell(const std::string& trade, const std::string& sold) {
    EnterTheShop();
    game.Tap(In(SHOP_TOP, "Trade"));
    game.WaitUntilTouchable(In(TRADE_TOP, "Trade"));
    DismissTips();
    game.Tap(In(TRADE_TOP, "Trade"));
    game.WaitUntilTouchable(ByText(trade, TRADES));
    Shoot("trades");
    game.Tap(ByText(trade, TRADES));
    game.WaitUntilTouchable(std::string(TRADES) + "/Confirm/Src0/Pay");
    game.Tap(std::string(TRADES) + "/Confirm/Src0/Pay");
    game.WaitUntilTouchable(std::string(TRADES) + "/Number/Trade");
    game.Tap(std::string(TRADES) + "/Number/Trade");
    game.AnswerMessage("Yes");
    game.AnswerMessage();
    // The list is back when the same trade can be touched again, which needs a trade that stays
    // listed after it has been made once.
    game.WaitUntilTouchable(ByText(trade, TRADES));
    Shoot("traded");

    // One step back is the trade page, which holds the Sale tile too, so the shop is not entered a
    // second time.
    game.Tap("Header/Back");
    game.WaitUntilTouchable(In(TRADE_TOP, "Sale"));
    game.Tap(In(TRADE_TOP, "Sale"));
    game.WaitUntilTouchable(ByText(sold, SALE));
    game.Tap(ByText(sold, SALE));
    game.WaitUntilTouchable(std::string(SALE) + "/Confirm/Yes");
    Shoot("sale");
    const int sales = game.Server().CountOf("player/item/sale");
    game.Tap(std::string(SALE) + "/Confirm/Yes");
    game.WaitUntil("the sale", [&] {
        return game.Server().CountOf("player/item/sale") > sales && !game.Root().ConnectingIcon()->IsOpenConnecting();
    });
    // Searched for in the list alone, so that the same text in the confirmation does not count.
    // The player must hold more of the item than is sold, or its row would be gone.
    game.WaitUntilTouchable(ByText(sold, std::string(SALE) + "/List"));
    BackToTheHome();
}

void ServedTour::ExchangeInTheMarket() {
    EnterTheShop();
    game.Tap(In(SHOP_TOP, "Market"));
    // The market asks a player who has not said their age, once.
    game.WaitUntil(
        "the market or the age question",
        [&] { return game.CanTouch("AgeConfirmWindow/Age2") || game.Shows(std::string(MARKET) + "/Page1"); },
        LONG_WAIT);
    // The wait above ends on either sight, so the answer is given only if the question is there; a
    // player who has answered before goes straight on.
    if (game.CanTouch("AgeConfirmWindow/Age2")) {
        game.Tap("AgeConfirmWindow/Age2");
    }
    game.WaitUntilUncovered("Shop");
    // Its tips come once the market stands.
    game.WaitUntil("the market's tips", [&] { return game.Shows("TipsWindow/Viewport"); });
    DismissTips();
    game.WaitUntilTouchable(std::string(MARKET) + "/Page1");
    game.Tap(std::string(MARKET) + "/Page1");
    game.WaitUntilTouchable(ByText("交換", std::string(MARKET) + "/Categories"));
    game.Tap(ByText("交換", std::string(MARKET) + "/Categories"));
    game.WaitUntilTouchable(std::string(MARKET) + "/ExchangeCell/Buy");
    Shoot("market");
    game.Tap(std::string(MARKET) + "/ExchangeCell/Buy");
    game.WaitUntilTouchable(std::string(MARKET) + "/ExchangeNumber/Decide");
    game.Tap(std::string(MARKET) + "/ExchangeNumber/Decide");
    game.WaitUntilTouchable(std::string(MARKET) + "/ExchangeConfirm/Decide");
    game.Tap(std::string(MARKET) + "/ExchangeConfirm/Decide");
    game.AnswerMessage();
    // The cell can be bought from again once the message is closed, so the exchange chosen must
    // allow more than one.
    game.WaitUntilTouchable(std::string(MARKET) + "/ExchangeCell/Buy");
    Shoot("market_exchanged");
    BackToTheHome();
}
