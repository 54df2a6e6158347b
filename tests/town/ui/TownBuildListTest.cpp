/*
 * Checks how the town's build lists are filled and how their windows and cells show an entry and
 * report a choice. The fixture gives the player one placed facility and three stored ones, over
 * tables whose sort keys disagree with the object ids. A list is filled in two steps, Open() with
 * a category and then UpdateOpen(), and the window cases run frames until the window is idle
 * before pressing anything. Cells are built from bare nodes with only the fields that a case
 * needs, then given an entry through SetItemData().
 */
#include "town/ui/TownBuildList.h"

#include "assets/sprites/SpriteHandler.h"
#include "assets/sprites/SpriteManager.h"
#include "data/player/UserData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/Fields.h"
#include "town/ui/BuildListWindow.h"
#include "town/ui/ContentAreaListWindow.h"
#include "ui/framework/CustomButton.h"

#include "data/player/UserDataManager.h"
#include "support/GameRoot.h"
#include "support/TestTables.h"
#include "system/TutorialManager.h"
#include "town/UserTownData.h"
#include "town/UserTownObjectData.h"
#include "town/tables/TownObjectListDB.h"
#include "town/tables/TownShopListDB.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::Pair;
using enum eTownObjectCategory;
enum { AREA = 1, SMITHY = 2, MARKET = 3, BELL = 4, WORKSHOP = 5, POST = 10001 };

class TownBuildListTest : public testing::Test {
protected:
    // By object id the product facilities would come as smithy 2, market 3, workshop 5; by sort
    // key they come as workshop 1, market 10, smithy 30. Keep the two orders different, or the
    // sorting check proves nothing. The plain area has no row in the shop table.
    TownBuildListTest()
        : game(StartGameRoot()),
          tables({
              MakeTable<TownObjectListDB>(
                  "TownObjectList",
                  {{.m_ID = AREA, .m_sortID = 0, .m_Category = Area},
                   {.m_ID = SMITHY, .m_sortID = 30, .m_Category = Item, .m_ObjName = "鍛冶小屋", .m_MaxNum = 2},
                   {.m_ID = MARKET, .m_sortID = 10, .m_Category = Money, .m_MaxNum = 1, .m_Tutorial = 1},
                   {.m_ID = BELL, .m_sortID = 20, .m_Category = Buf},
                   {.m_ID = WORKSHOP, .m_sortID = 1, .m_Category = Item, .m_Tutorial = 1},
                   {.m_ID = POST, .m_sortID = 5, .m_Category = Contents}}),
              MakeTable<TownShopListDB>("TownShopList", {{SMITHY}, {MARKET}, {BELL}, {WORKSHOP}, {POST}}),
          }) {
        UserDataManager& player = *GameSystem::Inst()->UserDataMng();
        // A placed smithy; a stored bell and market; a stored post office, which the warehouse never lists.
        player.SetUserTownObjDatas(
            {Facility(100, SMITHY, 2), Facility(103, MARKET, 1), Facility(101, BELL, 3), Facility(102, POST, 2)});
        const auto& town = player.GetUserTownData();
        // The fifth argument is the management id, so this building is facility 100, the player's
        // only smithy.
        town->AddBuildObjectData(MakeRef<UserTownData::BuildObjectData>(7, SMITHY, true, 0, 100, 0));
        // The smithy gets a stored count too, although its one copy stands in the town. The
        // warehouse list still has to leave it out.
        for (const int objID : {SMITHY, MARKET, BELL, POST}) {
            town->AddStoreDataNum(objID, 1);
        }
    }

    // The tutorial step lives in the shared manager and not in the fixture, so a case that sets
    // one would otherwise leave it behind.
    ~TownBuildListTest() override { GameSystem::Inst()->TutorialMng()->SetTownTutorialStep(eTownTutorialStep::None); }

    // The management id comes first here but second in the UserTownObjectData constructor; both
    // are integers, so a swapped pair would compile.
    static Ref<UserTownObjectData> Facility(int64_t mngID, int objID, int lv) {
        const auto facility = MakeRef<UserTownObjectData>(objID, mngID);
        facility->SetLv(lv);
        return facility;
    }

    /// (object id, management id) of each entry, once built.
    std::vector<std::pair<int, int64_t>> Entries(TownBuildList::eCategory category) {
        TownBuildList list;
        list.Open(category);
        // Open() only picks the category; the entries appear with UpdateOpen().
        EXPECT_EQ(list.GetItemNum(), 0) << "nothing before it is built";
        EXPECT_TRUE(list.UpdateOpen());
        std::vector<std::pair<int, int64_t>> entries;
        for (int i = 0; i < list.GetItemNum(); ++i) {
            entries.emplace_back(list.GetItem(i)->objID, list.GetItem(i)->mngID);
        }
        // The index one past the end must give null, not read beyond the entries.
        EXPECT_EQ(list.GetItem(list.GetItemNum()), nullptr);
        return entries;
    }

    GameSystem& game;
    const TestTables tables;
};

TEST_F(TownBuildListTest, EachListOffersItsKindOfFacilityBySortKey) {
    using enum TownBuildList::eCategory;
    // Products cover both the Item and the Money category. Entries offered for building carry -1
    // as management id, since no copy exists for them yet.
    EXPECT_THAT(Entries(Product), ElementsAre(Pair(WORKSHOP, -1), Pair(MARKET, -1), Pair(SMITHY, -1)));
    EXPECT_THAT(Entries(Buff), ElementsAre(Pair(BELL, -1)));
    EXPECT_THAT(Entries(Area), ElementsAre(Pair(POST, 102))) << "with the player's stored one";
    // Management ids would put the bell's 101 before the market's 103, so this order shows that
    // the object id decides.
    EXPECT_THAT(Entries(Have), ElementsAre(Pair(MARKET, 103), Pair(BELL, 101)))
        << "by object id, without the placed smithy and the post office";

    TownBuildList list;
    EXPECT_FALSE(list.UpdateOpen()) << "not opened";
    list.Open(Have);
    ASSERT_TRUE(list.UpdateOpen());
    // Index 1 is the bell, whose stored copy 101 was made with level 3.
    EXPECT_EQ(list.GetItem(1)->lv, 3);
    EXPECT_EQ(list.GetItem(1)->buildNum, 1);
}

TEST_F(TownBuildListTest, ATutorialBuildStepOffersOnlyItsFacilitiesForNothing) {
    using enum TownBuildList::eCategory;
    TutorialManager& tutorial = *GameSystem::Inst()->TutorialMng();
    // The workshop and the market both have m_Tutorial set, so the step also has to choose by
    // category: the weapon step keeps the Item one, the money step the Money one. The smithy is an
    // Item without the mark and drops out.
    tutorial.SetTownTutorialStep(eTownTutorialStep::BuildWeapon);
    EXPECT_THAT(Entries(Product), ElementsAre(Pair(WORKSHOP, -1)));
    tutorial.SetTownTutorialStep(eTownTutorialStep::BuildMoney);
    EXPECT_THAT(Entries(Product), ElementsAre(Pair(MARKET, -1)));
    EXPECT_THAT(Entries(Buff), ElementsAre()) << "the tutorial's market is no buff facility";
    TownBuildList list;
    list.Open(Product);
    ASSERT_TRUE(list.UpdateOpen());
    EXPECT_EQ(list.GetItem(0)->cost, 0);
    EXPECT_EQ(list.GetItem(0)->costMP, 0);
}

TEST_F(TownBuildListTest, ACellOffersTheBuildOnlyBelowTheMaximumAndWithTheGold) {
    const Handle<Node> node = Node::Create("Cell");
    const auto cell = node->AddComponent<TownBuildSelectItem>();
    // Creates the text, stores it in the cell's private field of that name and returns the same
    // handle, so a case can read what the cell writes.
    const auto text = [&](const char* field) {
        return Field<Handle<Text>>(*cell, field) = Node::Create(field, node)->AddComponent<Text>();
    };
    const auto block = [&](const char* field) { return Field<Handle<Node>>(*cell, field) = Node::Create(field, node); };
    const auto count = text("m_HaveNumTextObj");
    const auto name = text("m_NameTextObj");
    const auto shop = block("m_BuildObj");
    const auto store = block("m_StoreObj");
    const auto points = block("m_CostMPObj");
    const auto build = Field<Handle<CustomButton>>(*cell, "m_BuildButton") =
        Node::Create("Build", shop)->AddComponent<CustomButton>();
    // The gold is set before the entry is handed over, because the button is checked right after
    // SetItemData() with no further Apply().
    const auto show = [&](int objID, int placed, int gold, int mp, int64_t have) {
        game.UserDataMng()->GetUserData()->SetGold(have);
        const auto entry = MakeRef<TownBuildSelectItemData>();
        entry->m_ObjID = objID;
        entry->m_PlaceNum = placed;
        entry->m_Cost = gold;
        entry->m_CostMP = mp;
        cell->SetItemData(entry);
        return entry;
    };

    // One placed of at most two leaves room, so only the price of 500 against 100 gold disables
    // the button.
    show(SMITHY, 1, 500, 0, 100);
    EXPECT_EQ(name->GetText(), "鍛冶小屋");
    EXPECT_EQ(count->GetText(), "1/2");
    EXPECT_FALSE(build->Interactable()) << "short of gold";
    EXPECT_FALSE(points->IsActiveSelf());
    EXPECT_TRUE(shop->IsActiveSelf());
    EXPECT_FALSE(store->IsActiveSelf());
    show(SMITHY, 1, 500, 50, 1000);
    EXPECT_TRUE(build->Interactable()) << "the points are asked for by the confirmation";
    EXPECT_TRUE(points->IsActiveSelf());
    // One of one is the maximum: the count turns red and the button is disabled even though the
    // build is free.
    show(MARKET, 1, 0, 0, 1000);
    EXPECT_EQ(count->GetText(), "<color=red>1</color>/1");
    EXPECT_FALSE(build->Interactable());

    int asked = 0;
    const auto entry = show(SMITHY, 0, 0, 0, 0);
    // The callback writes to a local by reference, so the entry must not fire it after this case
    // ends.
    entry->OnClickBuild += Unowned([&](int objID) { asked = objID; });
    cell->OnClickBuildCallBack();
    EXPECT_EQ(asked, SMITHY);
    // The cell holds the same entry object, so changing the entry is enough, but the blocks switch
    // only when Apply() reads it again.
    entry->m_IsStore = true;
    cell->Apply();
    EXPECT_FALSE(shop->IsActiveSelf());
    EXPECT_TRUE(store->IsActiveSelf());
}

TEST_F(TownBuildListTest, TheListWindowOpensTheFrameAfterItsEntriesAndAnswersWithTheChosenIds) {
    const auto window = Node::Create("BuildList")->AddComponent<BuildListWindow>();
    window->Setup();
    window->Open(TownBuildList::eCategory::Have);
    EXPECT_TRUE(window->IsHaveList());
    // The entries are not expected within Open() itself; they are built while frames run.
    RunFrames();
    EXPECT_TRUE(window->List().IsAvailable());
    ASSERT_TRUE(RunUntil([&] { return window->IsIdle(); }, 30));
    using enum BuildListWindow::eButton;
    // The presses run in turn on one window, so an id left over from the press before would show.
    // Placement is given only management id 101 and has to find the bell for it, while a sale
    // leaves the object id at -1. Cancel and Back must clear the smithy that Build chose.
    const struct {
        std::function<void()> press;
        BuildListWindow::eButton answer;
        int objID;
        int64_t mngID;
    } cases[] = {
        {[&] { window->OnClickPlacementCallBack(101); }, Placement, BELL, 101},
        {[&] { window->OnClickSellCallBack(103); }, Sell, -1, 103},
        {[&] { window->OnClickBuildCallBack(SMITHY); }, Build, SMITHY, -1},
        {[&] { window->OnCancelButtonCallBack(); }, Cancel, -1, -1},
        {[&] { window->OnBackButtonCallBack(); }, Back, -1, -1},
    };
    for (const auto& c : cases) {
        c.press();
        EXPECT_EQ(window->SelectButton(), c.answer);
        EXPECT_EQ(window->SelectObjID(), c.objID);
        EXPECT_EQ(window->SelectObjMngID(), c.mngID);
    }
}

TEST_F(TownBuildListTest, AContentCellShowsTheStoredCopysLevelAndGreysOneThatStands) {
    const Handle<Node> node = Node::Create("Cell");
    const auto cell = node->AddComponent<ContentAreaListItem>();
    const auto button = Field<Handle<CustomButton>>(*cell, "m_CustomButton") = node->AddComponent<CustomButton>();
    const auto level = Field<Handle<Text>>(*cell, "m_textBuildLv") = Node::Create("Lv", node)->AddComponent<Text>();
    const auto built = Field<Handle<Node>>(*cell, "m_Builded") = Node::Create("Built", node);
    const auto entry = MakeRef<ContentAreaListItemData>();
    entry->m_ObjID = POST;
    // Copy 102 is the stored post office, which the fixture gave level 2.
    entry->m_ObjMngID = 102;
    cell->SetItemData(entry);
    EXPECT_TRUE(level->GetText().ends_with("2")) << "the stored copy's level";
    EXPECT_TRUE(button->Interactable());
    EXPECT_FALSE(built->IsActiveSelf());
    // Without a management id the cell has no copy to read and falls back to level 1. The building
    // added next makes the same object id count as standing in the town.
    entry->m_ObjMngID = -1;
    game.UserDataMng()->GetUserTownData()->AddBuildObjectData(
        MakeRef<UserTownData::BuildObjectData>(5, POST, true, 0, 102, 0));
    cell->Apply();
    EXPECT_TRUE(level->GetText().ends_with("1"));
    EXPECT_FALSE(button->Interactable()) << "it stands in the town already";
    EXPECT_TRUE(built->IsActiveSelf());

    const Handle<Node> root = Node::Create("Areas");
    const auto window = root->AddComponent<ContentAreaListWindow>();
    const auto cancel = Field<Handle<CustomButton>>(*window, "m_CancelButton") = root->AddComponent<CustomButton>();
    // The step has to be set before Open(), since the cancel button is checked straight after it.
    GameSystem::Inst()->TutorialMng()->SetTownTutorialStep(eTownTutorialStep::BuildContent);
    window->Open(true);
    EXPECT_TRUE(window->IsSwapMode());
    EXPECT_FALSE(cancel->Interactable()) << "the tutorial's list cannot be cancelled";
    ASSERT_TRUE(RunUntil([&] { return window->IsIdle(); }, 30));
    window->OnClickItemCallBack(POST, 102);
    EXPECT_EQ(window->SelectButton(), ContentAreaListWindow::eButton::Build);
    EXPECT_EQ(window->SelectObjMngID(), 102);
    // Going back drops the post office chosen just before.
    window->OnBackButtonCallBack();
    EXPECT_EQ(window->SelectObjID(), -1);
}

TEST_F(TownBuildListTest, AContentCellShowsItsLogoOnceLoadedAndGivesItBackWhenRecycledOrDestroyed) {
    const Handle<Node> node = Node::Create("Cell");
    const auto cell = node->AddComponent<ContentAreaListItem>();
    // Only the logo is wired here, so the cell runs with its button, texts and built mark unset.
    const auto logo = Field<Handle<Image>>(*cell, "m_IconImage") = Node::Create("Logo", node)->AddComponent<Image>();
    const auto entry = MakeRef<ContentAreaListItemData>();
    entry->m_ObjID = POST;
    cell->SetItemData(entry);
    EXPECT_FALSE(logo->IsEnabled()) << "hidden until its picture has come";
    SpriteManager& sprites = *GameSystem::Inst()->SpriteMng();
    const eTitleType work =
        TownObjectListDB_Ext::GetParam(DatabaseManager::Current().TownObjListDB(), POST).m_TitleType;
    // The test asks for the same logo as the cell and shares its handler. That makes the cell's
    // own reference visible in the count: one for the cell, one for the test.
    const Ref<SpriteHandler> held = sprites.LoadAsyncContentTitleLogo(work);
    ASSERT_TRUE(RunUntil([&] { return held->IsAvailable(); }, 30));
    // The handler being available is not enough; the cell needs a frame to notice it and put the
    // sprite in place.
    RunFrames();
    EXPECT_TRUE(logo->IsEnabled());
    EXPECT_EQ(logo->GetSprite(), held->Obj());
    ASSERT_EQ(held->RefCount(), 2) << "the cell's and ours";

    // Applying again releases the old reference and requests a new one, 2 - 1 + 1 = 2. The image
    // is empty in between, so a reused cell cannot show the logo of its former entry.
    cell->Apply();
    EXPECT_FALSE(logo->GetSprite()) << "the recycled cell lets its last logo go";
    EXPECT_EQ(held->RefCount(), 2) << "one given back, one asked for";
    cell->Destroy();
    EXPECT_EQ(held->RefCount(), 1);
    // Gives back the last reference, the test's own.
    sprites.Unload(held);
}

} // namespace
