/*
 * Checks the confirmation window for building, levelling up, selling and swapping a town facility:
 * which blocks it shows, what it writes in them and whether the yes button can be pressed. The
 * fixture builds the window from bare nodes, keeping the blocks in a map by field name and the
 * texts for held gold in another by mode. A case sets what the player owns and can afford, calls
 * one of the Setup methods and reads the result. The player's state has to be set first, since the
 * button and texts are checked right after the Setup call.
 */
#include "town/ui/TownObjConfirmWindow.h"

#include "data/master/tables/Text_CommonDB.h"
#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "platform/ui/Text.h"
#include "support/Fields.h"
#include "support/GameRoot.h"
#include "support/TestTables.h"
#include "town/UserTownObjectData.h"
#include "town/tables/TownObjectLevelUpDB.h"
#include "town/tables/TownObjectListDB.h"
#include "town/ui/TownObjInfo.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"
#include "ui/widgets/text/TextField.h"

namespace {

using enum eTownObjectCategory;
enum { FREE = 2, SMITHY = 3, POST = 10001 };

class TownObjConfirmWindowTest : public testing::Test {
protected:
    // A facility finds its rows through m_LevelUpListID and the target level. Building reads the
    // row for level 1, a level-up the row for the level after the current one, and a sale the row
    // for the current level. The smithy at level 1 therefore needs 800 gold and player level 5 to
    // rise, while at level 2 it needs 900 gold and no player level.
    TownObjConfirmWindowTest()
        : game(StartGameRoot()),
          tables({
              MakeTable<TownObjectListDB>("TownObjectList",
                                          {{.m_ID = FREE, .m_Category = Item, .m_LevelUpListID = 10},
                                           {.m_ID = SMITHY, .m_Category = Item, .m_LevelUpListID = 20},
                                           {.m_ID = POST, .m_Category = Contents, .m_LevelUpListID = 30}}),
              MakeTable<TownObjectLevelUpDB>(
                  "TownObjectLevelUp",
                  {{.m_ID = 10, .m_TargetLv = 1, .m_BuildTime = 60},
                   {.m_ID = 20, .m_TargetLv = 1, .m_GoldAmount = 500, .m_MireloPoint = 30, .m_BuildTime = 600},
                   {.m_ID = 20, .m_TargetLv = 2, .m_GoldAmount = 800, .m_UserLv = 5, .m_SaleGoldAmount = 120'000'000},
                   {.m_ID = 20, .m_TargetLv = 3, .m_GoldAmount = 900}}),
              MakeTable<Text_CommonDB>("Text_Common", {{eText_CommonDB::TownBuildLevelUpConditionNone, "none"},
                                                       {eText_CommonDB::TownBuildLevelUpConditionUserLv, "Lv{0}"}}),
          }) {
        const Handle<Node> root = Node::Create("Confirm");
        window = root->AddComponent<TownObjConfirmWindow>();
        const auto info = Field<Handle<TownObjInfo>>(*window, "m_ObjInfo") =
            Node::Create("Info", root)->AddComponent<TownObjInfo>();
        const auto level = Field<Handle<TextField>>(*info, "m_LvText") =
            Node::Create("Lv", info->GetNode())->AddComponent<TextField>();
        // The value text sits on the level field's own node, and the cases read the shown level
        // through it.
        shownLevel = Field<Handle<Text>>(*level, "m_Value") = level->GetNode()->AddComponent<Text>();
        // The names are the window's private field names and double as map keys. The loop has to
        // come before the lines below, which hang their texts under these nodes: operator[] on a
        // name not yet stored would insert an empty handle.
        for (const char* block : {"m_BuildInfoTitle", "m_SellInfoTitle", "m_CostTimeObj", "m_CostGold", "m_CostMP",
                                  "m_SellGold", "m_SellMP", "m_CostRemainTime", "m_CostGem", "m_LvUp"}) {
            blocks[block] = Field<Handle<Node>>(*window, block) = Node::Create(block, root);
        }
        yes = Field<Handle<CustomButton>>(*window, "m_YesButton") = root->AddComponent<CustomButton>();
        condition = Field<Handle<TownLvupCondition>>(*window, "m_LvCondition") =
            blocks["m_LvUp"]->AddComponent<TownLvupCondition>();
        conditionText = Field<Handle<Text>>(*condition, "m_ConditionText") =
            Node::Create("Condition", blocks["m_LvUp"])->AddComponent<Text>();
        saleGold = Field<Handle<Text>>(*window, "m_SellGoldText") =
            Node::Create("Sale", blocks["m_SellGold"])->AddComponent<Text>();
        costGold = Field<Handle<Text>>(*window, "m_CostGoldText") =
            Node::Create("Gold", blocks["m_CostGold"])->AddComponent<Text>();
        costPoints = Field<Handle<Text>>(*window, "m_CostMPText") =
            Node::Create("Points", blocks["m_CostMP"])->AddComponent<Text>();
        // What the player holds, beside each cost and the sale.
        held["build"] = Field<Handle<Text>>(*window, "m_CostHaveGoldText") =
            Node::Create("HaveGold", blocks["m_CostGold"])->AddComponent<Text>();
        held["level-up"] = Field<Handle<Text>>(*condition, "m_HaveGoldText") =
            Node::Create("HaveGold", blocks["m_LvUp"])->AddComponent<Text>();
        held["sale"] = Field<Handle<Text>>(*window, "m_SellHaveGoldText") =
            Node::Create("HaveGold", blocks["m_SellGold"])->AddComponent<Text>();
    }

    // The name must be one of those listed in the constructor, because operator[] adds an empty
    // handle for an unknown one.
    bool Shown(const char* block) { return blocks[block]->IsActiveSelf(); }

    // The points are read into a local copy, changed there and written back, since a change to the
    // copy alone would not reach the player.
    void Afford(int64_t gold, int64_t points, int lv) {
        UserData& player = *game.UserDataMng()->GetUserData();
        player.SetGold(gold);
        UserMRLPoint mp = player.MRLPoint();
        mp.SetPoint(points);
        player.SetMRLPoint(mp);
        player.SetLv(lv);
    }

    GameSystem& game;
    const TestTables tables;
    Handle<TownObjConfirmWindow> window;
    std::map<std::string, Handle<Node>> blocks;
    Handle<CustomButton> yes;
    Handle<TownLvupCondition> condition;
    Handle<Text> conditionText, saleGold, costGold, costPoints, shownLevel;
    std::map<std::string, Handle<Text>> held;
};

TEST_F(TownObjConfirmWindowTest, ABuildShowsOnlyTheCostsItHasAndAsksForThemSaveInTheTutorial) {
    // The free facility's row has only a build time, so a player with nothing can still confirm
    // it.
    Afford(0, 0, 1);
    window->SetupBuild(FREE, false);
    EXPECT_EQ(window->Mode(), TownObjConfirmWindow::eMode::Build);
    EXPECT_TRUE(Shown("m_CostTimeObj"));
    EXPECT_FALSE(Shown("m_CostGold"));
    EXPECT_FALSE(Shown("m_CostMP"));
    EXPECT_TRUE(yes->Interactable());

    window->SetupBuild(SMITHY, false);
    EXPECT_TRUE(Shown("m_CostGold"));
    EXPECT_TRUE(Shown("m_CostMP"));
    EXPECT_FALSE(yes->Interactable());
    // Gold matches the price of 500 exactly and the points are 29 of 30, so the points alone must
    // disable the button and turn red.
    Afford(500, 29, 1);
    window->SetupBuild(SMITHY, false);
    EXPECT_FALSE(yes->Interactable()) << "a point short";
    EXPECT_EQ(costPoints->GetText().find("<color=red>"), 0u) << "the cost that cannot be paid is red";
    EXPECT_EQ(costGold->GetText().find("<color=red>"), std::string::npos) << "the gold is there";
    // Holding exactly the price is enough; nothing has to be left over.
    Afford(500, 30, 1);
    window->SetupBuild(SMITHY, false);
    EXPECT_TRUE(yes->Interactable());

    // The same player without gold or points could not confirm this build a moment ago; only the
    // tutorial flag differs.
    Afford(0, 0, 1);
    window->SetupBuild(SMITHY, true);
    EXPECT_FALSE(Shown("m_CostGold")) << "the tutorial's build is free";
    EXPECT_TRUE(yes->Interactable());
}

TEST_F(TownObjConfirmWindowTest, ALevelUpNeedsTheLevelItAsksForAndASaleShowsItsAmountsUncapped) {
    game.UserDataMng()->SetUserTownObjDatas({MakeRef<UserTownObjectData>(SMITHY, 40)});
    game.UserDataMng()->UserTownObjDatas()[0]->SetLv(1);
    // The gold of 5000 covers the 800 asked, which leaves player level 4 against the required 5 as
    // the only obstacle.
    Afford(5000, 0, 4);
    window->SetupLevelUp(40);
    EXPECT_TRUE(Shown("m_LvUp"));
    EXPECT_EQ(conditionText->GetText(), "<color=red>Lv5</color>");
    EXPECT_FALSE(yes->Interactable()) << "one level short, with the gold";
    Afford(5000, 0, 5);
    window->SetupLevelUp(40);
    EXPECT_EQ(conditionText->GetText(), "Lv5");
    EXPECT_TRUE(yes->Interactable());
    // The next row is now the one for level 3, which sets no player level, so level 1 is no
    // hindrance. It asks for 900 gold, and 100 is too little.
    game.UserDataMng()->UserTownObjDatas()[0]->SetLv(2);
    Afford(100, 0, 1);
    window->SetupLevelUp(40);
    EXPECT_EQ(conditionText->GetText(), "none");
    EXPECT_FALSE(yes->Interactable()) << "only the gold decides";

    // The copy is still at level 2, whose row holds the sale amount. The player's 100 gold does
    // not matter for a sale.
    window->SetupSell(40);
    EXPECT_TRUE(Shown("m_SellGold"));
    EXPECT_FALSE(Shown("m_LvUp"));
    EXPECT_EQ(saleGold->GetText(), "120,000,000");
    EXPECT_TRUE(yes->Interactable());
    window->OnClickNoCallBack();
    EXPECT_EQ(window->SelectButton(), TownObjConfirmWindow::eButton::No);
}

TEST_F(TownObjConfirmWindowTest, EachCostAndTheSaleStandBesideTheGoldThePlayerHoldsShownToItsCap) {
    game.UserDataMng()->SetUserTownObjDatas({MakeRef<UserTownObjectData>(SMITHY, 40)});
    game.UserDataMng()->UserTownObjDatas()[0]->SetLv(2);
    // The expected text comes from the same helper that marks a capped count, so the case does not
    // fix how the mark looks.
    const std::string capped = UIUtility::GetCountStopString("99,999,999");
    // 100,000,000 is one more than the highest amount shown, 99,999,999, so it is the first value
    // to be capped.
    for (const auto& [gold, shown] : {std::pair<int64_t, std::string>{1234, "1,234"}, {100'000'000, capped}}) {
        Afford(gold, 0, 1);
        // Each Setup call fills its own text for the held gold and leaves the others as they are,
        // so one window can go through the three modes before the texts are compared.
        window->SetupBuild(SMITHY, false);
        window->SetupLevelUp(40);
        window->SetupSell(40);
        for (const auto& [mode, text] : held) {
            EXPECT_EQ(text->GetText(), shown) << mode << " with " << gold;
        }
    }
    EXPECT_EQ(saleGold->GetText(), "120,000,000") << "the sale's own amount is not capped";
}

TEST_F(TownObjConfirmWindowTest, ABuildOfAnOwnedContentBuildingShowsThatCopyAndASwapLeavesTheWindowsObjectAsItWas) {
    // No management id is passed to SetupBuild(); the window has to find copy 41 by the object id.
    game.UserDataMng()->SetUserTownObjDatas({MakeRef<UserTownObjectData>(POST, 41)});
    game.UserDataMng()->UserTownObjDatas()[0]->SetLv(3);
    window->SetupBuild(POST, false);
    EXPECT_EQ(window->MngID(), 41);
    EXPECT_EQ(shownLevel->GetText(), "3") << "the copy the player owns";

    // The player owns no smithy, so the id goes back to -1 and the level to 1. This also clears 41
    // before the swap, which would otherwise make it impossible to tell whether the swap set it.
    window->SetupBuild(SMITHY, false);
    EXPECT_EQ(window->MngID(), -1);
    EXPECT_EQ(shownLevel->GetText(), "1");
    // The swap takes over the object id but not the copy's management id, while the info panel
    // still looks the copy up for its level.
    window->SetupSwapArea(POST);
    EXPECT_EQ(window->Mode(), TownObjConfirmWindow::eMode::Placement);
    EXPECT_EQ(window->ObjID(), POST);
    EXPECT_EQ(window->MngID(), -1) << "only the panel shows the copy";
    EXPECT_EQ(shownLevel->GetText(), "3");
}

} // namespace
