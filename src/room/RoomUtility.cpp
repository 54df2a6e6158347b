/*
 * Answers small questions about room furniture from its category, ids, positions and node tree.
 * Resource paths are joined from a root, a folder and name by category, and suffixes for floor and
 * night, the last mostly decided by a row of the master table. The grid functions convert between
 * cells and scene positions, and the layer functions give draw orders by group. Direction and edit
 * class follow from comparisons and a switch, while the node lookups share one recursive search.
 * The functions keep no state of their own.
 */
#include "room/RoomUtility.h"

#include "data/master/DatabaseManager.h"
#include "engine/core/model/CsbHandler.h"
#include "room/anim/RoomAnimePlay.h"
#include "room/grid/RoomDefine.h"
#include "room/object/IRoomObjectControll.h"
#include "room/tables/RoomObjectListDB.h"
#include "room/tables/RoomObjectListUtil.h"

namespace RoomUtility {
namespace {

constexpr const char* ROOT = "Template/Room/";
/// By eRoomObjectCategory.
constexpr const char* FOLDERS[] = {"Desk",  "Chair", "Storage",        "Bedding", "Appliances",
                                   "Goods", "Hobby", "WallDecoration", "Carpet",  "Screen",
                                   "Floor", "Wall",  "Background",     "MsgBoard"};

// Relies on Floor, Wall and Background standing next to each other in the enum; a category
// inserted between them would count as a sprite too.
bool IsSprite(eRoomObjectCategory category) {
    return category >= eRoomObjectCategory::Floor && category <= eRoomObjectCategory::Background;
}

// Desk with id 12 gives "Desk/Desk_12". A category outside FOLDERS gives an empty string, so the
// table must keep the enum's order.
std::string NameOf(eRoomObjectCategory category, int objID) {
    return HasIndex(FOLDERS, category) ? Format("{0}/{0}_{1}", FOLDERS[ToInt(category)], objID) : "";
}

// Empty when the table has no row for the object or its m_changeNight is 0 or less, so `night`
// matters only for the remaining objects: 0 gives "_0", anything else "_1".
std::string NightSuffix(eRoomObjectCategory category, int objID, int night) {
    const auto* row = DatabaseManager::Current().GetRoomObjectListDB().FindIf(
        [&](const RoomObjectListDB_Param& object) { return object.m_Category == category && object.m_ID == objID; });
    return !row || row->m_changeNight <= 0 ? "" : night ? "_1" : "_0";
}

} // namespace

std::string GetModelResourcePath(eRoomObjectCategory category, int objID, int night) {
    return ROOT + (IsSprite(category) ? "" : NameOf(category, objID)) + NightSuffix(category, objID, night);
}

// Floor 3 on the sleep floor gives "Template/Room/Floor/Floor_3_B", followed by a night suffix if
// its row asks for one. Categories that are not sprites get the bare root.
std::string GetSpriteResourcePath(eRoomObjectCategory category, int objID, int sleepFloor, int night) {
    // A background has its night suffix whatever the table says, and no floor suffix.
    if (category == eRoomObjectCategory::Background) {
        return ROOT + NameOf(category, objID) + (night ? "_1" : "_0");
    }
    return IsSprite(category)
               ? ROOT + NameOf(category, objID) + (sleepFloor ? "_B" : "_M") + NightSuffix(category, objID, night)
               : ROOT;
}

} // namespace RoomUtility

namespace RoomUtility {

Vector2 GridToTilePos(float gridX, float gridY) {
    return Vector2((gridX - gridY) * RoomDefine::CHIP_TEX_W_HALF, (gridX + gridY) * RoomDefine::CHIP_TEX_H_HALF) /
           float(RoomDefine::PIXCEL_PER_UNIT);
}

// Inverse of GridToTilePos at the 0.5 by 0.25 scale: cell (3, 1) lies at (1, 1), and from there 1
// + 2 gives 3 and 2 - 1 gives 1. The factors are fixed here, so they must change along with the
// chip size or the pixels per unit.
Vector2 TilePosToGrid(Vector2 tilePos) {
    return {tilePos.x + 2 * tilePos.y, 2 * tilePos.y - tilePos.x};
}

Vector2 GetBlockSize(float fblockx, float fblocky) {
    return GridToTilePos(fblockx, fblocky);
}

Vector2 CalcDummyGridPos(Vector3 fpos) {
    // Cosine and sine of 26.5 degrees. The point is doubled, with x negated, before it is turned:
    // (0, 1) becomes about (0.89, 1.79).
    constexpr float c = 0.894934356f;
    constexpr float s = 0.446197003f;
    const float a = -2 * fpos.x;
    const float b = 2 * fpos.y;
    return {a * c + b * s, b * c - a * s};
}

// Uses the same step per group as GetWallLayer, so floor and wall keep their distance within every
// group.
int GetFloorLayer(int fgroupno) {
    return RoomDefine::ORDER_FLOOR - RoomDefine::ORDER_GROUP * fgroupno;
}

int GetWallLayer(int fgroupno) {
    return RoomDefine::ORDER_WALL - RoomDefine::ORDER_GROUP * fgroupno;
}

float GetCharaMoveTime(Vector3 ftarget, Vector3 fposition) {
    Vector3 d = ftarget - fposition;
    // Depth is dropped so that only the distance on the screen plane counts: an offset of (3, 4,
    // 9) is 5 units long.
    d.z = 0;
    return d.Length() / RoomDefine::CHARA_MOVE_SPEED;
}

std::string GetRoomShadowResourcePath() {
    return "model/shadow/shadow_room";
}

bool IsRoomDatabaseActive() {
    return RoomAnimePlay::IsSetUp();
}

// The same test on m_changeNight that decides the night suffix of a path.
bool ChkChangeNight(eRoomObjectCategory category, int objID) {
    return RoomObjectListUtil::GetObjectParam(category, objID).m_changeNight > 0;
}

bool ChkChangeNight(int accessKey) {
    return RoomObjectListUtil::GetAccessKeyToObjectParam(accessKey).m_changeNight > 0;
}

bool IsPlacementCountObj(eRoomObjectCategory category) {
    return category != eRoomObjectCategory::Floor && category != eRoomObjectCategory::Wall &&
           category != eRoomObjectCategory::Background;
}

// Both fields are written on every path, so nothing remains from an earlier call. Only bedding on
// a floor other than 0 sets m_MenuType; floors, walls and backgrounds fall to the default.
void IsPlacementObject(EditObjectState& pret, eRoomObjectCategory category, int floorID) {
    pret.m_MenuType = false;
    switch (category) {
    case eRoomObjectCategory::Desk:
    case eRoomObjectCategory::Chair:
    case eRoomObjectCategory::Storage:
    case eRoomObjectCategory::Appliances:
    case eRoomObjectCategory::Goods:
    case eRoomObjectCategory::Hobby:
    case eRoomObjectCategory::Carpet:
    case eRoomObjectCategory::Screen: pret.m_State = eEditObject::Floor; return;
    case eRoomObjectCategory::Bedding:
        pret.m_State = eEditObject::Floor;
        pret.m_MenuType = floorID != 0;
        return;
    case eRoomObjectCategory::WallDecoration: pret.m_State = eEditObject::Wall; return;
    case eRoomObjectCategory::Msgboard: pret.m_State = eEditObject::Msgboard; return;
    default: pret.m_State = eEditObject::Chara; return;
    }
}

using CharacterDefine::eDir;

eDir ChangeObjectDir(eDir fdir) {
    return fdir == eDir::R ? eDir::L : eDir::R;
}

// Unlike ChangeObjectDir this does not flip: R stays R, and every other direction becomes L.
eDir ChangeObjectRevDir(eDir fdir) {
    return fdir == eDir::R ? eDir::R : eDir::L;
}

eDir CalcObjectLockDir(const IRoomObjectControll& ptarget, const IRoomObjectControll& pbase) {
    return ptarget.BlockData()->PosSpaceX() >= pbase.BlockData()->PosSpaceX() ? eDir::R : eDir::L;
}

bool CalcObjectChildDir(const IRoomObjectControll& ptarget, const IRoomObjectControll& pbase) {
    // Checked first, so such a piece gives false even when both directions agree.
    if (RoomObjectListUtil::GetObjectParam(ptarget.ObjCategory(), ptarget.ObjID()).m_nonReverce > 0) {
        return false;
    }
    return ptarget.GetDir() == pbase.GetDir();
}

namespace {

template <class Match>
Handle<Node> Search(const Handle<Node>& node, int levels, const Match& match) {
    if (!node) {
        return {};
    }
    if (match(node->Name())) {
        return node;
    }
    if (levels <= 0) {
        return {};
    }
    for (const auto& child : node->Children()) {
        if (auto found = Search(child, levels - 1, match)) {
            return found;
        }
    }
    return {};
}

} // namespace

Handle<Node> FindTransform(const Handle<Node>& ptarget, std::string_view findname, int fchkcall) {
    return Search(ptarget, fchkcall, [&](std::string_view name) { return name == findname; });
}

Handle<Node> FindStrTransform(const Handle<Node>& ptarget, std::string_view findname, int fchkcall) {
    // The node's name is looked for inside `findname`, not the reverse: "desk_01_a" finds a node
    // named "desk_01".
    return Search(ptarget, fchkcall, [&](std::string_view name) { return Strings::Contains(findname, name); });
}

Handle<Node> GetCorvelControllNode(const Handle<Node>& pobj) {
    // Inactive nodes are included, so a hidden model is found as well.
    const auto handler = pobj ? pobj->GetComponentInChildren<CsbHandler>(Inactive::Include) : Handle<CsbHandler>();
    return handler ? Handle<Node>(handler->GetNode()) : Handle<Node>();
}

} // namespace RoomUtility
