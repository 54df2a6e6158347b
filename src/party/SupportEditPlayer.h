#pragma once

#include "party/ui/PartyEditUIBase.h"
#include "system/SingletonComponent.h"
#include "ui/framework/overlays/GlobalUI.h"

class SupportEditUI;
class UserSupportData;

/// Lays a friend's support characters over the friend list. While open it owns the header's back button; every way
/// out gives it back.
class SupportEditPlayer : public SingletonComponent<SupportEditPlayer> {
    COMPONENT(SupportEditPlayer, SingletonComponent<SupportEditPlayer>);

public:
    enum class eStep { Hide, UILoad, LoadWait, SetupAndPlayIn, Main, UnloadWait };

    bool IsOpen() const { return m_Step != eStep::Hide; }
    /// Ignored unless the viewer is hidden. It clears OnClose, so subscribe after it.
    void Open(std::vector<Ref<UserSupportData>> supportDatas, std::string partyName, int supportLimit,
              PartyEditUIBase::eMode mode);
    void Close();
    /// For the return to the title, which unloads the screen itself.
    void ForceHide() { m_Step = eStep::Hide; }
    void OnClickBackButton(bool isCallFromShortCut);
    void OnStartIllustView();
    void OnEndIllustView();
    Event<>& OnClose() { return m_OnClose; }
    eStep Step() const { return m_Step; }
    const Handle<SupportEditUI>& UI() const { return m_UI; }

private:
    void Update() override;
    void UpdateLoadWait();
    void UpdateSetupAndPlayIn();
    void UpdateMain();
    void UpdateUnloadWait();

    eStep m_Step = eStep::Hide;
    Handle<SupportEditUI> m_UI;
    std::vector<Ref<UserSupportData>> m_SupportDatas;
    std::string m_PartyName;
    int m_SupportLimit = -1;
    PartyEditUIBase::eMode m_Mode = PartyEditUIBase::eMode::View;
    Event<bool> m_SavedBackButtonCallBack;
    Ref<GlobalUI::SceneInfoStack> m_SceneInfoStack;
    Event<> m_OnClose;
};
