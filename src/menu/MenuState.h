#pragma once

#include "data/master/SceneInfo.h"
#include "menu/MenuMain.h"
#include "ui/framework/MenuUIBase.h"
#include "ui/framework/overlays/GlobalUI.h"

class MenuState : public GameStateBase {
public:
    explicit MenuState(MenuMain& owner) : m_Owner(owner) {}

    int GetStateID() const override { return -1; }
    int OnStateUpdate() override { return STAY; }

protected:
    MenuMain& m_Owner;
    int m_NextState = STAY;
};

/// A state that loads a screen's child scene, plays the screen in, waits until it has played out, and unloads it.
/// States derive from MenuStateOf.
class MenuScreenState : public MenuState {
public:
    MenuScreenState(MenuMain& owner, int stateID, eChildSceneID childSceneID)
        : MenuState(owner), m_ChildSceneID(childSceneID), m_StateID(stateID) {}

    int GetStateID() const override { return m_StateID; }
    void OnStateEnter() override { m_Step = eStep::First; }
    int OnStateUpdate() override;
    void OnDispose() override { m_Screen = nullptr; }
    /// Closes the header's title and plays the screen out.
    void OnClickBackButton(bool isCallFromShortCut) override;

protected:
    enum class eStep { None = -1, First, LoadWait, PlayIn, Main, UnloadChildSceneWait };

    static const Handle<GlobalUI>& Header();

    /// Sets the screen up, subscribes to its events and calls OpenHeader. The screen is played in afterwards.
    virtual void SetupUI() = 0;
    /// Every frame from the screen's play-in to its end.
    virtual void UpdateMain() {}
    /// The screen has played out, for whatever reason, and is still loaded.
    virtual void OnMenuEnd() {}
    /// Not asked when a header shortcut has been chosen.
    virtual int ChooseNextState() { return MenuMain::STATE_MENU_TOP; }
    virtual void GoToMenuEnd() { m_Screen->PlayOut(); }
    /// Right after SetupUI, unless the screen plays itself in later.
    virtual void PlayInUI() { m_Screen->PlayIn(); }
    virtual void OnClickButton() {}

    /// False while the screen cannot be found yet.
    bool SetupAndPlayUI();
    /// Also makes OnClickBackButton the header's back handler.
    void OpenHeader(eSceneInfo title, eBackButtonIconType backIcon = eBackButtonIconType::Back);
    /// For ChooseNextState: the state id that leaves the menu for that scene.
    int LeaveFor(eSceneID scene);
    /// Whether the shortcut to `here` was chosen; it is then taken back, as the player is there already.
    static bool CancelShortCutTo(GlobalUI::eShortCutButton here);

    eStep m_Step = eStep::None;
    eChildSceneID m_ChildSceneID;
    Handle<MenuUIBase> m_Screen;

private:
    void Finish();

    int m_StateID;
};

/// A MenuScreenState whose screen is a `Screen`.
template <class Screen>
class MenuStateOf : public MenuScreenState {
public:
    using MenuScreenState::MenuScreenState;

protected:
    /// From SetupUI on.
    Handle<Screen> UI() const { return m_Screen->template GetComponent<Screen>(); }
};
