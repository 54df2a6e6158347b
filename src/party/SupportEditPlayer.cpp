/*
 * Runs an overlay as a small state machine. Open takes over the background and the header's back
 * button, then Update loads the child scene, sets up its UI, waits for the menu to end and unloads
 * the scene. Close only starts the way out; the step stays at Main until the UI reports its end,
 * and the back button is handed back once the scene is gone.
 */
#include "party/SupportEditPlayer.h"

#include "party/ui/SupportEditUI.h"
#include "system/GameSystem.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/UIBackGroundManager.h"

FIELDS(SupportEditPlayer);

namespace {

constexpr eChildSceneID SCENE_ID = eChildSceneID::SupportEditUI;

const Handle<GlobalUI>& Header() {
    return GameSystem::Inst()->GetGlobalUI();
}

} // namespace

void SupportEditPlayer::Open(std::vector<Ref<UserSupportData>> supportDatas, std::string partyName, int supportLimit,
                             PartyEditUIBase::eMode mode) {
    if (m_Step != eStep::Hide) {
        return;
    }
    m_SupportDatas = std::move(supportDatas);
    m_PartyName = std::move(partyName);
    m_SupportLimit = supportLimit;
    m_Mode = mode;
    GameSystem::Inst()->BackGroundManager()->Open(UIBackGroundManager::eBackGroundOrderID::OverlayUI,
                                                  UIBackGroundManager::eBackGroundID::Common, true);
    // Must be read before the next line replaces it, or the overlay would later hand back its own
    // callback.
    m_SavedBackButtonCallBack = Header()->GetBackButtonCallBack();
    Header()->SetBackButtonCallBack(Bind(this, &SupportEditPlayer::OnClickBackButton));
    m_SceneInfoStack = Header()->AddSceneInfoStack(eBackButtonIconType::Back, eSceneInfo::Friend);
    m_OnClose.Clear();
    m_Step = eStep::UILoad;
}

void SupportEditPlayer::Update() {
    switch (m_Step) {
    case eStep::UILoad:
        SceneLoader::Inst()->AdditiveChildSceneAsync(SCENE_ID);
        m_Step = eStep::LoadWait;
        break;
    case eStep::LoadWait: UpdateLoadWait(); break;
    case eStep::SetupAndPlayIn: UpdateSetupAndPlayIn(); break;
    case eStep::Main: UpdateMain(); break;
    case eStep::UnloadWait: UpdateUnloadWait(); break;
    case eStep::Hide: break;
    }
}

void SupportEditPlayer::UpdateLoadWait() {
    if (SceneLoader::Inst()->IsCompleteAdditiveChildScene(SCENE_ID)) {
        SceneLoader::Inst()->ActivationChildScene(SCENE_ID);
        m_Step = eStep::SetupAndPlayIn;
    }
}

void SupportEditPlayer::UpdateSetupAndPlayIn() {
    m_UI = UIUtility::GetMenuComponent<SupportEditUI>(SceneDefine::GetSceneInfo(SCENE_ID).m_SceneName);
    // The component may not be found yet after activation; the step stays the same, so the next
    // Update looks again.
    if (!m_UI) {
        return;
    }
    // The UI gets a pointer to the member, so the list must stay in place while the UI lives. Open
    // replaces it only from Hide.
    m_UI->Setup(&m_SupportDatas, m_PartyName, m_SupportLimit, m_Mode);
    m_UI->PlayIn();
    m_Step = eStep::Main;
}

void SupportEditPlayer::UpdateMain() {
    if (!m_UI || !m_UI->IsMenuEnd()) {
        return;
    }
    m_UI = nullptr;
    SceneLoader::Inst()->UnloadChildSceneAsync(SCENE_ID);
    m_Step = eStep::UnloadWait;
}

void SupportEditPlayer::UpdateUnloadWait() {
    if (!SceneLoader::Inst()->IsCompleteUnloadChildScene(SCENE_ID)) {
        return;
    }
    // A copy, because the call below may lead to another Open, which is accepted from Hide on and
    // overwrites the member.
    const Event<bool> saved = m_SavedBackButtonCallBack;
    Header()->SetBackButtonCallBack(saved);
    m_Step = eStep::Hide;
    if (Header()->IsSelectedShortCut()) {
        // The screen beneath follows the shortcut too.
        saved(true);
    }
}

void SupportEditPlayer::Close() {
    // A back press during loading or unloading is ignored.
    if (m_Step != eStep::Main) {
        return;
    }
    GameSystem::Inst()->BackGroundManager()->Close(UIBackGroundManager::eBackGroundOrderID::OverlayUI);
    if (m_UI) {
        m_UI->PlayOut();
    }
    Header()->RemoveSceneInfoStack(m_SceneInfoStack);
    m_SceneInfoStack = nullptr;
    // Copied and cleared before the call, so each subscriber hears of one closing only, and one
    // that subscribes during the call is kept. They run as the play-out starts, while the scene is
    // still loaded.
    const Event<> onClose = m_OnClose;
    m_OnClose.Clear();
    onClose();
}

void SupportEditPlayer::OnClickBackButton(bool /*isCallFromShortCut*/) {
    Close();
}

void SupportEditPlayer::OnStartIllustView() {
    Header()->Close();
}

void SupportEditPlayer::OnEndIllustView() {
    Header()->Open();
    // Claims the back button again, so that a press closes this overlay. The callback saved in
    // Open is left alone and still goes back at the end.
    Header()->SetBackButtonCallBack(Bind(this, &SupportEditPlayer::OnClickBackButton));
}
