/*
 * Checks the town scene's main component and the two states that drive it. Other parts post
 * commands to a table, and UpdateEditing later works through it, moving the tutorial, opening
 * questions or changing the step. A way out sets a transit, which the running state turns into a
 * following state or scene. Building, selling and speeding up read a shared request of object,
 * build point and manage id, which has to be filled before the call.
 */
#include "assets/sound/VoiceController.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "support/ServedGame.h"
#include "support/WorldTest.h"
#include "system/TutorialManager.h"
#include "town/FieldFixture.h"
#include "town/TownUtility.h"
#include "town/UserTownData.h"
#include "town/field/map/FieldMapManager.h"
#include "town/scene/TownMain.h"
#include "town/scene/TownState.h"
#include "town/scene/TownState_Home.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/overlays/GlobalUI.h"

namespace {

using eStep = TownMain::eStep;
using eTransit = TownMain::eTransit;

class TownScene : public ServedGame {
protected:
    // Made in the constructor's body, so the base class has the game up before the component
    // exists.
    TownScene() { main = Node::Create("TownMain")->AddComponent<TownMain>(); }

    // Posting only stores the command. Its effect is seen after UpdateEditing, so a test that
    // checks an effect calls both.
    void Post(Ref<IMainComCommand> command) { main->OnComEvent(std::move(command)); }
    TutorialManager& Tutorial() { return *game.TutorialMng(); }

    Handle<TownMain> main;
};

} // namespace

TEST(TownComManager, KeepsTheFirstCommandsOfAFullTableInPostingOrderAndFlushEmptiesIt) {
    TownComManager table(TownMain::COMMAND_SLOTS);
    // The loop runs one past the capacity on purpose: 257 commands are pushed, numbered 0 to 256,
    // and the last finds no slot. Slots 0 and 255 then show that the early ones weren't
    // overwritten.
    for (int i = 0; i <= TownMain::COMMAND_SLOTS; ++i) {
        table.PushComCommand(MakeRef<MainComResultItem>(i, 1));
    }
    ASSERT_EQ(table.GetComCommandNum(), 256) << "the 257th is dropped";
    EXPECT_EQ(static_cast<const MainComResultItem&>(*table.GetComCommand(0)).m_ResultNo, 0);
    EXPECT_EQ(static_cast<const MainComResultItem&>(*table.GetComCommand(255)).m_ResultNo, 255);
    table.Flush();
    EXPECT_EQ(table.GetComCommandNum(), 0);
    // An index with nothing behind it gives an empty reference, even in a table that was full a
    // moment ago.
    EXPECT_FALSE(table.GetComCommand(0));
}

// With no object to describe, the build information carries -1 for both ids instead of failing.
TEST(TownComUI, AClosingCommandHasNoObjectToAsk) {
    const TownComUI closing(false);
    const auto info = closing.GetBuildInfomation();
    EXPECT_EQ(info.m_ManageID, -1);
    EXPECT_EQ(info.m_ObjID, -1);
    EXPECT_EQ(closing.GetHashCode(), 2);
}

TEST_F(TownScene, AFinishedPurchaseMovesTheTutorialOnToItsWait) {
    struct Case {
        eTownTutorialStep before;
        eTownTutorialStep after;
    };
    using enum eTownTutorialStep;
    // Three building steps each move on to their own wait. CompleteMoney isn't a building step, so
    // the same command leaves it alone.
    for (const Case& c : {Case{BuildContent, WaitBuildContent}, Case{BuildWeapon, WaitBuildWeapon},
                          Case{BuildMoney, WaitBuildMoney}, Case{CompleteMoney, CompleteMoney}}) {
        Tutorial().SetTownTutorialStep(c.before);
        Post(MakeRef<TownComAddBuildComEnd>(std::vector<FldComBuildScript::BuildUpParam>{{1200, 5, 40}}));
        main->UpdateEditing();
        EXPECT_EQ(Tutorial().GetTownTutorialStep(), c.after) << ToInt(c.before);
    }
    const auto none = MakeRef<TownComAddBuildComEnd>(std::vector<FldComBuildScript::BuildUpParam>{});
    // The list is taken away altogether, which differs from the empty list the command was made
    // with.
    none->m_BuildUpParamList.reset();
    Tutorial().SetTownTutorialStep(BuildContent);
    Post(none);
    main->UpdateEditing();
    EXPECT_EQ(Tutorial().GetTownTutorialStep(), BuildContent) << "without a list nothing moves";
}

// Both commands are consumed without changing the step. What remains is the reserved check for
// unlocks, which is still due after this update.
TEST_F(TownScene, ItemsAndAPlainCharacterPopUpLeaveNothingButTheDueLookForUnlocks) {
    Post(MakeRef<MainComResultItem>(3, 2));
    Post(MakeRef<TownComCharaPopup>());
    EXPECT_EQ(main->Commands().GetComCommandNum(), 2);
    main->UpdateEditing();
    EXPECT_EQ(main->Commands().GetComCommandNum(), 0);
    EXPECT_TRUE(main->IsReserveADVCheck());
    EXPECT_EQ(main->Step(), eStep::Idle);
}

// The points and the id are copied from the command into the scene, since the command is gone from
// the table by the time the player answers the question. The step waits in MovePointDecide
// meanwhile.
TEST_F(TownScene, AMoveDecisionKeepsBothPointsAndTheObjectAtTheTarget) {
    const auto move = MakeRef<TownComMoveDecision>();
    move->m_BaseBuildPoint = 0x40000001;
    move->m_TargetBuildPoint = 0x40000002;
    move->m_ChangeMngID = 77;
    Post(move);
    main->UpdateEditing();
    EXPECT_EQ(main->MoveBaseBuildPoint(), 0x40000001);
    EXPECT_EQ(main->MoveTargetBuildPoint(), 0x40000002);
    EXPECT_EQ(main->MoveTargetManageID(), 77);
    EXPECT_EQ(main->Step(), eStep::MovePointDecide);
    const auto& asked = game.CmnMsgWindow()->WindowList();
    ASSERT_FALSE(asked.empty()) << "the move is asked first";
    EXPECT_EQ(asked.back().m_TitleText, game.DbMng()->GetTextCommon(eText_CommonDB::TownBuildMoveTitle));
}

// An id of -1 at the target means a free place and gives the text for a move; 77 means something
// stands there and gives the text for a swap. Object 10 has no text of its own: the window still
// opens, with an empty message.
TEST_F(TownScene, TheMoveQuestionTellsAFacilityFromAnAreaAndAMoveFromASwap) {
    using enum eText_CommonDB;
    const struct {
        int objID;
        int64_t atTarget;
        std::optional<eText_CommonDB> text;
    } cases[] = {
        {31, -1, TownBuildObjMoveText},   {31, 77, TownBuildObjSwapText},   {40, 77, TownBuildObjSwapText},
        {100, -1, TownBuildAreaMoveText}, {100, 77, TownBuildAreaSwapText}, {10, -1, std::nullopt},
    };
    for (const auto& c : cases) {
        // What is being moved comes from the build request and not from the command, so it has to
        // be set before the update.
        main->BuildReqData().m_ObjID = c.objID;
        const auto move = MakeRef<TownComMoveDecision>();
        move->m_ChangeMngID = c.atTarget;
        Post(move);
        main->UpdateEditing();
        const auto& asked = game.CmnMsgWindow()->WindowList();
        ASSERT_FALSE(asked.empty());
        // Each pass opens another window, so only the newest one, at the back, belongs to this
        // case.
        EXPECT_EQ(asked.back().m_Text, c.text ? game.DbMng()->GetTextCommon(*c.text) : "") << c.objID;
    }
}

// Entering the step fires the callback while the old transit is still stored. A callback therefore
// can't learn from Transit() where the scene is going; it can only know that it is leaving.
TEST_F(TownScene, AWayOutEntersTransitBeforeTheTransitIsStored) {
    struct Case {
        void (TownMain::*handler)();
        eTransit transit;
    };
    const std::vector<Case> cases = {
        {&TownMain::OnClickRoomButtonCallBack, eTransit::Room}, {&TownMain::ChangeSceneShop, eTransit::Shop},
        {&TownMain::ChangeSceneGacha, eTransit::Gacha},         {&TownMain::ChangeSceneTraining, eTransit::Training},
        {&TownMain::ChangeSceneEdit, eTransit::Edit},           {&TownMain::ChangeSceneQuest, eTransit::Quest},
        {&TownMain::ChangeSceneUserInfo, eTransit::UserInfo},   {&TownMain::OpenPresentWindow, eTransit::Present},
        {&TownMain::OnClickTownButtonCallBack, eTransit::Town}, {&TownMain::OnClickTrainingIcon, eTransit::Training},
    };
    for (const Case& c : cases) {
        // Reset on each pass, as the callback would otherwise see the transit left by the case
        // before.
        main->SetTransit(eTransit::None);
        std::vector<eTransit> seen;
        main->SetTransitCallBack(Unowned([&] { seen.push_back(main->Transit()); }));
        (main.Get()->*c.handler)();
        EXPECT_EQ(seen, std::vector<eTransit>{eTransit::None}) << ToInt(c.transit);
        EXPECT_EQ(main->Transit(), c.transit);
        EXPECT_EQ(main->Step(), eStep::Transit);
    }
}

TEST_F(TownScene, ACancelledPointClearsTheRequestAndTheTutorialKeepsTheCameraStill) {
    // The three values are object, build point and manage id. Cancelling sets the point and the id
    // back to -1, so a later action can't pick up the abandoned request.
    main->SetBuildReqData({5, 0x40000003, 12});
    main->OnClickBuildPointCancelButton();
    EXPECT_EQ(main->Step(), eStep::Idle);
    EXPECT_EQ(main->BuildReqData().m_BuildPoint, -1);
    EXPECT_EQ(main->BuildReqData().m_MngID, -1);
    EXPECT_TRUE(main->IsCameraControllable());

    Tutorial().SetTownTutorialStep(eTownTutorialStep::BuildContent);
    // The same step that freed the camera above is entered again, now with the tutorial at a
    // building step, and the camera stays locked.
    main->ChangeStep(eStep::Idle);
    EXPECT_FALSE(main->IsCameraControllable());
}

// None, Town and UserInfo give no scene, which leaves the town running instead of ending its mode.
TEST(TownState_Main, EachTransitLeavesForItsScene) {
    using enum eTransit;
    const std::vector<std::pair<eTransit, eSceneID>> cases = {
        {Quest, eSceneID::Quest},     {Edit, eSceneID::Edit},
        {Room, eSceneID::Room},       {Gacha, eSceneID::Gacha},
        {Shop, eSceneID::Shop},       {Training, eSceneID::Training},
        {ADV, eSceneID::ADV},         {Present, eSceneID::Present},
        {Movie, eSceneID::MoviePlay}, {ContentRoom, eSceneID::ContentRoom},
        {None, eSceneID::None},       {Town, eSceneID::None},
        {UserInfo, eSceneID::None},
    };
    for (const auto& [transit, scene] : cases) {
        EXPECT_EQ(TownState_Main::SceneOfTransit(transit), scene) << ToInt(transit);
    }
}

// The home state has its own table. It sends UserInfo to the menu scene, where the town state
// stays put, and gives no scene for ContentRoom, where the town state has one.
TEST(TownState_Home, ThePlayersInformationIsInTheMenuAndAContentRoomIsNotEnteredFromHome) {
    using enum eTransit;
    const std::vector<std::pair<eTransit, eSceneID>> cases = {
        {Quest, eSceneID::Quest},      {Edit, eSceneID::Edit}, {Present, eSceneID::Present}, {UserInfo, eSceneID::Menu},
        {ContentRoom, eSceneID::None}, {Town, eSceneID::None}, {Home, eSceneID::None},
    };
    for (const auto& [transit, scene] : cases) {
        EXPECT_EQ(TownState_Home::SceneOfTransit(transit), scene) << ToInt(transit);
    }
}

TEST_F(TownScene, TheBackButtonEndsTheTownModeAndGoesHome) {
    TownState_Main state(*main);
    state.OnStateEnter();
    // The first update starts the town mode and puts the step to Idle; later updates only look for
    // a reason to leave.
    EXPECT_EQ(state.OnStateUpdate(), GameStateBase::STAY);
    EXPECT_EQ(main->NowMode(), TownMain::eMode::Town);
    EXPECT_EQ(main->Step(), eStep::Idle);
    EXPECT_EQ(state.OnStateUpdate(), GameStateBase::STAY) << "the town runs until the mode ends";
    main->ChangeSceneUserInfo();
    EXPECT_EQ(state.OnStateUpdate(), GameStateBase::STAY) << "the user information waits in the town mode";
    // The button only sets the transit to Home. The state notices it on its next update and then
    // returns the home state's id.
    state.OnClickBackButton(false);
    EXPECT_EQ(main->Transit(), eTransit::Home);
    EXPECT_EQ(state.OnStateUpdate(), TownMain::STATE_HOME);
}

TEST_F(TownScene, AWayToAnotherSceneEndsTheModeAndNamesTheScene) {
    TownState_Main state(*main);
    state.OnStateEnter();
    // This update starts the mode. The transit is set after it, so the next update finds a running
    // mode to end.
    state.OnStateUpdate();
    main->ChangeSceneShop();
    // The update both ends the state and stores the next scene's id, so the id is read after it.
    EXPECT_EQ(state.OnStateUpdate(), GameStateMain::COMMON_STATE_FINAL);
    EXPECT_EQ(main->NextTransitSceneID(), eSceneID::Shop);
}

TEST_F(TownScene, TheProduceMessageHasALineAnItemAndNoneAfterTheLast) {
    // The line break stands only between items, so two items give one break and none at the end.
    // No items give an empty text.
    EXPECT_EQ(TownMain::GetItemsText({{1000, 3}, {1001, 12}}), "炎のしおりx3\n炎の手帖x12");
    EXPECT_EQ(TownMain::GetItemsText({}), "");
}

TEST_F(TownScene, ABuildOnAPointThatCannotTakeItAndASaleOfAnUnknownFacilityChangeNothing) {
    using namespace TownUtility;
    // The bookshelf stands on the first plot of the first area.
    player.GetUserTownData()->AddBuildObjectData(
        MakeRef<UserTownData::BuildObjectData>(MakeBuildPointID(1, 1), 31, true, 0, 402, 0));
    // Enough gold to notice a charge: if a refused build took payment, the amount would no longer
    // be 5000.
    player.GetUserData()->SetGold(5000);
    // Each row breaks one rule. The inn gets the second plot, which is free, so its refusal is
    // down to the building and not to the place.
    const struct {
        int objID;
        int point;
        const char* why;
    } refused[] = {
        {1, -1, "an area with no point, as the main panel's build button leaves it"},
        {30, MakeBuildPointID(1, 1), "a facility on a taken plot"},
        {30, 2, "a facility on an area point"},
        {10, MakeBuildPointID(1, 2), "the inn, which is never built"},
    };
    for (const auto& c : refused) {
        // The request is filled afresh for each row, with -1 as the manage id since nothing has
        // been built yet.
        main->BuildReqData() = {c.objID, c.point, -1};
        main->ExecuteBuild();
        EXPECT_EQ(main->Step(), eStep::Idle) << c.why;
        EXPECT_EQ(player.GetUserData()->Gold(), 5000) << c.why;
        EXPECT_EQ(player.GetUserTownData()->GetBuildObjectDataNum(), 1) << c.why;
    }

    const CapturedLog homeScreenLacking;
    // Counted after the refused builds and just before the sale, so the comparison covers the sale
    // alone.
    const int sent = Count(server.Paths());
    main->BuildReqData() = {-1, -1, 999};
    main->ExecuteSell();
    // Waits before counting, so that a request sent by the sale would have had time to show up.
    WaitForAnswer();
    EXPECT_EQ(Count(server.Paths()), sent) << "neither placed nor owned: nothing to sell";
    EXPECT_EQ(main->Step(), eStep::Idle);
}

namespace {

/// The town scene's main component over a field that stands.
class TownSceneOnAField : public FieldTest {
protected:
    /// The field first: the main component asks for its builder once frames run.
    bool SetUpField() {
        if (!SetUpTown()) {
            return false;
        }
        FieldMapManager::CheckWakeUpObject(builder, std::nullopt);
        const bool isUp = RunUntil([] { return FieldMapManager::IsSetUp(); });
        // The main component is made even when the field didn't come up; the result tells the
        // caller, which must check it before going on.
        main = Node::Create("TownMain")->AddComponent<TownMain>();
        return isUp;
    }

    Handle<TownMain> main;
};

} // namespace

TEST_F(TownSceneOnAField, AMenuBuildingIsPutUpByNoBuildAndNoLineSaysItWasWhereAFacilityIs) {
    using namespace TownUtility;
    ASSERT_TRUE(SetUpField());
    // Each voice request takes the next id of the voices, so the gap between two ids counts them.
    const auto voicesDuring = [&](auto&& what) {
        // Reading the id takes one too, hence the 1 subtracted at the end. If this gives 10 and no
        // voice plays, the next reading is 11 and the result 0; one voice takes 11, the reading is
        // 12 and the result 1.
        const int before = game.VoiceCtrl()->GetNewUniqueID();
        what();
        return game.VoiceCtrl()->GetNewUniqueID() - before - 1;
    };
    // The training dummy is the counterpart that makes the zero meaningful: it shows that a build
    // which does speak is counted.
    const struct {
        int objID;
        int point;
        int voices;
        const char* what;
    } builds[] = {
        {1205, MakeMenuPointID(1205), 0, "a menu building on its point, left free"},
        {30, MakeBuildPointID(1, 2), 1, "a training dummy on a free plot"},
    };
    // Menu buildings stand from the start; one point is left free, as only there could a build reach the line.
    player.GetUserTownData()->RemoveBuildObjectDataAtBuildPointIndex(MakeMenuPointID(1205));
    for (const auto& build : builds) {
        main->BuildReqData() = {build.objID, build.point, -1};
        // EXPECT_EQ evaluates each argument once, so the build is carried out a single time here.
        EXPECT_EQ(voicesDuring([&] { main->ExecuteBuild(); }), build.voices) << build.what;
        EXPECT_EQ(main->Step(), eStep::Idle) << build.what;
    }
}

// Nothing stands behind manage id 999, so no building time is left to shorten. The player gets the
// error text, the step returns to Idle and the count of requests stays as it was.
TEST_F(TownScene, ASpeedUpOfAFacilityWithNoTimeLeftSaysSoAndSendsNothing) {
    const int sent = Count(server.Paths());
    main->BuildReqData() = {-1, -1, 999};
    main->ExecuteQuick();
    EXPECT_EQ(main->Step(), eStep::Idle);
    const auto& shown = game.CmnMsgWindow()->WindowList();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().m_Text, game.DbMng()->GetTextCommon(eText_CommonDB::TownBuildQuickResultErrText));
    EXPECT_EQ(Count(server.Paths()), sent);
}
