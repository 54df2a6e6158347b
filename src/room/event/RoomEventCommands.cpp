#include "room/event/RoomEventCommands.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Layers.h"
#include "room/RoomUtility.h"
#include "room/UserRoomObjectData.h"
#include "room/UserRoomUtil.h"
#include "room/builder/RoomBuilder.h"
#include "room/floor/IRoomFloorManager.h"
#include "room/grid/RoomDefine.h"
#include "room/net/RoomComBuildScript.h"
#include "room/object/IRoomObjectControll.h"
#include "room/object/RoomObjectControllCreate.h"
#include "room/object/RoomObjectMdlSprite.h"
#include "room/scene/IRoomScene.h"
#include "room/tables/RoomObjectListUtil.h"

using C = eRoomObjectCategory;

namespace {

/// Seconds of the fade of a new wall or floor, and of a new background.
constexpr float WALL_FADE = 0.2f;
constexpr float BG_FADE = 0.3f;
/// Where a new model waits, out of sight, while it loads.
constexpr Vector3 PARKED{1000, 1000, 1000};
constexpr int BG_LAYER_LOADING = -10010;
constexpr int BG_ORDER_FADING = -9990;
constexpr int BG_ORDER = -10000;
/// A model is sorted this far above its layer while it fades in over the old one.
constexpr int FADE_ABOVE = 10;
/// The main floor and the sleeping floor.
constexpr int FLOORS = 2;

RoomBuilder* AsRoom(RoomBuilderBase& builder) {
    return dynamic_cast<RoomBuilder*>(&builder);
}

/// Sends the room's arrangement; the day and night swaps of a friend's room send nothing.
void SendArrangement(RoomBuilder& builder, IFldNetComModule::CallBack callback) {
    if (!builder.IsPlayerRoom()) {
        if (callback) {
            callback({});
        }
        return;
    }
    const auto script = MakeRef<RoomComBuildScript>(builder.GetManageID());
    script->StackSendCmd(RoomComBuildScript::eCmd::ChangePlacement, 0, 0, std::move(callback));
    script->PlaySend();
}

} // namespace

void SendRoomArrangement(RoomBuilder& builder) {
    SendArrangement(builder, {});
}

// ---- Floor, wall and background

void RoomComPictureChange::CalcRequest(RoomBuilderBase& base) {
    RoomBuilder* builder = AsRoom(base);
    if (!builder) {
        m_Enable = false;
        return;
    }
    switch (m_Step) {
    case 0: SetUpRecords(*builder); break;
    case 1: break;
    case 2: MakeModels(*builder); break;
    case 3:
        if (StartFade(*builder)) {
            m_Time = 0;
            m_Step = 4;
        }
        break;
    case 4:
        m_Time += Time::Delta();
        if (m_Time >= (m_Type == eRoomRequest::ChangeBG ? BG_FADE : WALL_FADE)) {
            Finish(*builder);
        }
        break;
    default: break;
    }
}

void RoomComPictureChange::SetUpRecords(RoomBuilder& builder) {
    m_Builder = Handle<RoomBuilder>(&builder);
    constCategory = m_Type == eRoomRequest::ChangeWall    ? C::Wall
                    : m_Type == eRoomRequest::ChangeFloor ? C::Floor
                                                          : C::Background;
    const C category = constCategory;
    targetRoomData = UserRoomUtil::GetManageIDToUserRoomData(builder.GetManageID());
    targetPlacementData =
        targetRoomData ? UserRoomUtil::GetCategoryToPlacementData(*targetRoomData, category) : nullptr;
    if (!targetPlacementData) {
        Log::Warning("room {}: no {} to swap", builder.GetManageID(), ToInt(category));
        m_Enable = false;
        if (m_Callback) {
            m_Callback();
        }
        return;
    }
    targetObjectData = UserRoomUtil::GetManageIDToUserRoomObjData(targetPlacementData->m_ManageID);
    if (targetObjectData) {
        targetObjectData->SetFreeLinkMngID(targetPlacementData->m_ManageID);
    }
    backupPlacementMngId = targetPlacementData->m_ManageID;
    backupPlacementResId = targetPlacementData->m_ObjectID;
    if (m_BuyObj) {
        targetPlacementData->m_ManageID = RoomDefine::RESERVED_PLACEMENT_MANAGED_ID;
        targetPlacementData->m_ObjectID = RoomObjectListUtil::CategoryIDToAccessKey(category, m_ObjID);
    } else {
        const auto owned = UserRoomUtil::GetUserRoomObjData(category, m_ObjID);
        targetPlacementData->m_ManageID = owned ? owned->GetFreeLinkMngID(true) : -1;
        targetPlacementData->m_ObjectID =
            owned ? owned->ResourceID() : RoomObjectListUtil::CategoryIDToAccessKey(category, m_ObjID);
    }
    m_ChangeMngID = targetPlacementData->m_ManageID;
    m_ChangeResID = targetPlacementData->m_ObjectID;
    m_Step = 1;
    if (m_BuyObj) {
        if (IRoomScene* owner = builder.GetOwner()) {
            owner->RequestBuySet(category, m_ObjID, 1, Bind(this, &RoomComPictureChange::OnBuy), builder);
        }
        return;
    }
    SendArrangement(builder, Bind(this, [this](const Ref<IFldNetComModule>&) { m_Step = 2; }));
}

void RoomComPictureChange::OnBuy(const std::optional<std::vector<int64_t>>& ids) {
    if (ids && !ids->empty() && UserRoomUtil::GetManageIDToUserRoomObjData(ids->front())) {
        m_ChangeMngID = ids->front();
        // The purchase hands its first id to the room's first placeholder placement and then drops those left
        // over; the swap's own placement takes it too, so that it is kept whichever placeholder came first.
        if (targetPlacementData) {
            targetPlacementData->m_ManageID = m_ChangeMngID;
        }
        m_Step = 2;
        return;
    }
    // A refused purchase: the room keeps its piece, locked again, and the shop's offer is fetched anew. An answer
    // whose first id could not be read is taken as one too: the purchase has dropped the placeholder placement, so
    // there would be no piece to show.
    if (targetPlacementData) {
        targetPlacementData->m_ManageID = backupPlacementMngId;
        targetPlacementData->m_ObjectID = backupPlacementResId;
        // The purchase drops the placeholder placements of the room: the old one goes back in.
        if (targetRoomData && !targetRoomData->GetPlacementManageID(backupPlacementMngId)) {
            targetRoomData->AddPlacement(targetPlacementData);
        }
    }
    if (targetObjectData) {
        targetObjectData->LockLinkMngID(backupPlacementMngId);
    }
    m_Enable = false;
    if (m_Builder && m_Builder->GetOwner()) {
        m_Builder->GetOwner()->MarkShopRefresh();
    }
    if (m_Callback) {
        m_Callback();
    }
}

void RoomComPictureChange::MakeModels(RoomBuilder& builder) {
    m_NewModelMain = {};
    m_NewModelSub = {};
    const int night = builder.GetTimeCategory();
    if (m_Type == eRoomRequest::ChangeBG) {
        const auto node = RoomObjectControllCreate::CreateBGObject();
        m_NewModelMain = RoomObjectControllCreate::SetupMdlSimple(
            node, 0, night, BG_LAYER_LOADING, Layers::IndexOf("BG"), m_ChangeResID, m_ChangeMngID, false);
    } else {
        const bool isWall = m_Type == eRoomRequest::ChangeWall;
        // Only the floors that the room has: a room of one floor gets one new wall or floor.
        for (int n = 0; n < std::min(builder.GetFloorNum(), FLOORS); ++n) {
            IRoomFloorManager* floor = builder.GetFloorManager(n);
            const int layer = isWall ? RoomUtility::GetWallLayer(n) : RoomUtility::GetFloorLayer(n);
            const auto node = isWall ? floor->CreateWallNode() : floor->CreateFloorNode();
            NewModel(n) = RoomObjectControllCreate::SetupMdlSimple(node, n, night, layer - FADE_ABOVE, 0, m_ChangeResID,
                                                                   m_ChangeMngID, isWall);
        }
    }
    // The background waits out of sight as the walls and floors do, so that nothing of it shows before its fade.
    for (const auto& model : {m_NewModelMain, m_NewModelSub}) {
        if (model) {
            model->GetNode()->SetPosition(PARKED);
        }
    }
    m_Step = 3;
}

bool RoomComPictureChange::StartFade(RoomBuilder& builder) {
    // Every floor's model must have loaded: both walls show at once. Each model is asked afresh every frame rather
    // than marked ready once. A picture whose load fails is asked for again and again, so the old wall stays up and
    // the swap waits until a load succeeds; a model that is not there to show holds it back as well.
    for (const auto& model : {m_NewModelMain, m_NewModelSub}) {
        if (model && (model->IsPreparing() || !model->IsAvailable())) {
            return false;
        }
    }
    for (int n = 0; n < FLOORS; ++n) {
        const auto& model = NewModel(n);
        if (!model) {
            continue;
        }
        if (m_Type == eRoomRequest::ChangeBG) {
            // Back from where it waited to where the room's background stands; sorting sets the depth as well, so
            // it is given the same one.
            model->GetNode()->SetLocalPosition(RoomObjectControllCreate::BG_PLACE);
            if (model->SetSortingOrder) {
                model->SetSortingOrder(RoomObjectControllCreate::BG_PLACE.z, BG_ORDER_FADING, false);
            }
            if (const auto sprite = model.As<RoomObjectMdlSprite>()) {
                sprite->SetFadeIn(BG_FADE);
            }
            continue;
        }
        IRoomFloorManager* floor = builder.GetFloorManager(n);
        const bool isWall = m_Type == eRoomRequest::ChangeWall;
        const auto& current = isWall ? floor->GetWall() : floor->GetFloor();
        if (current) {
            model->GetNode()->SetPosition(current->GetNode()->Position());
        }
        const int layer = isWall ? RoomUtility::GetWallLayer(n) : RoomUtility::GetFloorLayer(n);
        if (model->SetSortingOrder) {
            model->SetSortingOrder(0, layer + FADE_ABOVE, false);
        }
        model->SetBaseColor(floor->GetBaseColor());
        if (const auto sprite = model.As<RoomObjectMdlSprite>()) {
            sprite->SetFadeIn(WALL_FADE);
        }
    }
    return true;
}

void RoomComPictureChange::Finish(RoomBuilder& builder) {
    for (int n = 0; n < FLOORS; ++n) {
        const auto& model = NewModel(n);
        if (!model) {
            continue;
        }
        if (m_Type == eRoomRequest::ChangeBG) {
            if (model->SetSortingOrder) {
                model->SetSortingOrder(RoomObjectControllCreate::BG_PLACE.z, BG_ORDER, false);
            }
            builder.ChangeBG(model);
            continue;
        }
        IRoomFloorManager* floor = builder.GetFloorManager(n);
        const bool isWall = m_Type == eRoomRequest::ChangeWall;
        if (model->SetSortingOrder) {
            model->SetSortingOrder(0, isWall ? RoomUtility::GetWallLayer(n) : RoomUtility::GetFloorLayer(n), false);
        }
        isWall ? floor->ChangeWall(model) : floor->ChangeFloor(model);
    }
    m_Enable = false;
    m_Step = 5;
    if (m_Callback) {
        m_Callback();
    }
}

// ---- A piece's model

void RoomComModelChange::CalcRequest(RoomBuilderBase& base) {
    RoomBuilder* builder = AsRoom(base);
    if (!builder || (m_Step == 0 && !m_Target)) {
        m_Enable = false;
        return;
    }
    if (m_Step == 0) {
        // The piece that the player holds keeps its look until it is let go, and is then swapped where it was let
        // go: a swap of it now would take it from the player's hand, and the edit would be left with no piece.
        if (builder->SelectingObj() == m_Target) {
            return;
        }
        // A bounded number of swaps wait for their new models at a time, the others in the queue's order after them:
        // nightfall swaps every piece shown that has a night look, and a room's worth of models made, put away and
        // given their pictures in one frame would keep it waiting.
        if (!builder->StartModelSwap()) {
            return;
        }
        const IRoomObjectControll& target = *m_Target;
        const Vector2 pos = target.BlockData() ? target.BlockData()->Pos() : Vector2();
        // A cell is a float pair, whole on the cell; the nudge keeps a whole value whole when truncated.
        m_NewModel = builder->InstantiateObject(
            RoomObjectListUtil::CategoryIDToAccessKey(target.ObjCategory(), m_ObjID), target.GetDir(),
            int(pos.x + 0.00001f), int(pos.y + 0.00001f), target.FloorID(), m_ManageID, builder->GetTimeCategory());
        builder->RemoveObject(m_Target);
        if (m_SendsArrangement) {
            SendArrangement(*builder, {});
        }
        m_Step = 1;
        return;
    }
    if (!m_NewModel || !m_NewModel->IsPreparing()) {
        builder->EndModelSwap();
        m_Enable = false;
    }
}

// ---- A character let go

void RoomComCharaRelease::CalcRequest(RoomBuilderBase&) {
    if (m_Target) {
        m_Target->UpdateObj();
    }
    // Done once the object has let itself go; its node put away or gone ends the wait as well.
    if (!m_Target || !m_Target->IsActive() || !m_Target->GetNode()->IsActiveSelf()) {
        m_Target = {};
        m_Enable = false;
    }
}
