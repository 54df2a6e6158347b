#include "ui/framework/overlays/web/WebViewController.h"

#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/Files.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectUtility.h"
#include "platform/web/WebView.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"

FIELDS(WebViewController);

namespace {

constexpr std::string_view PAGE_EXTENSION = ".html";
/// Of the interface, where no canvas scaler says otherwise.
constexpr float REFERENCE_WIDTH = 1334;

} // namespace

Vector4 WebViewController::TranslateCMRectToMargin(const Handle<Node>& target, const Handle<Camera>& uiCamera) {
    const Vector2 screen = Screen::Size();
    // No camera means an overlay canvas, whose world is the screen's pixels; a layer's canvas is one until the layer
    // is given its camera.
    const Vector2 centre = RectUtility::WorldToScreen(target->Position(), uiCamera);
    const float pixelHeight = uiCamera ? static_cast<float>(uiCamera->PixelHeight()) : screen.y;
    // Pixels for each unit of the interface. A canvas keeps all of its reference size in view, so on a screen wider
    // than the reference's shape it keeps the reference height, and the width ratio alone would make the page too
    // wide (by an eighth at 1500 x 750). Both ratios agree on the reference's shape and on narrower screens.
    const auto scaler = target->GetComponentInParent<CanvasScaler>(Inactive::Include);
    const float k = scaler ? scaler->ScaleFor(screen) : screen.x / REFERENCE_WIDTH;
    const float width = target->Size().x * k * target->LocalScale().x;
    const float height = target->Size().y * k * target->LocalScale().y;
    const float left = centre.x - width / 2;
    const float top = pixelHeight - centre.y - height / 2;
    return {left, top, screen.x - (width + left), screen.y - (height + top)};
}

Rect WebViewController::MarginToRect(const WebViewMargins& margins) {
    const Vector2 screen = Screen::Size();
    return {static_cast<float>(margins.m_Left), static_cast<float>(margins.m_Bottom) - screen.y,
            screen.x - static_cast<float>(margins.m_Left + margins.m_Right),
            screen.y - static_cast<float>(margins.m_Top + margins.m_Bottom)};
}

void WebViewController::LoadURL(const std::string& url, const Handle<Node>& rect, MessageCallback callback) {
    // Through the camera that draws the rectangle: the interface layers have cameras of their own, and another's
    // would put the page off the screen. An overlay canvas has none, and is measured in screen pixels.
    const auto canvas = rect->GetComponentInParent<Canvas>(Inactive::Include);
    const Vector4 margins =
        TranslateCMRectToMargin(rect, canvas ? canvas->EventCamera() : GameSystem::Inst()->UICamera());
    LoadURL(url, TruncToInt(margins.x), TruncToInt(margins.y), TruncToInt(margins.z), TruncToInt(margins.w),
            std::move(callback));
}

void WebViewController::LoadURL(const std::string& url, int marginLeft, int marginTop, int marginRight,
                                int marginBottom, MessageCallback callback) {
    m_Url = url;
    m_Margin = {marginLeft, marginTop, marginRight, marginBottom};
    m_Callback = std::move(callback);
    OpenStoredPage();
}

void WebViewController::OpenStoredPage() {
    CreateAndOldDestroyWebView();
    SetMargins(m_Margin);
    SetVisibility(true);
    Load(m_Url);
}

void WebViewController::Load(const std::string& url) {
    if (url.starts_with("http")) {
        m_WebView->LoadURL(Strings::Replace(url, " ", "%20"));
        return;
    }
    // A built-in page is copied to the data folder and opened from there. Built-in assets are named by their path
    // without the extension, so no picture or script of the page's own name can stand beside it: the page goes alone,
    // and what it shows beyond its text comes from the net.
    const auto copy = url.ends_with(PAGE_EXTENSION) ? Files::Confine(Device::DataFolder(), url) : std::nullopt;
    if (!copy) {
        return;
    }
    const auto page = Resources::Load<TextAsset>(std::string_view(url).substr(0, url.size() - PAGE_EXTENSION.size()));
    if (page && !Files::WriteText(*copy, page->GetText())) {
        Log::Warning("{} could not be copied to {}", url, *copy);
    }
    m_WebView->LoadURL("file://" + Strings::Replace(*copy, " ", "%20"));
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
    return WebView::Create(Bind(this, [this](const std::string& message) { m_Callback(message); }));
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
    }
}

std::string WebViewController::UserAgent() {
    return "Android/" + Device::Services().Model();
}
