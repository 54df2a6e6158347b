#pragma once

#include "platform/core/OrderedMap.h"

#include <cstdint>

namespace WWWTypes {
struct PlayerFavoriteMember;
}

struct FavoriteMemberData {
    int64_t managedCharacterId = 0;
    int characterId = 0;
    int arousalLevel = 0;
};

/// The favourite members that the home screen and the profile show.
class UserFavoriteMemberData {
public:
    /// By slot; an empty slot has no entry.
    OrderedMap<int, FavoriteMemberData> dicMemberData;

    void DataClear() { dicMemberData.Clear(); }
    void SetData(const WWWTypes::PlayerFavoriteMember& favoriteMember);
    /// A negative id, or one that the player does not own, empties the slot.
    void SetDataFromManagedID(int index, int64_t managedID);
    /// Does nothing unless there is one id for each slot.
    void SetDataFromManagedIDs(const std::vector<int64_t>& managedIDs);
    /// One for each slot; -1 for an empty one.
    std::vector<int64_t> GetManageedCharacterIDs() const;
};
