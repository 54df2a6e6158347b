#pragma once

#include "platform/core/Reflection.h"

/// The stories that the player has read.
class UserAdvData {
    RECORD(UserAdvData);

    UserAdvData() = default;
    explicit UserAdvData(std::vector<int> ids) : m_OccurredAdvList(std::move(ids)) {}

    std::vector<int>& GetOccurredAdvIDs() { return m_OccurredAdvList; }
    const std::vector<int>& GetOccurredAdvIDs() const { return m_OccurredAdvList; }
    void SetAdvIDs(std::vector<int> ids) { m_OccurredAdvList = std::move(ids); }
    void AddOccurredAdvID(int id);
    /// -1, which tables use for "no story needed", counts as read.
    bool IsOccurredAdv(int id) const;

private:
    std::vector<int> m_OccurredAdvList;
};
