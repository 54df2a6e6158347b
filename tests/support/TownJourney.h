#pragma once

#include "platform/render/Camera.h"
#include "support/GameJourney.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "town/world/TownBuildCommands.h"
#include "town/world/TownBuildTree.h"
#include "town/world/TownBuilder.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/framework/overlays/LoadingUI.h"

/// The one step that is not a tap: the header's Home shortcut enters the town scene, straight in its town mode as a
/// story that returns to the town would. The loading screen is taken away once the town stands and the town screen
/// has played in.
inline Handle<TownBuilder> EnterTheTownMode(GameJourney& game) {
    // The player has been through the town's tutorial, which holds the camera still.
    for (const auto tips : {eTutorialTipsListDB::Town_001, eTutorialTipsListDB::Town_002, eTutorialTipsListDB::Town_003,
                            eTutorialTipsListDB::Town_004}) {
        game.Root().TutorialMng()->AddOccurredTipsID(tips);
    }
    const Handle<GlobalUI> header = game.Root().GetGlobalUI();
    game.WaitUntil("the header to settle", [&] { return header->IsWait(); });
    header->StartShortCut(GlobalUI::eShortCutButton::Home);
    Handle<TownBuilder> builder;
    game.WaitUntil("the town scene", [&] { return static_cast<bool>(builder = World::FindComponent<TownBuilder>()); });
    GameSystem::Inst()->GlobalParam()->SetIsHomeModeStart(false);
    game.WaitUntil("the town to stand", [&] { return builder->Mode() == TownBuilder::eMode::Main; });
    GameSystem::Inst()->GetLoadingUI()->Abort();
    game.WaitUntilTouchable("Town_TownUI/Main/Build");
    return builder;
}

/// What stands at the point, or none.
inline Handle<ITownObjectHandler> HandlerAt(const TownBuilder& builder, int point) {
    const auto node = builder.GetBuildTree()->GetBuildPointTreeNode(point);
    return node && node->m_Pakage ? node->m_Pakage->GetHandle() : Handle<ITownObjectHandler>();
}
