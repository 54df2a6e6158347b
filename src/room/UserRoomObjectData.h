#pragma once

#include "platform/core/Property.h"
#include "room/RoomEnums.h"

/// One kind of furniture that the player owns, with its pieces.
class UserRoomObjectData {
public:
    struct RoomObjMngIDState {
        int64_t m_ManageID = -1;
        /// Placed, or taken for placing.
        bool m_LinkUse = false;
        /// Named by the list that is being merged.
        bool m_SearchUse = false;
    };

    UserRoomObjectData() = default;
    UserRoomObjectData(eRoomObjectCategory category, int objID) : ObjCategory_(category), ObjID_(objID) {}

    /// The access key.
    PROPERTY(int, ResourceID);
    PROPERTY(eRoomObjectCategory, ObjCategory);
    PROPERTY(int, ObjID);
    PROPERTY(int, PlacementNum);

    const std::vector<Ref<RoomObjMngIDState>>& Pieces() const { return m_MngIDList; }
    Ref<RoomObjMngIDState> GetMngIDState(int64_t manageID) const;
    bool IsLinkMngID(int64_t manageID) const { return GetMngIDState(manageID) != nullptr; }
    int RawHaveNum() const { return Count(m_MngIDList); }
    /// Without the pieces that serve as bedding, floor, wall or background in the player's rooms.
    int HaveNum() const;
    int RemainNum() const { return RawHaveNum() - PlacementNum(); }

    /// Adds a piece, unless it is held already.
    void SetServerData(int64_t manageID, int accessKey);
    /// Removes a piece. True when none is left.
    bool ReleaseLinkMngID(int64_t manageID);

    /// The first piece that is not placed, or -1. With `lock` it counts as placed from now on.
    int64_t GetFreeLinkMngID(bool lock);
    void LockLinkMngID(int64_t manageID);
    /// Lowers PlacementNum whether or not the piece was placed.
    void SetFreeLinkMngID(int64_t manageID);

    // Merging a list: unmark all, mark those named, and drop the rest.
    void ClrToListUpUse();
    void SetListUpToUse(int64_t manageID);
    /// True when any piece is left.
    bool ReleaseListUpNoUse();

private:
    std::vector<Ref<RoomObjMngIDState>> m_MngIDList;
    /// The same pieces by management id. An answer names pieces by the thousand, and each one looked for in the
    /// list would cost the frame the square of the count.
    std::unordered_map<int64_t, Ref<RoomObjMngIDState>> m_ByMngID;
};
