#pragma once

class Text;
class WebViewGroup;

/// A titled window around one web page.
class WebViewWindow : public Component {
    COMPONENT(WebViewWindow, Component);

public:
    /// `url` is an http(s) address or a shipped page, such as "pages/help.html".
    void Open(const std::string& title, const std::string& url);
    void Close();
    void Hide();
    bool IsOpen() const;

private:
    Handle<WebViewGroup> m_WebviewGroup;
    Handle<Text> m_TitleText;
};
