#pragma once

#include "data/player/UserDataManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectUtility.h"
#include "support/GameJourney.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "system/tutorial/TutorialMessage.h"
#include "town/UserTownData.h"
#include "town/UserTownUtil.h"
#include "town/handlers/TownObjModelHandle.h"
#include "town/scene/TownMain.h"
#include "town/ui/TownUI.h"
#include "town/world/TownBuildCommands.h"
#include "town/world/TownBuildTree.h"
#include "town/world/TownBuilder.h"
#include "ui/framework/UIInputBlock.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/framework/overlays/LoadingUI.h"

/// The one step that is not a tap: the header's Home shortcut enters the town scene, straight in its town mode as a
/// story that returns to the town would. The loading screen is taken away once the town stands. The town's tutorial,
/// when the player has not been through it, starts as the town screen plays in.
inline Handle<TownBuilder> EnterTheTownModeAsItStands(GameJourney& game) {
    const Handle<GlobalUI> header = game.Root().GetGlobalUI();
    game.WaitUntil("the header to settle", [&] { return header->IsWait(); });
    header->StartShortCut(GlobalUI::eShortCutButton::Home);
    Handle<TownBuilder> builder;
    game.WaitUntil("the town scene", [&] { return static_cast<bool>(builder = World::FindComponent<TownBuilder>()); });
    GameSystem::Inst()->GlobalParam()->SetIsHomeModeStart(false);
    game.WaitUntil("the town to stand", [&] { return builder->Mode() == TownBuilder::eMode::Main; });
    GameSystem::Inst()->GetLoadingUI()->Abort();
    return builder;
}

/// As above, for a player who has been through the town's tutorial, which holds the camera still; it waits until the
/// town screen has played in.
inline Handle<TownBuilder> EnterTheTownMode(GameJourney& game) {
    for (const auto tips : {eTutorialTipsListDB::Town_001, eTutorialTipsListDB::Town_002, eTutorialTipsListDB::Town_003,
                            eTutorialTipsListDB::Town_004}) {
        game.Root().TutorialMng()->AddOccurredTipsID(tips);
    }
    const Handle<TownBuilder> builder = EnterTheTownModeAsItStands(game);
    game.WaitUntilTouchable("Town_TownUI/Main/Build");
    return builder;
}

/// What stands at the point, or none.
inline Handle<ITownObjectHandler> HandlerAt(const TownBuilder& builder, int point) {
    const auto node = builder.GetBuildTree()->GetBuildPointTreeNode(point);
    return node && node->m_Pakage ? node->m_Pakage->GetHandle() : Handle<ITownObjectHandler>();
}

// The town's tutorial, by taps.

/// Where the tutorial's arrow stands, on the screen.
inline Vector2 TutorialArrowOnScreen(GameJourney& game) {
    const Handle<Node> arrow = game.Root().GetTutorialMessage()->GetNode()->FindDescendant("Arrow");
    return RectUtility::WorldToScreen(arrow->Position(), game.Root().UICamera());
}

/// Once the tutorial's arrow is up and the town takes touches, a tap where it points.
inline void TapWhereTheTutorialPoints(GameJourney& game) {
    const Handle<TutorialMessage>& prompt = game.Root().GetTutorialMessage();
    game.WaitUntil(
        "the tutorial's arrow", [&] { return prompt->GetEnableArrow(); }, 30 * 10);
    game.WaitUntil("the town to take touches", [] {
        const Handle<TownUI> screen = World::FindComponent<TownUI>();
        return !GameSystem::Inst()->InputBlock()->IsBlockInput() && screen && screen->CheckRaycast();
    });
    game.TapAt(TutorialArrowOnScreen(game));
}

/// Through the pages of the tips window that is up, to its close.
inline void ReadTheTips(GameJourney& game) {
    game.WaitUntilTouchable("TipsWindow/Viewport");
    while (!game.CanTouch("TipsWindow/Close")) {
        game.Tap("TipsWindow/Next");
        game.RunSeconds(0.5f);
    }
    game.Tap("TipsWindow/Close");
    game.WaitUntil("the tips window to close", [&] { return !game.CanTouch("TipsWindow/Close"); });
}

/// The pointed-at free area point: asked whether to open an area there, yes, and the area list that follows.
inline void OpenTheTutorialsAreaList(GameJourney& game) {
    TapWhereTheTutorialPoints(game);
    game.AnswerMessage("Yes");
    game.WaitUntilTouchable("Town_TownUI/ContentArea/Areas/Icon");
}

/// The pointed-at free plot, and the tutorial's production facility in the list that it opens.
inline void OpenTheTutorialsBuildList(GameJourney& game) {
    TapWhereTheTutorialPoints(game);
    game.Tap("Town_TownUI/BuildTop/Product");
    game.WaitUntilTouchable("Town_TownUI/BuildList/Facilities/Build");
}

/// The confirmation's yes, where the arrow points.
inline void ConfirmTheTutorialsBuild(GameJourney& game) {
    game.WaitUntilTouchable("Town_TownUI/Confirm/Yes");
    game.Tap("Town_TownUI/Confirm/Yes");
}

/// The middle of a building on the screen, where a player taps it.
inline Vector2 BuildingsMiddle(const Handle<TownObjModelHandle>& building) {
    return RectUtility::WorldToScreen(building->Model()->Find("Hit")->Position(), Camera::Main());
}

/// Once the facility under the tutorial's arrow is up, its build time waited out on the game's clock, a second a
/// frame, and the tap on it that completes it.
inline void CompleteTheTutorialsFacility(GameJourney& game) {
    const Handle<TutorialMessage>& prompt = game.Root().GetTutorialMessage();
    game.WaitUntil(
        "the tutorial's arrow", [&] { return prompt->GetEnableArrow(); }, 30 * 10);
    const UserTownData& town = *game.Root().UserDataMng()->GetUserTownData();
    const auto built = std::ranges::find_if(town.Buildings(), [](const auto& each) { return !each->m_IsOpen; });
    ASSERT_NE(built, town.Buildings().end()) << "a facility under construction";
    const int64_t id = (*built)->m_ManageID;
    const int point = (*built)->m_BuildPointIndex;
    game.WaitUntil(
        "the construction to end",
        [&] {
            if (UserTownUtil::IsManageIDToPreComplete(id)) {
                return true;
            }
            game.Root().SetServerTime(game.Root().ServerTime().AddSeconds(1));
            return false;
        },
        30 * 60 * 30);
    TutorialManager& tutorial = *game.Root().TutorialMng();
    const eTownTutorialStep completing = tutorial.GetTownTutorialStep();
    game.WaitUntil("the town to take touches", [] { return !GameSystem::Inst()->InputBlock()->IsBlockInput(); });
    const auto building = HandlerAt(*World::FindComponent<TownBuilder>(), point).As<TownObjModelHandle>();
    ASSERT_TRUE(building && building->Model());
    game.TapAt(BuildingsMiddle(building));
    game.WaitUntil("the facility completed", [&] { return tutorial.GetTownTutorialStep() != completing; });
}
