#pragma once

#include "party/edit/EditState.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/UIUtility.h"

/// The steps of a state that shows one screen of its own: load its child scene, find its root, set it up and play it
/// in, wait until it has played out, and unload it unless the next state keeps it.
template <class UIType>
class EditState_Screen : public EditState {
public:
    EditState_Screen(EditMain& owner, eChildSceneID childSceneID) : EditState(owner), m_ChildSceneID(childSceneID) {}

    void OnStateEnter() override { m_Step = eStep::First; }
    int OnStateUpdate() override {
        switch (m_Step) {
        case eStep::None: break;
        case eStep::First: UpdateFirst(); break;
        case eStep::LoadWait: UpdateLoadWait(); break;
        case eStep::PlayIn: UpdatePlayIn(); break;
        case eStep::Main: return UpdateMain();
        case eStep::UnloadChildSceneWait: return UpdateUnloadWait();
        }
        return STAY;
    }
    void OnDispose() override { m_UI = nullptr; }

protected:
    enum class eStep { None = -1, First, LoadWait, PlayIn, Main, UnloadChildSceneWait };

    /// Sets the screen up, the header and the back button, and plays it in.
    virtual void SetupScreen() = 0;
    /// The screen has played out: the next state, or STAY to unload the screen first (after setting m_NextState).
    virtual int DecideNextState() = 0;
    virtual eChildSceneID ChildSceneID() const { return m_ChildSceneID; }
    /// A screen that a state leaves loaded for its next visit is found again instead of loaded twice.
    virtual bool ReusesLoadedScreen() const { return false; }

    void UnloadThen(int nextState) {
        m_NextState = nextState;
        SceneLoader::Inst()->UnloadChildSceneAsync(m_ChildSceneID);
        m_Step = eStep::UnloadChildSceneWait;
    }

    eStep m_Step = eStep::None;
    eChildSceneID m_ChildSceneID;
    Handle<UIType> m_UI;

private:
    void UpdateFirst() {
        m_ChildSceneID = ChildSceneID();
        if (ReusesLoadedScreen() && FindScreen()) {
            m_Step = eStep::PlayIn;
            return;
        }
        SceneLoader::Inst()->AdditiveChildSceneAsync(m_ChildSceneID);
        m_Step = eStep::LoadWait;
    }
    void UpdateLoadWait() {
        if (SceneLoader::Inst()->IsCompleteAdditiveChildScene(m_ChildSceneID)) {
            SceneLoader::Inst()->ActivationChildScene(m_ChildSceneID);
            m_Step = eStep::PlayIn;
        }
    }
    void UpdatePlayIn() {
        // Found once its scene is active; until then, again next frame.
        if (FindScreen()) {
            SetupScreen();
            m_Step = eStep::Main;
        }
    }
    bool FindScreen() {
        m_UI = UIUtility::GetMenuComponent<UIType>(SceneDefine::GetSceneInfo(m_ChildSceneID).m_SceneName);
        return static_cast<bool>(m_UI);
    }
    int UpdateMain() {
        // On the way back to the title the screen goes before its scene.
        if (!m_UI || !m_UI->IsMenuEnd()) {
            return STAY;
        }
        return DecideNextState();
    }
    int UpdateUnloadWait() {
        if (!SceneLoader::Inst()->IsCompleteUnloadChildScene(m_ChildSceneID)) {
            return STAY;
        }
        m_Step = eStep::None;
        return m_NextState;
    }
};
