#pragma once

#include "platform/core/Vector.h"

/// A search for a walking path over a grid of cell costs, indexed [x][y]. A cost above 0 can be walked at that cost.
class IPathFinding {
public:
    using CostMap = std::vector<std::vector<int>>;
    using Path = std::vector<Vector2>;

    virtual ~IPathFinding() = default;

    /// Keeps the map by reference, so that later changes of the map show in the next search. The map must outlive
    /// the finder or be replaced before it goes.
    virtual void SetData(const CostMap& costData) { m_CostData = &costData; }
    virtual std::optional<Path> Find(Vector2 start, Vector2 goal) = 0;
    virtual void FindAsync(Vector2 start, Vector2 goal) = 0;
    virtual void Abort() = 0;

    /// The result of the last search; none when it found nothing.
    const std::optional<Path>& GetPath() const { return m_Path; }
    bool Finding() const { return m_Finding; }
    int SleepTime() const { return m_SleepTime; }
    void SetSleepTime(int milliseconds) { m_SleepTime = milliseconds; }
    /// Path cost above which no cell is opened; 0 for no limit.
    int FindingLimitCost() const { return m_FindingLimitCost; }
    void SetFindingLimitCost(int cost) { m_FindingLimitCost = cost; }
    /// Cost budget to which a found path is cut; 0 for no cut.
    int UsableCost() const { return m_UsableCost; }
    void SetUsableCost(int cost) { m_UsableCost = cost; }

protected:
    std::optional<Path> m_Path;
    /// Not owned: the floor grid's own status array.
    const CostMap* m_CostData = nullptr;
    std::atomic<bool> m_Finding = false;
    int m_SleepTime = 0;
    int m_FindingLimitCost = 0;
    int m_UsableCost = 0;
};
