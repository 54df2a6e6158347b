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

void PageTransfer::SendWaiting() {
    Line& line = *s_Line;
    Prune(line);
    // The descriptors are counted once a call, when there is something to send: what this call sends is in `needed`
    // already, so the count stays good for the rest of the call.
    std::optional<int> open;
    while (line.inFlight.size() < MAX_IN_FLIGHT && !line.waiting.empty()) {
        const std::shared_ptr<Queued> next = line.waiting.front().lock();
        line.waiting.pop_front();
        if (!next)
            continue;
        open = open ? open : OpenFiles::CountOpen();
        // Room for this one and for what those in flight may still open.
        const int needed = static_cast<int>(line.inFlight.size() + 1) * FILES_EACH;
        if (const Status room = OpenFiles::Allow("the transfer", needed, OpenFiles::KEPT_FROM_PAGE_TRANSFERS, open);
            !room) {
            next->refusal = room.Error();
            continue;
        }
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
