/*
 * Base behaviour of an object placed in a room: loading and tearing down its resource, its facing
 * and grid cells, its draw depth, and the event it offers a character. Prepare starts the load,
 * Update polls it and switches to the object's own update when it is done, and Destroy is followed
 * by polling CheckWithProcDestory. Facing and position are kept in m_BlockData, from which the
 * grid is stamped. Direction, grid and sorting go through function members bound in OnCreate, so
 * it has to run before they are called.
 */
#include "room/object/IRoomObjectControll.h"

#include "character/CharacterParam.h"
#include "character/CharacterUtility.h"
#include "character/runtime/CharacterHandler.h"
#include "platform/core/Strings.h"
#include "room/RoomObjectResource.h"
#include "room/RoomUtility.h"
#include "room/builder/RoomBuilderBase.h"
#include "room/camera/RoomGameCamera.h"
#include "room/chara/RoomObjectCtrlChara.h"
#include "room/floor/IRoomFloorManager.h"
#include "room/grid/RoomGridState.h"
#include "room/tables/RoomObjectListDB.h"
#include "room/tables/RoomObjectListUtil.h"

FIELDS(IRoomObjectControll);

using CharacterDefine::eDir;

// Without a camera to judge the distance, a touch does not count as a slide.
bool IRoomObjectControll::ObjTouchState::IsMoveSlide() const {
    return m_Camera && m_Camera->IsCheckTouchSlide(m_NowTouch, m_TouchStart);
}

IRoomObjectControll::IRoomObjectControll() : m_BlockData(MakeRef<RoomBlockData>()) {}

IRoomObjectControll::~IRoomObjectControll() = default;

// Binds the base versions of the replaceable functions. SetDir calls m_UpDirFunc without a check,
// so it must not be used before this has run.
void IRoomObjectControll::OnCreate() {
    m_OwnerTrs = GetNode();
    m_BlockData->SetLinkObject(this);
    m_UpDirFunc = Bind(this, &IRoomObjectControll::BaseUpDirFunc);
    UpGridState = Bind(this, &IRoomObjectControll::GridStateBase);
    SetSortingOrder = Bind(this, &IRoomObjectControll::SortingOrderBase);
    m_BaseSortingOrder = 0;
}

// Does nothing once the object is available. An object without a resource still enters the
// preparing state, and its next Update completes it.
void IRoomObjectControll::Prepare() {
    if (m_IsAvailable) {
        return;
    }
    StartPreparing();
    if (m_RoomObjResource) {
        m_RoomObjResource->Prepare();
    }
}

// The resource is updated first, so a load that finishes in this call is noticed at once.
// UpdateObj does not run while preparing, nor in the call that completes it; it starts with the
// next one.
void IRoomObjectControll::Update() {
    if (m_RoomObjResource) {
        m_RoomObjResource->UpdateRes();
    }
    if (!m_IsPreparing) {
        UpdateObj();
        return;
    }
    if (!m_RoomObjResource || !m_RoomObjResource->IsPreparing()) {
        DonePreparing();
        m_IsAvailable = true;
    }
}

void IRoomObjectControll::DonePreparing() {
    m_IsPreparing = false;
    // Walks the whole tree and descends below matching and excluded nodes alike. "MeshRoot_a" is
    // collected, while a name that also contains "Shadow_room" is not.
    const std::function<void(Node&)> gather = [&](Node& node) {
        if (Strings::Contains(node.Name(), "MeshRoot_") && !Strings::Contains(node.Name(), "Shadow_room")) {
            m_SubObjectListForOffset.push_back(&node);
        }
        for (int i = 0; i < node.ChildCount(); ++i) {
            gather(*node.Child(i));
        }
    };
    if (m_OwnerTrs) {
        gather(*m_OwnerTrs);
    }
}

// After this the block data is gone, and SetDir, PlaceOn and GridStateBase use it unchecked, so
// none of them may be called any more.
void IRoomObjectControll::ReleaseObj() {
    m_OwnerTrs = {};
    m_BlockData = {};
}

// Only begins the teardown. The component stays until CheckWithProcDestory finds the resource
// fully destroyed.
void IRoomObjectControll::Destroy() {
    if (m_RoomObjResource) {
        m_RoomObjResource->Destroy();
    }
    m_IsAvailable = false;
    m_IsDestoryProc = true;
}

// Meant to be called repeatedly until it returns true. Dropping the resource earlier would cut off
// a teardown still in progress. After true the component has been told to destroy itself and
// should not be used.
bool IRoomObjectControll::CheckWithProcDestory() {
    if (m_RoomObjResource && !m_RoomObjResource->IsCompleteDestroy()) {
        return false;
    }
    m_RoomObjResource.reset();
    DestroyComponent();
    return true;
}

Handle<Node> IRoomObjectControll::GetAttachTransform(Vector2) {
    return m_OwnerTrs;
}

// Facing L keeps the default size and any other direction swaps it: a 2 by 1 piece covers 2 by 1
// facing L and 1 by 2 facing R. The hook is called last, so it sees the new direction and size.
void IRoomObjectControll::SetDir(eDir dir) {
    m_Dir = dir;
    if (dir != eDir::L) {
        m_BlockData->SetSize({float(m_DefaultSizeY), float(m_DefaultSizeX)});
    } else {
        m_BlockData->SetSize({float(m_DefaultSizeX), float(m_DefaultSizeY)});
    }
    m_UpDirFunc();
}

eDir IRoomObjectControll::FlipDir() {
    SetDir(m_Dir == eDir::L ? eDir::R : eDir::L);
    return m_Dir;
}

// Must swap the sides by the same rule as SetDir, or the cells stamped in the grid would differ
// from the block's size.
IVector2 IRoomObjectControll::GetPosToSize(int, int) {
    return m_Dir != eDir::L ? IVector2(m_DefaultSizeY, m_DefaultSizeX) : IVector2(m_DefaultSizeX, m_DefaultSizeY);
}

// The grid position is recorded even without a node. The node's z is reset to 0, so a depth set
// through SetLayerPos has to be applied again after placing. With an offset y of 1 and a tile y of
// 2, the node lands at y 2.75.
void IRoomObjectControll::PlaceOn(int fgridx, int fgridy, Vector2 buildOffset) {
    m_BlockData->SetPos(float(fgridx), float(fgridy));
    if (!m_OwnerTrs) {
        return;
    }
    const Vector2 tile = RoomUtility::GridToTilePos(float(fgridx), float(fgridy));
    m_OwnerTrs->SetLocalPosition({buildOffset.x + tile.x, buildOffset.y + tile.y - 0.25f, 0});
}

void IRoomObjectControll::SetGridPosition(int fgridx, int fgridy, int floorID) {
    // Without a builder or a floor of that id, the piece is placed with a default offset instead
    // of failing.
    IRoomFloorManager* floor = m_Builder ? m_Builder->GetFloorManager(floorID) : nullptr;
    PlaceOn(fgridx, fgridy, floor ? floor->GetOffsetPos() : Vector2());
}

void IRoomObjectControll::SetGridPosition(int fgridx, int fgridy, IRoomFloorManager& floorManager) {
    PlaceOn(fgridx, fgridy, floorManager.GetOffsetPos());
}

void IRoomObjectControll::GridStateBase(RoomGridState& grid, int state) {
    // The size of the block in its facing, as SetDir gave it: a wall piece answers GetPosToSize by the wall of the
    // cell asked about, and cell (0, 0) lies on the left wall, so a piece on the right wall would be stamped turned.
    const IVector2 size = IRoomObjectControll::GetPosToSize(0, 0);
    // Uses the position stored by PlaceOn, so to move a piece its old cells must be cleared before
    // the new position is set.
    grid.SetGridStatus(m_BlockData->PosX(), m_BlockData->PosY(), size.x, size.y, state, m_ObjGroupKey);
}

// The depth goes to the node at once, while the order is only remembered. The last argument is not
// used here.
void IRoomObjectControll::SortingOrderBase(float z, int order, bool) {
    SetLayerPos(z);
    m_BaseSortingOrder = order;
}

void IRoomObjectControll::SetLayerPos(float fposz) {
    if (m_OwnerTrs) {
        Vector3 pos = m_OwnerTrs->LocalPosition();
        pos.z = fposz;
        m_OwnerTrs->SetLocalPosition(pos);
    }
}

void IRoomObjectControll::SetLayer(int layerNo) {
    const std::function<void(Node&)> walk = [&](Node& node) {
        // An inactive node ends the walk for its whole branch, so its children keep their old
        // layer even when they are active themselves.
        if (!node.IsActiveSelf()) {
            return;
        }
        node.SetLayer(layerNo);
        for (int i = 0; i < node.ChildCount(); ++i) {
            walk(*node.Child(i));
        }
    };
    if (m_OwnerTrs) {
        walk(*m_OwnerTrs);
    }
}

void IRoomObjectControll::SetAlphaScale(float scale) {
    m_AlphaScale = scale;
    // Applies the unchanged base colour again, now that the new scale is stored.
    SetBaseColor(m_BaseColor);
}

bool IRoomObjectControll::IsHasDepth() const {
    return m_Category == eRoomObjectCategory::WallDecoration && m_DefaultDepth > 0;
}

// Only wall decorations have depth: a default of 3 gives 3 for them and 0 for any other category,
// and a negative default gives 0.
int IRoomObjectControll::GetDepth() const {
    return m_Category == eRoomObjectCategory::WallDecoration ? std::max(0, m_DefaultDepth) : 0;
}

eRoomObjectEventType IRoomObjectControll::GetEventType(RoomObjectCtrlChara& pbase) {
    const auto& row = RoomObjectListUtil::GetObjectParam(m_Category, m_ObjID);
    return CheckEventBrunchCondition(pbase, row) ? row.m_BrunchEventType : row.m_ObjEventType;
}

// Uses the same test as GetEventType, so type and arguments agree for the same character. The
// branch event's arguments are always its id and voice id, while the normal event passes its own
// list.
void IRoomObjectControll::GetEventParameter(RoomEventParameter& pparam, RoomObjectCtrlChara& pbase) {
    const auto& row = RoomObjectListUtil::GetObjectParam(m_Category, m_ObjID);
    if (CheckEventBrunchCondition(pbase, row)) {
        pparam.m_Type = row.m_BrunchEventType;
        pparam.m_Table = {row.m_BrunchEventID, row.m_BrunchEventVoiceID};
    } else {
        pparam.m_Type = row.m_ObjEventType;
        pparam.m_Table = row.m_ObjEventArgs;
    }
}

// Tells whether the character gets the row's branch event. "3,5" matches a value of 3 or 5; "!3,5"
// branches for any value but those. A row without a condition, or a character without a handle,
// does not branch, even when the list is negated.
bool IRoomObjectControll::CheckEventBrunchCondition(RoomObjectCtrlChara& pbase,
                                                    const RoomObjectListDB_Param& pObjParam) {
    if (pObjParam.m_BrunchCondCate == eRoomActionCondCate::None || pObjParam.m_BrunchCondParam.empty()) {
        return false;
    }
    const auto handle = pbase.GetHandle();
    if (!handle) {
        return false;
    }
    const CharacterParam& param = *handle->CharaParam();
    std::string_view text = pObjParam.m_BrunchCondParam;
    // The "!" is taken to stand first; a list of "!" alone matches nothing and so always branches.
    const bool negated = Strings::Contains(text, "!");
    if (negated) {
        text.remove_prefix(1);
    }
    for (const auto& piece : Strings::Split(text, ',')) {
        const auto value = Strings::ParseInt(piece);
        // Pieces that are not numbers are skipped and do not spoil the rest of the list.
        if (!value) {
            continue;
        }
        std::optional<int> compared;
        switch (pObjParam.m_BrunchCondCate) {
        case eRoomActionCondCate::Title: compared = ToInt(CharacterUtility::GetTitleType(param.NamedType())); break;
        case eRoomActionCondCate::Character: compared = ToInt(param.NamedType()); break;
        case eRoomActionCondCate::CardID: compared = param.CharaID(); break;
        // A category not handled here compares nothing, so the result rests on the negation alone.
        default: break;
        }
        if (compared && *compared == *value) {
            return !negated;
        }
    }
    return negated;
}
