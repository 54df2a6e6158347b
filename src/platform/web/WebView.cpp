#include "platform/web/WebView.h"

#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/Files.h"
#include "platform/render/Png.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/web/HtmlPage.h"
#include "platform/web/WebRequest.h"

#include <filesystem>

FIELDS(WebView);

namespace {

constexpr std::string_view MESSAGE_SCHEME = "message:";
constexpr std::string_view SHIPPED_EXTENSION = ".html";
constexpr int TOPMOST_ORDER = 30000;
constexpr int TIMEOUT_SECONDS = 30;
constexpr size_t MAX_DOWNLOADS = 64;

PerRun<WebView::Site> s_Site;

bool IsRemote(std::string_view address) {
    return DeviceServices::IsWebAddress(address);
}

constexpr std::string_view FILE_SCHEME = "file://";

/// The file of a "file://" address: only one in the data folder, which holds nothing but what the game wrote.
std::optional<std::string> LocalFile(std::string_view address);

bool IsLocal(std::string_view address) {
    return address.starts_with(FILE_SCHEME);
}

bool IsShipped(std::string_view address) {
    return !address.empty() && !address.starts_with('/') && address.find_first_of(":\\") == std::string_view::npos &&
           !Strings::Contains(address, "..");
}

/// Built-in assets go without their extension.
std::string_view AssetPath(std::string_view address) {
    return address.substr(0, address.rfind('.'));
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        uint8_t byte = 0;
        const char* digits = text.data() + i + 1;
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

std::optional<std::string> LocalFile(std::string_view address) {
    if (!IsLocal(address)) {
        return std::nullopt;
    }
    const std::string path = PercentDecode(address.substr(FILE_SCHEME.size()));
    const std::string folder = std::filesystem::path(Device::DataFolder()).lexically_normal().generic_string();
    const std::string inside = std::filesystem::path(path).lexically_relative(folder).generic_string();
    return inside.empty() || inside.starts_with("..") ? std::nullopt : Files::Confine(folder, inside);
}

Handle<Graphic> AddGraphic(Node& node, const HtmlPage::Item& item) {
    if (item.picture) {
        const auto image = node.AddComponent<RawImage>();
        image->SetTexture(item.picture);
        return image;
    }
    if (item.text.empty()) {
        return node.AddComponent<Graphic>();
    }
    const auto text = node.AddComponent<Text>();
    text->SetRich(false);
    text->SetWrap(false);
    text->SetAlignment(Alignment::Left);
    text->SetFontSize(item.fontSize);
    text->SetBold(item.bold);
    text->SetItalic(item.italic);
    text->SetText(item.text);
    return text;
}

} // namespace

WebView::WebView() = default;
WebView::~WebView() = default;

void WebView::ReplaceNetwork(Site site) {
    *s_Site = std::move(site);
}

Handle<WebView> WebView::Create(Callback<const std::string&> onMessage) {
    const auto root = Node::Create("WebView");
    root->KeepAcrossScenes();
    root->AddComponent<Canvas>()->SetSortingOrder(TOPMOST_ORDER);
    root->AddComponent<CanvasScaler>();
    root->AddComponent<GraphicRaycaster>();
    const auto view = root->AddComponent<WebView>();
    view->m_OnMessage = std::move(onMessage);
    view->BuildPane();
    return view;
}

void WebView::BuildPane() {
    m_Pane = Node::Create("Pane", GetNode());
    m_Pane->Stretch();
    m_Pane->AddComponent<Graphic>();
    m_Pane->AddComponent<RectMask>();
    m_Content = Node::Create("Page", m_Pane);
    m_Content->SetAnchors({0, 1}, {1, 1});
    m_Content->SetPivot({0, 1});
    m_Scroll = m_Pane->AddComponent<ScrollRect>();
    m_Scroll->SetContent(m_Content);
}

void WebView::SetMargins(int left, int top, int right, int bottom) {
    m_Margins = {left, top, right, bottom};
    FitPane();
}

void WebView::FitPane() {
    const auto canvas = GetComponent<Canvas>();
    canvas->FitToScreen();
    const auto [left, top, right, bottom] = m_Margins;
    const auto toUnits = [&](int x, int y) {
        return Vector2(static_cast<float>(x), static_cast<float>(y)) / canvas->ScaleFactor();
    };
    const Vector2 before = m_Pane->Size();
    m_Pane->SetOffsets(toUnits(left, bottom), toUnits(-right, -top));
    m_IsStale |= m_Page && m_Pane->Size() != before;
}

void WebView::LoadURL(const std::string& address) {
    m_Address = Strings::Replace(address, " ", "%20");
    m_Downloads = {};
    m_Content->SetAnchoredPosition({});
    if (IsRemote(m_Address)) {
        Fetch(m_Address);
    }
    m_IsStale = true;
}

WebView::Download& WebView::Fetch(const std::string& address) {
    Ref<Download>& download = m_Downloads[address];
    if (download) {
        return *download;
    }
    download = MakeRef<Download>();
    if (*s_Site) {
        download->body = (*s_Site)(address);
    } else if (m_Downloads.size() <= MAX_DOWNLOADS) {
        download->request = std::make_unique<WebRequest>(address);
        download->request->SetTimeout(TIMEOUT_SECONDS);
        download->request->FollowRedirects();
        download->request->Send();
        m_IsStale = true;
    }
    return *download;
}

bool WebView::IsDownloading() {
    bool isAnyLeft = false;
    for (const auto& [address, download] : m_Downloads) {
        if (download->request && download->request->IsDone()) {
            const auto request = std::move(download->request);
            download->body = request->Error().empty() ? std::optional(request->Text()) : std::nullopt;
        }
        isAnyLeft |= download->request != nullptr;
    }
    return isAnyLeft;
}

std::string WebView::Resolve(const std::string& reference) const {
    if (IsRemote(m_Address) || IsRemote(reference)) {
        const std::string address = Strings::Replace(HtmlPage::Resolve(m_Address, reference), " ", "%20");
        return IsRemote(address) ? address : "";
    }
    if (IsLocal(m_Address)) {
        if (IsLocal(reference)) {
            return LocalFile(reference) ? reference : "";
        }
        const auto page = LocalFile(m_Address);
        const bool isRelative = !reference.starts_with('/') && reference.find(':') == std::string::npos;
        const auto file = page && isRelative
                              ? LocalFile(std::string(FILE_SCHEME) +
                                          (std::filesystem::path(*page).parent_path() / PercentDecode(reference))
                                              .lexically_normal()
                                              .generic_string())
                              : std::nullopt;
        return file ? Strings::Replace(std::string(FILE_SCHEME) + *file, " ", "%20") : "";
    }
    const std::string path = (std::filesystem::path(m_Address).parent_path() / reference).lexically_normal();
    return IsShipped(path) ? path : "";
}

std::optional<std::string> WebView::ReadText(const std::string& address) {
    if (IsRemote(address)) {
        return Fetch(address).body;
    }
    if (IsLocal(address)) {
        const auto file = LocalFile(address);
        return file ? Files::ReadText(*file) : std::nullopt;
    }
    const auto asset = IsShipped(address) ? Resources::Load<TextAsset>(AssetPath(address)) : nullptr;
    return asset ? std::optional(asset->GetText()) : std::nullopt;
}

Ref<Texture> WebView::ReadPicture(const std::string& reference) {
    const std::string address = Resolve(reference);
    if (!IsRemote(address) && !IsLocal(address)) {
        return address.empty() ? nullptr : Resources::Load<Texture>(AssetPath(address));
    }
    if (Ref<Download>& file = m_Downloads[address]; IsLocal(address) && !file) {
        file = MakeRef<Download>();
        file->body = ReadText(address);
    }
    Download& download = IsLocal(address) ? *m_Downloads[address] : Fetch(address);
    if (const auto bytes = std::exchange(download.body, std::nullopt)) {
        try {
            download.picture = DecodePng({reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()}, address);
        } catch (const std::exception& error) {
            Log::Warning("{}: {}", m_Address, error.what());
        }
    }
    return download.picture;
}

void WebView::Update() {
    FitPane();
    if (m_IsStale && !IsDownloading()) {
        m_IsStale = false;
        ShowPage();
    }
}

void WebView::ShowPage() {
    const bool isPage = IsRemote(m_Address) || m_Address.ends_with(SHIPPED_EXTENSION);
    // A page that cannot be read shows nothing; its owner is not told.
    auto html = isPage ? ReadText(m_Address) : std::nullopt;
    if (const Status bounds = html ? HtmlPage::CheckBounds(*html) : Status(); !bounds) {
        Log::Warning("{}: {}", m_Address, bounds.Error());
        html.reset();
    }
    HtmlPage::Sources sources{
        .picture = [this](const std::string& reference) { return ReadPicture(reference); },
        .styleSheet = [this](const std::string& reference) { return ReadText(Resolve(reference)).value_or(""); }};
    m_Page = std::make_unique<HtmlPage>(html.value_or(""), m_Pane->Size(), std::move(sources));
    Draw();
}

void WebView::Draw() {
    for (const auto& old : m_Content->Children()) {
        old->DestroyNow();
    }
    m_Content->SetSizeDelta({0, m_Page->Height()});
    for (const HtmlPage::Item& item : m_Page->Items()) {
        const auto node = Node::Create("Item", m_Content);
        node->SetAnchors({0, 1}, {0, 1});
        node->SetPivot({0, 1});
        node->SetAnchoredPosition({item.place.x, -item.place.y});
        node->SetSizeDelta({item.place.width, item.place.height});
        const auto graphic = AddGraphic(*node, item);
        graphic->SetColor(item.color);
        graphic->SetRaycastTarget(false);
    }
}

void WebView::OnPointerClick(const PointerEventData& event) {
    if (!m_Page) {
        return;
    }
    const Vector3 point = m_Content->InverseTransformPoint({event.position.x, event.position.y, 0});
    const std::string link = m_Page->LinkAt({point.x, -point.y});
    if (link.starts_with(MESSAGE_SCHEME)) {
        m_OnMessage(PercentDecode(std::string_view(link).substr(MESSAGE_SCHEME.size())));
    } else if (const std::string address = link.empty() || link.starts_with('#') ? "" : Resolve(link);
               !address.empty()) {
        LoadURL(address);
    }
}
