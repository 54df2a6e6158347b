#pragma once

#include "platform/ui/events/PointerHandlers.h"
#include "platform/web/HtmlPage.h"

#include <chrono>
#include <optional>

class PageTransfer;
class ScrollRect;
struct LaidOutPage;

/// A browser pane above everything else on the screen. It shows a page from an http(s) address, a "file://" one in the
/// data folder, or one that is shipped with the program ("pages/help.html"). A page from the net reaches nothing but
/// other http(s) addresses; a page from a file reaches those and the files of the data folder.
///
/// There are no scripts. A link to "message:TEXT" hands TEXT, percent-decoded, to the pane's owner.
class WebView : public Component, public IPointerClickHandler {
    COMPONENT(WebView, Component);

public:
    /// The body at an address, or none for a failure.
    using Site = std::function<std::optional<std::string>(const std::string& address)>;

    /// On a root node of its own, which outlives scenes: destroy that node.
    static Handle<WebView> Create(Callback<const std::string&> onMessage);
    /// For tests: answers in place of the network until the run is reset.
    static void ReplaceNetwork(Site site);

    WebView();
    ~WebView() override;

    /// In screen pixels from each edge.
    void SetMargins(int left, int top, int right, int bottom);
    void SetVisibility(bool isVisible) { GetNode()->SetActive(isVisible); }
    void LoadURL(const std::string& address);
    const std::string& Address() const { return m_Address; }
    /// While the page, or what it refers to, is being fetched or laid out, or the pane takes its items in. Until the
    /// page is laid out the pane shows the last page that was, or nothing; then, the items that it has taken in.
    bool IsLoading() const;
    /// Of the page shown, the items that the pane has taken in: a bounded number each frame.
    size_t TakenItems() const { return m_Taken; }

    void OnPointerClick(const PointerEventData& event) override;

private:
    /// What a download is to the page, for its limit.
    enum class Kind { Page, StyleSheet, Picture };
    /// Bytes left.
    using Budget = std::atomic<size_t>;
    class CappedBody;
    class Laying;
    /// The page itself, or something that it refers to.
    struct Download {
        /// None once it has ended.
        std::unique_ptr<PageTransfer> transfer;
        std::shared_ptr<CappedBody> received;
        std::optional<std::string> body;
        /// No answer came whole from the network: the log has why.
        bool isUnreached = false;
    };

    void Update() override;
    /// By the wheel turned with shift held and the left and right keys, for a page wider than the pane.
    void ScrollSideways();
    void BuildPane();
    void FitPane();
    Download& Fetch(const std::string& address, Kind kind);
    bool IsDownloading();
    /// The body at an address that the page may reach; none while it downloads.
    std::optional<std::string> Read(const std::string& address, Kind kind);
    /// Empty for an address that the page at `page` may not reach.
    static std::string Resolve(const std::string& page, const std::string& reference);
    /// Hands the page and what it refers to, as far as they have arrived, to a job that lays it out.
    void StartJob();
    void Show(std::unique_ptr<LaidOutPage> page);
    /// Finds where the next of the page's items lie, a bounded number a frame.
    void TakeItems();
    /// Builds the nodes of the items in view and near it, a bounded number a frame, and lets go of those far from it
    /// and of the pages left, a bounded number a frame too.
    void Reveal();
    /// Lets go of nodes, most `budget`, from the pages left first; counts down what it let go of.
    void Release(size_t& budget);
    /// Hides the nodes of the page shown at once, to be let go of over the next frames.
    void Clear();

    Callback<const std::string&> m_OnMessage;
    Handle<Node> m_Pane;
    Handle<Node> m_Content;
    Handle<ScrollRect> m_Scroll;
    /// Left, top, right, bottom.
    std::array<int, 4> m_Margins{};
    /// The page's own address, as it was asked for: what the owner reads back and what the log names it by.
    std::string m_Address;
    /// Where the page came from once its redirects were followed, as browsers take it: what its references resolve
    /// against, and whose scheme decides whether its style sheets and pictures must keep to HTTPS. The page's own
    /// address until its download has ended.
    std::string m_FinalAddress;
    OrderedMap<std::string, Ref<Download>> m_Downloads;
    /// What the page's style sheets and pictures may still take, together.
    std::shared_ptr<Budget> m_Budget;
    /// The style sheets and pictures that the page asked for, by the reference as it writes them.
    OrderedMap<std::string, Kind> m_Referred;
    std::unique_ptr<Laying> m_Laying;
    std::unique_ptr<LaidOutPage> m_Page;
    /// Where the page shown came from, after its redirects. It goes on showing, and taking touches, while the next
    /// address loads: its links lead where they lead from it.
    std::string m_PageAddress;
    /// Since the next address was asked for: the page shown stays where it was scrolled until that one is laid out.
    bool m_IsLeaving = false;
    /// The disclosures of the page that taps on their summaries have opened or shut, until another address loads.
    HtmlPage::Toggled m_Toggled;
    /// The page is laid out again once every download has ended.
    bool m_IsStale = false;
    /// A page shown whose layout again, with what it lacked, found no files for its page process: it is tried again
    /// from this time on, and given up past the second, as a transfer gives up its wait for files.
    std::chrono::steady_clock::time_point m_NextLayout;
    std::optional<std::chrono::steady_clock::time_point> m_LayoutWaitsUntil;
    /// Whether it waits for files still: its wait begun at the first refusal, as the line's does.
    bool WaitsForFilesToLayOut();
    /// From the highest top edge to the lowest bottom edge of each run of the page's items taken in, in their order.
    std::vector<Vector2> m_Runs;
    size_t m_Taken = 0;
    /// To the right edge of the items taken in.
    float m_PageWidth = 0;
    /// The nodes built for the page shown.
    struct Built;
    std::unique_ptr<Built> m_Built;
    /// The nodes of the pages no longer shown, hidden, oldest first, each with how many nodes it holds.
    std::deque<std::pair<Handle<Node>, size_t>> m_Leaving;
    size_t m_LeavingNodes = 0;
};
