/*
 * Searches a cost grid for a walking path, on the caller's thread or on its own. Both ways clear
 * the old state, open the start cell and repeat Step, which closes the current node, opens its
 * neighbours and picks the cheapest open one, until the goal is picked or nothing is left to pick.
 * m_Pool owns the nodes, while the lists and parent links only point into it. The result lands in
 * m_Path, cut to the usable cost.
 */
#include "room/path/AStar.h"

#include "platform/core/Threads.h"

namespace {

/// Costs and estimates start from this; a node whose F cost passes it is never chosen.
constexpr int kUnreachedCost = 999;

bool SameCell(Vector2 a, Vector2 b) {
    return int(a.x) == int(b.x) && int(a.y) == int(b.y);
}

template <typename T>
bool Contains(const std::vector<T>& list, const T& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

template <typename T>
void Erase(std::vector<T>& list, const T& item) {
    const auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) {
        list.erase(it);
    }
}

} // namespace

IPathFinding::Path AStar::ANode::GetPath() const {
    Path path;
    GetPath(path);
    return path;
}

void AStar::ANode::GetPath(Path& path) const {
    for (const ANode* node = this; node; node = node->Parent) {
        // Parents lead from this node back to the start, so each is put in front to give walking
        // order, both ends included.
        path.insert(path.begin(), node->Pos);
    }
}

AStar::AStar(int width, int height) : m_Width(width), m_Height(height) {}

AStar::~AStar() {
    // The thread uses this object's members, and destroying a joinable std::thread terminates the
    // program, so it is stopped and joined first.
    Abort();
    JoinThread();
}

int AStar::GetCost(Vector2 cell) const {
    // Tested before truncation, which would turn -0.5 into cell 0.
    if (cell.x < 0 || cell.y < 0 || cell.x >= float(m_Width) || cell.y >= float(m_Height)) {
        return -1;
    }
    if (!m_CostData) {
        return 1;
    }
    // The map is the floor grid's, whose size the finder was made from; a cell it lacks counts as a wall.
    const auto x = size_t(cell.x);
    const auto y = size_t(cell.y);
    if (x >= m_CostData->size() || y >= (*m_CostData)[x].size()) {
        return -1;
    }
    return (*m_CostData)[x][y];
}

std::vector<Vector2> AStar::GetPassableNeighbours(const ANode& node) const {
    const float ix = float(int(node.Pos.x));
    const float iy = float(int(node.Pos.y));
    std::vector<Vector2> cells;
    for (const Vector2 cell : {Vector2(ix + 1, iy), Vector2(ix - 1, iy), Vector2(ix, iy + 1), Vector2(ix, iy - 1)}) {
        if (GetCost(cell) >= 0) {
            cells.push_back(cell);
        }
    }
    return cells;
}

int AStar::CalcHeuristicCost(Vector2 start, Vector2 end) const {
    // From (1, 2) to (4, 0) this gives 3 + 2 = 5, never more than the real cost, as an opened cell
    // costs at least 1.
    return std::abs(int(start.x) - int(end.x)) + std::abs(int(start.y) - int(end.y));
}

AStar::ANode* AStar::GetMinCostNode(const std::vector<ANode*>& list) {
    ANode* best = nullptr;
    int bestF = kUnreachedCost;
    int bestH = kUnreachedCost;
    for (ANode* node : list) {
        const int f = node->F_cost();
        // On equal F the node nearer the goal wins, so H 3 beats H 5; on a full tie the earlier
        // one in the list stays.
        if (f < bestF || (f == bestF && node->H_cost < bestH)) {
            best = node;
            bestF = f;
            bestH = node->H_cost;
        }
    }
    return best;
}

AStar::ANode* AStar::GetMinCostNodeInCloseList() const {
    ANode* best = nullptr;
    int bestH = kUnreachedCost;
    for (ANode* node : m_CloseList) {
        if (node->H_cost <= bestH) {
            best = node;
            bestH = node->H_cost;
        }
    }
    return best;
}

AStar::ANode* AStar::OpenNode(Vector2 cell, ANode* parent) {
    const int cost = GetCost(cell);
    if (cost <= 0) {
        return nullptr;
    }
    const int g = parent ? parent->G_cost + cost : 0;
    const int h = CalcHeuristicCost(cell, m_DestPos);
    if (m_FindingLimitCost >= 1 && g > m_FindingLimitCost) {
        return nullptr;
    }
    std::lock_guard lock(m_LockObject);
    auto& slot = m_Pool[cell];
    if (!slot) {
        slot = std::make_unique<ANode>(cell);
        m_OpenList.push_back(slot.get());
        slot->Open(g, h, parent);
        return slot.get();
    }
    ANode* node = slot.get();
    if (Contains(m_CloseList, node)) {
        // A closed cell is reopened only for a strictly cheaper way: F 7 stays against another 7
        // but gives way to 6.
        if (g + h >= node->F_cost()) {
            return nullptr;
        }
        Erase(m_CloseList, node);
        if (!Contains(m_OpenList, node)) {
            m_OpenList.push_back(node);
        }
        node->Open(g, h, parent);
        return node;
    }
    const bool open = Contains(m_OpenList, node);
    if (open && g + h >= node->F_cost()) {
        return nullptr;
    }
    node->Open(g, h, parent);
    if (!open) {
        m_OpenList.push_back(node);
    }
    return node;
}

void AStar::OpenNeighbours(ANode& parent) {
    // OpenNode takes the same lock again, which works because the mutex is recursive.
    std::lock_guard lock(m_LockObject);
    Erase(m_OpenList, &parent);
    m_CloseList.push_back(&parent);
    for (const Vector2 cell : GetPassableNeighbours(parent)) {
        OpenNode(cell, &parent);
    }
}

void AStar::ClipPathInCost() {
    if (!m_Path || m_UsableCost <= 0) {
        return;
    }
    Path& path = *m_Path;
    int sum = 0;
    // The start cell is free and kept. With a budget of 5 and cells costing 2 each, the sums 2 and
    // 4 fit and 6 does not, leaving the start and two cells.
    size_t keep = path.empty() ? 0 : 1;
    for (; keep < path.size(); ++keep) {
        sum += GetCost(path[keep]);
        if (sum > m_UsableCost) {
            break;
        }
    }
    path.resize(keep);
}

void AStar::BeginSearch() {
    std::lock_guard lock(m_LockObject);
    m_OpenList.clear();
    m_CloseList.clear();
    m_CurrentNode = nullptr;
    m_Pool.clear();
    m_Path.reset();
}

AStar::ANode* AStar::Step(ANode* node, bool& done) {
    OpenNeighbours(*node);
    ANode* next = GetMinCostNodeInOpenList();
    if (!next) {
        // The open list is empty or holds only nodes too costly to choose, so the path leads to
        // the closed node nearest the goal instead.
        next = GetMinCostNodeInCloseList();
        if (!next) {
            done = true;
            return nullptr;
        }
    } else if (!SameCell(next->Pos, m_DestPos)) {
        return next;
    }
    m_Path = next->GetPath();
    ClipPathInCost();
    done = true;
    return next;
}

std::optional<IPathFinding::Path> AStar::Find(Vector2 start, Vector2 goal) {
    m_Finding = true;
    m_StartPos = start;
    m_DestPos = goal;
    BeginSearch();
    // A start that cannot be walked leaves the open list empty, so the loop never hands Step a
    // null node and the result is none.
    ANode* node = OpenNode(start, nullptr);
    bool done = false;
    while (!done && !m_OpenList.empty()) {
        node = Step(node, done);
    }
    m_Finding = false;
    return m_Path;
}

void AStar::FindAsync(Vector2 start, Vector2 goal) {
    // Waits for an earlier search to end, since assigning to a joinable std::thread terminates the
    // program.
    JoinThread();
    // Set before the thread starts, so that a caller polling Finding does not take the new search
    // for a finished one.
    m_Finding = true;
    m_StartPos = start;
    m_DestPos = goal;
    try {
        m_Thread = Threads::Start([this] { FindThread(); });
    } catch (const std::system_error& error) {
        // Found here instead, without the pauses between steps that spare a search's own thread: the path is ready
        // when this returns, as the caller reads it once the search is no longer finding.
        Log::Warning("A path is found on the caller's thread: no thread can be started for it ({})", error.what());
        Find(start, goal);
    }
}

void AStar::FindThread() {
    BeginSearch();
    m_CurrentNode = OpenNode(m_StartPos, nullptr);
    bool done = false;
    while (!done && !m_AbortRequest && !m_OpenList.empty()) {
        m_CurrentNode = Step(m_CurrentNode, done);
        if (!done && m_SleepTime > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(m_SleepTime));
        }
    }
    m_AbortRequest = false;
    // Cleared after m_Path is settled, because callers read the path once Finding turns false.
    m_Finding = false;
}

void AStar::Abort() {
    std::lock_guard lock(m_LockObject);
    if (m_Finding) {
        // FindThread looks at the request between steps, so a step under way is still finished.
        m_AbortRequest = true;
    }
}

void AStar::JoinThread() {
    if (m_Thread.joinable()) {
        m_Thread.join();
    }
}
