#pragma once

#include "menu/library/LibraryDefine.h"
#include "system/scene/GameStateMain.h"

class NPCCharaDisplayUI;

/// The scene that follows the title, and to which every replay of the library returns. Each state shows one screen.
class MenuMain : public GameStateMain {
    COMPONENT(MenuMain, GameStateMain);

public:
    static constexpr int STATE_INIT = 0;
    static constexpr int STATE_MENU_TOP = 1;
    static constexpr int STATE_MENU_USERINFO = 2;
    static constexpr int STATE_MENU_FRIEND = 3;
    static constexpr int STATE_MENU_LIBRARY = 4;
    static constexpr int STATE_MENU_HELP = 5;
    static constexpr int STATE_MENU_OPTION = 6;
    static constexpr int STATE_MENU_NOTIFICATION = 7;
    static constexpr int STATE_MENU_OFFICIALSITE = 8;
    static constexpr int STATE_MENU_TWITTER = 9;
    static constexpr int STATE_MENU_TITLE = 11;
    static constexpr int STATE_MENU_LIBRARY_TITLE = 12;
    static constexpr int STATE_MENU_LIBRARY_EVENT = 13;
    static constexpr int STATE_MENU_LIBRARY_ORIGINALCHARA = 14;
    static constexpr int STATE_MENU_PLAYER_MOVE_CONFIGURATION = 15;
    static constexpr int STATE_MENU_PURCHASE_HISTORY = 16;
    static constexpr int STATE_MENU_LIBRARY_OP_MOVIE = 17;
    static constexpr int STATE_MENU_CHARACTERLIST = 18;

    /// How far the scene's life has come; for diagnosis.
    enum class eMenuMainInstanceState {
        Invalid,
        StartFunc,
        EndStartFunc,
        FirstInitState,
        Idle,
        CommonStateFinal,
        EndCommonStateFinal,
        DestroyFunc,
        EndDestroyFunc
    };
    enum class eLaunchChildScene { Invalid, AllowChange, Top, Friend, Library, LibraryEvent };

    /// The screen with which the visit began. Only the first call of a visit counts, and a visit lasts through the
    /// stories and movies that are replayed from it.
    static void SetLaunchChildScene(eLaunchChildScene scene);
    static eLaunchChildScene GetLaunchChildScene();

    void Destroy() override;
    eMenuMainInstanceState GetInstState() const { return m_InstState; }

    /// The guide beside the screens. It stays loaded for the whole visit.
    const Handle<NPCCharaDisplayUI>& NpcUI() const { return m_NpcUI; }
    void SetNpcUI(Handle<NPCCharaDisplayUI> npcUI) { m_NpcUI = std::move(npcUI); }
    eLibraryPage LibraryStartMode() const { return m_LibraryStartMode; }
    void SetLibraryStartMode(eLibraryPage mode) { m_LibraryStartMode = mode; }

private:
    void OnStart() override;
    void OnDestroy() override;
    Ref<GameStateBase> ChangeState(int stateID) override;
    void BeginVisit();
    void EndVisit();

    Handle<NPCCharaDisplayUI> m_NpcUI;
    eLibraryPage m_LibraryStartMode = eLibraryPage::ContentTitle;
    eMenuMainInstanceState m_InstState = eMenuMainInstanceState::Invalid;
};
