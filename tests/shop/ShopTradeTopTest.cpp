/*
 * Checks the button tree of the trade shop's top screen: three main buttons below the root, and
 * below the second of them one child for each limited trade group that has an end. Serve plants
 * the recipes as the server's answer, has the shop manager fetch them, and only then sets up the
 * root, whose groups come from what was fetched. The tests walk the tree from the root and compare
 * ids, parents, kinds and the selection.
 */
#include "shop/ShopManager.h"
#include "shop/scene/ShopTradeTopUI.h"
#include "support/ServedGame.h"

namespace {

using eGenType = ShopTradeTopUI::eGenType;
using eMainButton = ShopTradeTopUI::eMainButton;

class ShopTradeTopTreeTest : public ServedGame {
protected:
    void Serve(const std::string& recipes) {
        server.Answer("player/item/trade/recipe/get_all", fmt::format(R"({{"itemTradeRecipes": [{}]}})", recipes));
        game.ShopMng()->Request_GetTradeRecipe({});
        WaitForAnswer();
        root.Setup(nullptr, nullptr, {});
    }

    /// The group ids below Limit, in order.
    std::vector<int> Groups() const {
        std::vector<int> groups;
        // Limit stands at index 1 of the root's children, between Trade at 0 and Sale at 2.
        const auto* limit = root.GetChild(1);
        for (int i = 0; i < limit->HowManyChildren(); ++i) {
            groups.push_back(limit->GetChild(i)->GetParameter());
        }
        return groups;
    }

    ShopTradeTopUI::TradeTopCategoryDataControllerRoot root;
};

TEST_F(ShopTradeTopTreeTest, LimitHasOneButtonPerGroupWithAnEndInTheOrderOfTheirFirstTrades) {
    // Trade 3 alone would give 101 no button; trade 4 gives it one. Trade 5 only repeats 201,
    // which keeps its single button and its first place.
    Serve(R"({"id": 1, "limitedFlag": 1, "groupId": 201, "endAt": "2024-05-10"},
             {"id": 2, "limitedFlag": 1, "groupId": 7},
             {"id": 3, "limitedFlag": 1, "groupId": 101},
             {"id": 4, "limitedFlag": 1, "groupId": 101, "endAt": "2020-01-01"},
             {"id": 5, "limitedFlag": 1, "groupId": 201, "endAt": "2024-05-20"},
             {"id": 6, "groupId": 9, "endAt": "2024-05-20"})");
    EXPECT_EQ(Groups(), (std::vector{201, 101})) << "7 has no end, 9 is not limited, a past end counts";

    EXPECT_EQ(root.GetGenType(), eGenType::Parent);
    EXPECT_EQ(root.HowManyChildren(), 3);
    EXPECT_EQ(root.ParameterToIndex(ShopTradeTopUI::eMainButtonToInteger(eMainButton::Sale)), 2);
    EXPECT_EQ(root.ParameterToIndex(101), -1);
    const auto* limit = root.GetChild(1);
    EXPECT_EQ(limit->GetParent(), &root);
    EXPECT_EQ(limit->GetGenType(), eGenType::MainButton);
    EXPECT_EQ(limit->GetChildren()->GetGenType(), eGenType::Int);
    EXPECT_EQ(limit->GetChild(1)->GetParent(), limit) << "a group's parent is Limit";
    EXPECT_EQ(root.GetChild(0)->HowManyChildren(), -1) << "Trade is a leaf";
    EXPECT_EQ(root.GetChild(3), nullptr);

    root.OnSelectChildren(ShopTradeTopUI::eMainButtonToInteger(eMainButton::Limit));
    EXPECT_EQ(root.GetSelectedChildren(), limit);
    // A parameter that matches no main button clears the selection instead of leaving Limit
    // selected.
    root.OnSelectChildren(5);
    EXPECT_EQ(root.GetSelectedChildren(), nullptr);
}

TEST_F(ShopTradeTopTreeTest, WithoutLimitedTradesThatEndLimitHasNoChildren) {
    // The first recipe is not limited and the second has no end. Limit then reads as a leaf, with
    // a count of -1 and not 0.
    for (const char* recipes : {R"({"id": 1})", R"({"id": 2, "limitedFlag": 1, "groupId": 7})"}) {
        SCOPED_TRACE(recipes);
        Serve(recipes);
        EXPECT_EQ(root.GetChild(1)->GetChildren(), nullptr);
        EXPECT_EQ(root.GetChild(1)->HowManyChildren(), -1);
    }
}

} // namespace
