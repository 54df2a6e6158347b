#include "platform/web/WebView.h"

#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Threads.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/Files.h"
#include "platform/input/Input.h"
#include "platform/render/Png.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/web/DownloadHandler.h"
#include "platform/web/HtmlPage.h"
#include "platform/web/PageFormat.h"
#include "platform/web/PageJob.h"
#include "platform/web/PageTransfer.h"
#include "platform/web/WebRequest.h"

#include <atomic>
#include <cstring>
#include <filesystem>
#include <thread>

FIELDS(WebView);

namespace {

/// How a warning names a file of a page: the page, and the file when it is not the page. Either may carry a user and a
/// password before its host, which a page's author can write into what it refers to: a log line shows neither.
std::string WarnedFile(const std::string& page, const std::string& file) {
    return file == page ? WebRequest::Shown(page) : WebRequest::Shown(page) + ": " + WebRequest::Shown(file);
}

constexpr std::string_view MESSAGE_SCHEME = "message:";
constexpr std::string_view SECURE_SCHEME = "https:";
constexpr std::string_view SHIPPED_EXTENSION = ".html";
constexpr int TOPMOST_ORDER = 30000;
constexpr int TIMEOUT_SECONDS = 30;
constexpr size_t MAX_DOWNLOADS = 64;
constexpr size_t KIB = 1024;
/// Each body is cut off as it arrives once it passes the limit of its kind. The shipped pages hold 3 KB at most, the
/// server's notice 5 KB, and the pictures that pages show 9 KB; a page holds no more than its layout is bounded to.
constexpr size_t MAX_PAGE_BYTES = 256 * KIB;
constexpr size_t MAX_STYLE_SHEET_BYTES = 256 * KIB;
constexpr size_t MAX_PICTURE_BYTES = 4 * KIB * KIB;
/// What a page's style sheets and pictures take together.
constexpr size_t MAX_PAGE_FILES_BYTES = 16 * KIB * KIB;
/// Around the view, a view's height above and below is built ahead of the scroll; what lies further than three from
/// it is let go of.
constexpr float BUILT_VIEWS = 1;
constexpr float KEPT_VIEWS = 3;
/// What one frame builds at most: the rest follows in the next.
constexpr size_t MAX_BUILT_A_FRAME = 96;
/// What one frame lets go of at most, of what lies far from the view and of the pages left.
constexpr size_t MAX_RELEASED_A_FRAME = 256;
/// The items of a page that one frame takes in, to find where they lie: the first 16,384 come in the frame that takes
/// the page, and a page at the bound of its items in 16 frames.
constexpr size_t MAX_TAKEN_A_FRAME = 16384;
/// How far a notch of the wheel or a press of a key scrolls a page sideways, as a browser's does.
constexpr float SIDEWAYS_STEP = 40;
/// The nodes that the pane holds at most, those of the pages that it is letting go of included, so that hiding or
/// closing it costs a bounded frame. A page with more of its items near the view shows the first of them.
constexpr size_t MAX_HELD_NODES = 4096;
/// How often a thread looks at the page process's answer.
constexpr auto JOB_POLL = std::chrono::milliseconds(2);
/// How often a page shown tries again to be laid out with what it lacked while the system has no files for its page
/// process: a start refused costs a thread and a count of the open files.
constexpr auto LAYOUT_RETRY = std::chrono::milliseconds(100);
/// The page's items are searched, and their nodes held, in runs of this many: a bit for each in a word.
constexpr size_t RUN_LENGTH = 64;
static_assert(RUN_LENGTH == std::numeric_limits<uint64_t>::digits);

PerRun<WebView::Site> s_Site;

bool IsRemote(std::string_view address) {
    return DeviceServices::IsWebAddress(address);
}

constexpr std::string_view FILE_SCHEME = "file://";

/// Schemes are read whatever their case, as the web addresses are.
bool IsSecure(std::string_view address) {
    return Strings::EqualsIgnoreCase(address.substr(0, SECURE_SCHEME.size()), SECURE_SCHEME);
}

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

Handle<Graphic> AddGraphic(Node& node, const PageItem& item, const LaidOutPage& page) {
    if (item.picture) {
        const auto image = node.AddComponent<RawImage>();
        image->SetTexture(page.pictures[*item.picture]);
        return image;
    }
    if (item.text.empty()) {
        return node.AddComponent<Graphic>();
    }
    const auto text = node.AddComponent<Text>();
    text->SetRich(false);
    text->SetServed(true);
    text->SetWrap(false);
    text->SetAlignment(Alignment::Left);
    text->SetFontSize(item.fontSize);
    text->SetBold(item.bold);
    text->SetItalic(item.italic);
    text->SetFontFamily(item.fixedWidth ? FontFamily::FixedWidth : FontFamily::Game);
    text->SetText(item.text);
    return text;
}

/// What a pane shows in place of a page whose work cannot start, for the system's want of threads, of files or of
/// the program that lays pages out, or that the network did not bring (`isUnreached`): that it cannot be shown, and
/// why, in the player's words. The log has the reason whole. A page that fails of its own (too large, too deep, a
/// process that crashes on it or takes too long) has no such cause, and is left blank, as before.
std::optional<LaidOutPage> NoticeOfFailure(const Cause& cause, bool isUnreached = false) {
    constexpr float MARGIN = 24;
    constexpr int FONT_SIZE = 22;
    constexpr float LINE = 36;
    const bool isShortOfThreads = cause.IsShortOfThreads();
    const bool isShortOfFiles = cause.IsShortOfFiles();
    if (!isShortOfThreads && !isShortOfFiles && !cause.IsUnstarted() && !isUnreached)
        return std::nullopt;
    const char* why = isShortOfThreads ? "システムが新しいスレッドを始められないためです。"
                      : isShortOfFiles ? "システムで同時に開けるファイルの数が足りないためです。"
                      : cause.IsUnstarted() ? "ページを描くプログラムを始められないためです。"
                                            : "サーバーに接続できないためです。";
    LaidOutPage page;
    for (const char* line : {"このページは表示できません。", why}) {
        const float top = MARGIN + LINE * static_cast<float>(page.items.size());
        page.items.push_back({.place = {MARGIN, top, 1000, LINE},
                              .color = Color(0.25f, 0.25f, 0.25f),
                              .text = line,
                              .fontSize = FONT_SIZE});
    }
    page.height = MARGIN * 2 + LINE * static_cast<float>(page.items.size());
    return page;
}

/// The bit of a place among 64.
constexpr uint64_t Bit(size_t place) {
    return uint64_t{1} << place % RUN_LENGTH;
}

/// How many of the places set in `places` come before `place`.
int CountBefore(uint64_t places, size_t place) {
    return std::popcount(places & (Bit(place) - 1));
}

/// A new node under `parent`, after `before` of its children: at most 64, so that finding its place costs little.
Handle<Node> MakeAt(const char* name, Node& parent, int before) {
    const auto node = Node::Create(name, &parent);
    node->SetSiblingIndex(before);
    return node;
}

} // namespace

/// Keeps a body as it arrives, and refuses it once it passes the limit of its kind or what its page has left for its
/// style sheets and pictures.
class WebView::CappedBody final : public DownloadHandler {
public:
    CappedBody(Kind kind, std::shared_ptr<Budget> budget) : m_Kind(kind), m_Budget(std::move(budget)) {}

    bool ReceiveData(std::span<const uint8_t> data) override {
        m_Refusal = m_Refusal.empty() ? Take(m_Kind, m_Bytes.size(), data.size(), *m_Budget) : m_Refusal;
        if (!m_Refusal.empty()) {
            m_Bytes = {};
            return false;
        }
        m_Bytes.append(reinterpret_cast<const char*>(data.data()), data.size());
        return true;
    }

    /// Why `more` bytes may not follow `held` ones, or empty once they are counted against the budget. What a refused
    /// file took of the budget stays taken: it came over the network all the same. The bodies arrive on the network's
    /// thread and a served test page's on the game's, so the budget is taken from without a lock.
    static std::string Take(Kind kind, size_t held, size_t more, Budget& budget) {
        const auto [limit, what] = kind == Kind::Page         ? std::pair(MAX_PAGE_BYTES, "a page")
                                   : kind == Kind::StyleSheet ? std::pair(MAX_STYLE_SHEET_BYTES, "a style sheet")
                                                              : std::pair(MAX_PICTURE_BYTES, "a picture");
        if (more > limit - std::min(held, limit)) {
            return fmt::format("more than the {} bytes that {} may hold", limit, what);
        }
        if (kind == Kind::Page) {
            return "";
        }
        size_t left = budget;
        do {
            if (more > left) {
                return fmt::format("more than the {} bytes that a page's style sheets and pictures may hold together",
                                   MAX_PAGE_FILES_BYTES);
            }
        } while (!budget.compare_exchange_weak(left, left - more));
        return "";
    }

    /// Once its request is done: what came over the network for it and never reached it, the bodies of the redirects
    /// on its way, counts against its limit and the budget as its own bytes do.
    void TakeRedirected(int64_t bytesReceived) {
        const int64_t unseen = bytesReceived - std::ssize(m_Bytes);
        if (!m_Refusal.empty() || unseen <= 0)
            return;
        m_Refusal = Take(m_Kind, m_Bytes.size(), static_cast<size_t>(unseen), *m_Budget);
        if (!m_Refusal.empty())
            m_Bytes = {};
    }
    const std::string& Refusal() const { return m_Refusal; }
    std::string TakeBytes() { return std::exchange(m_Bytes, {}); }

private:
    Kind m_Kind;
    std::shared_ptr<Budget> m_Budget;
    std::string m_Refusal;
    std::string m_Bytes;
};

/// Starts a page's job and moves it on from a thread of its own: reading the answer of a long page takes longer than a
/// frame, and starting the page process holds its caller until the new process has begun its program, which on a busy
/// machine can take a frame's time. The pictures become textures in `Take`, on the game's thread. Dropped, it waits
/// for what the job is doing at most, and the job's end ends its process.
class WebView::Laying {
public:
    /// A thread that the system cannot start, out of threads or memory, fails the page and not the game.
    explicit Laying(PageInput input) {
        try {
            m_Thread =
                Threads::Start<std::jthread>([this, input = std::move(input)](const std::stop_token& stop) mutable {
                    m_Job = PageJob::Start(std::move(input));
                    while (!stop.stop_requested() && !m_Job->IsDone()) {
                        std::this_thread::sleep_for(JOB_POLL);
                    }
                    m_IsDone = true;
                });
        } catch (const std::system_error& error) {
            m_Failure = Failure{"the page cannot be laid out", Cause(Cause::Kind::Thread, error.code().value())};
            m_IsDone = true;
        }
    }

    bool IsDone() const { return m_IsDone; }
    /// Once it is done.
    Result<LaidOutPage> Take() {
        if (m_Failure) {
            return *m_Failure;
        }
        m_Thread.join();
        return m_Job->Take();
    }

private:
    std::unique_ptr<PageJob> m_Job;
    std::optional<Failure> m_Failure;
    std::atomic<bool> m_IsDone = false;
    /// Last: it ends before the rest goes.
    std::jthread m_Thread;
};

/// The nodes of the page shown, under a root of their own: a group for each 64 runs of items with nodes built, a holder
/// in it for each of those runs, and in that the nodes of the run's items, each in the order of the page. A node goes
/// in its place among at most 64 siblings, counted from bits, and is let go of from there, so that none looks through
/// what is built.
struct WebView::Built {
    static_assert(PageBounds::MAX_ITEMS <= RUN_LENGTH * RUN_LENGTH * RUN_LENGTH);

    Handle<Node> root;
    std::vector<Handle<Node>> groups, holders;
    /// Which groups have a node, which runs of each group have a holder, and which items of each run have a node.
    uint64_t groupsHeld = 0;
    std::vector<uint64_t> runsHeld, items;
    /// Groups and holders included.
    size_t nodes = 0;

    explicit Built(const Handle<Node>& content, size_t runs)
        : root(Node::Create("Items", content)), groups(runs / RUN_LENGTH + 1), holders(runs), runsHeld(groups.size()),
          items(runs) {
        root->Stretch();
    }

    bool IsBuilt(size_t index) const { return (items[index / RUN_LENGTH] & Bit(index)) != 0; }
    /// Makes what holds the item's node, as far as it is not there yet.
    Node& HolderOf(size_t index) {
        const size_t run = index / RUN_LENGTH;
        const size_t group = run / RUN_LENGTH;
        if (!groups[group]) {
            groups[group] = MakeAt("Runs", *root, CountBefore(groupsHeld, group));
            groups[group]->Stretch();
            groupsHeld |= Bit(group);
            ++nodes;
        }
        if (!holders[run]) {
            holders[run] = MakeAt("Run", *groups[group], CountBefore(runsHeld[group], run));
            holders[run]->Stretch();
            runsHeld[group] |= Bit(run);
            ++nodes;
        }
        return *holders[run];
    }
    Handle<Node> Add(size_t index) {
        const auto node = MakeAt("Item", HolderOf(index), CountBefore(items[index / RUN_LENGTH], index));
        items[index / RUN_LENGTH] |= Bit(index);
        ++nodes;
        return node;
    }
    void Remove(size_t index) {
        holders[index / RUN_LENGTH]->Child(CountBefore(items[index / RUN_LENGTH], index))->DestroyNow();
        items[index / RUN_LENGTH] &= ~Bit(index);
        --nodes;
    }
};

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
    m_FinalAddress = m_Address;
    m_Downloads = {};
    m_Referred = {};
    m_Toggled = {};
    m_Laying.reset();
    m_LayoutWaitsUntil.reset();
    m_NextLayout = {};
    m_Budget = std::make_shared<Budget>(MAX_PAGE_FILES_BYTES);
    m_IsLeaving = true;
    if (IsRemote(m_Address)) {
        Fetch(m_Address, Kind::Page);
    }
    m_IsStale = true;
}

WebView::Download& WebView::Fetch(const std::string& address, Kind kind) {
    Ref<Download>& download = m_Downloads[address];
    if (download) {
        return *download;
    }
    download = MakeRef<Download>();
    if (*s_Site) {
        download->body = (*s_Site)(address);
        if (const std::string refusal =
                download->body ? CappedBody::Take(kind, 0, download->body->size(), *m_Budget) : "";
            !refusal.empty()) {
            // The owner of the pane is told nothing of a download, so the log names the page, the file and why.
            Log::Warning("{}: {}", WarnedFile(m_Address, address), refusal);
            download->body.reset();
        }
    } else if (m_Downloads.size() <= MAX_DOWNLOADS) {
        download->received = std::make_shared<CappedBody>(kind, m_Budget);
        auto request = std::make_unique<WebRequest>(address);
        request->SetTimeout(TIMEOUT_SECONDS);
        request->FollowRedirects();
        // What an HTTPS page refers to comes over HTTPS alone, at every hop, as browsers keep it; the page itself
        // follows its redirects to either scheme. The page is judged by where it came from after them: one asked for
        // over http that lands on https is an HTTPS page.
        if (kind != Kind::Page && IsSecure(m_FinalAddress))
            request->KeepToHttps();
        request->SetDownloadHandler(download->received);
        // Sent when the pages' transfers together leave room for it; waiting for files no longer than it may run.
        download->transfer = std::make_unique<PageTransfer>(
            std::move(request), kind == Kind::Page ? PageTransfer::Kind::Page : PageTransfer::Kind::Part,
            std::chrono::seconds(TIMEOUT_SECONDS));
        m_IsStale = true;
    }
    return *download;
}

bool WebView::IsDownloading() {
    bool isAnyLeft = false;
    for (const auto& [address, download] : m_Downloads) {
        if (download->transfer && download->transfer->IsDone()) {
            const auto transfer = std::move(download->transfer);
            const auto received = std::move(download->received);
            received->TakeRedirected(transfer->Request().BytesReceived());
            if (const std::string why = received->Refusal().empty() ? transfer->Error() : received->Refusal();
                !why.empty()) {
                // As for a refused one: the page, the file when it is not the page, and the reason.
                Log::Warning("{}: {}", WarnedFile(m_Address, address), why);
            }
            download->body = transfer->Error().empty() && received->Refusal().empty()
                                 ? std::optional(received->TakeBytes())
                                 : std::nullopt;
            if (received->Refusal().empty() && transfer->Request().IsNetworkError()) {
                download->isUnreached = true;
            }
            if (address == m_Address) {
                m_FinalAddress = transfer->Request().FinalAddress();
            }
        }
        isAnyLeft |= download->transfer != nullptr;
    }
    return isAnyLeft;
}

std::string WebView::Resolve(const std::string& page, const std::string& reference) {
    if (IsRemote(page) || IsRemote(reference)) {
        const std::string address = Strings::Replace(HtmlPage::Resolve(page, reference), " ", "%20");
        return IsRemote(address) ? address : "";
    }
    if (IsLocal(page)) {
        if (IsLocal(reference)) {
            return LocalFile(reference) ? reference : "";
        }
        const auto pageFile = LocalFile(page);
        const bool isRelative = !reference.starts_with('/') && reference.find(':') == std::string::npos;
        const auto file = pageFile && isRelative
                              ? LocalFile(std::string(FILE_SCHEME) +
                                          (std::filesystem::path(*pageFile).parent_path() / PercentDecode(reference))
                                              .lexically_normal()
                                              .generic_string())
                              : std::nullopt;
        return file ? Strings::Replace(std::string(FILE_SCHEME) + *file, " ", "%20") : "";
    }
    const std::string path = (std::filesystem::path(page).parent_path() / reference).lexically_normal();
    return IsShipped(path) ? path : "";
}

std::optional<std::string> WebView::Read(const std::string& address, Kind kind) {
    if (IsRemote(address)) {
        return Fetch(address, kind).body;
    }
    if (IsLocal(address)) {
        const auto file = LocalFile(address);
        return file ? Files::ReadText(*file) : std::nullopt;
    }
    if (!IsShipped(address)) {
        return std::nullopt;
    }
    // The page process takes a picture as a file's bytes: a built-in one is written out again.
    if (kind == Kind::Picture) {
        const auto picture = Resources::Load<Texture>(AssetPath(address));
        const Bytes png = picture ? EncodePng(*picture) : Bytes();
        return picture ? std::optional(std::string(png.begin(), png.end())) : std::nullopt;
    }
    const auto asset = Resources::Load<TextAsset>(AssetPath(address));
    return asset ? std::optional(asset->GetText()) : std::nullopt;
}

void WebView::Update() {
    FitPane();
    // What waits, this pane's or another's, as the transfers of every pane have ended.
    PageTransfer::SendWaiting();
    if (m_IsStale && !IsDownloading() && std::chrono::steady_clock::now() >= m_NextLayout) {
        m_IsStale = false;
        StartJob();
    }
    if (m_Laying && m_Laying->IsDone()) {
        Result<LaidOutPage> page = std::exchange(m_Laying, nullptr)->Take();
        if (!page) {
            // The page's fault, or the system's: its owner is not told. A new address whose work cannot start says so
            // in the pane, and one that fails of its own shows nothing; a page shown that cannot be laid out again
            // with what it lacked goes on showing as it was. One whose page process found no files, as its last
            // picture came in a moment's shortage, shows as it was while it waits for them and is laid out again
            // once they are free: the pictures that it was given are not lost to a moment.
            const bool isFirstRefusal = !m_LayoutWaitsUntil;
            if (!m_IsLeaving && m_Page && page.Why().IsShortOfFiles() && WaitsForFilesToLayOut()) {
                m_IsStale = true;
                if (isFirstRefusal)
                    Log::Warning("{}: {}; it is laid out again once files are free", WebRequest::Shown(m_Address),
                                 page.Error());
            } else {
                Log::Warning("{}: {}", WebRequest::Shown(m_Address), page.Error());
            }
            if (m_IsLeaving || !m_Page) {
                Show(std::make_unique<LaidOutPage>(NoticeOfFailure(page.Why()).value_or(LaidOutPage())));
            }
        } else {
            m_LayoutWaitsUntil.reset();
            for (const std::string& warning : page->warnings) {
                Log::Warning("{}: {}", WebRequest::Shown(m_Address), warning);
            }
            // What the page asked for and was not given is fetched once, and the page is laid out again with it
            // once every download has ended; meanwhile it shows without it.
            for (const auto& [references, kind] : {std::pair(&page->missingStyleSheets, Kind::StyleSheet),
                                                   std::pair(&page->missingPictures, Kind::Picture)}) {
                for (const std::string& reference : *references) {
                    if (!m_Referred.Contains(reference)) {
                        m_Referred[reference] = kind;
                        // A picture that the pane will not fetch, as its address is none that it reads, will never
                        // come, and the page is laid out again to show its text in its place (`StartJob`).
                        m_IsStale |= kind == Kind::Picture || !Resolve(m_FinalAddress, reference).empty();
                    }
                }
            }
            Show(std::make_unique<LaidOutPage>(std::move(*page)));
        }
    }
    ScrollSideways();
    Reveal();
}

bool WebView::WaitsForFilesToLayOut() {
    const auto now = std::chrono::steady_clock::now();
    if (!m_LayoutWaitsUntil)
        m_LayoutWaitsUntil = now + PageTransfer::LongestWait(std::chrono::seconds(TIMEOUT_SECONDS));
    if (now >= *m_LayoutWaitsUntil) {
        m_LayoutWaitsUntil.reset();
        return false;
    }
    m_NextLayout = now + LAYOUT_RETRY;
    return true;
}

void WebView::ScrollSideways() {
    const float steps = Input::SidewaysScroll();
    const float overflow = m_PageWidth - m_Pane->Size().x;
    if (steps == 0 || !m_Scroll->Horizontal() || overflow <= 0) {
        return;
    }
    m_Scroll->SetHorizontalNormalizedPosition(
        Clamp(m_Scroll->HorizontalNormalizedPosition() + steps * SIDEWAYS_STEP / overflow, 0.0f, 1.0f));
}

void WebView::StartJob() {
    const bool isPage = IsRemote(m_Address) || m_Address.ends_with(SHIPPED_EXTENSION);
    // A page that cannot be read shows nothing; its owner is not told.
    // The page process holds the page to the bounds of its size and depth itself: checked here, they had taken the
    // frame 185 ms for a page of 240 KB.
    auto html = isPage ? Read(m_Address, Kind::Page) : std::nullopt;
    if (!html) {
        // But one that the network did not bring says so, and why, as one whose work cannot start does.
        const Ref<Download>* download = IsRemote(m_Address) ? m_Downloads.Find(m_Address) : nullptr;
        Show(std::make_unique<LaidOutPage>(download && (*download)->isUnreached
                                               ? NoticeOfFailure(Cause(), true).value_or(LaidOutPage())
                                               : LaidOutPage()));
        return;
    }
    PageInput input{.address = m_Address, .html = std::move(*html), .viewSize = m_Pane->Size(), .toggled = m_Toggled};
    for (const auto& [reference, kind] : m_Referred) {
        // Against the page's address after its redirects, as browsers resolve them.
        const std::string address = Resolve(m_FinalAddress, reference);
        if (auto body = Read(address, kind)) {
            (kind == Kind::StyleSheet ? input.styleSheets : input.pictures)[reference] = std::move(*body);
        } else if (kind == Kind::Picture) {
            // A picture that is not on its way will never come, its download having ended without it, and is given
            // as no bytes, so that the page shows its text in its place; one whose download has only begun keeps its
            // box meanwhile. A download that never ends is ended by its time limit.
            const Ref<Download>* download = IsRemote(address) ? m_Downloads.Find(address) : nullptr;
            if (!download || !(*download)->transfer)
                input.pictures[reference] = "";
        }
    }
    m_Laying = std::make_unique<Laying>(std::move(input));
}

void WebView::Show(std::unique_ptr<LaidOutPage> page) {
    Clear();
    m_Page = std::move(page);
    if (std::exchange(m_IsLeaving, false)) {
        m_PageAddress = m_FinalAddress;
        m_Content->SetAnchoredPosition({});
    }
    m_Content->SetSizeDelta({0, m_Page->height});
    m_PageWidth = 0;
    m_Scroll->SetHorizontal(false);
    m_Built = std::make_unique<Built>(m_Content, (m_Page->items.size() + RUN_LENGTH - 1) / RUN_LENGTH);
    m_Taken = 0;
}

void WebView::TakeItems() {
    const std::vector<PageItem>& items = m_Page->items;
    const size_t end = std::min(items.size(), m_Taken + MAX_TAKEN_A_FRAME);
    // The layout gives its items mostly from the top down, so that runs of them in their order cover narrow bands.
    for (size_t run = m_Taken; run < end; run += RUN_LENGTH) {
        Vector2 band(std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity());
        for (size_t at = run; at < std::min(run + RUN_LENGTH, items.size()); ++at) {
            band = {std::min(band.x, items[at].place.y), std::max(band.y, items[at].place.Max().y)};
            m_PageWidth = std::max(m_PageWidth, items[at].place.Max().x);
        }
        m_Runs.push_back(band);
    }
    m_Taken = end;
    // What lies past the pane's right edge, a group of letters that no rule breaks or a wide table, is reached by
    // scrolling sideways, as a phone's web view does; a page that fits never moves sideways.
    const float overflow = m_PageWidth - m_Pane->Size().x;
    const bool isWider = overflow > 0.5f;
    m_Content->SetSizeDelta({isWider ? overflow : 0, m_Page->height});
    m_Scroll->SetHorizontal(isWider);
    // A page scrolled sideways and laid out again to fit (in a wider pane, or with a style sheet that came later)
    // would stay where it was, its left part out of reach, as the scroll no longer moves it sideways.
    if (!isWider && m_Taken == items.size()) {
        m_Content->SetAnchoredPosition({0, m_Content->AnchoredPosition().y});
    }
}

void WebView::Clear() {
    if (m_Built) {
        // Switched off at once, which costs each node little, and let go of in the frames that follow.
        m_Built->root->SetActive(false);
        m_Leaving.emplace_back(m_Built->root, m_Built->nodes + 1);
        m_LeavingNodes += m_Built->nodes + 1;
        m_Built.reset();
    }
    m_Runs.clear();
}

void WebView::Release(size_t& budget) {
    while (budget > 0 && !m_Leaving.empty()) {
        auto& [root, nodes] = m_Leaving.front();
        if (!root) {
            m_LeavingNodes -= nodes;
            m_Leaving.pop_front();
            continue;
        }
        // From the front, where letting go of a node finds it at once: down to the first node whose children have
        // none, which goes with them, 65 nodes at most; the root, empty, last.
        Node* parent = root.Get();
        const auto hasGrandchildren = [](const Node& node) {
            for (int i = 0; i < node.ChildCount(); ++i) {
                if (node.Child(i)->ChildCount() > 0) {
                    return true;
                }
            }
            return false;
        };
        while (parent->ChildCount() > 0 && hasGrandchildren(*parent->Child(0))) {
            parent = parent->Child(0);
        }
        Node& next = parent->ChildCount() > 0 ? *parent->Child(0) : *parent;
        const size_t count = std::min<size_t>(nodes, 1 + next.ChildCount());
        const bool isLast = &next == root.Get();
        next.DestroyNow();
        nodes -= count;
        m_LeavingNodes -= count;
        budget -= std::min(budget, count);
        if (isLast) {
            m_LeavingNodes -= nodes;
            m_Leaving.pop_front();
        }
    }
}

void WebView::Reveal() {
    size_t budget = MAX_RELEASED_A_FRAME;
    Release(budget);
    if (!m_Page || !m_Built) {
        return;
    }
    TakeItems();
    Built& built = *m_Built;
    const std::vector<PageItem>& items = m_Page->items;
    const float top = m_Content->AnchoredPosition().y;
    const float view = m_Pane->Size().y;
    const auto overlaps = [&](float from, float to, float views) {
        return to >= top - views * view && from <= top + (1 + views) * view;
    };
    // Run by run; a run whose band lies outside holds none of them. From the last of a run back, so that the places
    // of those before stay as they are counted.
    for (size_t run = 0; run < m_Runs.size() && budget > 0; ++run) {
        if (!built.items[run]) {
            continue;
        }
        const bool isFar = !overlaps(m_Runs[run].x, m_Runs[run].y, KEPT_VIEWS);
        for (size_t index = std::min((run + 1) * RUN_LENGTH, items.size()); index-- > run * RUN_LENGTH && budget > 0;) {
            const Rect& place = items[index].place;
            if (built.IsBuilt(index) && (isFar || !overlaps(place.y, place.Max().y, KEPT_VIEWS))) {
                built.Remove(index);
                --budget;
            }
        }
    }
    size_t builtNow = 0;
    const auto hasRoom = [&] {
        // An item may need its holder and its group too.
        return builtNow + 3 <= MAX_BUILT_A_FRAME && built.nodes + m_LeavingNodes + 3 <= MAX_HELD_NODES;
    };
    for (size_t run = 0; run < m_Runs.size() && hasRoom(); ++run) {
        if (!overlaps(m_Runs[run].x, m_Runs[run].y, BUILT_VIEWS)) {
            continue;
        }
        const size_t end = std::min((run + 1) * RUN_LENGTH, items.size());
        for (size_t index = run * RUN_LENGTH; index < end && hasRoom(); ++index) {
            const PageItem& item = items[index];
            if (!overlaps(item.place.y, item.place.Max().y, BUILT_VIEWS) || built.IsBuilt(index)) {
                continue;
            }
            const size_t nodesBefore = built.nodes;
            // Back to front, as the page draws them.
            const auto node = built.Add(index);
            node->SetAnchors({0, 1}, {0, 1});
            node->SetPivot({0, 1});
            node->SetAnchoredPosition({item.place.x, -item.place.y});
            node->SetSizeDelta({item.place.width, item.place.height});
            const auto graphic = AddGraphic(*node, item, *m_Page);
            graphic->SetColor(item.color);
            graphic->SetRaycastTarget(false);
            builtNow += built.nodes - nodesBefore;
        }
    }
}

bool WebView::IsLoading() const {
    return m_IsStale || m_Laying || (m_Page && m_Taken < m_Page->items.size());
}

void WebView::OnPointerClick(const PointerEventData& event) {
    if (!m_Page) {
        return;
    }
    const Vector3 point = m_Content->InverseTransformPoint({event.position.x, event.position.y, 0});
    const std::string link = m_Page->LinkAt({point.x, -point.y});
    if (const std::optional<uint32_t> disclosure = HtmlPage::DisclosureOf(link)) {
        // Laid out again opened or shut, where it is scrolled to, as the page shown goes on showing until then.
        if (!m_Toggled.erase(*disclosure))
            m_Toggled.insert(*disclosure);
        m_IsStale = true;
    } else if (link.starts_with(MESSAGE_SCHEME)) {
        m_OnMessage(PercentDecode(std::string_view(link).substr(MESSAGE_SCHEME.size())));
    } else if (const std::string address = link.empty() || link.starts_with('#') ? "" : Resolve(m_PageAddress, link);
               !address.empty()) {
        LoadURL(address);
    }
}
