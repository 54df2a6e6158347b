#pragma once

class TabGroup;
class Text;
class UIGroup;
class WebViewController;

struct WebViewWindowTabInformation {
    std::string m_Title;
    std::string m_URL;
};

/// A window with a web page for each of its tabs.
class WebViewWindowUI : public Component {
    COMPONENT(WebViewWindowUI, Component);

public:
    using TabInformations = std::vector<WebViewWindowTabInformation>;

    // What in an address tells the tab of the notice window that it belongs to.
    static constexpr const char* URL_UPDATE = "update";
    static constexpr const char* URL_EVENT = "event";
    static constexpr const char* URL_BUG = "bug";

    static std::vector<std::string> GetTabTitleArray(const TabInformations& tabInformations);

    /// Before the first opening, which builds the row of tabs.
    void AddTab(WebViewWindowTabInformation tabInformation) { m_TabInformations.push_back(std::move(tabInformation)); }
    void SetWindowTitle(const std::string& title);
    /// Does nothing without tabs.
    virtual void Open();
    virtual void Close();
    /// With the three tabs of notices, unless it has tabs already. It begins at `url`, if that is an http(s) address.
    void OpenInfoWindow(const std::string& url);
    bool IsOpenWindow() const;
    /// Only while it is open.
    void SetSelectedTab(int index);
    void OnClickTabButton(int index);
    void OnClickClose() { Close(); }
    void SetViewMargin(int marginLeft, int marginTop, int marginRight, int marginBottom);
    void DestroyWebView();
    void Destroy();

protected:
    void OnStart() override;
    virtual void UpdateIn();
    virtual void UpdateIdle() {}
    virtual void UpdateOut();

private:
    enum class eStep { None = -1, In, Idle, Out };

    void Update() override;
    void Load(const std::string& url);

    Handle<UIGroup> m_Group;
    Handle<Text> m_WindowTitle;
    Handle<TabGroup> m_TabGroup;
    Handle<WebViewController> m_Controller;
    Handle<Node> m_RectSamples;
    TabInformations m_TabInformations;
    /// Shown first, in place of the selected tab's page.
    std::string m_OpenURL;
    eStep m_Step = eStep::None;
};
