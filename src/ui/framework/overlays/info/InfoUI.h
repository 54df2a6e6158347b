#pragma once

#include "ui/framework/MenuUIBase.h"

class AnimUIPlayer;
class CustomButton;
class InfoBannerLoader;
class ScrollViewBase;
class SwapObj;
class UIGroup;
class WebViewGroup;

/// The information window: three tabs of pages beside the list of current notices, and a view for one notice.
class InfoUI : public MenuUIBase {
    COMPONENT(InfoUI, MenuUIBase);

public:
    enum class eTabButton { Notice, Mente, Update, Max };

    /// As the fields of InfoUIArg.
    void Setup(const std::string& startUrl, const Ref<InfoBannerLoader>& loader, int readInformationID);
    /// The details view at an address, or without one the top view. Addresses come from the server and from pages, so
    /// anything but http(s) counts as none.
    void OpenWindow(const std::string& url = {});
    void SetSelectTab(eTabButton tab);

    void PlayIn() override { m_Step = eStep::WaitBannerLoad; }
    void PlayOut() override;
    bool IsMenuEnd() override { return m_Step == eStep::End; }

    void OnClickTabButton(int tabButtonIdx);
    void OnClickBannerButton(const std::string& url) { OpenWindow(url); }
    /// The top page opens a notice by sending its address.
    void CallbackFromWebView(const std::string& msg);
    void OnBackButtonCallBack();
    void OnCloseButtonCallBack() { PlayOut(); }
    void UpdateAndroidBackKey();

private:
    enum class eStep { Hide, WaitBannerLoad, In, ChildWindowOpen, WebWindowClose, WebWindowOpen, Idle, Out, End };
    enum class eType { Top, Details, Max };

    void Update() override;
    void OnDestroy() override;
    void ChangeStep(eStep step);
    void EnterStep();
    void UpdateBannerLoad();
    void FillList();
    void CloseWebPanel();
    bool IsAnyAnimIn(int state) const;
    UIGroup& PageOf(bool isTop) const { return *(isTop ? m_TopUIGroup : m_DetailUIGroup); }

    std::vector<Handle<AnimUIPlayer>> m_AnimList;
    Handle<UIGroup> m_BGGroup;
    Handle<UIGroup> m_TopUIGroup;
    Handle<UIGroup> m_DetailUIGroup;
    Handle<ScrollViewBase> m_ScrollView;
    Handle<CustomButton> m_BackButton;
    std::vector<Handle<CustomButton>> m_TabButtons;
    std::vector<Handle<SwapObj>> m_SwapObjects;
    Handle<Node> m_WebViewTargetForTop;
    Handle<Node> m_WebViewTargetForDetails;
    Handle<WebViewGroup> m_WebViewGroup;
    eStep m_Step = eStep::Hide;
    std::string m_ActiveURL;
    int m_ReadInformationID = -1;
    eTabButton m_SelectTab = eTabButton::Max;
    eType m_Type = eType::Max;
    Ref<InfoBannerLoader> m_BannerLoader;
    bool m_isDoneRequest = false;
};
