/*
 * Follows the trade area of the shop from the menu choice to the loaded lists. The first tests
 * cover the records that carry a choice and the single static slot in which one is reserved for
 * the next scene. The others drive a small state by hand: it asks for recipes and chests, stays
 * while an answer or a window is pending, and then moves on to the list or back to the top menu.
 * Because the reservation is static, it has to be emptied between tests.
 */
#include "net/ResultCode.h"
#include "shop/ChestDefine.h"
#include "shop/ShopManager.h"
#include "shop/scene/ShopMain.h"
#include "shop/scene/ShopState.h"
#include "support/ServedGame.h"

namespace {

using eMainButton = ShopTradeTopUI::eMainButton;
using eIsRequestState = ShopState::eIsRequestState;
using WWWTypes::ResultCode;

constexpr const char* RECIPES = "player/item/trade/recipe/get_all";
constexpr const char* CHESTS = "player/chest/get_all";

// Reads one place before the first parameter and one past the last, so the result starts and ends
// with the -1 of an index out of range. Parameters 3 and 7 give -1, 3, 7, -1.
std::vector<int> ParametersOf(const ShopTradeTopUI::ShopTradeTopUISelectData& data) {
    std::vector<int> read;
    for (int i = -1; i <= data.HowManyParameters(); ++i) {
        read.push_back(data.GetParameter(i));
    }
    return read;
}

TEST(ShopTradeSelectionTest, RecordsReadBackTheirButtonAndParametersInOrder) {
    // An untouched record already stands for the plain trade button, with no parameters.
    ShopTradeTopUI::ShopTradeTopUISelectData fresh;
    EXPECT_EQ(fresh.GetClickedMainButton(), eMainButton::Trade);
    EXPECT_EQ(fresh.HowManyParameters(), 0);
    EXPECT_EQ(fresh.GetParameter(0), -1);

    ShopTradeTopUI::ShopTradeTopUISelectData pushed;
    pushed.OnClickMainButton(eMainButton::Limit);
    pushed.PushParameter(3);
    pushed.PushParameter(7);
    EXPECT_EQ(ParametersOf(pushed), (std::vector{-1, 3, 7, -1}));
    EXPECT_EQ(pushed.GetClickedMainButton(), eMainButton::Limit);

    // These records set their button and single parameter on construction and must read back like
    // one filled by hand.
    const ShopTradeTopUI::TransitChestData chest(12);
    EXPECT_EQ(chest.GetClickedMainButton(), eMainButton::Chest);
    EXPECT_EQ(ParametersOf(chest), (std::vector{-1, 12, -1}));
    const ShopTradeTopUI::TransitLimitTradeData group(5);
    EXPECT_EQ(group.GetClickedMainButton(), eMainButton::Limit);
    EXPECT_EQ(ParametersOf(group), (std::vector{-1, 5, -1}));
}

TEST(ShopTradeSelectionTest, AReservationReplacesThePendingOneAndIsTakenOnce) {
    ShopMainBase::ReserveTransitLimitTrade(5);
    // There is one slot, so the chest pushes out the limited trade reserved before it, and taking
    // the chest leaves nothing behind.
    ShopMainBase::ReserveTransitChest(12);
    const auto pending = ShopMainBase::PopNextSceneData();
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->GetClickedMainButton(), eMainButton::Chest);
    EXPECT_EQ(pending->GetParameter(0), 12);
    EXPECT_FALSE(ShopMainBase::PopNextSceneData());
}

/// A trade-area state reduced to its first step and what follows its failure.
class FirstStepProbe : public ShopState {
public:
    using ShopState::ShopState;

    // The wait is checked before the failure, since only a finished request can tell whether the
    // step failed.
    int OnStateUpdate() override {
        if (IsWaitResponse(GetGetTradeListRequestState())) {
            return STAY;
        }
        return IsFirstStepFailed() ? LeaveAfterFailedFirstStep() : ShopMain::STATE_SHOP_TRADE_LIST;
    }
};

class ShopFirstStepTest : public ServedGame {
protected:
    // The scene's node is inactive while the test calls the probe's updates itself.
    ShopFirstStepTest() { scene->GetNode()->SetActive(false); }
    // Takes out a reservation that a test left behind, which would otherwise reach the next one
    // through the static slot.
    ~ShopFirstStepTest() override { ShopMainBase::PopNextSceneData(); }

    Handle<ShopMain> scene = Node::Create("Shop")->AddComponent<ShopMain>();
    FirstStepProbe probe{*scene};
};

TEST_F(ShopFirstStepTest, ARefusedListEndsTheWaitOnTheTopMenuOnceTheWindowIsClosed) {
    server.Answer(CHESTS, R"({"chests": []})");
    const std::vector<std::pair<const char*, std::function<void()>>> refusals = {
        {"the recipes", [&] { server.RefuseOnce(RECIPES, ResultCode::TRADE_OUT_OF_PERIOD); }},
        // The chest service opens its own retry window for a refusal, so its failure is told to the state here,
        // while the request is under way.
        {"the chests", [&] { server.SetHeld(true); }},
    };
    for (const auto& [what, refuse] : refusals) {
        SCOPED_TRACE(what);
        ShopMainBase::ReserveTransitChest(12);
        // Set anew for each refusal: sending clears the mark, and without it no request need go
        // out.
        scene->SetIsTradeListReset(true);
        refuse();
        EXPECT_EQ(probe.RequestGetTradeListFirstStep(), eIsRequestState::JustSended);
        WaitForAnswer();
        if (std::string(what) == "the chests") {
            probe.OnResponse_GetChest(ChestDefine::eReturnChestGetList::Unknown, "宝箱を読めませんでした");
        }
        // The failure is known by now, but the state must not change under a window that the
        // player has yet to close.
        EXPECT_EQ(probe.OnStateUpdate(), GameStateBase::STAY) << "the window is still open";
        AnswerMessage();
        EXPECT_EQ(probe.OnStateUpdate(), ShopMain::STATE_SHOP_TOP);
        // Had the chest reservation survived, the top menu would lead straight back into the list
        // that just failed.
        EXPECT_FALSE(ShopMainBase::HasNextSceneData()) << "the top menu shows rather than the chest again";
    }
}

TEST_F(ShopFirstStepTest, AHeldListIsAskedForAgainOnlyWhenMarkedForAReset) {
    server.Answer(RECIPES, R"({"itemTradeRecipes": [{"id": 1}]})");
    server.Answer(CHESTS, R"({"chests": []})");
    scene->SetIsTradeListReset(true);
    EXPECT_EQ(probe.RequestGetTradeListFirstStep(), eIsRequestState::JustSended);
    // The mark goes as soon as the request is sent, not when the answer arrives.
    EXPECT_FALSE(scene->IsTradeListReset());
    WaitForAnswer();
    EXPECT_EQ(probe.GetGetTradeListRequestState(), eIsRequestState::ReceivedResponse);
    EXPECT_EQ(probe.OnStateUpdate(), ShopMain::STATE_SHOP_TRADE_LIST);

    // The lists are held and no longer marked, so nothing is sent, and the counts below stay at
    // one request for each path.
    EXPECT_EQ(probe.RequestGetTradeListFirstStep(), eIsRequestState::NotSended);
    WaitForAnswer();
    EXPECT_EQ(server.CountOf(RECIPES), 1);
    EXPECT_EQ(server.CountOf(CHESTS), 1);
}

} // namespace
