/*
 * Plays the screen for choosing a look in and out together with its window. Setup binds the
 * window's callback to CallBackViewCharaIDSet, so a choice starts PlayOut, and Update reaches End
 * once animations and window are both done. Setup puts up the scene info that PlayOut takes down.
 */
#include "party/ui/EditViewChangeUI.h"

#include "party/ui/ViewSelect.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/overlays/GlobalUI.h"

ENUM(EditViewChangeUI::eStep, Hide, In, Idle, Out, End);
FIELDS(EditViewChangeUI, m_AnimList, m_SelectWindow, m_WindowRect);
REQUIRED(EditViewChangeUI, m_SelectWindow);

void EditViewChangeUI::Setup(int64_t managedCharaId) {
    m_SelectWindow->Setup(managedCharaId);
    m_SelectWindow->SetCallbackSet(Bind(this, &EditViewChangeUI::CallBackViewCharaIDSet));
    m_SceneObject = GetNode();
    GameSystem::Inst()->GetGlobalUI()->SetSceneInfo(eBackButtonIconType::Back, eSceneInfo::ViewChange);
}

void EditViewChangeUI::PlayIn() {
    ChangeStep(eStep::In);
    for (const auto& anim : m_AnimList) {
        anim->PlayIn();
    }
    m_SelectWindow->Open();
}

void EditViewChangeUI::PlayOut() {
    ChangeStep(eStep::Out);
    for (const auto& anim : m_AnimList) {
        anim->PlayOut();
    }
    m_SelectWindow->Close();
    GameSystem::Inst()->GetGlobalUI()->CloseSceneInfo();
}

bool EditViewChangeUI::IsAnimEnd() const {
    return std::ranges::all_of(m_AnimList, [](const auto& anim) { return anim->IsEnd(); });
}

void EditViewChangeUI::ChangeStep(eStep step) {
    m_Step = step;
    // Input is on in Idle alone, for the screen and its window alike.
    const bool input = step == eStep::Idle;
    SetEnableInput(input);
    if (step == eStep::Hide) {
        GetNode()->SetActive(false);
        return;
    }
    m_SelectWindow->SetEnableInput(input);
    // End leaves the node as it is: it neither hides the screen nor brings back one that was
    // switched off.
    if (step != eStep::End) {
        GetNode()->SetActive(true);
    }
}

void EditViewChangeUI::Update() {
    switch (m_Step) {
    case eStep::In:
        // The window may still be opening: it holds every touch off itself until it has opened.
        if (IsAnimEnd()) {
            ChangeStep(eStep::Idle);
        }
        break;
    case eStep::Out:
        // The window closes at its own pace, so finished animations alone do not end the screen.
        if (IsAnimEnd() && !m_SelectWindow->IsPlayingInOut()) {
            ChangeStep(eStep::End);
        }
        break;
    default: break;
    }
}
