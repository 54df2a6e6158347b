#include "goals/OfferManager.h"
#include "goals/PresentType.h"
#include "goals/offer/MainOfferRewardWindow.h"
#include "goals/offer/OfferWindow.h"
#include "net/wire/Goals.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/assets/Resources.h"
#include "support/GameJourney.h"
#include "ui/framework/overlays/GlobalUI.h"

namespace {

using OfferDefine::eCategory;
using OfferDefine::eState;
using eButtonID = OfferWindow::eButtonID;

constexpr eTitleType POST_OFFICE = eTitleType::Title_0000;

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
        window->SetupParam(nullptr, POST_OFFICE, Unowned([this](eButtonID button, int64_t mngID) {
                               closes.emplace_back(button, mngID);
                           }),
                           Unowned([this](int64_t mngID) {
                               rewards->SetupParam(*Offers().GetMainOfferData(POST_OFFICE, mngID), false);
                               rewards->Open();
                           }));
        window->Open();
        game.WaitUntilTouchable("MainOffer/List/Cell[0]");
    }

    GameJourney game;
    Handle<Node> windows;
    Handle<OfferWindow> window;
    Handle<MainOfferRewardWindow> rewards;
    std::vector<std::pair<eButtonID, int64_t>> closes;
};

} // namespace

TEST_F(OfferJourney, TheHeadersListOfRoomsShowsEachWorksProgress) {
    game.StartToMenu();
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
    ordered->offerRewards = {Reward(ePresentType::MasterOrbLvUp, 1, 3), Reward(ePresentType::Item, 1001, 2),
                             Reward(ePresentType::Gold, -1, 5000)};
    Offers().SetOffersFromWWWType({Served(11, 1, eState::Completed), ordered,
                                   Served(13, 3, eState::Nothing, 100, 300),
                                   Served(14, 1, eState::WIP, 0, 300, eCategory::MainRepeat)});
    OpenMainOffers();
    EXPECT_FALSE(game.Shows("MainOffer/List/Cell[3]")) << "a repeatable offer is not listed";
    EXPECT_TRUE(game.ShowsText("200")) << "the points that the locked offer still needs";
    EXPECT_TRUE(game.ShowsText("「風見坂郵便局」のポイントを集めると解放されます。"));
    game.RunSeconds(0.5f);
    game.Screenshot("goals/main_offers");

    game.Tap(ByText("坂の上の手紙 2"));
    game.WaitUntilTouchable("MainOffer/Detail/Order");
    EXPECT_FALSE(game.Shows("MainOffer/Detail/TransitQuest") || game.Shows("MainOffer/Detail/Complete"));
    EXPECT_EQ(game.TextOf("MainOffer/Detail/Condition"), "依頼を受けて「風見坂の配達 2」をクリアする");
    game.RunSeconds(0.5f);
    game.Screenshot("goals/main_offer_detail");

    game.Tap("MainOffer/Detail/Reward");
    game.WaitUntilTouchable(ByText("閉じる", "MainOfferReward"));
    EXPECT_EQ(game.TextOf("MainOfferReward/Orb/Given/Text"),
              "みちびきの灯がLv3になりました！\nスキル2が使えるようになりました！");
    EXPECT_EQ(game.TextOf("MainOfferReward/Room/Blank"), "新しい家具はありません。");
    EXPECT_TRUE(game.Shows("MainOfferReward/Items/Cell[0]") && !game.Shows("MainOfferReward/Items/Cell[1]"));
    EXPECT_EQ(game.TextOf("MainOfferReward/Gold/Value"), "5,000");
    game.RunSeconds(0.5f);
    game.Screenshot("goals/main_offer_rewards");
    game.Tap(ByText("閉じる", "MainOfferReward"));

    game.Tap("MainOffer/Detail/Back");
    game.Tap(ByText("坂の上の手紙 1"));
    game.Tap("MainOffer/Detail/TransitQuest");
    EXPECT_EQ(game.AnswerMessage("No"), "依頼クエスト\n依頼のクエストに向かいますか？");
    EXPECT_TRUE(window->IsOpen()) << "a completed offer asks before it leaves";

    game.Tap("MainOffer/Detail/Back");
    game.Tap(ByText("坂の上の手紙 2"));
    game.Tap("MainOffer/Detail/Order");
    game.WaitUntil("the window to close", [&] { return !closes.empty(); });
    EXPECT_EQ(closes.back(), std::pair(eButtonID::OfferOrder, int64_t{12}));

    // Opened again and closed by its own button, it asks for nothing.
    window->Open();
    game.Tap(ByText("閉じる", "MainOffer"));
    game.WaitUntil("the window to close again", [&] { return closes.size() == 2; });
    EXPECT_EQ(closes.back(), std::pair(eButtonID::None, int64_t{-1}));
}
