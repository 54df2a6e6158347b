#include "ui/framework/overlays/web/WebViewGroup.h"

#include "platform/device/Device.h"
#include "platform/device/DeviceServices.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/overlays/web/WebViewController.h"

FIELDS(WebViewGroup, m_WVCtrl, m_TargetRect);

namespace {

constexpr std::string_view BROWSER_COMMAND = "<browser>";

} // namespace

void WebViewGroup::Open(std::string url, Callback<const std::string&> callback) {
    m_Callback = std::move(callback);
    m_Url = std::move(url);
    // A page that is still there would keep the new one from loading.
    m_WVCtrl->DestroyWebView();
    UIGroup::Open();
}

void WebViewGroup::Close() {
    UIGroup::Close();
    m_WVCtrl->DestroyWebView();
}

void WebViewGroup::Hide() {
    UIGroup::Hide();
    m_WVCtrl->DestroyWebView();
}

void WebViewGroup::OnDestroy() {
    UIGroup::OnDestroy();
    if (m_WVCtrl) {
        m_WVCtrl->DestroyWebView();
    }
}

void WebViewGroup::Update() {
    UIGroup::Update();
    if (IsIdle() && !m_Url.empty() && !m_WVCtrl->IsActiveWebViewObj() &&
        !GameSystem::Inst()->CmnMsgWindow()->IsActive()) {
        m_WVCtrl->LoadURL(m_Url, m_TargetRect, Bind(this, &WebViewGroup::WVCallBack));
    }
}

void WebViewGroup::WVCallBack(const std::string& msg) {
    const size_t bracket = msg.find_first_of("<>");
    if (bracket != std::string::npos && std::string_view(msg).substr(bracket).starts_with(BROWSER_COMMAND)) {
        Device::Services().OpenAddress(msg.substr(bracket + BROWSER_COMMAND.size()));
    } else {
        m_Callback(msg);
    }
}
