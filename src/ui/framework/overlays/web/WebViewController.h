#pragma once

class Camera;
class WebView;

/// Screen pixels from each edge.
struct WebViewMargins {
    int m_Left = 0;
    int m_Top = 0;
    int m_Right = 0;
    int m_Bottom = 0;
};

/// Lays a web view over a rectangle of the interface. The view is above everything, so it is hidden while a message is
/// shown; afterwards its page is loaded afresh.
class WebViewController : public Component {
    COMPONENT(WebViewController, Component);

public:
    using MessageCallback = Callback<const std::string&>;

    /// Left, top, right and bottom, in screen pixels, of a rectangle of the interface. Without a camera the rectangle
    /// stands on an overlay canvas.
    static Vector4 TranslateCMRectToMargin(const Handle<Node>& target, const Handle<Camera>& uiCamera);
    /// With the screen's top-left corner as the origin.
    static Rect MarginToRect(const WebViewMargins& margins);
    static std::string UserAgent();

    /// `url` is an http(s) address or a shipped page, such as "pages/help.html". The view covers the rectangle as it
    /// is now.
    void LoadURL(const std::string& url, const Handle<Node>& rect, MessageCallback callback);
    void LoadURL(const std::string& url, int marginLeft, int marginTop, int marginRight, int marginBottom,
                 MessageCallback callback);
    void SetMargins(int left, int top, int right, int bottom) { SetMargins({left, top, right, bottom}); }
    void SetMargins(const WebViewMargins& margins);
    void SetVisibility(bool flg);
    void SetSystemVisibility(bool flg);

    bool IsActiveWebView() const { return static_cast<bool>(m_WebView); }
    bool IsActiveWebViewObj() const { return IsActiveWebView(); }
    bool AcquireWebView();
    bool DestroyWebView();
    bool CreateAndOldDestroyWebView() { return DestroyWebView() && AcquireWebView(); }

private:
    void LateUpdate() override;
    void OnDestroy() override { DestroyWebView(); }
    Handle<WebView> CreateWebView();
    void OpenStoredPage();
    void Load(const std::string& url);

    Handle<WebView> m_WebView;
    bool m_Visibility = true;
    /// False while a message hides the view.
    bool m_SystemVisible = true;
    std::string m_Url;
    WebViewMargins m_Margin;
    MessageCallback m_Callback;
};
