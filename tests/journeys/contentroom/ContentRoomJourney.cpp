/*
 * Plays a content room through the game's own screens against scripted server replies: entering
 * from the town, editing the members, taking and reporting offers, the night form, and touching a
 * member. The fixture installs default replies and a clock, and a test that needs others replaces
 * them before it starts the game. Each test then starts to the menu, gives cards, places the
 * building, sets the title and only then enters the town and taps the door. From there it
 * alternates taps with waits on the room's state, looked up afresh through the world, and checks
 * texts, residents and the requests the server received.
 */
#include "contentroom/builder/UnitRoomBuilder.h"
#include "contentroom/chara/UnitRoomCharaManager.h"
#include "contentroom/scene/ContentRoomMain.h"
#include "contentroom/scene/ContentRoomState.h"
#include "contentroom/ui/ContentRoomUI.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserDataManager.h"
#include "engine/effects/sequence/EffectModelPlayer.h"
#include "goals/OfferManager.h"
#include "net/wire/Goals.h"
#include "platform/core/Json.h"
#include "room/chara/RoomObjectCtrlChara.h"
#include "support/Belongings.h"
#include "support/Finger.h"
#include "support/GameJourney.h"
#include "support/ServedAccount.h"
#include "support/ServedTown.h"
#include "support/TownJourney.h"
#include "town/TownUtility.h"
#include "town/UserTownData.h"
#include "town/UserTownUtil.h"
#include "town/handlers/TownObjModelHandle.h"
#include "town/ui/TownUI.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/header/GlobalSceneInfoWindow.h"

namespace {

using OfferDefine::eCategory;
using OfferDefine::eState;

// The offers, the title and the room's checks all use this one title, so the served data and the
// building placed in the town must keep pointing at the same work.
constexpr eTitleType POST_OFFICE = eTitleType::Title_0000;
constexpr int POST_OFFICE_FACILITY = 100;
// Ends in a slash, so a path inside the screen is appended directly. It is a plain character
// pointer, which is why callers wrap it in std::string before adding to it.
constexpr const char* UI = "Room_ContentRoomUI/";
constexpr const char* MEMBERS_SET = "player/content_room/member/set_all";
constexpr const char* ORDER = "player/offer/order";

/// The post office's title at room level 2 with its second main offer waiting; locked while its points are below 0.
Ref<WWWTypes::OfferTitleType> Title(bool unlocked, eState state) {
    // The offer index is fixed at 2, matching the second main offer in Served. A test that needs
    // the title further on changes the returned object, as the smoke test does when it sets the
    // index to 3.
    return MakeRef<WWWTypes::OfferTitleType>(WWWTypes::OfferTitleType{.titleType = ToInt(POST_OFFICE),
                                                                      .contentRoomFlg = 1,
                                                                      .category = ToInt(eCategory::Main),
                                                                      .offerIndex = 2,
                                                                      .offerPoint = unlocked ? 300 : -1,
                                                                      .offerMaxPoint = 300,
                                                                      .state = ToInt(state),
                                                                      .shown = 1});
}

// The index drives the ids and the texts: index 2 gives offer 102, quest 1102 and the title
// "坂の上の手紙 2", which the tests look up on screen to tap. Changing the title's format breaks those
// lookups.
Ref<WWWTypes::PlayerOffer> Main(int64_t mngID, int index, eState state) {
    return MakeRef<WWWTypes::PlayerOffer>(WWWTypes::PlayerOffer{
        .id = mngID,
        .offerId = 100 + index,
        .titleType = ToInt(POST_OFFICE),
        .category = ToInt(eCategory::Main),
        .offerIndex = index,
        .offerPoint = 300,
        .offerMaxPoint = 300,
        .title = fmt::format("坂の上の手紙 {}", index),
        .body = "宛先のない手紙が、また一通とどいた。\n差出人をさがしてほしい。",
        .clientName = "郵便局長",
        .state = ToInt(state),
        .transitQuestId = 1100 + index,
        .transitQuestName = fmt::format("風見坂の配達 {}", index),
        .funcType = 1,
    });
}

/// A card's character offer.
Ref<WWWTypes::PlayerOffer> Sub(int64_t mngID, int offerID, int charaID, eState state) {
    // Progress follows the state, so the two cannot disagree: WIP_Reach gives 1 of 1, any other
    // state 0 of 1. The character goes in as the function's id, which ties the offer to a card.
    return MakeRef<WWWTypes::PlayerOffer>(WWWTypes::PlayerOffer{
        .id = mngID,
        .offerId = offerID,
        .titleType = ToInt(POST_OFFICE),
        .category = ToInt(eCategory::Sub),
        .offerIndex = 1,
        .progress = state == eState::WIP_Reach ? 1 : 0,
        .maxProgress = 1,
        .title = "坂の下のポスト",
        .state = ToInt(state),
        .funcType = ToInt(OfferDefine::eFuncType::PartyEditQuestClear),
        .funcId = charaID,
    });
}

/// The main offers, and character offers of a card of なぎ, whom the player lacks (waiting to be ordered), and of
/// めい (done, to be reported).
std::vector<Ref<WWWTypes::PlayerOffer>> Served(eState second) {
    // Just the second main offer varies between replies; the other three stay as they are, so a
    // new reply changes nothing else in the room. Main and character offers share offer ids here
    // (102 is both), so the id and the category tell them apart.
    return {Main(11, 1, eState::Completed), Main(12, 2, second), Sub(31, 101, 10410, eState::Occurred),
            Sub(32, 102, 10500, eState::WIP_Reach)};
}

// Each offer goes through its wire value to JSON text, and the texts are joined with commas. An
// empty list still gives a valid object with an empty array.
std::string Offers(const std::vector<Ref<WWWTypes::PlayerOffer>>& offers) {
    std::vector<std::string> listed;
    for (const auto& offer : offers) {
        listed.push_back(Json::Write(ToValue(*offer)));
    }
    // Doubled braces are fmt's escape for a literal brace; the single pair inside the square
    // brackets takes the joined offers.
    return fmt::format(R"({{"offers": [{}]}})", Strings::Join(listed, ","));
}

/// The offers, and the title as they leave it.
std::string OffersAndTitle(const std::vector<Ref<WWWTypes::PlayerOffer>>& offers,
                           const Ref<WWWTypes::OfferTitleType>& title) {
    // Offers ends with the object's closing brace. Dropping that one character reopens the object,
    // so the titles can follow as a second key and the format below closes it again. Anything
    // added after the brace in Offers would break this.
    std::string text = Offers(offers);
    text.pop_back();
    return text + fmt::format(R"(, "offerTitleTypes": [{}]}})", Json::Write(ToValue(*title)));
}

// Projects the node through the main camera and drops the depth. The result holds for the current
// frame alone, so callers compute it right at the touch, not ahead of a wait.
Vector2 OnScreen(const Handle<Node>& node) {
    const Vector3 at = Camera::Main()->WorldToScreenPoint(node->Position());
    return {at.x, at.y};
}

// Shared setup and lookups for the room's tests. The helpers that place the building and open the
// door act on a started game, so they come after StartToMenu.
class ContentRoomJourney : public testing::Test {
protected:
    // Runs before the game starts, so the replies are ready for its first requests. Members 901
    // and 902 are card ids; each test must give the player those cards for the two residents to
    // appear.
    ContentRoomJourney() {
        ServeAccount(game.Server());
        // A fixed morning hour keeps the room in its day form whatever the machine's time. The
        // night test assigns its own clock over this one.
        town.clock = [] { return DateTime(2026, 5, 12, 10, 0); };
        game.Server().Answer("player/offer/get_all", Offers(Served(eState::Occurred)));
        game.Server().Answer("player/content_room/member/get_all", R"({"managedCharacterIds": [901, 902]})");
        game.Server().Serve(MEMBERS_SET, [](const Value& sent) {
            // Echoes the ids that were sent, so the client gets back exactly the line-up it
            // decided on and a test need not prepare a reply for each change.
            return fmt::format(R"({{"managedCharacterIds": {}}})", Json::Write(sent["managedCharacterIds"]));
        });
        game.Server().Answer("player/tutorial/tip/add");
    }

    /// The inn, the menus, and one area with its post office.
    void PlaceThePostOffice() {
        using namespace TownUtility;
        struct Placed {
            int64_t id;
            int objID;
            int point;
        };
        // The post office stands at build content 1, the same point TapThePostOfficesDoor asks
        // for; move one and the other must follow.
        std::vector<Placed> placed{{100, 10, 0}, {201, 1, 1}, {301, POST_OFFICE_FACILITY, MakeBuildContentID(1)}};
        // A menu's number serves as its record id and its object id, and its point is derived from
        // it.
        for (const int menu : {1200, 1201, 1202, 1203, 1204, 1205}) {
            placed.push_back({menu, menu, MakeMenuPointID(menu)});
        }
        UserTownData& layout = *game.Root().UserDataMng()->GetUserTownData();
        // Every placement is written twice, to the served facilities and to the player's local
        // layout, with the same id, object and point, so that the server's town and the client's
        // agree.
        for (const Placed& each : placed) {
            town.facilities.push_back({each.id, each.objID, each.point, 1, 1, 0, 0});
            layout.AddBuildObjectData(
                MakeRef<UserTownData::BuildObjectData>(each.point, each.objID, true, 0, each.id, 0));
        }
        // Comes after the loop, when the layout holds all its buildings.
        town.towns.push_back({900, UserTownUtil::CreateTownBuildListString()});
    }

    // Finds the building by its point, touches it where its "Hit" node appears on screen, then
    // presses the room button in the menu that opens. It returns without waiting for a room, since
    // a locked title shows a message instead. ASSERT_TRUE needs the void return type.
    void TapThePostOfficesDoor(const Handle<TownBuilder>& builder) {
        const auto facility = HandlerAt(*builder, TownUtility::MakeBuildContentID(1)).As<TownObjModelHandle>();
        ASSERT_TRUE(facility);
        game.TapAt(OnScreen(facility->Model()->Find("Hit")));
        game.WaitUntilTouchable("Town_TownUI/Select/Buttons/Room");
        game.Tap("Town_TownUI/Select/Buttons/Room");
    }

    // Empty while no content room is in the world, which the first test uses to show that the
    // locked door led nowhere.
    Handle<ContentRoomMain> Room() const { return World::FindComponent<ContentRoomMain>(); }
    // Null both without a room and while the room is in another state, so the waits that may span
    // a change of state test it first. The pointer is fetched again for each use because the room
    // can replace its state.
    ContentRoomState_Main* MainState() const {
        const auto room = Room();
        return room ? dynamic_cast<ContentRoomState_Main*>(room->CurrentState().Get()) : nullptr;
    }
    // Needs a room that is already open, as the handle is used unchecked. The ids are sorted
    // because the builder's order is not what the tests are about; expected lists must therefore
    // be written in ascending order.
    std::vector<int> Residents() const {
        std::vector<int> ids;
        UnitRoomBuilder& builder = *Room()->Controller()->builder();
        for (int i = 0; i < builder.GetManagedCharaNum(); ++i) {
            ids.push_back(builder.GetManagedChara(i)->charaId());
        }
        std::ranges::sort(ids);
        return ids;
    }

    // Reaching the Main step does not yet mean the buttons take touches: a tip may lie over them,
    // so tests go on to wait for the button they need.
    void WaitForTheScreen() {
        game.WaitUntil(
            "the content room's screen",
            [this] {
                const auto* state = MainState();
                return state && state->Step() == ContentRoomState_Main::eStep::Main;
            },
            100'000);
    }

    GameJourney game;
    // Built from the game's server, so it must stay declared after the game; members are
    // initialised in order of declaration and destroyed in reverse.
    ServedTown town{game.Server()};
};

// One long visit whose parts build on each other: the locked door, the tip, a third member, hiding
// the interface, ordering an offer, and the way home. A step moved or removed changes what the
// later ones find.
TEST_F(ContentRoomJourney, ThePostOfficesRoomOpensFromTheTownShowsItsMembersAndTakesAnOffer) {
    game.StartToMenu();
    // The player has no card of なぎ.
    std::erase_if(UserDataManager::Current().UserCharaDatas(),
                  [](const Ref<UserCharacterData>& card) { return card->Param()->CharaID() / 100 == 104; });
    // 901 and 902 are the members the server reports. 903 is a spare card, outside the room until
    // the editor puts it in slot 2.
    GiveChara(901, 10000);
    GiveChara(902, 10100);
    GiveChara(903, 10200);
    PlaceThePostOffice();
    OfferManager& offers = *game.Root().OfferMng();
    offers.SetTitlesFromWWWType({Title(false, eState::Occurred)});
    const Handle<TownBuilder> builder = EnterTheTownMode(game);

    // Locked: the way in tells what opens it, once.
    TapThePostOfficesDoor(builder);
    game.WaitUntil("the locked message", [&] { return game.ShowsText("建物を街に建てると入れます"); });
    game.Screenshot("contentroom/locked");
    game.AnswerMessage("Ok");
    EXPECT_FALSE(Room());

    // Unlocked: the room of the work, its two members in it.
    offers.SetTitlesFromWWWType({Title(true, eState::Occurred)});
    // The first attempt never left the town, so the same builder still serves to find the door.
    TapThePostOfficesDoor(builder);
    WaitForTheScreen();
    // The room's first tip, once.
    game.WaitUntilTouchable("TipsWindow/Close");
    game.Tap("TipsWindow/Close");
    game.WaitUntilTouchable(std::string(UI) + "Main/Buttons/Members");
    EXPECT_EQ(game.Root().GlobalParam()->CurrentContentRoomTitleType(), POST_OFFICE);
    EXPECT_EQ(game.TextOf(std::string(UI) + "Main/Name/Label"), "郵便局の休憩室");
    game.WaitUntil("the members to stand", [&] { return Residents() == std::vector<int>{10000, 10100}; });
    game.RunSeconds(2);
    game.Screenshot("contentroom/room");
    // The persons with character offers, the one with an owned card first; only the report counts, as the player
    // holds no unlock item.
    EXPECT_EQ(MainState()->GetNamedList(), (std::vector<eCharaNamedType>{eCharaNamedType(5), eCharaNamedType(4)}));
    EXPECT_EQ(game.TextOf(std::string(UI) + "Main/Buttons/SubOffer/SubOfferCount"), "1");
    // 99 is no person in the list just checked, so the lookup must come back empty.
    EXPECT_FALSE(MainState()->GetSubOfferData(99));

    // A third member in slot 2, through the editor and the picker.
    game.Tap(std::string(UI) + "Main/Buttons/Members");
    // The path runs from the editor to a slot, to the picker, and back to the editor, where Decide
    // sends the line-up. Each tap first waits until its target can be touched.
    game.WaitUntilTouchable(std::string(UI) + "Windows/Edit/Sheet/Members/Member2");
    game.Screenshot("contentroom/members");
    game.Tap(std::string(UI) + "Windows/Edit/Sheet/Members/Member2");
    game.WaitUntilTouchable(std::string(UI) + "Windows/Picker/List/Cell[2]");
    game.Tap(std::string(UI) + "Windows/Picker/List/Cell[2]");
    game.WaitUntilTouchable(std::string(UI) + "Windows/Edit/Decide");
    game.Tap(std::string(UI) + "Windows/Edit/Decide");
    game.WaitUntil("the new member", [&] { return Residents() == std::vector<int>{10000, 10100, 10200}; });
    // The first 14 characters run from the bracket through "901,902,903," to the minus sign of the
    // fourth entry. This proves the order of the slots and that the next, empty one is sent as a
    // negative number, without fixing how many follow.
    EXPECT_EQ(Json::Write(game.Server().Last(MEMBERS_SET)["managedCharacterIds"]).substr(0, 14), "[901,902,903,-");
    game.WaitUntilTouchable(std::string(UI) + "Main/Buttons/Members");

    // The interface steps aside to show the room, and a tap brings it back.
    game.Tap(std::string(UI) + "Main/Hide");
    game.WaitUntil("the interface to step aside",
                   [&] { return MainState()->Step() == ContentRoomState_Main::eStep::HideUI; });
    EXPECT_FALSE(game.CanTouch(std::string(UI) + "Main/Buttons/Members"));
    game.TapScreen();
    game.WaitUntilTouchable(std::string(UI) + "Main/Buttons/Members");
    EXPECT_FALSE(MainState()->TransitHideUIMode());

    // The second main offer is taken up: its cut-in plays and the room takes its ready form.
    game.Tap(std::string(UI) + "Main/Buttons/MainOffer");
    game.WaitUntilTouchable(ByText("坂の上の手紙 2"));
    game.Screenshot("contentroom/offers");
    game.Tap(ByText("坂の上の手紙 2"));
    // The reply must be in place before the order is tapped: it returns the same offers with the
    // second one now in progress.
    game.Server().Answer(ORDER, Offers(Served(eState::WIP)));
    game.Tap("MainOffer/Detail/Order");
    game.WaitUntil(
        "the cut-in", [&] { return game.Shows("MainOfferStartCutIn"); }, 2000);
    game.TapScreen();
    game.WaitUntil(
        "the effect to end", [&] { return MainState() && MainState()->Step() == ContentRoomState_Main::eStep::Main; },
        5000);
    game.WaitUntilTouchable(std::string(UI) + "Main/Buttons/Members");
    EXPECT_EQ(World::FindComponent<GlobalSceneInfoWindow>()->BackButtonIconType(), eBackButtonIconType::Home)
        << "the offers' title went with their window";
    game.RunSeconds(1);
    game.Screenshot("contentroom/ready");

    // Home again by the header's back button: the name plate and the row of buttons go out with the screen, which
    // ends only once they are gone.
    const std::vector<Handle<AnimUIPlayer>> parts{game.Get<AnimUIPlayer>(std::string(UI) + "Main/Name"),
                                                  game.Get<AnimUIPlayer>(std::string(UI) + "Main/Buttons")};
    // A part that has been destroyed counts as not being in the state, so the check for STATE_OUT
    // passes only if both parts are seen playing out while they still exist.
    const auto partsAre = [&](int state) {
        return std::ranges::all_of(parts, [&](const auto& part) { return part && part->State() == state; });
    };
    EXPECT_TRUE(partsAre(AnimUIPlayer::STATE_WAIT)) << "they came in with the screen";
    game.Back();
    game.WaitUntil("the screen to play out", [&] { return partsAre(AnimUIPlayer::STATE_OUT); });
    EXPECT_EQ(World::FindComponent<ContentRoomUI>()->Step(), ContentRoomUI::eStep::Out);
    game.WaitUntil(
        "the town", [] { return static_cast<bool>(World::FindComponent<TownUI>()); }, 100'000);
    // Leaving must also clear the current title, which was the post office while the room was
    // open.
    EXPECT_EQ(game.Root().GlobalParam()->CurrentContentRoomTitleType(), eTitleType::None);
}

} // namespace

namespace {

// Counts the requests that set the members: one after a real change, and still one after an
// unchanged decision and after a cancelled change.
TEST_F(ContentRoomJourney, TheEditorSendsOnlyAChangedLineUpAndTakesTapsAgainAfterADecision) {
    game.StartToMenu();
    GiveChara(901, 10000);
    GiveChara(902, 10100);
    GiveChara(903, 10200);
    PlaceThePostOffice();
    game.Root().OfferMng()->SetTitlesFromWWWType({Title(true, eState::Occurred)});
    // Marked as seen before the door is tapped, so the first tip does not open over the buttons
    // this test presses.
    game.Root().TutorialMng()->AddOccurredTipsID(eTutorialTipsListDB::ContentRoom_002);
    TapThePostOfficesDoor(EnterTheTownMode(game));
    WaitForTheScreen();
    const std::string members = std::string(UI) + "Main/Buttons/Members";
    const std::string edit = std::string(UI) + "Windows/Edit/";
    // Stops with a cell picked and the editor left undecided, so the caller must press Decide or
    // Cancel. Cell 2 gives the path "Room_ContentRoomUI/Windows/Picker/List/Cell[2]".
    const auto pickForSlot2 = [&](int cell) {
        game.Tap(members);
        game.WaitUntilTouchable(edit + "Sheet/Members/Member2");
        game.Tap(edit + "Sheet/Members/Member2");
        const std::string picked = Format("{0}Windows/Picker/List/Cell[{1}]", UI, cell);
        game.WaitUntilTouchable(picked);
        game.Tap(picked);
    };
    game.WaitUntilTouchable(members);
    pickForSlot2(2);
    game.WaitUntilTouchable(edit + "Decide");
    game.Tap(edit + "Decide");
    game.WaitUntil("the new member", [&] { return Residents() == std::vector<int>{10000, 10100, 10200}; });
    game.WaitUntilTouchable(members);
    // An assertion, not an expectation, because the later counts are measured against this one.
    ASSERT_EQ(game.Server().CountOf(MEMBERS_SET), 1);
    // The interface steps aside and comes back, which gives the screen's input to its windows again.
    game.Tap(std::string(UI) + "Main/Hide");
    game.WaitUntil("the interface to step aside",
                   [&] { return MainState()->Step() == ContentRoomState_Main::eStep::HideUI; });
    game.TapScreen();
    game.WaitUntilTouchable(members);

    // Opened again it takes taps: the panel gives its input back once it has come in. The same members: nothing is
    // sent, and the editor closes.
    game.Tap(members);
    game.WaitUntilTouchable(edit + "Decide");
    game.Tap(edit + "Decide");
    game.WaitUntilTouchable(members);
    EXPECT_EQ(game.Server().CountOf(MEMBERS_SET), 1);

    // A change cancelled sends nothing either.
    pickForSlot2(3);
    game.WaitUntilTouchable(edit + "Cancel");
    game.Tap(edit + "Cancel");
    game.WaitUntilTouchable(members);
    // Leaves time for a request to go out, so the unchanged count below means that none was sent
    // and not that it was read too early.
    game.RunSeconds(1);
    EXPECT_EQ(game.Server().CountOf(MEMBERS_SET), 1);
    // The room's members are card ids by slot: slot 2 keeps 903 from the first decision and not
    // the card just picked and cancelled.
    EXPECT_EQ(MainState()->GetRoomMember().at(2), 903);
}

TEST_F(ContentRoomJourney, AtNightTheRoomTakesItsNightFormAndTheMembersSleep) {
    // Replaces the fixture's morning clock before the game starts, so the room is built at 23:00
    // from the outset.
    town.clock = [] { return DateTime(2026, 5, 12, 23, 0); };
    game.StartToMenu();
    GiveChara(901, 10000);
    GiveChara(902, 10100);
    PlaceThePostOffice();
    game.Root().OfferMng()->SetTitlesFromWWWType({Title(true, eState::Occurred)});
    // A player who has seen the room's first tip.
    game.Root().TutorialMng()->AddOccurredTipsID(eTutorialTipsListDB::ContentRoom_002);
    TapThePostOfficesDoor(EnterTheTownMode(game));
    WaitForTheScreen();
    game.WaitUntil("the members to stand", [&] { return Residents() == std::vector<int>{10000, 10100}; });
    UnitRoomBuilder& room = *Room()->Controller()->builder();
    EXPECT_TRUE(room.isNight());
    // The room of level 2 has one bed: the member of slot 0 sleeps in it, and the other, finding none, stays awake
    // on the main floor.
    const auto member = [&](int slot) {
        // Searches by slot id instead of using the slot as an index. A member whose character is
        // not there yet gives an empty handle, which the wait below reads as not ready.
        for (int i = 0; i < room.GetManagedCharaNum(); ++i) {
            if (room.GetManagedChara(i)->slotId() == slot) {
                const auto& chara = room.GetManagedChara(i)->roomChara();
                return chara ? chara->roomObj() : Handle<RoomObjectCtrlChara>();
            }
        }
        return Handle<RoomObjectCtrlChara>();
    };
    game.WaitUntil("the first to be in bed and the second up", [&] {
        const auto first = member(0);
        const auto second = member(1);
        // Both conditions must hold in the same check: slot 0 asleep on floor 1, and slot 1 awake
        // on floor 0.
        return first && first->GetActMode() == RoomCharaActMode::eMode::Sleep && first->FloorID() == 1 && second &&
               second->FloorID() == 0 && second->GetActMode() != RoomCharaActMode::eMode::Sleep;
    });
    // The wait before has shown that slot 1 has its character, so the handle is used here without
    // a check.
    game.WaitUntil(
        "the one without a bed to walk about", [&] { return member(1)->GetActMode() == RoomCharaActMode::eMode::Move; },
        3000);
    game.RunSeconds(3);
    game.Screenshot("contentroom/night");
    // The sleeping floor, framed as the room frames a bed swap.
    room.RoomCameraMove(8, 0.1f, 3.2f, 0.5f, false);
    game.RunSeconds(1);
    game.Screenshot("contentroom/night-beds");
}

} // namespace

namespace {

// Starts at level 2 with the goal already reached, so reporting the offer is all it takes to bring
// the room to level 3.
TEST_F(ContentRoomJourney, ThePiecesOfANewLevelComeInUnderSmoke) {
    // The second offer's goal is reached; the player has seen the room's tips.
    game.Server().Answer("player/offer/get_all", Offers(Served(eState::WIP_Reach)));
    game.StartToMenu();
    GiveChara(901, 10000);
    GiveChara(902, 10100);
    PlaceThePostOffice();
    OfferManager& offers = *game.Root().OfferMng();
    offers.SetTitlesFromWWWType({Title(true, eState::WIP_Reach)});
    for (const auto tip : {eTutorialTipsListDB::ContentRoom_002, eTutorialTipsListDB::ContentRoom_003,
                           eTutorialTipsListDB::ContentRoom_004}) {
        game.Root().TutorialMng()->AddOccurredTipsID(tip);
    }
    TapThePostOfficesDoor(EnterTheTownMode(game));
    WaitForTheScreen();
    game.WaitUntil("the members to stand", [&] { return Residents() == std::vector<int>{10000, 10100}; });
    // Counts every living effect player under the world's roots, not smoke in particular. The
    // check for zero just below is what lets a later count above zero stand for the smoke of the
    // change.
    const auto smokes = [] {
        int alive = 0;
        for (const Handle<Node>& root : World::Roots()) {
            for (const auto& player : root->GetComponentsInChildren<EffectModelPlayer>()) {
                alive += player->isAlive() ? 1 : 0;
            }
        }
        return alive;
    };
    EXPECT_EQ(smokes(), 0);

    // Reported, the second offer takes the room to level 3: the desk's placeholder boxes give way to it under smoke.
    game.Tap(std::string(UI) + "Main/Buttons/MainOffer");
    game.WaitUntilTouchable(ByText("坂の上の手紙 2"));
    game.Tap(ByText("坂の上の手紙 2"));
    // The title as the server leaves it after the report: index 3 and no offer state. It travels
    // in the same reply as the completed offer, and that reply must be set before Complete is
    // tapped.
    const auto reached = Title(true, eState::Nothing);
    reached->offerIndex = 3;
    game.Server().Answer("player/offer/complete", OffersAndTitle(Served(eState::Completed), reached));
    game.Tap("MainOffer/Detail/Complete");
    game.WaitUntil(
        "the closing cut-in", [&] { return game.Shows("MainOfferEndCutIn"); }, 2000);
    game.TapScreen();
    game.WaitUntilTouchable(ByText("閉じる", "MainOfferReward"));
    game.Tap(ByText("閉じる", "MainOfferReward"));
    // The new piece's cut-in plays to its end; skipped, the room would change without smoke.
    game.WaitUntil(
        "the smoke", [&] { return smokes() > 0; }, 5000);
    EXPECT_EQ(offers.GetTitle(POST_OFFICE)->m_Lv, 3);
    // A short run only, to catch the smoke in the picture before it clears.
    game.RunSeconds(0.25f);
    game.Screenshot("contentroom/swap");
    WaitForTheScreen();
    game.WaitUntilTouchable(std::string(UI) + "Main/Buttons/Members");
    EXPECT_EQ(smokes(), 0) << "the smoke clears before the room is handed back";
}

} // namespace

namespace {

/// Where a touch meets the character's body.
Vector2 BodyOnScreen(const Handle<RoomObjectCtrlChara>& chara) {
    // Aims at the hips, and falls back to the character's own node if the model has no node of
    // that name.
    const Handle<Node> hips = chara->GetNode()->FindDescendant("Hips");
    return OnScreen(hips ? hips : chara->GetNode());
}

// Tells two touches apart: a short tap makes a member speak, a held one lifts it. Different
// members are used, so the second touch is a new one.
TEST_F(ContentRoomJourney, AMemberTappedSpeaksAndOneLiftedTakesTheScreenAwayUntilPutDown) {
    game.StartToMenu();
    GiveChara(901, 10000);
    GiveChara(902, 10100);
    PlaceThePostOffice();
    game.Root().OfferMng()->SetTitlesFromWWWType({Title(true, eState::Occurred)});
    game.Root().TutorialMng()->AddOccurredTipsID(eTutorialTipsListDB::ContentRoom_002);
    TapThePostOfficesDoor(EnterTheTownMode(game));
    WaitForTheScreen();
    game.WaitUntil("the members to stand", [&] { return Residents() == std::vector<int>{10000, 10100}; });
    game.WaitUntilTouchable(std::string(UI) + "Main/Buttons/Members");
    UnitRoomBuilder& room = *Room()->Controller()->builder();
    // An idle member on the main floor whom a touch can reach, other than `other`.
    const auto idleMember = [&](const Handle<RoomObjectCtrlChara>& other) {
        Handle<RoomObjectCtrlChara> found;
        game.WaitUntil("a member standing on the main floor, idle", [&] {
            for (int i = 0; i < room.GetManagedCharaNum(); ++i) {
                const auto& each = room.GetManagedChara(i)->roomChara();
                const auto object = each ? each->roomObj() : Handle<RoomObjectCtrlChara>();
                if (object && object != other && object->GetActMode() == RoomCharaActMode::eMode::Idle &&
                    !UIUtility::CheckPointOverUI(BodyOnScreen(object))) {
                    found = object;
                    return true;
                }
            }
            return false;
        });
        return found;
    };
    const Handle<RoomObjectCtrlChara> chara = idleMember({});
    // The position is computed at the tap itself, since members move about the room.
    game.TapAt(BodyOnScreen(chara));
    game.WaitUntil(
        "the tweet", [&] { return chara->GetActMode() == RoomCharaActMode::eMode::Tweet; }, 30);
    game.RunSeconds(0.3f);
    game.Screenshot("contentroom/tweet");
    // The member touched last stays chosen, and a second touch on it is not a new one: the lift is shown on the other.
    const Handle<RoomObjectCtrlChara> lifted = idleMember(chara);
    // Unlike a tap, the finger stays down over the frames that follow until Release, which is what
    // turns the touch into a lift.
    Finger finger;
    finger.Press(BodyOnScreen(lifted));
    game.WaitUntil(
        "the lift", [&] { return lifted->GetActMode() == RoomCharaActMode::eMode::Pic; }, 200);
    // The buttons go out of reach while the state stays at Main, unlike the player's own hiding,
    // which moves it to HideUI. The step is checked below while the member is still held.
    game.WaitUntil("the screen to step aside",
                   [&] { return !game.CanTouch(std::string(UI) + "Main/Buttons/Members"); });
    finger.MoveBy({-40, -20});
    game.RunSeconds(0.5f);
    game.Screenshot("contentroom/lifted");
    EXPECT_EQ(MainState()->Step(), ContentRoomState_Main::eStep::Main) << "a lift is no hiding by the player";
    finger.Release();
    game.WaitUntilTouchable(std::string(UI) + "Main/Buttons/Members");
    // Accepts whatever mode comes after the lift; what matters is that the member has been let go.
    game.WaitUntil("the member to stand again", [&] { return lifted->GetActMode() != RoomCharaActMode::eMode::Pic; });
}

} // namespace
