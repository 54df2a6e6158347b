/*
 * Fills the player's rooms, a friend's rooms and the furniture list from server records. Both
 * sorts of room go through EnterRooms, which takes a link step: own pieces are matched to held
 * furniture through FurnitureIndex, while a friend's pieces are judged by the object id in the
 * answer. Furniture is either added to what is held or merged as the whole list. Own rooms link
 * only to furniture that UserDataManager already holds, so the furniture has to be entered before
 * the rooms.
 */
#include "net/convert/WWWComUtil.h"

#include "data/player/UserDataManager.h"
#include "room/UserRoomListData.h"
#include "room/UserRoomObjectData.h"
#include "room/UserRoomUtil.h"
#include "room/tables/RoomObjectListDB.h"
#include "room/tables/RoomObjectListUtil.h"

namespace {

using PlacementData = UserRoomData::PlacementData;

// Lower floor ids are raised to this one: 0 becomes 1, while 2 stays 2.
constexpr int FIRST_FLOOR_ID = 1;

/// The player's furniture by piece and by access key, taken once for a whole answer and kept up with what the answer
/// adds: an answer names pieces by the thousand, and each one looked for in every kind would cost the frame the square
/// of the count. Each lookup gives the first kind in the list, as UserRoomUtil's do.
class FurnitureIndex {
public:
    // Going through the list in order numbers the kinds by their position, which Keep relies on.
    FurnitureIndex() {
        for (const auto& kind : Kinds()) {
            Learn(kind);
        }
    }

    Ref<UserRoomObjectData> ByPiece(int64_t manageID) const { return Lookup(m_ByPiece, manageID); }
    Ref<UserRoomObjectData> ByKey(int accessKey) const { return Lookup(m_ByKey, accessKey); }

    // The new kind joins the player's list but not the index. Neither lookup can find it until
    // Hold has learned it.
    Ref<UserRoomObjectData> AddKind(int accessKey) {
        const RoomObjectListDB_Param& row = RoomObjectListUtil::GetAccessKeyToObjectParam(accessKey);
        return Kinds().emplace_back(MakeRef<UserRoomObjectData>(row.m_Category, row.m_ID));
    }

    /// UserRoomObjectData::SetServerData, which may give a new kind its key.
    void Hold(const Ref<UserRoomObjectData>& kind, int64_t manageID, int accessKey) {
        // Learn reads the kind's key and pieces, so the server data has to go in first.
        kind->SetServerData(manageID, accessKey);
        Learn(kind);
    }

private:
    // The size_t is the kind's place in the list, stored beside it so that Keep can tell which of
    // two kinds comes first.
    template <class Key>
    using ByKeyOf = std::unordered_map<Key, std::pair<size_t, Ref<UserRoomObjectData>>>;

    static std::vector<Ref<UserRoomObjectData>>& Kinds() { return UserDataManager::Current().UserRoomObjDatas(); }

    template <class Key>
    static Ref<UserRoomObjectData> Lookup(const ByKeyOf<Key>& map, Key key) {
        const auto found = map.find(key);
        return found == map.end() ? nullptr : found->second.second;
    }

    // When two kinds share a key, the lower place wins. If place 5 holds the key, an offer from
    // place 2 replaces it and one from place 7 is ignored.
    template <class Key>
    static void Keep(ByKeyOf<Key>& map, Key key, size_t place, const Ref<UserRoomObjectData>& kind) {
        const auto [entry, isNew] = map.try_emplace(key, place, kind);
        if (!isNew && place < entry->second.first) {
            entry->second = {place, kind};
        }
    }

    /// What the kind holds now: its key and pieces, from the first one not yet taken.
    void Learn(const Ref<UserRoomObjectData>& kind) {
        // A new kind gets the next number, because size() is read before the insertion. A known
        // kind keeps its place and its count.
        auto [known, isNew] = m_Kinds.try_emplace(kind.Get(), m_Kinds.size(), 0);
        auto& [place, taken] = known->second;
        Keep(m_ByKey, kind->ResourceID(), place, kind);
        const auto& pieces = kind->Pieces();
        // `taken` refers into the map, so the count is stored as it advances. With 3 pieces
        // indexed and 4 held, only pieces[3] is read; this relies on new pieces being appended.
        for (; taken < pieces.size(); ++taken) {
            Keep(m_ByPiece, pieces[taken]->m_ManageID, place, kind);
        }
    }

    /// Each kind's place in the list, and how many of its pieces are indexed.
    std::unordered_map<const UserRoomObjectData*, std::pair<size_t, size_t>> m_Kinds;
    ByKeyOf<int64_t> m_ByPiece;
    ByKeyOf<int> m_ByKey;
};

/// The owned piece counts as placed, and its kind, not the answer, says what a floor, wall or background is.
void LinkOwnPiece(PlacementData& placed, const FurnitureIndex& furniture) {
    const auto kind = furniture.ByPiece(placed.m_ManageID);
    // A piece that the player does not hold keeps the answer's values and locks nothing.
    if (!kind) {
        return;
    }
    if (!UserRoomUtil::IsPlacementCountObj(kind->ObjCategory())) {
        placed.m_RoomNo = PlacementData::ROOM_WIDE;
        placed.m_ObjectID = kind->ResourceID();
    }
    kind->LockLinkMngID(placed.m_ManageID);
}

// No furniture list is consulted here, so the category comes from the object id, which stays as
// sent.
void LinkFriendsPiece(PlacementData& placed) {
    if (!UserRoomUtil::IsPlacementCountObj(RoomObjectListUtil::GetIDToCategory(placed.m_ObjectID))) {
        placed.m_RoomNo = PlacementData::ROOM_WIDE;
    }
}

// `link` receives each placement before the room does, and may change its room number and object
// id.
template <class Link>
void EnterRooms(int64_t playerId, const std::vector<Ref<WWWTypes::PlayerRoom>>& rooms, Link link) {
    UserRoomListData& list = *UserDataManager::Current().GetUserRoomListData();
    UserRoomListData::Entrant entrant(list, playerId);
    for (const auto& stored : rooms) {
        const auto known = entrant.GetRoomData(stored->managedRoomId);
        const auto room = known ? known : MakeRef<UserRoomData>();
        room->SetMngID(stored->managedRoomId);
        room->SetPlayerID(playerId);
        room->SetFloorID(std::max(stored->floorId, FIRST_FLOOR_ID));
        // The room may be one already known under this id, so its old placements go before the
        // answer's are added.
        room->ClearPlacements();
        for (const auto& piece : WWWTypes::Present(stored->arrangeData)) {
            const auto placed =
                MakeRef<PlacementData>(piece->x, piece->y, static_cast<CharacterDefine::eDir>(piece->dir),
                                       piece->managedRoomObjectId, piece->roomNo, piece->roomObjectId);
            link(*placed);
            room->AddPlacement(placed);
        }
        entrant.CheckEntryFloor(stored->groupId, room);
    }
    // front() needs at least one room; an empty answer changes no active floor here.
    if (!rooms.empty()) {
        list.ChangePlayerFloorActive(playerId, rooms.front()->managedRoomId);
    }
}

void AddPieces(const std::vector<Ref<WWWTypes::PlayerRoomObject>>& pieces) {
    FurnitureIndex furniture;
    for (const auto& piece : pieces) {
        // Hold indexes a new kind at once, so later pieces of the same answer can find it by key.
        const auto known = furniture.ByKey(piece->roomObjectId);
        furniture.Hold(known ? known : furniture.AddKind(piece->roomObjectId), piece->managedRoomObjectId,
                       piece->roomObjectId);
    }
}

// Works by mark and sweep: all use marks are cleared, the pieces named by the answer are marked,
// and the rest are released.
void MergePieces(const std::vector<Ref<WWWTypes::PlayerRoomObject>>& pieces) {
    // This is the same list that AddKind appends to, so the sweep at the end covers the new kinds
    // too.
    auto& kinds = UserDataManager::Current().UserRoomObjDatas();
    for (const auto& kind : kinds) {
        kind->ClrToListUpUse();
    }
    FurnitureIndex furniture;
    for (const auto& piece : pieces) {
        auto kind = furniture.ByPiece(piece->managedRoomObjectId);
        if (!kind) {
            // A piece not yet held gets a kind of its own, without the search by key that
            // AddPieces makes.
            kind = furniture.AddKind(piece->roomObjectId);
            furniture.Hold(kind, piece->managedRoomObjectId, piece->roomObjectId);
        }
        // New pieces need the mark as well, or the sweep would release them.
        kind->SetListUpToUse(piece->managedRoomObjectId);
    }
    std::erase_if(kinds, [](const auto& kind) { return !kind->ReleaseListUpNoUse(); });
}

} // namespace

int WWWComUtil::SetRoomPlacementKey(const WWWTypes::Records<WWWTypes::PlayerRoom>& rooms, bool clear) {
    if (!rooms) {
        return 0;
    }
    if (clear) {
        UserRoomUtil::ClearRoomData();
    }
    const FurnitureIndex furniture;
    EnterRooms(UserDataManager::Current().GetUserData()->ID(), WWWTypes::Present(rooms),
               [&](PlacementData& placed) { LinkOwnPiece(placed, furniture); });
    return rooms.empty() ? 1 : 0;
}

void WWWComUtil::SetFriendRoomPlacementKey(int64_t playerId, const WWWTypes::Records<WWWTypes::PlayerRoom>& rooms) {
    EnterRooms(playerId, WWWTypes::Present(rooms), LinkFriendsPiece);
}

void WWWComUtil::SetRoomObjectList(const WWWTypes::Records<WWWTypes::PlayerRoomObject>& objects, bool clear,
                                   bool merge) {
    if (!objects) {
        return;
    }
    // Clearing comes before the choice, so a merge after it finds no earlier pieces whose state it
    // could keep.
    if (clear) {
        UserRoomUtil::ClearRoomObjData();
    }
    if (merge) {
        MergePieces(WWWTypes::Present(objects));
    } else {
        AddPieces(WWWTypes::Present(objects));
    }
}
