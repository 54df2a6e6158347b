/*
 * Runs the story library as a state of the menu and decides where it leads. The UI raises
 * OnTransit once a story may be replayed, which ends the state; ChooseNextState then reads the
 * selected story's id from the UI and either returns to the library's hub or hands the story over
 * to the scene that plays it.
 */
#include "menu/library/stories/MenuState_LibraryEvent.h"

#include "assets/sprites/SpriteManager.h"
#include "data/master/DatabaseManager.h"
#include "menu/library/stories/MenuLibraryEventUI.h"
#include "story/tables/ADVListDB.h"
#include "system/GameSystem.h"
#include "ui/widgets/guide/NPCCharaDisplayUI.h"

void MenuState_LibraryEvent::SetupUI() {
    UI()->Setup(m_Owner.NpcUI());
    UI()->OnTransit() += Bind(this, &MenuState_LibraryEvent::OnTransit);
    OpenHeader(eSceneInfo::LibraryADV);
    m_Owner.NpcUI()->PlayInNpc(LIBRARY_GUIDE);
}

void MenuState_LibraryEvent::OnClickBackButton(bool isCallFromShortCut) {
    // A shortcut leaves at once. Otherwise the UI is asked first, and the state is left only if
    // ExecuteBack returns true.
    if (isCallFromShortCut)
        GoToMenuEnd();
    else if (UI()->ExecuteBack())
        MenuScreenState::OnClickBackButton(false);
}

void MenuState_LibraryEvent::OnMenuEnd() {
    // While the hand-over is set, every visit of the menu begins on its list.
    if (Header()->IsSelectedShortCut() || UI()->SelectADVID() == -1)
        GameSystem::Inst()->GlobalParam()->SetMenuLibADVParam(nullptr);
    GameSystem::Inst()->SpriteMng()->ForceSetCacheClearFlg(SpriteManager::eSpriteType::Bust);
}

int MenuState_LibraryEvent::ChooseNextState() {
    const int advID = UI()->SelectADVID();
    // An id of -1 means that no story is chosen, as after a refused replay, so the way leads back
    // to the hub.
    if (advID == -1)
        return MenuMain::STATE_MENU_LIBRARY;
    GameGlobalParameter& handOver = *GameSystem::Inst()->GlobalParam();
    const ADVListDB_Param& story = ADVListDB_Ext::GetParam(DatabaseManager::Current().GetADVListDB(), advID);
    // A story with neither script nor comic is a movie. A script goes before a comic, in the same
    // order in which MenuLibraryEventUI::OnClickADVCallBack checks the data.
    if (story.m_ScriptName.empty() && story.m_ComicGroupName.empty()) {
        handOver.SetMoviePlayParam(story.m_MovieFileName, eSceneID::Menu);
        return LeaveFor(eSceneID::MoviePlay);
    }
    handOver.SetAdvParam(advID, eSceneID::Menu, false);
    return LeaveFor(story.m_ScriptName.empty() ? eSceneID::Comic : eSceneID::ADV);
}
