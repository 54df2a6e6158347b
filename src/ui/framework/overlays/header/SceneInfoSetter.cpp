/*
 * Puts a title entry on the global header in Open and takes it off in Close, swapping the header's
 * back-button callback for its own in between. Open and Close must alternate, since one saved
 * callback and one stack entry are held.
 */
#include "ui/framework/overlays/header/SceneInfoSetter.h"

#include "system/GameSystem.h"

FIELDS(SceneInfoSetter, OnClickBackButton, OnClickShortCutButton, m_SceneDefineName);
METHODS(SceneInfoSetter, Open, Close);

void SceneInfoSetter::Open() {
    GlobalUI& header = *GameSystem::Inst()->GetGlobalUI();
    m_SceneInfoStack = header.AddSceneInfoStack(eBackButtonIconType::Back, m_SceneDefineName);
    if (!OnClickBackButton.IsEmpty()) {
        m_SavedCallBack = header.GetBackButtonCallBack();
        header.SetBackButtonCallBack(Bind(this, &SceneInfoSetter::OnClickBackButtonCallBack));
    }
}

void SceneInfoSetter::Close() {
    GlobalUI& header = *GameSystem::Inst()->GetGlobalUI();
    if (m_SceneInfoStack) {
        header.RemoveSceneInfoStack(std::exchange(m_SceneInfoStack, {}));
    }
    // Empty unless Open took the button over, so Close leaves the header's callback alone when
    // there was no listener.
    if (const auto saved = std::exchange(m_SavedCallBack, {})) {
        header.SetBackButtonCallBack(*saved);
    }
}

void SceneInfoSetter::OnClickBackButtonCallBack(bool isShortCut) {
    (isShortCut ? OnClickShortCutButton : OnClickBackButton)();
}
