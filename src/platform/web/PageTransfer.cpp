#include "platform/web/PageTransfer.h"

#include "platform/device/OpenFiles.h"
#include "platform/web/WebRequest.h"

#include <deque>

struct PageTransfer::Queued {
    std::unique_ptr<WebRequest> request;
    Kind kind;
    /// How long it may wait for files that the system does not have, and until when once its wait has begun; past that
    /// it fails unsent. Its wait begins when the line first finds no room for it, and ends when the line has room.
    std::chrono::milliseconds longestWait;
    std::optional<std::chrono::steady_clock::time_point> waitsUntil;
    bool isSent = false;
    /// Why it failed unsent.
    std::string refusal;

    bool IsInFlight() const { return isSent && !request->IsDone(); }
};

namespace {

constexpr int MOST_FILES = static_cast<int>(PageTransfer::MAX_IN_FLIGHT) * OpenFiles::TRANSFER_FILES;
/// What pages' transfers leave free at every limit, not only below the least: where other work holds files past its
/// share, as lookups left behind do, transfers counted by what they hold would take the last of them, and a save in
/// the meantime would lose the sync of its folder. A transfer waits for them rather than a save going without.
constexpr int KEPT_FOR_SAVES = OpenFiles::SAVE_FILES;

/// Every pane's, on the frame's thread alone. Each transfer in flight holds `TRANSFER_FILES` of the budget, and gives
/// them back as it ends or goes.
struct Line {
    std::deque<std::weak_ptr<PageTransfer::Queued>> waiting;
    std::vector<std::weak_ptr<PageTransfer::Queued>> inFlight;
    int filesLeft = OpenFiles::TransferBudget(MOST_FILES);
};

PerRun<Line> s_Line;
PerRun<std::optional<std::chrono::milliseconds>> s_LongestWait;

/// The line has found no room in the system: the wait for files begins now for each in it that was not waiting already.
/// Time spent in line behind the transfers in flight, or behind others while the system had room, is never counted.
void BeginWaitsForFiles(Line& line, std::chrono::steady_clock::time_point now) {
    for (const auto& queued : line.waiting) {
        if (const auto held = queued.lock(); held && !held->waitsUntil)
            held->waitsUntil = now + held->longestWait;
    }
}

/// The line has found room: every wait for files ends, and begins again only at the next shortage.
void EndWaitsForFiles(Line& line) {
    for (const auto& queued : line.waiting) {
        if (const auto held = queued.lock())
            held->waitsUntil.reset();
    }
}

/// Where nothing of the game's is left to close, as below the least limit, the files that a transfer waits for may
/// never come: those that the system has had no room for through their whole longest wait end unsent with the system's
/// reason, which the pane logs as it would a request's own failure, and the page shows without them. Waiting for a
/// place among the transfers in flight alone ends of itself, as each of those ends by its own timeout, so it fails
/// nothing.
void RefuseOverdue(Line& line, const std::string& why) {
    const auto now = std::chrono::steady_clock::now();
    BeginWaitsForFiles(line, now);
    std::erase_if(line.waiting, [&](const auto& queued) {
        const auto held = queued.lock();
        if (!held || now < *held->waitsUntil)
            return false;
        held->refusal = fmt::format("{}, and none was free for it within {} ms: too many open files", why,
                                    held->longestWait.count());
        return true;
    });
}

/// Lets go of those that have ended or gone, and takes back their files.
void Prune(Line& line) {
    line.filesLeft += OpenFiles::TRANSFER_FILES * static_cast<int>(std::erase_if(line.inFlight, [](const auto& queued) {
                          const auto held = queued.lock();
                          return !held || !held->IsInFlight();
                      }));
    std::erase_if(line.waiting, [](const auto& queued) { return queued.expired(); });
}

} // namespace

PageTransfer::PageTransfer(std::unique_ptr<WebRequest> request, Kind kind, std::chrono::milliseconds longestWait) {
    longestWait = LongestWait(longestWait);
    m_Queued =
        std::make_shared<Queued>(Queued{.request = std::move(request), .kind = kind, .longestWait = longestWait});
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
    return static_cast<size_t>(OpenFiles::TransferBudget(MOST_FILES) / OpenFiles::TRANSFER_FILES);
}

void PageTransfer::SendWaiting() {
    Line& line = *s_Line;
    Prune(line);
    // The descriptors are counted once a call, when there is something to send. A transfer in flight that has opened
    // its socket holds what it needs among them already, and is not counted again; one that has not yet, as the
    // network's thread takes it up, or as its name is looked up, may still open all that a transfer takes, and so may
    // what this call sends. Those are in `needed`, and the count stays good for the rest of the call.
    std::optional<int> open;
    int opening = -1;
    while (line.filesLeft >= OpenFiles::TRANSFER_FILES && !line.waiting.empty()) {
        const std::shared_ptr<Queued> next = line.waiting.front().lock();
        if (!next) {
            line.waiting.pop_front();
            continue;
        }
        // The budget leaves the game its own share of the limit; the system must have the files free now as well.
        // What holds them, those in flight or the game's own short-lived files, gives them back, and this one goes
        // then, in its turn.
        open = open ? open : OpenFiles::CountOpen();
        if (opening < 0)
            opening = static_cast<int>(std::ranges::count_if(
                line.inFlight, [](const auto& queued) { return !queued.lock()->request->HasOpenedASocket(); }));
        const int needed = (opening + 1) * OpenFiles::TRANSFER_FILES;
        if (const Status room = OpenFiles::Allow("the transfer", needed, KEPT_FOR_SAVES, open); !room) {
            RefuseOverdue(line, room.Error());
            break;
        }
        line.waiting.pop_front();
        next->request->Send();
        next->isSent = true;
        line.inFlight.push_back(next);
        line.filesLeft -= OpenFiles::TRANSFER_FILES;
        ++opening;
        EndWaitsForFiles(line);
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

void PageTransfer::ReplaceLongestWait(std::chrono::milliseconds longestWait) {
    *s_LongestWait = longestWait;
}

std::chrono::milliseconds PageTransfer::LongestWait(std::chrono::milliseconds given) {
    return s_LongestWait->value_or(given);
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
