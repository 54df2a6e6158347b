#include "ui/framework/overlays/web/WebViewController.h"

#include "platform/device/Device.h"
#include "platform/device/DeviceServices.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/web/WebView.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"

FIELDS(WebViewController);

namespace {

constexpr const char* FAILURE_PAGE = "pages/unavailable.html";

} // namespace

WebViewMargins WebViewController::TranslateCMRectToMargin(const Handle<Node>& target, const Handle<Camera>& uiCamera) {
    const auto corners = target->WorldCorners();
    const Vector3 low = uiCamera ? uiCamera->WorldToScreenPoint(corners[0]) : corners[0];
    const Vector3 high = uiCamera ? uiCamera->WorldToScreenPoint(corners[2]) : corners[2];
    const Vector2 screen = Screen::Size();
    return {RoundToInt(low.x), RoundToInt(screen.y - high.y), RoundToInt(screen.x - high.x), RoundToInt(low.y)};
}

Rect WebViewController::MarginToRect(const WebViewMargins& margins) {
    const Vector2 screen = Screen::Size();
    return {static_cast<float>(margins.m_Left), static_cast<float>(margins.m_Bottom) - screen.y,
            screen.x - static_cast<float>(margins.m_Left + margins.m_Right),
            screen.y - static_cast<float>(margins.m_Top + margins.m_Bottom)};
}

void WebViewController::LoadURL(const std::string& url, const Handle<Node>& rect, MessageCallback callback) {
    LoadURL(url, 0, 0, 0, 0, std::move(callback));
    m_Target = rect;
    FollowTarget();
}

void WebViewController::LoadURL(const std::string& url, int marginLeft, int marginTop, int marginRight,
                                int marginBottom, MessageCallback callback) {
    m_Url = url;
    m_Margin = {marginLeft, marginTop, marginRight, marginBottom};
    m_Target = nullptr;
    m_Callback = std::move(callback);
    OpenStoredPage();
}

void WebViewController::OpenStoredPage() {
    CreateAndOldDestroyWebView();
    SetMargins(m_Margin);
    SetVisibility(true);
    m_WebView->LoadURL(m_Url);
}

void WebViewController::FollowTarget() {
    if (const auto canvas = m_Target ? m_Target->GetComponentInParent<Canvas>(Inactive::Include) : nullptr) {
        SetMargins(TranslateCMRectToMargin(m_Target, canvas->EventCamera()));
    }
}

void WebViewController::SetMargins(const WebViewMargins& margins) {
    m_Margin = margins;
    if (m_WebView) {
        m_WebView->SetMargins(margins.m_Left, margins.m_Top, margins.m_Right, margins.m_Bottom);
    }
}

void WebViewController::SetVisibility(bool flg) {
    m_Visibility = flg;
    if (m_WebView) {
        m_WebView->SetVisibility(m_Visibility && m_SystemVisible);
    }
}

void WebViewController::SetSystemVisibility(bool flg) {
    if (!m_WebView || std::exchange(m_SystemVisible, flg) == flg) {
        return;
    }
    if (flg) {
        OpenStoredPage();
    } else {
        m_WebView->SetVisibility(false);
    }
}

Handle<WebView> WebViewController::CreateWebView() {
    const auto view = WebView::Create(Bind(this, [this](const std::string& message) { m_Callback(message); }));
    view->SetFailurePage(FAILURE_PAGE);
    return view;
}

bool WebViewController::AcquireWebView() {
    if (!m_WebView) {
        m_WebView = CreateWebView();
    }
    return true;
}

bool WebViewController::DestroyWebView() {
    if (const auto view = std::exchange(m_WebView, {})) {
        view->SetVisibility(false);
        view->GetNode()->Destroy();
    }
    return true;
}

void WebViewController::LateUpdate() {
    const auto& game = GameSystem::Inst();
    if (m_WebView && game && game->IsAvailable()) {
        SetSystemVisibility(!game->CmnMsgWindow()->IsActive());
        FollowTarget();
    }
}

std::string WebViewController::UserAgent() {
    return "Android/" + Device::Services().Model();
}
