#pragma once

#include "journeys/party/PartyPlayer.h"
#include "party/chara_list/CharaListScroll.h"
#include "party/chara_list/CharaListScrollItemData.h"
#include "party/edit/EditMain.h"
#include "support/GameJourney.h"

namespace EditSteps {

/// No play reaches the edit top yet: the scene opens on its character list. This step alone sends it there.
inline void OpenEditTop(GameJourney& game) {
    game.Tap("MenuTopUI/CharaList");
    game.WaitUntil("the edit scene to choose its first screen", [] {
        const auto edit = Node::FindInWorld("EditMain");
        const auto main = edit ? edit->GetComponent<EditMain>() : nullptr;
        if (!main || main->NextStateID() != EditMain::STATE_CHARALIST_VIEW) {
            return false;
        }
        main->SetTopType(EditMain::eTopType::CharaList);
        main->SetNextState(EditMain::STATE_EDIT_TOP);
        return true;
    });
    game.WaitUntilTouchable("Edit_EditTopUI/PartyEdit");
}

/// The first visit of a screen explains it.
inline void CloseTips(GameJourney& game) {
    game.WaitUntil("the tips", [&] { return game.CanTouch("TipsWindow/Close"); });
    game.Tap("TipsWindow/Close");
    game.WaitUntilGone("TipsWindow/Close");
}

/// Taps a character in the edit scene's character list.
inline void Pick(GameJourney& game, int64_t charaMngID) {
    game.WaitUntilTouchable("Edit_CharaListUI/Sort");
    const auto list = Node::FindInWorld("Edit_CharaListUI")->FindDescendant("List")->GetComponent<CharaListScroll>();
    game.WaitUntil("the list", [&] { return !list->GetShownData().empty(); });
    const auto& shown = list->GetShownData();
    const int index = FindIndex(shown, [&](const auto& entry) {
        return UserDataManager::Current().UserCharaDatas().at(entry->m_CharaIdx)->MngID() == charaMngID;
    });
    ASSERT_GE(index, 0);
    game.Tap(Format("List/CharaListScrollItem[{0}]", index));
}

/// The starter save, the party player, and the edit top.
inline void Start(GameJourney& game) {
    game.Server().Answer("player/tutorial/tip/add");
    game.StartToMenu();
    PartyPlayer::Give();
    OpenEditTop(game);
}

} // namespace EditSteps
