/*
 * Plays the offers of a work from the list of rooms to the battle result: main offers are read,
 * ordered and completed, sub offers taken up and reported, and points counted after a battle.
 * Offers and titles are built as wire types and put straight into the manager, or served as the
 * answer to an order or a completion. Some tests lay the main windows over the menu themselves and
 * record how they close; others go through a room host, which runs the whole effect and records
 * its rebuilds. The manager must hold its offers before a window opens on them.
 */
#include "OfferRoomHost.h"
#include "assets/sound/SoundDefine.h"
#include "battle/result/BattleResultUI.h"
#include "goals/OfferManager.h"
#include "goals/PresentType.h"
#include "goals/offer/MainOfferRewardWindow.h"
#include "goals/offer/OfferCutInScene.h"
#include "goals/offer/OfferWindow.h"
#include "goals/offer/SubOfferWindow.h"
#include "journeys/battle/BattleJourney.h"
#include "net/wire/Goals.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/assets/Resources.h"
#include "platform/core/Json.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/Belongings.h"
#include "support/FrameReads.h"
#include "support/GameJourney.h"
#include "ui/framework/overlays/GlobalUI.h"

namespace {

using OfferDefine::eCategory;
using OfferDefine::eState;
using eButtonID = OfferWindow::eButtonID;

constexpr eTitleType POST_OFFICE = eTitleType::Title_0000;

// The work's number goes into the title type as it is. The points and their maximum decide how
// much the work still needs, and the state whether a new offer is announced.
Ref<WWWTypes::OfferTitleType> Title(int work, eState state, int point, int max) {
    return MakeRef<WWWTypes::OfferTitleType>(WWWTypes::OfferTitleType{.titleType = work,
                                                                      .contentRoomFlg = 1,
                                                                      .category = ToInt(eCategory::Main),
                                                                      .offerIndex = 1,
                                                                      .offerPoint = point,
                                                                      .offerMaxPoint = max,
                                                                      .state = ToInt(state),
                                                                      .shown = 1});
}

// The index runs through several fields: 2 gives offer 102, quest 1102 and texts that end in 2, by
// which the tests find a cell. The id is separate, and it is the one that requests and close
// callbacks carry.
Ref<WWWTypes::PlayerOffer> Served(int64_t mngID, int index, eState state, int point = 0, int max = 300,
                                  eCategory category = eCategory::Main) {
    return MakeRef<WWWTypes::PlayerOffer>(WWWTypes::PlayerOffer{
        .id = mngID,
        .offerId = 100 + index,
        .titleType = ToInt(POST_OFFICE),
        .category = ToInt(category),
        .offerIndex = index,
        .offerPoint = point,
        .offerMaxPoint = max,
        .title = fmt::format("坂の上の手紙 {}", index),
        .body = "宛先のない手紙が、また一通とどいた。\n差出人をさがしてほしい。",
        .clientName = "郵便局長",
        .state = ToInt(state),
        .transitQuestId = 1100 + index,
        .transitQuestName = fmt::format("風見坂の配達 {}", index),
        .funcType = 1,
    });
}

constexpr int KOHARU = 10000, SUZU = 10100;
constexpr const char* ORDER = "player/offer/order";
constexpr const char* OFFER_COMPLETE = "player/offer/complete";
constexpr const char* TIP_SEEN = "player/tutorial/tip/add";

/// A card's sub offer; 101 and 102 have flavor texts.
Ref<WWWTypes::PlayerOffer> Sub(int64_t mngID, int offerID, int charaID, eState state, int index) {
    // The progress follows the state: 1 of 1 for WIP_Reach and 0 of 1 for each other state,
    // Completed included. The character whose offer it is goes into funcId.
    return MakeRef<WWWTypes::PlayerOffer>(WWWTypes::PlayerOffer{
        .id = mngID,
        .offerId = offerID,
        .titleType = ToInt(POST_OFFICE),
        .category = ToInt(eCategory::Sub),
        .offerIndex = index,
        .progress = state == eState::WIP_Reach ? 1 : 0,
        .maxProgress = 1,
        .title = "坂の下のポスト",
        .state = ToInt(state),
        .funcType = ToInt(OfferDefine::eFuncType::PartyEditQuestClear),
        .funcId = charaID,
    });
}

/// An answer that replaces the offers, and the unlock items held.
std::string Answer(const std::vector<Ref<WWWTypes::PlayerOffer>>& offers, int unlockItems) {
    // Since the list replaces what the manager holds, a caller also passes the offers that did not
    // change. Doubled braces in the format are literal ones, so no offers and 0 items would give
    // {"offers": [], "itemSummary": [{"id": 50000, "amount": 0}]}.
    std::vector<std::string> listed;
    for (const auto& offer : offers) {
        listed.push_back(Json::Write(ToValue(*offer)));
    }
    return fmt::format(R"({{"offers": [{}], "itemSummary": [{{"id": 50000, "amount": {}}}]}})",
                       Strings::Join(listed, ","), unlockItems);
}

Ref<WWWTypes::OfferReward> Reward(ePresentType type, int id, int amount) {
    return MakeRef<WWWTypes::OfferReward>(
        WWWTypes::OfferReward{.contentType = ToInt(type), .contentId = id, .contentAmount = amount});
}

class OfferJourney : public testing::Test {
protected:
    OfferManager& Offers() { return *game.Root().OfferMng(); }

    /// The windows that a content room lays over its screen.
    void OpenMainOffers() {
        windows = Resources::Load<LayoutAsset>("ui/goals/OfferWindows")->Instantiate();
        window = windows->FindDescendant("MainOffer")->GetComponent<OfferWindow>();
        rewards = windows->FindDescendant("MainOfferReward")->GetComponent<MainOfferRewardWindow>();
        window->Setup();
        rewards->Setup();
        // The first callback records which button closed the window and for which offer; the
        // second fills the reward window from the manager before opening it. Both capture the
        // fixture, so the windows may call them only while it lives.
        window->SetupParam(nullptr, POST_OFFICE,
                           Unowned([this](eButtonID button, int64_t mngID) { closes.emplace_back(button, mngID); }),
                           Unowned([this](int64_t mngID) {
                               // The result of the lookup is dereferenced at once, so the id must
                               // be that of a main offer that the manager holds.
                               rewards->SetupParam(*Offers().GetMainOfferData(POST_OFFICE, mngID), false);
                               rewards->Open();
                           }));
        window->Open();
        // Waiting for the first cell means that at least one main offer has to be set before this
        // is called.
        game.WaitUntilTouchable("MainOffer/List/Cell[0]");
    }

    GameJourney game;
    Handle<Node> windows;
    Handle<OfferWindow> window;
    Handle<MainOfferRewardWindow> rewards;
    // One entry for each close, the newest last. A close that asks for nothing is recorded as None
    // with the id -1.
    std::vector<std::pair<eButtonID, int64_t>> closes;
};

} // namespace

TEST_F(OfferJourney, TheHeadersListOfRoomsShowsEachWorksProgress) {
    game.StartToMenu();
    // Work 0 has 300 of 1000 points, so 700 are left to show; work 1 is full, and the line about a
    // new offer takes the place of a remainder.
    Offers().SetTitlesFromWWWType({Title(0, eState::Nothing, 300, 1000), Title(1, eState::Occurred, 1000, 1000)});
    const Handle<GlobalUI> header = game.Root().GetGlobalUI();
    game.WaitUntil("the header to settle", [&] { return header->IsWait(); });
    // The one step that is not a tap: the header's shortcut menu, which stays shut in this game, opens on its list
    // of content rooms.
    header->GetNode()->FindDescendant("ShortCuts")->GetComponent<UIGroup>()->Open();
    header->OpenContentRoomList();
    game.WaitFor(ByText("あと700pt"));
    EXPECT_TRUE(game.ShowsText("300pt"));
    EXPECT_TRUE(game.ShowsText("新しい依頼が届いています。"));
    game.RunSeconds(0.5f);
    game.Screenshot("goals/content_rooms");
}

TEST_F(OfferJourney, TheMainOffersListDetailAndRewards) {
    game.StartToMenu();
    const auto ordered = Served(12, 2, eState::Occurred);
    // One reward for each part of the reward window: the orb, the item cells and the gold. Gold
    // has no id of its own and is given -1.
    ordered->offerRewards = {Reward(ePresentType::MasterOrbLvUp, 1, 3), Reward(ePresentType::Item, 1001, 2),
                             Reward(ePresentType::Gold, -1, 5000)};
    // Four offers but three cells: number 14 is of the repeatable category, so there is no
    // Cell[3]. Number 13 has 100 of its 300 points, which leaves the 200 checked below.
    Offers().SetOffersFromWWWType({Served(11, 1, eState::Completed), ordered, Served(13, 3, eState::Nothing, 100, 300),
                                   Served(14, 1, eState::WIP, 0, 300, eCategory::MainRepeat)});
    OpenMainOffers();
    EXPECT_FALSE(game.Shows("MainOffer/List/Cell[3]")) << "a repeatable offer is not listed";
    EXPECT_TRUE(game.ShowsText("200")) << "the points that the locked offer still needs";
    EXPECT_TRUE(game.ShowsText("「風見坂郵便局」のポイントを集めると解放されます。"));
    game.RunSeconds(0.5f);
    game.Screenshot("goals/main_offers");
    for (const char* path : {"MainOffer/List/Cell/Caption/Title[0]", "MainOffer/List/Cell/Caption/Client[0]"}) {
        EXPECT_TRUE(game.Get<Text>(path)->IsServed()) << path;
    }

    game.Tap(ByText("坂の上の手紙 2"));
    game.WaitUntilTouchable("MainOffer/Detail/Order");
    // An offer that has occurred but is not taken up has the order button alone; the ways to its
    // quest and to its completion belong to later states.
    EXPECT_FALSE(game.Shows("MainOffer/Detail/TransitQuest") || game.Shows("MainOffer/Detail/Complete"));
    EXPECT_EQ(game.TextOf("MainOffer/Detail/Condition"), "依頼を受けて「風見坂の配達 2」をクリアする");
    for (const char* path : {"MainOffer/Detail/Caption/Title", "MainOffer/Detail/Caption/Client",
                             "MainOffer/Detail/Body", "MainOffer/Detail/Condition"}) {
        EXPECT_TRUE(game.Get<Text>(path)->IsServed()) << path;
    }
    game.RunSeconds(0.5f);
    game.Screenshot("goals/main_offer_detail");

    game.Tap("MainOffer/Detail/Reward");
    game.WaitUntilTouchable(ByText("閉じる", "MainOfferReward"));
    // For a MasterOrbLvUp reward the amount is the level reached, here 3, and not a number of
    // orbs.
    EXPECT_EQ(game.TextOf("MainOfferReward/Orb/Given/Text"),
              "みちびきの灯がLv3になりました！\nスキル2が使えるようになりました！");
    EXPECT_EQ(game.TextOf("MainOfferReward/Room/Blank"), "新しい家具はありません。");
    // The orb and the gold have places of their own, so of the three rewards only the item fills a
    // cell.
    EXPECT_TRUE(game.Shows("MainOfferReward/Items/Cell[0]") && !game.Shows("MainOfferReward/Items/Cell[1]"));
    EXPECT_EQ(game.TextOf("MainOfferReward/Gold/Value"), "5,000");
    game.RunSeconds(0.5f);
    game.Screenshot("goals/main_offer_rewards");
    game.Tap(ByText("閉じる", "MainOfferReward"));

    game.Tap("MainOffer/Detail/Back");
    game.Tap(ByText("坂の上の手紙 1"));
    game.Tap("MainOffer/Detail/TransitQuest");
    // Answering No keeps the window on the detail, which is why the next step goes back by the
    // Back button.
    EXPECT_EQ(game.AnswerMessage("No"), "依頼クエスト\n依頼のクエストに向かいますか？");
    EXPECT_TRUE(window->IsOpen()) << "a completed offer asks before it leaves";

    game.Tap("MainOffer/Detail/Back");
    game.Tap(ByText("坂の上の手紙 2"));
    game.Tap("MainOffer/Detail/Order");
    // The list of closes is still empty at this point, so the refused question above did not count
    // as a close.
    game.WaitUntil("the window to close", [&] { return !closes.empty(); });
    EXPECT_EQ(closes.back(), std::pair(eButtonID::OfferOrder, int64_t{12}));

    // Opened again and closed by its own button, it asks for nothing.
    window->Open();
    game.Tap(ByText("閉じる", "MainOffer"));
    // The callbacks set at the first opening are still in place, so a second entry arrives. It
    // must not repeat the order of offer 12: the button of the last close is not kept.
    game.WaitUntil("the window to close again", [&] { return closes.size() == 2; });
    EXPECT_EQ(closes.back(), std::pair(eButtonID::None, int64_t{-1}));
}

TEST_F(OfferJourney, AnOfferUnderWayLeavesForItsQuestAtOnceAndAnOrbGivenAtItsFirstLevelIsNew) {
    game.StartToMenu();
    const auto underWay = Served(21, 1, eState::WIP);
    // MasterOrb gives the orb itself, so the text speaks of receiving it and of skill 1, where
    // MasterOrbLvUp in the test above speaks of a level.
    underWay->offerRewards = {Reward(ePresentType::MasterOrb, 1, 1)};
    // Offer 22 has 500 of 300 points: the difference would be -200, and the counter has to stop at
    // 0.
    Offers().SetOffersFromWWWType({underWay, Served(22, 2, eState::Nothing, 500, 300)});
    OpenMainOffers();
    EXPECT_EQ(game.TextOf("MainOffer/List/Counter/Value"), "0") << "more points than the offer needs leave none to go";

    game.Tap(ByText("坂の上の手紙 1"));
    game.Tap("MainOffer/Detail/Reward");
    game.WaitUntilTouchable(ByText("閉じる", "MainOfferReward"));
    EXPECT_EQ(game.TextOf("MainOfferReward/Orb/Given/Text"),
              "みちびきの灯を手に入れました！\nスキル1が使えるようになりました！");
    game.Tap(ByText("閉じる", "MainOfferReward"));

    // No message is answered between this tap and the close: an offer under way leaves directly,
    // unlike the completed one in the test above.
    game.Tap("MainOffer/Detail/TransitQuest");
    game.WaitUntil("the window to close", [&] { return !closes.empty(); });
    EXPECT_EQ(closes.back(), std::pair(eButtonID::TransitQuest, int64_t{21}));
}

TEST_F(OfferJourney, ASubOfferIsTakenUpWithItsItemThenReported) {
    // The tip that opens over the list is reported to the server, so an answer to that call is
    // ready beforehand.
    game.Server().Answer(TIP_SEEN);
    game.StartToMenu();
    // A player who has only her.
    game.Root().UserDataMng()->UserCharaDatas().clear();
    // After the clearing, this is the player's only character, so the offer of SUZU has nobody to
    // go with it and shows the line about what unlocks it.
    GiveChara(1, KOHARU);
    // One unlock item is exactly enough for one sub offer: the detail announces 1 → 0, and the
    // answer to the order then sets the amount to 0.
    SetWealth(0, {{OfferDefine::SUBOFFER_UNLOCK_ITEM_ID, 1}});
    const auto ordered = Sub(31, 101, KOHARU, eState::Occurred, 1);
    ordered->offerRewards = {Reward(ePresentType::Item, 1001, 3)};
    Offers().SetOffersFromWWWType(
        {ordered, Sub(35, 105, KOHARU, eState::Nothing, 2), Sub(32, 102, SUZU, eState::Occurred, 1)});
    const auto room = OfferRoomHost::Create(POST_OFFICE);
    room->OpenSubOffers();
    game.WaitUntilTouchable(ByText("こはる", "SubOffer"));
    EXPECT_TRUE(game.ShowsText("すずがなかまになると解放")) << "a person whose cards the player lacks";
    game.RunSeconds(0.5f);
    game.Screenshot("goals/sub_offer_persons");

    // Choosing the person brings the tip up over her list, and it has to be closed before a cell
    // can be tapped.
    game.Tap(ByText("こはる", "SubOffer"));
    game.WaitUntilTouchable("TipsWindow/Close");
    game.Tap("TipsWindow/Close");
    game.WaitUntilTouchable(ByText("その1", "SubOffer"));
    EXPECT_TRUE(game.ShowsText("達成条件"));
    game.RunSeconds(0.5f);
    game.Screenshot("goals/sub_offer_list");

    game.Tap(ByText("その1", "SubOffer"));
    game.WaitUntilTouchable("SubOfferDetail/Decide");
    EXPECT_THAT(game.TextOf("SubOfferDetail/Confirm"), testing::HasSubstr("1 → 0"));
    EXPECT_EQ(game.TextOf("SubOfferDetail/Reward/Text"), "報酬：炎の手帖×3");
    game.RunSeconds(0.5f);
    game.Screenshot("goals/sub_offer_detail");

    const auto taken = Sub(31, 101, KOHARU, eState::WIP, 1);
    // The answer names all three offers although only number 31 has changed, because one left out
    // would be gone from the manager.
    game.Server().Answer(
        ORDER, Answer({taken, Sub(35, 105, KOHARU, eState::Nothing, 2), Sub(32, 102, SUZU, eState::Occurred, 1)}, 0));
    game.Tap("SubOfferDetail/Decide");
    game.WaitUntil("the flavor text", [&] { return game.ShowsText("まかせて"); });
    EXPECT_EQ(Json::Write(game.Server().Last(ORDER)), R"({"playerOfferId":31})");
    // Two taps with a short pause between them carry the flavor text to its end; the notice that
    // names the offer comes after it, and the effect is over once that is answered.
    game.TapScreen();
    game.RunSeconds(0.2f);
    game.TapScreen();
    EXPECT_EQ(game.AnswerMessage(), "依頼を受けました\n「その1 こはるのお願い」を引き受けました。");
    EXPECT_FALSE(room->IsPlayingEffect());
    EXPECT_TRUE(game.ShowsText("進み具合")) << "the list shows the offer under way";

    // Reached: the report plays the flavor of the return, then the reward.
    const auto reached = Sub(31, 101, KOHARU, eState::WIP_Reach, 1);
    // Sub builds an offer without rewards, so they are copied over; the reward window at the end
    // reads them as 炎の手帖×3.
    reached->offerRewards = ordered->offerRewards;
    // The manager is changed while the list is open, so the room is then told to show her offers
    // anew; the tap that follows relies on the cell being in the reached state. Offer 35 is left
    // out and so dropped here.
    Offers().SetOffersFromWWWType({reached, Sub(32, 102, SUZU, eState::Occurred, 1)});
    room->ApplySubOfferWindow(KOHARU);
    game.Tap(ByText("その1", "SubOffer"));
    game.WaitUntilTouchable("SubOfferDetail/Decide");
    EXPECT_EQ(game.TextOf("SubOfferDetail/Confirm"), "達成を報告できます。");
    const auto completed = Sub(31, 101, KOHARU, eState::Completed, 1);
    completed->offerRewards = ordered->offerRewards;
    // The answer carries the completed offer with its rewards, and again the offer of SUZU, which
    // has not changed.
    game.Server().Answer(OFFER_COMPLETE, Answer({completed, Sub(32, 102, SUZU, eState::Occurred, 1)}, 0));
    game.Tap("SubOfferDetail/Decide");
    game.WaitUntil("the flavor of the return", [&] { return game.ShowsText("ただいま"); });
    game.TapScreen();
    game.RunSeconds(0.2f);
    game.TapScreen();
    game.WaitUntilTouchable("SubOfferReward/Decide");
    EXPECT_EQ(game.TextOf("SubOfferReward/Message"), "炎の手帖×3");
    game.RunSeconds(0.5f);
    game.Screenshot("goals/sub_offer_reward");
    game.Tap("SubOfferReward/Decide");
}

TEST_F(OfferJourney, AMainOfferIsTakenUpWithItsCutInTappedAway) {
    game.StartToMenu();
    Offers().SetOffersFromWWWType({Served(12, 2, eState::Occurred)});
    const auto room = OfferRoomHost::Create(POST_OFFICE);
    room->OpenMainOffers();
    game.Tap(ByText("坂の上の手紙 2"));
    // The served offer is the same one under way, so the order moves it from Occurred to WIP
    // without a change to its texts or points.
    game.Server().Answer(ORDER, Answer({Served(12, 2, eState::WIP)}, 0));
    game.Tap("MainOffer/Detail/Order");
    game.WaitUntil("the cut-in", [&] { return game.Shows("MainOfferStartCutIn"); });
    EXPECT_EQ(Json::Write(game.Server().Last(ORDER)), R"({"playerOfferId":12})");
    game.RunSeconds(0.6f);
    game.Screenshot("goals/main_offer_start_cut_in");
    // The tap comes 0.6 seconds after the cut-in is seen, to cut it short and not to answer a
    // window.
    game.TapScreen();
    game.WaitUntil("the effect to end", [&] { return !room->IsPlayingEffect(); });
    // Exactly one rebuild is recorded, and its isSkip carries on that the cut-in was tapped away.
    // In the completion test, where the cut-in is left to play, the flag is false.
    EXPECT_EQ(room->Rebuilds(), (std::vector<OfferRoomHost::Rebuild>{{.isReady = true, .isSkip = true}}));
}

TEST_F(OfferJourney, AMainOfferIsCompletedWithItsRewardsAndTheRoomsCutIn) {
    game.Server().Answer(TIP_SEEN);
    game.StartToMenu();
    const auto reached = Served(12, 2, eState::WIP_Reach);
    reached->offerRewards = {Reward(ePresentType::Gold, -1, 5000)};
    // Offer 11 is already done, so completing 12 finishes all main offers of the room. That is
    // what brings the second tip; with another offer open it would not be due.
    Offers().SetOffersFromWWWType({Served(11, 1, eState::Completed), reached});
    const auto room = OfferRoomHost::Create(POST_OFFICE);
    // A room whose own cut-in cannot load goes on as if it had played.
    room->m_RoomObjectCutIn = [] { return MakeRef<OfferCutInScene>("roomobjectappearcutin_missing.cuast", "None"); };
    room->OpenMainOffers();
    game.Tap(ByText("坂の上の手紙 2"));
    EXPECT_TRUE(game.Shows("MainOffer/Detail/Complete"));
    auto done = Served(12, 2, eState::Completed);
    // The completed offer takes the place of the held one, so it has to carry the rewards as well.
    done->offerRewards = reached->offerRewards;
    game.Server().Answer(OFFER_COMPLETE, Answer({Served(11, 1, eState::Completed), done}, 0));
    game.Tap("MainOffer/Detail/Complete");
    // The cut-in is not tapped here. It plays out by itself, and the wait for the tip below spans
    // the rest of it.
    game.WaitUntil("the end cut-in", [&] { return game.Shows("MainOfferEndCutIn"); });
    game.RunSeconds(0.8f);
    game.Screenshot("goals/main_offer_end_cut_in");
    // The rewards come with the tip of how the room grows.
    game.WaitUntilTouchable("TipsWindow/Close");
    EXPECT_TRUE(game.ShowsText("ルームの成長"));
    game.Tap("TipsWindow/Close");
    EXPECT_EQ(game.TextOf("MainOfferReward/Gold/Value"), "5,000");
    game.Tap(ByText("閉じる", "MainOfferReward"));
    // Every main offer is done: the tip of that follows the rebuild.
    game.WaitUntilTouchable("TipsWindow/Close");
    // The second tip is already up when the rebuild is checked, which fixes the order: rewards
    // closed, room rebuilt, then the tip.
    EXPECT_EQ(room->Rebuilds(), (std::vector<OfferRoomHost::Rebuild>{{.isReady = false, .isSkip = false}}));
    game.Tap("TipsWindow/Close");
    // The effect lasts until the last tip is closed, so it can only be waited for after that tap.
    game.WaitUntil("the effect to end", [&] { return !room->IsPlayingEffect(); });
}

TEST_F(OfferJourney, TheBattleResultCountsTheWorksPointsUpToANewOffer) {
    BattleWorld::Serve(game.Server());
    game.StartToMenu();
    BattleWorld::GiveParty(true);
    // The work's standing before the battle is the start of the count: 300 of 1000 here, and the
    // completion answer below brings it to 1000 with an offer that has occurred. Without this
    // first value there would be no 300 to count from.
    Offers().SetTitlesFromWWWType({Title(0, eState::Nothing, 300, 1000)});
    game.Server().Answer(BattleWorld::COMPLETE,
                         fmt::format(R"({{"offerTitleTypes": [{}], "isContinuous": 1}})",
                                     Json::Write(ToValue(*Title(0, eState::Occurred, 1000, 1000)))));
    // The tally starts after the launch, so files read ahead there are not counted, and before the
    // battle, so that each read from its start to the result is.
    Files::StartTally();
    BattleWorld::OrderAndEnterBattle(game);
    game.WaitUntil(
        "the result screen", [] { return Node::FindInWorld("Battle_BattleResultUI") != nullptr; }, 30 * 60 * 4);
    const Handle<BattleResultUI> screen = Node::FindInWorld("Battle_BattleResultUI")->GetComponent<BattleResultUI>();
    game.WaitUntil("the result to stand", [&] { return screen->State() == BattleResultUI::STATE_WAIT; });
    // If the points were to be skipped, the sequence OfferPtReward waited for further down would
    // not come.
    EXPECT_FALSE(screen->IsSkipOfferPt());
    // Through the player's and the party's gains, tap by tap, to the work's points.
    game.RunSeconds(1.6f);
    game.Tap("Battle_BattleResultUI/Tap");
    game.RunSeconds(0.3f);
    game.Tap("Battle_BattleResultUI/Tap");
    // Waiting for the sequence, and not for time alone, makes sure that the next tap meets the
    // party's panel and not the one before it.
    game.WaitUntil("the party's panel", [&] { return screen->Sequence() == BattleResultUI::eSequence::CharaReward; });
    game.RunSeconds(2.5f);
    game.Tap("Battle_BattleResultUI/Tap");
    game.WaitUntil("the offer points", [&] { return screen->Sequence() == BattleResultUI::eSequence::OfferPtReward; });
    game.RunSeconds(0.5f);
    // Half a second into the count the total must lie strictly between its ends, so it neither
    // stands still at 300 nor jumps to 1000. The text has to begin with a number, since std::stoi
    // throws otherwise.
    const int counted = std::stoi(game.TextOf("OfferPt/Status/Total"));
    EXPECT_TRUE(counted > 300 && counted < 1000) << counted;
    // The work's logo is built in and loads in the frame that asks for it: read ahead from the launch, it costs the
    // result's frames no read. Nor do the sound sheets that the battle adds as it starts.
    EXPECT_EQ(TalliedReadsOf("/texture/contenttitlelogo/"), std::vector<std::string>());
    EXPECT_EQ(TalliedReadsOf(SoundDefine::EXT_CBK), std::vector<std::string>());
    // Stopped only after both checks have read the tally, so that nothing later is added to it.
    Files::StopTally();
    const Handle<Node> logo =
        Node::FindInWorld("Battle_BattleResultUI")->Find("OfferPt/Panels/Panel0/Exist/Title/Logo");
    ASSERT_TRUE(logo);
    // An empty tally would also fit a logo that never loaded, so the sprite itself is checked too.
    EXPECT_TRUE(logo->GetComponent<Image>()->GetSprite()) << "the work's logo, shown";
    game.Screenshot("goals/battle_result_offer_points");

    // A tap ends the count at the new offer, whose notice follows.
    game.Tap("Battle_BattleResultUI/Tap");
    // The notice can only be touched once the count is over, so the description read next is the
    // final one and not a remainder still running down.
    game.WaitUntilTouchable("UnlockWindow/Ok");
    EXPECT_EQ(game.TextOf("OfferPt/Status/Description"), "新しい依頼が届いています。");
}
