/*
 * Brings a room to a given level by comparing a table of preset rows with what already stands.
 * SetRoomLevel first removes what another title placed, then runs PlacementStdObj for ordinary
 * furniture and PlacementExChangeObj for background, wall, floor and the beds of SLEEP_FLOOR. Both
 * passes look up the old state in m_ControlledRoomObjList, which ties a row index to builder ids,
 * and write the next state to newList. The member list is replaced after both have run, so neither
 * pass sees the other's additions.
 */
#include "contentroom/controller/ContentRoomController.h"

#include "contentroom/chara/UnitRoomCharaManager.h"
#include "room/chara/RoomObjectCtrlChara.h"

#include "contentroom/tables/ContentRoomPresetDB.h"
#include "data/master/DatabaseManager.h"
#include "platform/core/Strings.h"
#include "room/camera/RoomGameCamera.h"
#include "room/floor/IRoomFloorManager.h"
#include "room/object/IRoomObjectControll.h"
#include "room/tables/RoomObjectListDB.h"
#include "room/tables/RoomObjectListUtil.h"

using CharacterDefine::eDir;
using C = eRoomObjectCategory;
using Row = ContentRoomPresetDB_Param;

namespace {

constexpr float CAMERA_MOVE_SECONDS = 0.75f;
constexpr int SEAL_ID = 1;
constexpr int UNSEAL_ID = 0;
// Object id for the background, wall or floor when no row has been chosen for it.
constexpr int DEFAULT_SHELL_ID = 1;
constexpr int SLEEP_FLOOR = 1;

int AccessKey(const Row& row) {
    return RoomObjectListUtil::CategoryIDToAccessKey(row.m_Category, row.m_ObjID);
}

// A direction text without "Left" gives R, an empty one included.
eDir DirOf(const Row& row) {
    return Strings::Contains(row.m_Dir, "Left") ? eDir::L : eDir::R;
}

bool IsShell(const Row& row) {
    return row.m_Category == C::Floor || row.m_Category == C::Wall || row.m_Category == C::Background;
}

// Bedding on another floor fails this test and is placed by PlacementStdObj like ordinary
// furniture.
bool IsSleepBed(const Row& row) {
    return row.m_Category == C::Bedding && row.m_FloorID == SLEEP_FLOOR;
}

/// A shell piece's choice: none, the placeholder, or a row.
struct ShellChoice {
    // While this is set, row is -1 and idOf returns the placeholder id it was given.
    bool placeholder = false;
    // Index into m_Params; -1 without the placeholder makes idOf fall back to DEFAULT_SHELL_ID.
    int row = -1;
};

} // namespace

// Leaves row untouched when the key is unknown; the placement passes use the false result to skip
// such preset rows.
bool ContentRoomController::SearchRoomObjFromAccessKey(int accessKey, RoomObjectListDB_Param& row) {
    const RoomObjectListDB_Param* found = DatabaseManager::Current().GetRoomObjectListDB().Find(accessKey);
    if (!found) {
        return false;
    }
    row = *found;
    return true;
}

// The pointer leads into m_ControlledRoomObjList and holds only until that list changes. The
// placement passes may keep it because they append to newList instead.
const ContentRoomController::ControlledRoomObj*
ContentRoomController::SearchControlledRoomObjFromParamIdx(int idx) const {
    for (const ControlledRoomObj& entry : m_ControlledRoomObjList) {
        if (entry.roomParamIdx == idx) {
            return &entry;
        }
    }
    return nullptr;
}

UnitRoomBuilder::CallbackEventEndTime ContentRoomController::EndTimeCallback() {
    return Bind(this, &ContentRoomController::CallbackEventEndTime);
}

void ContentRoomController::CallbackEventEndTime(BuilderManagedId id, UnitRoomBuilder::eCallbackType type, int) {
    // A character that comes in while a change is sealed is sealed too.
    if (type != UnitRoomBuilder::eCallbackType::Add || !builder()) {
        return;
    }
    // Furniture calls pass this callback too, so the id may have no character record; each link is
    // tested before the seal flag is copied.
    if (const auto* record = builder()->GetManagedCharaFromMngId(id);
        record && record->roomChara() && record->roomChara()->roomObj()) {
        record->roomChara()->roomObj()->SetIsEventSealed(m_CharaEventSealedFlg);
    }
}

// Needs a builder. In a standing room the order of calls matters: seal, camera, placements, the
// caller's callback, then unseal. The result is always true.
bool ContentRoomController::SetRoomLevel(eTitleType titleType, const ContentRoomPresetDB& db, int roomLevel,
                                         bool isReady, bool isSkip, Callback<int> endCallback, int callbackId) {
    UnitRoomBuilder& room = *builder();
    DeleteRoomObjAnotherTitle(titleType);
    std::vector<ControlledRoomObj> newList;
    const bool stands = room.isAvailable() || room.isPreparing();
    const RoomEventCmd_ChangeObj::ChangeEffect smoke{m_ChangeEffects};
    if (stands) {
        // Set before the placements, because their ChangeRoomObject calls pass m_SmokeEffectData
        // on.
        m_SmokeEffectData = smoke;
        room.SetNotifyCallback(SEAL_ID, Bind(this, &ContentRoomController::SetEventSealed));
        if (!isReady) {
            if (room.GetRoomCamera()) {
                room.GetRoomCamera()->SetIsControllable(false);
            }
            // Must be asked while m_ControlledRoomObjList still holds the old beds. After the list
            // is replaced, each chosen bed would be found in it and the answer would be false.
            const FocusPoint& focus = IsChangeSleepRoom(db, roomLevel) ? m_SleepRoomFocusPoint : m_MainRoomFocusPoint;
            room.RoomCameraMove(focus.tgtPosX, focus.tgtPosY, focus.tgtSize, CAMERA_MOVE_SECONDS, true);
        }
        PlacementStdObj(titleType, db, roomLevel, isReady, isSkip, newList);
        PlacementExChangeObj(titleType, db, roomLevel, isReady, isSkip, newList);
        room.SetNotifyCallback(callbackId, std::move(endCallback));
        room.SetNotifyCallback(UNSEAL_ID, Bind(this, &ContentRoomController::SetEventSealed));
    } else {
        // Rows above roomLevel are asked for as well, so the preload covers the whole table and
        // not just this level.
        for (const Row& row : db.m_Params) {
            room.PreLoadRoomObject(AccessKey(row), DirOf(row), {}, true);
        }
        m_SmokeEffectData = smoke;
        PlacementStdObj(titleType, db, roomLevel, isReady, isSkip, newList);
        PlacementExChangeObj(titleType, db, roomLevel, isReady, isSkip, newList);
        room.SetNotifyCallback(callbackId, std::move(endCallback));
    }
    // An entry that neither pass copied is forgotten here. A replaced bed leaves the list this
    // way, its id having been handed to ChangeRoomObject as a source.
    m_ControlledRoomObjList = std::move(newList);
    return true;
}

void ContentRoomController::DeleteRoomObjAnotherTitle(eTitleType titleType) {
    // The predicate deletes as it tests. That works because erase_if applies it once to each
    // entry, so no id is deleted twice by this pass.
    std::erase_if(m_ControlledRoomObjList, [&](const ControlledRoomObj& entry) {
        if (entry.titleType == titleType || entry.builderManagedIds.empty()) {
            return false;
        }
        for (BuilderManagedId id : entry.builderManagedIds) {
            builder()->DeleteRoomObjectFromMngId(id, false);
        }
        return true;
    });
}

// A row that roomLevel has reached gets its real piece, a later one gets dummy boxes. At level 3,
// a level 2 row held by boxes is changed into its piece, while a level 5 row without an entry
// receives boxes.
void ContentRoomController::PlacementStdObj(eTitleType titleType, const ContentRoomPresetDB& db, int roomLevel, bool,
                                            bool isSkip, std::vector<ControlledRoomObj>& newList) {
    UnitRoomBuilder& room = *builder();
    const bool stands = room.isAvailable() || room.isPreparing();
    for (int idx = 0; idx < int(db.m_Params.size()); ++idx) {
        const Row& row = db.m_Params[idx];
        RoomObjectListDB_Param object;
        // Shell pieces and sleep beds are left to PlacementExChangeObj; handling them here too
        // would place them twice.
        if (IsShell(row) || IsSleepBed(row) || !SearchRoomObjFromAccessKey(AccessKey(row), object)) {
            continue;
        }
        const eDir dir = DirOf(row);
        const ControlledRoomObj* entry = SearchControlledRoomObjFromParamIdx(idx);
        if (row.m_RoomLv <= roomLevel) {
            if (!entry) {
                // Wall decorations and carpets never get boxes beforehand, so they have nothing to
                // be swapped from and fade in on their own, provided the room stands and isSkip is
                // off.
                const bool alphaIn =
                    (row.m_Category == C::WallDecoration || row.m_Category == C::Carpet) && stands && !isSkip;
                const BuilderManagedId id = room.AddRoomObject(AccessKey(row), dir, row.m_FloorID, row.m_PosX,
                                                               row.m_PosY, alphaIn, EndTimeCallback(), false);
                newList.push_back({titleType, idx, {id}, false});
            } else if (entry->isDummy) {
                // All the boxes of the entry are sources for one target, so a grid of six boxes
                // becomes a single piece.
                const UnitRoomBuilder::ChangeData dst{AccessKey(row), dir, row.m_PosX, row.m_PosY, row.m_FloorID};
                const auto ids = room.ChangeRoomObject({&dst, 1}, entry->builderManagedIds, !isSkip, m_SmokeEffectData,
                                                       EndTimeCallback(), false);
                newList.push_back({titleType, idx, ids, false});
            } else {
                // The real piece already stands: its entry is carried over and the builder is not
                // called.
                newList.push_back(*entry);
            }
            continue;
        }
        if (row.m_Category == C::WallDecoration || row.m_Category == C::Carpet) {
            continue;
        }
        // Whatever stands for this row is kept, so calling again at the same level does not add a
        // second set of boxes.
        if (entry) {
            newList.push_back(*entry);
            continue;
        }
        // The table holds the footprint for L, and R swaps the sides. A 3 by 2 piece covers 3
        // columns and 2 rows as L, but 2 columns and 3 rows as R.
        const int sizeX = dir == eDir::L ? object.m_SizeX : object.m_SizeY;
        const int sizeY = dir == eDir::L ? object.m_SizeY : object.m_SizeX;
        ControlledRoomObj boxes{titleType, idx, {}, true};
        // With the grid on, a 3 by 2 footprint gets six boxes, from m_PosX to m_PosX + 2 and
        // m_PosY to m_PosY + 1. Otherwise one box stands at the row's own cell.
        const int rows = m_isDummyBoxFillGrid ? sizeY : 1;
        const int columns = m_isDummyBoxFillGrid ? sizeX : 1;
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x) {
                boxes.builderManagedIds.push_back(room.AddRoomObject(m_DummyObjResId, dir, row.m_FloorID,
                                                                     row.m_PosX + x, row.m_PosY + y, false,
                                                                     EndTimeCallback(), false));
            }
        }
        newList.push_back(std::move(boxes));
    }
}

// Picks one bed per position: the highest level that roomLevel has reached, the earlier row
// winning a tie. With beds of levels 1 and 4 on one spot, level 3 gives the first and level 4 the
// second.
std::vector<int> ContentRoomController::ChooseBeds(const ContentRoomPresetDB& db, int roomLevel) const {
    std::vector<int> chosen;
    RoomObjectListDB_Param object;
    for (int idx = 0; idx < int(db.m_Params.size()); ++idx) {
        const Row& row = db.m_Params[idx];
        if (!IsSleepBed(row) || row.m_RoomLv > roomLevel || !SearchRoomObjFromAccessKey(AccessKey(row), object)) {
            continue;
        }
        // The floor need not be compared, since IsSleepBed has already fixed it.
        const auto same = std::ranges::find_if(chosen, [&](int kept) {
            return db.m_Params[kept].m_PosX == row.m_PosX && db.m_Params[kept].m_PosY == row.m_PosY;
        });
        if (same == chosen.end()) {
            chosen.push_back(idx);
        } else if (row.m_RoomLv > db.m_Params[*same].m_RoomLv) {
            *same = idx;
        }
    }
    return chosen;
}

// Searches the placed entries, not the table, for beds on the same cell and floor under another
// row index. The pointers share the lifetime limit of SearchControlledRoomObjFromParamIdx.
std::vector<const ContentRoomController::ControlledRoomObj*>
ContentRoomController::OtherBedsAt(const ContentRoomPresetDB& db, int idx) const {
    const Row& bed = db.m_Params[idx];
    std::vector<const ControlledRoomObj*> others;
    for (const ControlledRoomObj& entry : m_ControlledRoomObjList) {
        // The range test has to precede the lookup in db.m_Params below.
        if (entry.roomParamIdx == idx || entry.roomParamIdx < 0 || entry.roomParamIdx >= int(db.m_Params.size())) {
            continue;
        }
        const Row& row = db.m_Params[entry.roomParamIdx];
        if (row.m_Category == C::Bedding && row.m_PosX == bed.m_PosX && row.m_PosY == bed.m_PosY &&
            row.m_FloorID == bed.m_FloorID) {
            others.push_back(&entry);
        }
    }
    return others;
}

// A first bed on an empty spot does not count; the chosen bed must be new and take the place of
// one already there.
bool ContentRoomController::IsChangeSleepRoom(const ContentRoomPresetDB& db, int roomLevel) const {
    for (int idx : ChooseBeds(db, roomLevel)) {
        if (!SearchControlledRoomObjFromParamIdx(idx) && !OtherBedsAt(db, idx).empty()) {
            return true;
        }
    }
    return false;
}

// Returns whether a bed took another's place. Wall, floor and background are not entered in
// newList; what the builder currently shows serves as their record.
bool ContentRoomController::PlacementExChangeObj(eTitleType titleType, const ContentRoomPresetDB& db, int roomLevel,
                                                 bool isReady, bool isSkip, std::vector<ControlledRoomObj>& newList) {
    UnitRoomBuilder& room = *builder();
    const bool stands = room.isAvailable() || room.isPreparing();
    int background = -1;
    ShellChoice wall, floor;
    RoomObjectListDB_Param object;
    for (int idx = 0; idx < int(db.m_Params.size()); ++idx) {
        const Row& row = db.m_Params[idx];
        if (!IsShell(row) || !SearchRoomObjFromAccessKey(AccessKey(row), object)) {
            continue;
        }
        if (row.m_Category == C::Background) {
            if (row.m_RoomLv <= roomLevel && (background < 0 || row.m_RoomLv > db.m_Params[background].m_RoomLv)) {
                background = idx;
            }
            continue;
        }
        ShellChoice& choice = row.m_Category == C::Wall ? wall : floor;
        if (row.m_RoomLv > roomLevel) {
            // Row order matters: the placeholder clears a row chosen before it, and a reached row
            // that comes later takes the choice back. At level 2 with rows sorted by rising level,
            // the level 3 row comes last and the placeholder stays.
            if (isReady && row.m_RoomLv == roomLevel + 1) {
                choice = {true, -1};
            }
        } else if (choice.row < 0 || row.m_RoomLv > db.m_Params[choice.row].m_RoomLv) {
            choice = {false, idx};
        }
    }
    const auto idOf = [&](const ShellChoice& choice, int placeholder) {
        return choice.placeholder ? placeholder : choice.row < 0 ? DEFAULT_SHELL_ID : db.m_Params[choice.row].m_ObjID;
    };
    // A piece that already shows the wanted id is left alone. With no current piece there is
    // nothing to fade from, so the new one is set without a fade.
    const auto replace = [&](const Handle<IRoomObjectControll>& current, int objId, auto set) {
        if (!current || current->ObjID() != objId) {
            set(objId, current && !isSkip);
        }
    };
    replace(room.GetBG(), background < 0 ? DEFAULT_SHELL_ID : db.m_Params[background].m_ObjID,
            [&](int id, bool fade) { room.SetBG(id, fade, false); });
    // Floor manager 0 stands for all floors in this comparison. If it is missing, the empty handle
    // makes both set calls go ahead.
    IRoomFloorManager* main = room.GetFloorManager(0);
    replace(main ? main->GetWall() : Handle<IRoomObjectControll>(), idOf(wall, m_DummyWallObjId),
            [&](int id, bool fade) { room.SetWall(id, fade, false); });
    replace(main ? main->GetFloor() : Handle<IRoomObjectControll>(), idOf(floor, m_DummyFloorObjId),
            [&](int id, bool fade) { room.SetFloor(id, fade, false); });

    bool swapped = false;
    for (int idx : ChooseBeds(db, roomLevel)) {
        const Row& row = db.m_Params[idx];
        if (const ControlledRoomObj* own = SearchControlledRoomObjFromParamIdx(idx)) {
            newList.push_back(*own);
            continue;
        }
        std::vector<BuilderManagedId> sources;
        for (const ControlledRoomObj* other : OtherBedsAt(db, idx)) {
            if (!other->builderManagedIds.empty()) {
                sources.push_back(other->builderManagedIds.front());
            }
        }
        const int key = RoomObjectListUtil::CategoryIDToAccessKey(C::Bedding, row.m_ObjID);
        // With a bed to replace, the change goes through ChangeRoomObject and its smoke; with
        // none, the bed is simply added.
        if (!sources.empty()) {
            const UnitRoomBuilder::ChangeData dst{key, DirOf(row), row.m_PosX, row.m_PosY, row.m_FloorID};
            const auto ids =
                room.ChangeRoomObject({&dst, 1}, sources, true, m_SmokeEffectData, EndTimeCallback(), false);
            newList.push_back({titleType, idx, ids, false});
            swapped = true;
        } else {
            const BuilderManagedId id = room.AddRoomObject(key, DirOf(row), row.m_FloorID, row.m_PosX, row.m_PosY,
                                                           stands && !isSkip, EndTimeCallback(), false);
            newList.push_back({titleType, idx, {id}, false});
        }
    }
    return swapped;
}
