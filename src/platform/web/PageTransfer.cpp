#include "platform/web/PageTransfer.h"

#include "platform/device/OpenFiles.h"
#include "platform/web/WebRequest.h"

#include <deque>

struct PageTransfer::Queued {
    std::unique_ptr<WebRequest> request;
    Kind kind;
    bool isSent = false;
    /// Why it was never sent.
    std::string refusal;

    bool IsInFlight() const { return isSent && !request->IsDone(); }
};

namespace {

/// Every pane's, on the frame's thread alone.
struct Line {
    std::deque<std::weak_ptr<PageTransfer::Queued>> waiting;
    std::vector<std::weak_ptr<PageTransfer::Queued>> inFlight;
};

PerRun<Line> s_Line;

/// Lets go of those that have ended or gone.
void Prune(Line& line) {
    std::erase_if(line.inFlight, [](const auto& queued) {
        const auto held = queued.lock();
        return !held || !held->IsInFlight();
    });
    std::erase_if(line.waiting, [](const auto& queued) { return queued.expired(); });
}

} // namespace

PageTransfer::PageTransfer(std::unique_ptr<WebRequest> request, Kind kind)
    : m_Queued(std::make_shared<Queued>(Queued{.request = std::move(request), .kind = kind})) {
    Line& line = *s_Line;
    // A page goes ahead of the parts of every page, so that a pane that opens never waits for the pictures of another.
    if (kind == Kind::Page) {
        const auto firstPart = std::ranges::find_if(line.waiting, [](const auto& queued) {
            const auto held = queued.lock();
            return held && held->kind == Kind::Part;
        });
        line.waiting.insert(firstPart, m_Queued);
    } else {
        line.waiting.push_back(m_Queued);
    }
    SendWaiting();
}

PageTransfer::~PageTransfer() = default;

size_t PageTransfer::MostInFlight() {
    // A quarter of the limit, at most, for the pages' transfers together.
    const int share = OpenFiles::Limit() / 4 / FILES_EACH;
    return std::clamp<size_t>(static_cast<size_t>(std::max(share, 1)), 1, MAX_IN_FLIGHT);
}

void PageTransfer::SendWaiting() {
    Line& line = *s_Line;
    Prune(line);
    // The descriptors are counted once a call, when there is something to send: what this call sends is in `needed`
    // already, so the count stays good for the rest of the call.
    std::optional<int> open;
    const size_t most = MostInFlight();
    const int kept = OpenFiles::Reserve(OpenFiles::KEPT_FROM_PAGE_TRANSFERS);
    while (line.inFlight.size() < most && !line.waiting.empty()) {
        const std::shared_ptr<Queued> next = line.waiting.front().lock();
        if (!next) {
            line.waiting.pop_front();
            continue;
        }
        open = open ? open : OpenFiles::CountOpen();
        // Room for this one and for what those in flight may still open.
        const int needed = static_cast<int>(line.inFlight.size() + 1) * FILES_EACH;
        if (const Status room = OpenFiles::Allow("the transfer", needed, kept, open); !room) {
            // Those in flight give back what they hold as they end, and it goes then, in its turn. With none in flight,
            // what holds the rest is the game's own, which no page's transfer frees: it could wait for good, and is
            // refused with the reason.
            if (!line.inFlight.empty())
                break;
            next->refusal = room.Error();
            line.waiting.pop_front();
            continue;
        }
        line.waiting.pop_front();
        next->request->Send();
        next->isSent = true;
        line.inFlight.push_back(next);
    }
}

size_t PageTransfer::InFlight() {
    Line& line = *s_Line;
    Prune(line);
    return line.inFlight.size();
}

size_t PageTransfer::Waiting() {
    Line& line = *s_Line;
    Prune(line);
    return line.waiting.size();
}

bool PageTransfer::IsDone() const {
    return !m_Queued->refusal.empty() || (m_Queued->isSent && m_Queued->request->IsDone());
}

std::string PageTransfer::Error() const {
    return m_Queued->refusal.empty() ? m_Queued->request->Error() : m_Queued->refusal;
}

const WebRequest& PageTransfer::Request() const {
    return *m_Queued->request;
}
