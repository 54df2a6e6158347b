#pragma once

#include "ui/framework/UIGroup.h"

class WebViewController;

/// A panel whose content is a web page. The page is there only while the panel is at rest.
class WebViewGroup : public UIGroup {
    COMPONENT(WebViewGroup, UIGroup);

public:
    using UIGroup::Open;
    /// `callback` gets the page's messages. Without an address the panel stays empty.
    void Open(std::string url, Callback<const std::string&> callback = {});
    void Close() override;
    void Hide() override;
    /// "<browser>ADDRESS" opens the device's browser; any other message is the owner's.
    void WVCallBack(const std::string& msg);

    const Handle<Node>& targetRect() const { return m_TargetRect; }
    void SetTargetRect(const Handle<Node>& rect) { m_TargetRect = rect; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    Handle<WebViewController> m_WVCtrl;
    Handle<Node> m_TargetRect;
    Callback<const std::string&> m_Callback;
    std::string m_Url;
};
