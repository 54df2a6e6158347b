#pragma once

#include "room/path/IPathFinding.h"

#include <mutex>
#include <thread>

/// A* over the four orthogonal neighbours with the Manhattan distance as its estimate. When the goal cannot be
/// reached, the answer is the path to the expanded cell nearest to it. The lists are plain lists, scanned in order,
/// so that ties are broken the same way every time.
class AStar : public IPathFinding {
public:
    /// The search state of one cell.
    class ANode {
    public:
        explicit ANode(Vector2 pos) : Pos(pos) {}
        void Open(int g, int h, ANode* parent) {
            G_cost = g;
            H_cost = h;
            Parent = parent;
        }
        int F_cost() const { return G_cost + H_cost; }
        /// From the start cell to this one.
        Path GetPath() const;
        void GetPath(Path& path) const;

        ANode* Parent = nullptr;
        int ID = 0;
        Vector2 Pos;
        int G_cost = 0;
        int H_cost = 0;
    };

    AStar(int width, int height);
    ~AStar() override;

    std::optional<Path> Find(Vector2 start, Vector2 goal) override;
    /// Searches on a thread of its own; read `GetPath` once `Finding` is false.
    void FindAsync(Vector2 start, Vector2 goal) override;
    void Abort() override;

    /// -1 off the map, 1 without a map, else the map's value at the truncated cell.
    int GetCost(Vector2 cell) const;
    bool IsPassable(Vector2 cell) const { return GetCost(cell) >= 0; }
    virtual std::vector<Vector2> GetPassableNeighbours(const ANode& node) const;
    virtual int CalcHeuristicCost(Vector2 start, Vector2 end) const;

    ANode* GetMinCostNodeInOpenList() const { return GetMinCostNode(m_OpenList); }
    static ANode* GetMinCostNode(const std::vector<ANode*>& list);
    /// The last of the expanded nodes nearest to the goal.
    ANode* GetMinCostNodeInCloseList() const;
    ANode* OpenNode(Vector2 cell, ANode* parent);
    void OpenNeighbours(ANode& parent);
    void ClipPathInCost();

    const std::vector<ANode*>& OpenList() const { return m_OpenList; }
    const std::vector<ANode*>& CloseList() const { return m_CloseList; }
    const ANode* CurrentNode() const { return m_CurrentNode; }
    std::recursive_mutex& LockObject() { return m_LockObject; }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    /// Never set: the search is four-way.
    bool AllowDiagonal() const { return m_AllowDiagonal; }

protected:
    virtual void FindThread();

private:
    struct CellLess {
        bool operator()(Vector2 a, Vector2 b) const { return a.x != b.x ? a.x < b.x : a.y < b.y; }
    };
    void BeginSearch();
    /// One step of the search loop: the next node, or none when the search is over (m_Path then holds the answer).
    ANode* Step(ANode* node, bool& done);
    void JoinThread();

    int m_Width = 0;
    int m_Height = 0;
    std::vector<ANode*> m_OpenList;
    std::vector<ANode*> m_CloseList;
    std::map<Vector2, std::unique_ptr<ANode>, CellLess> m_Pool;
    ANode* m_CurrentNode = nullptr;
    Vector2 m_DestPos;
    Vector2 m_StartPos;
    bool m_AllowDiagonal = false;
    std::thread m_Thread;
    std::recursive_mutex m_LockObject;
    std::atomic<bool> m_AbortRequest = false;
};
