#include "character/CharacterParam.h"
#include "data/player/UserDataManager.h"
#include "menu/MenuMain.h"
#include "party/chara_list/CharaListScroll.h"
#include "party/chara_list/CharaListScrollItem.h"
#include "party/chara_list/CharaListUI.h"
#include "party/chara_list/CharaListWindow.h"
#include "platform/scene/Scene.h"
#include "support/GameJourney.h"
#include "support/WorldTest.h"
#include "ui/framework/overlays/OverlayUIPlayerManager.h"

namespace {

constexpr const char* LIST = "Edit_CharaListUI";

class CharacterListJourney : public testing::Test {
protected:
    void SetUp() override {
        game.StartToMenu();
        OpenList();
    }

    void OpenList() {
        game.Tap("MenuTopUI/CharaList");
        game.WaitUntilTouchable("Edit_CharaListUI/Sort");
        game.WaitUntil("the list to settle", [] { return Screen()->Step() == CharaListUI::eStep::Idle; });
    }

    static Handle<CharaListUI> Screen() {
        const Handle<Node> root = Node::FindInWorld(LIST);
        return root ? root->GetComponent<CharaListUI>() : nullptr;
    }

    /// The card ids of the listed characters, in the order of the list.
    static std::vector<int> ListedCards() {
        const auto scroll = Node::FindInWorld(LIST)->FindDescendant("List")->GetComponent<CharaListScroll>();
        std::vector<int> cards;
        for (const Ref<CharaListScrollItemData>& entry : scroll->GetShownData()) {
            cards.push_back(UserDataManager::Current().UserCharaDatas().at(entry->m_CharaIdx)->Param()->CharaID());
        }
        return cards;
    }

    void Decide() {
        game.Tap("Window/Decide");
        game.WaitUntil("the overlay to end", [] {
            const auto& overlays = GameSystem::Inst()->OverlayUIMng();
            return !overlays->IsOpen(eOverlaySceneID::Filter) && !overlays->IsOpen(eOverlaySceneID::Sort);
        });
    }

    void Shoot(const std::string& name) {
        game.RunSeconds(1);
        game.Screenshot("character/" + name);
    }

    GameJourney game;
};

TEST_F(CharacterListJourney, ListsEveryCharacterWithItsIconLevelAndMarks) {
    EXPECT_EQ(game.TextOf("Count/Value"), "12");
    EXPECT_EQ(Count(ListedCards()), 12);
    EXPECT_FALSE(Screen()->Window()->Scroll()->IsRemoveIconShown());
    // The starter's newcomer carries its mark, and a level that the frame shows.
    EXPECT_TRUE(game.ShowsText("NEW"));
    EXPECT_TRUE(game.ShowsText("50"));
    for (const auto& [name, width, height] :
         {std::tuple{"list_16x9", 1334, 750}, {"list_4x3", 1024, 768}, {"list_2x1", 1600, 800}}) {
        game.Resize(width, height);
        Shoot(name);
    }
}

TEST_F(CharacterListJourney, FilterAndSortChangeTheListAndSurviveARestart) {
    const std::vector<int> unsorted = ListedCards();
    game.Tap("Edit_CharaListUI/Filter");
    game.WaitUntilTouchable("Window/Decide");
    game.Tap(ByText("炎", "Window"));
    Decide();
    const std::vector<int> fiery = ListedCards();
    EXPECT_LT(Count(fiery), Count(unsorted));
    EXPECT_EQ(game.TextOf("Count/Value"), std::to_string(fiery.size()));

    game.Tap("Edit_CharaListUI/Sort");
    game.WaitUntilTouchable("Window/Decide");
    game.Tap(ByText("レアリティ", "Window"));
    game.Tap(ByText("降順", "Window"));
    Decide();
    const std::vector<int> sorted = ListedCards();
    EXPECT_EQ(Count(sorted), Count(fiery));
    Shoot("filtered");

    game.Restart();
    OpenList();
    EXPECT_EQ(ListedCards(), sorted);
    EXPECT_EQ(game.TextOf("Count/Value"), std::to_string(sorted.size()));
}

TEST_F(CharacterListJourney, ATapAsksForTheDetailAndBackReturnsToTheMenu) {
    {
        CapturedLog log;
        game.Tap("List/CharaListScrollItem[0]");
        game.RunFrames(2);
        EXPECT_TRUE(log.Has("character detail screen"));
    }
    EXPECT_EQ(Screen()->Step(), CharaListUI::eStep::Idle);

    game.Tap("Header/Back");
    game.WaitUntilTouchable("MenuTopUI/CharaList");
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(MenuMain::GetLaunchChildScene(), MenuMain::eLaunchChildScene::Top);

    OpenList();
    EXPECT_EQ(Count(ListedCards()), 12);
}

} // namespace
