/*
 * Makes room objects by adding the component that fits a category to a node the caller supplies,
 * then running that component's setup. Furniture goes through SetupHandle and is handed back
 * unprepared, while SetupSimple and SetupMdlSimple also call Prepare before they return. The
 * remaining functions supply the root nodes; those that look a root up by name first can be called
 * again without making a second one.
 */
#include "room/object/RoomObjectControllCreate.h"

#include "platform/core/Log.h"
#include "room/builder/RoomBuilderBase.h"
#include "room/chara/RoomObjectCtrlChara.h"
#include "room/object/RoomObjectMdlSprite.h"
#include "room/object/RoomObjectSprite.h"
#include "room/object/furniture/RoomObjectCtrlBedding.h"
#include "room/object/furniture/RoomObjectCtrlChair.h"
#include "room/object/furniture/RoomObjectCtrlWallDecoration.h"
#include "room/tables/RoomObjectListDB.h"
#include "room/tables/RoomObjectListUtil.h"

namespace RoomObjectControllCreate {
namespace {

constexpr float BG_SCALE = 2;

// Scale and place are set on a new node only. A node already in the world comes back as it stands,
// so changes made to it since are kept.
Handle<Node> FindOrMake(const std::string& name) {
    if (const auto found = Node::FindInWorld(name)) {
        return found;
    }
    const auto node = Node::Create(name);
    node->SetLocalScale(Vector3(BG_SCALE, BG_SCALE, BG_SCALE));
    node->SetLocalPosition(BG_PLACE);
    return node;
}

} // namespace

Handle<RoomObjectModel> CreateObjectModel(const Handle<Node>& node, eRoomObjectCategory category) {
    switch (category) {
    case eRoomObjectCategory::Chair: return node->AddComponent<RoomObjectCtrlChair>();
    case eRoomObjectCategory::Bedding: return node->AddComponent<RoomObjectCtrlBedding>();
    case eRoomObjectCategory::WallDecoration: return node->AddComponent<RoomObjectCtrlWallDecoration>();
    // A category without a class of its own gets the plain furniture control, so a new category
    // works here without a case.
    default: return node->AddComponent<RoomObjectCtrlBase>();
    }
}

Handle<RoomObjectSprite> CreateObjectSprite(const Handle<Node>& node, eRoomObjectCategory, int) {
    return node->AddComponent<RoomObjectSprite>();
}

Handle<RoomObjectMdlSprite> CreateObjectMdlSprite(const Handle<Node>& node, eRoomObjectCategory, int) {
    return node->AddComponent<RoomObjectMdlSprite>();
}

Handle<RoomObjectCtrlChara> CreateCharaObject(const Handle<Node>& node) {
    return node->AddComponent<RoomObjectCtrlChara>();
}

// The id is set before SetupObj runs, but the builder is linked only after it, so setup code
// reached from SetupObj must not count on GetBuilder.
Handle<IRoomObjectControll> SetupHandle(const Handle<Node>& node, RoomBuilderBase& builder,
                                        eRoomObjectCategory category, int objID, CharacterDefine::eDir dir, int posX,
                                        int posY, int floorID, int64_t fmanageID, int subkey) {
    const auto model = CreateObjectModel(node, category);
    model->SetManageID(fmanageID);
    model->SetupObj(category, objID, dir, posX, posY, floorID, subkey);
    model->LinkObjectHandle(&builder);
    return model;
}

Handle<IRoomObjectControll> SetupSimple(const Handle<Node>& node, eRoomObjectCategory category, int objID, int fsubkey,
                                        int fsubkey2, CharacterDefine::eDir dir, int posX, int posY, int defaultSizeX,
                                        int defaultSizeY) {
    const auto sprite = CreateObjectSprite(node, category, objID);
    sprite->SetupSimple(category, objID, fsubkey, fsubkey2, dir, posX, posY, defaultSizeX, defaultSizeY);
    sprite->Prepare();
    return sprite;
}

Handle<IRoomObjectControll> SetupMdlSimple(const Handle<Node>& node, int fsubkey, int fsubkey2, int flayerid,
                                           int frenderlayer, int fresourceid, int64_t fmanageid, bool) {
    // The resource id is an access key into the object table; the row found there supplies both
    // the category and the object id that choose the picture.
    const RoomObjectListDB_Param& row = RoomObjectListUtil::GetAccessKeyToObjectParam(fresourceid);
    const auto picture = CreateObjectMdlSprite(node, row.m_Category, row.m_ID);
    picture->SetManageID(fmanageid);
    picture->SetupSimple(row.m_Category, row.m_ID, fsubkey, fsubkey2, flayerid, frenderlayer);
    picture->Prepare();
    return picture;
}

// Makes a new node on every call, even when a "RoomBG" is already in the world. CreateBGObject2 is
// the one that reuses it.
Handle<Node> CreateBGObject() {
    const auto node = Node::Create("RoomBG");
    node->SetLocalScale(Vector3(BG_SCALE, BG_SCALE, BG_SCALE));
    node->SetLocalPosition(BG_PLACE);
    return node;
}

Handle<Node> CreateBGObject2() {
    return FindOrMake("RoomBG");
}

Handle<Node> CreateFloorObject() {
    return FindOrMake("RoomFloor");
}

Handle<Node> CreateWallObject() {
    return FindOrMake("RoomWall");
}

// Unlike the background, floor and wall roots, this one keeps the scale and position of a fresh
// node, so BG_SCALE and BG_PLACE don't apply to the objects under it.
Handle<Node> CreateRoomObject() {
    if (const auto found = Node::FindInWorld("RoomObject")) {
        return found;
    }
    return Node::Create("RoomObject");
}

} // namespace RoomObjectControllCreate
