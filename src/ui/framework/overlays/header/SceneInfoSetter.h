#pragma once

#include "ui/framework/overlays/GlobalUI.h"

/// Gives the header a title, and takes over its back button, between Open and Close. A layout wires it.
class SceneInfoSetter : public Component {
    COMPONENT(SceneInfoSetter, Component);

public:
    void Open();
    void Close();
    void OnClickBackButtonCallBack(bool isShortCut);

    /// Without a listener the back button stays as it is.
    Event<> OnClickBackButton;
    Event<> OnClickShortCutButton;

private:
    /// By its name in a layout.
    eSceneInfo m_SceneDefineName = eSceneInfo::None;
    /// Set while the back button is ours.
    std::optional<Event<bool>> m_SavedCallBack;
    Ref<GlobalUI::SceneInfoStack> m_SceneInfoStack;
};
