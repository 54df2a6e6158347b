/*
 * Runs one building on a content point, from the setup of its handle through loading, touches and
 * town events to its removal. SetupHandle reads the object's table row and links the building to
 * the build tree and the character binding. Update then polls PrepareMain until the model is in,
 * and only after that hands the builder a sync key. A change of object keeps the handler and its
 * point: the ChangeModel event cuts the character links, drops the model and sends the handler
 * back to Init through ReSetUpHandle. The manage ID ties together the tree node, the binding and
 * the field callback, so the order in which it changes matters throughout.
 */
#include "town/handlers/TownObjHandleContent.h"

#include "town/UserTownUtil.h"
#include "town/actions/TownPartsActions.h"
#include "town/field/map/FieldMapManager.h"
#include "town/field/map/FieldObjHandleBuild.h"
#include "town/handlers/TownObjHandleBuild.h"
#include "town/scene/TownComCommands.h"
#include "town/tables/TownObjectListDB.h"
#include "town/world/BindTownCharaMap.h"
#include "town/world/TownBuildCommands.h"
#include "town/world/TownBuildTree.h"
#include "town/world/TownBuilder.h"

FIELDS(TownObjHandleContent);

namespace {

// Gives null without a builder, so callers test one pointer for both cases.
TownBuildTree* TreeOf(const Handle<TownBuilder>& builder) {
    return builder ? builder->GetBuildTree() : nullptr;
}

} // namespace

// Copies the row's values into fields that later steps read, so it has to run before the model is
// placed or the binding gets its marker position. The resource number is scaled by 100: a row
// value of 12 becomes 1200.
void TownObjHandleContent::ReadMaster(int objID) {
    const TownObjectListDB_Param& row = UserTownUtil::GetTownResouceData(objID);
    m_MakerPos = row.m_MarkerPos;
    m_BaseSize = row.m_BaseSize;
    m_Offset = {row.m_OffsetX, row.m_OffsetY, 1};
    m_ResourceID = row.m_ResourceID * 100;
}

// The callback is filed under the current m_ManageID, so this has to be called again after that ID
// changes.
void TownObjHandleContent::RegisterFeedback() {
    FieldMapManager::EntryBuildState(m_ManageID, Bind(this, &TownObjHandleContent::CallbackContentsBuild));
}

void TownObjHandleContent::SetupHandle(int objID, int buildPointIndex, int64_t manageID, int sortingOrder,
                                       uint8_t timeKey, bool initBuild) {
    ReadMaster(objID);
    // Looks the node up by the ID passed in, since the base class has not yet been given it.
    if (TownBuildTree* tree = TreeOf(m_Builder)) {
        if (const auto node = tree->GetBuildMngIDTreeNode(manageID, -1)) {
            node->SetBuilding(true);
        }
    }
    TownObjModelHandle::SetupHandle(objID, buildPointIndex, manageID, sortingOrder, timeKey, initBuild);
    RegisterFeedback();
    if (m_Builder) {
        m_BindCtrl = m_Builder->GetCharaBind(manageID);
        m_BindCtrl->SetLinkBindKey(Handle<Node>(GetNode()), m_LayerID, m_MakerPos);
    }
    // No links have been cut for a fresh building, so -1 makes Update fall back to the object's
    // fixed key.
    m_SyncKey = -1;
}

// Returns false until the base class has finished, and Update simply tries again on its next call.
// Offset, collider and scale wait for that because they work on the loaded model.
bool TownObjHandleContent::PrepareMain() {
    if (!TownObjModelHandle::PrepareMain()) {
        return false;
    }
    if (m_Obj) {
        m_Obj->SetLocalPosition(m_Offset);
        MakeColliderLink(m_Obj);
        m_Obj->SetLocalScale(Vector3::One() * m_BaseSize);
    }
    TownBuildingParts::SetUpLvInfo(*this, m_LvInfo);
    return true;
}

// Each state but End falls through to the action package, so queued actions also run while a model
// is loading. Removal takes two updates after DestroyRequest: the first turns EndStart into End,
// the second destroys and returns before the package is touched.
void TownObjHandleContent::Update() {
    switch (m_State) {
    case eState::Init:
        if (m_IsPreparing && PrepareMain()) {
            m_State = eState::Main;
            if (m_Builder) {
                // A key kept from a model change wins, and 0 counts as one. With m_SyncKey at 5
                // the builder gets 5; with -1 it gets the fixed key of m_ObjID.
                m_Builder->SetActiveSyncKey(m_SyncKey >= 0 ? m_SyncKey : TownUtility::SyncFixKey(m_ObjID));
            }
        }
        break;
    case eState::Main:
        // The ReFlesh event only raises the flag, so several of them between two updates cost one
        // calculation, and one that arrives during Init waits for Main.
        if (m_ReBindPos && m_BindCtrl) {
            m_BindCtrl->CalcCharaPopIconPos(m_ManageID, m_LayerID, m_MakerPos);
            m_ReBindPos = false;
        }
        break;
    case eState::EndStart: m_State = eState::End; break;
    case eState::End: TownObjModelHandle::Destroy(); return;
    default: break;
    }
    m_Action->PakageUpdate();
}

// Cancel gets the same closing TouchScale call as End but opens no window, so a touch that began
// here is followed through even when it is dropped. The result is true for each state, including
// those that do nothing.
bool TownObjHandleContent::CalcTouchEvent(eTouchState state, TownBuilder& builder) {
    if (state == eTouchState::Begin) {
        TownBuildingParts::TouchScale(*this, m_Obj, m_BaseSize, state);
    }
    if (state == eTouchState::End) {
        TownBuildingParts::PostOpen(builder, ToInt(eTownUICategory::Content), *this);
        TownBuildingParts::PlayDecision();
    }
    if (state == eTouchState::End || state == eTouchState::Cancel) {
        TownBuildingParts::TouchScale(*this, m_Obj, m_BaseSize, state);
    }
    return true;
}

void TownObjHandleContent::CallbackContentsBuild(eCallBackType type, FieldObjHandleBuild& building, bool up) {
    (void)up;
    if (!m_Builder || (type != eCallBackType::MoveBuild && type != eCallBackType::SwapBuild)) {
        return;
    }
    // The links are cut before the request is built because the request carries the resulting key.
    // Without a binding the key is -1.
    const int key = m_BindCtrl ? m_BindCtrl->BackLinkCut(*m_Builder, m_ManageID, m_LayerID, -1) : -1;
    m_Builder->BuildRequest(MakeRef<TownBuildMoveBufParam>(m_BuildAccessID, building.m_BuildPoint, m_ManageID, m_ObjID,
                                                           key, TownBuildMoveBufParam::BuildUpEvent{}));
    if (type == eCallBackType::SwapBuild && m_BindCtrl) {
        m_BindCtrl->BackLinkCut(*m_Builder, m_ManageID, m_LayerID, -1);
    }
}

// Puts another object on the same point, keeping access ID, layer and time key. ReadMaster must
// come before SetupResource, which is handed this handler, and before the binding takes the new
// marker position.
void TownObjHandleContent::ReSetUpHandle(int objID, int64_t manageID) {
    TownObjModelHandle::SetupHandle(objID, m_BuildAccessID, manageID, m_LayerID, m_TimeKey, false);
    ReadMaster(objID);
    m_TownObjResource->SetupResource(*this);
    m_TownObjResource->Prepare();
    // Update calls PrepareMain only in Init with m_IsPreparing set, so both have to be put back
    // for the new model to be picked up.
    m_IsAvailable = false;
    m_IsPreparing = true;
    m_State = eState::Init;
    if (TownBuildTree* tree = TreeOf(m_Builder)) {
        // Searches by build point, which stays the same through the change, while the manage ID
        // does not.
        if (const auto node = tree->GetBuildPointTreeNode(m_BuildAccessID)) {
            node->ChangeManageID(m_ManageID);
        }
    }
    if (m_BindCtrl) {
        m_BindCtrl->SetLinkBindKey(Handle<Node>(GetNode()), m_LayerID, m_MakerPos);
        m_BindCtrl->ChangeManageID(manageID);
    }
}

// Answers false for each event, handled or not. An action whose type does not match its payload
// class is ignored.
bool TownObjHandleContent::RecvEvent(const Ref<ITownHandleAction>& action) {
    switch (action->m_Type) {
    case eTownEventAct::ReFlesh: m_ReBindPos = true; break;
    case eTownEventAct::ChangeObject:
        if (const auto change = action.As<TownHandleActionChangeObj>()) {
            // The change is queued in the action package and not made here, so it proceeds with
            // the package's updates.
            m_Action->EntryAction(MakeRef<TownPartsChangeModel>(m_Obj, Handle<ITownObjectHandler>(this),
                                                                change->m_ObjectID, change->m_ManageID),
                                  0);
        }
        break;
    case eTownEventAct::ChangeModel:
        if (const auto model = action.As<TownHandleActionModelObj>(); model && m_Builder) {
            // Has to run while m_ManageID is still the old one, as the links are filed under it.
            // The key is held until Update finds the new model ready and passes it to the builder.
            m_SyncKey = m_BindCtrl ? m_BindCtrl->BackLinkCut(*m_Builder, m_ManageID, m_LayerID, -1) : -1;
            m_ManageID = model->m_ManageID;
            RegisterFeedback();
            if (TownBuildTree* tree = TreeOf(m_Builder)) {
                if (const auto node = tree->GetBuildPointTreeNode(m_BuildAccessID)) {
                    node->ChangeManageID(model->m_ManageID);
                }
            }
            // The old model goes before ReSetUpHandle starts loading its successor.
            DesModel();
            ReSetUpHandle(model->m_ObjectID, model->m_ManageID);
            m_Builder->PlayTownEffect(eTownEffect::ContentChange, GetNode()->Position(), m_LayerID + 30,
                                      Vector3::One());
            m_Builder->SetBuildLvViewFlg(true);
        }
        break;
    case eTownEventAct::StepIn:
        if (m_Obj) {
            // Sets the scale straight to the row's base size, whatever a touch or action had left
            // it at.
            m_Obj->SetLocalScale(Vector3::One() * m_BaseSize);
        }
        break;
    case eTownEventAct::SelectOff: TownBuildingParts::EndBlink(*this); break;
    case eTownEventAct::SelectTouch:
        if (const auto select = action.As<TownHandleActionTouchSelect>()) {
            TownBuildingParts::SelectBlink(*this, m_Obj, select->m_Select);
        }
        break;
    case eTownEventAct::BuildLvInfo:
        if (const auto info = action.As<TownHandleActionBuildLvInfo>(); info && m_LvInfo) {
            m_LvInfo->SetActive(info->m_viewFlg);
        }
        break;
    case eTownEventAct::MenuMode:
        if (const auto menu = action.As<TownHandleActionMenuMode>()) {
            if (m_BindCtrl) {
                m_BindCtrl->SetViewActive(menu->m_Mode);
            }
            // The builder's view flag follows the menu mode only if this building has level info
            // of its own to show.
            if (m_LvInfo && m_Builder) {
                m_Builder->SetBuildLvViewFlg(menu->m_Mode);
                m_LvInfo->SetActive(menu->m_Mode);
            }
        }
        break;
    case eTownEventAct::PlayEffect:
        if (const auto effect = action.As<TownHandleActionEffectPlay>(); effect && m_Builder) {
            // Starts from the model, which may stand off the handler's node by m_Offset, and uses
            // the node itself while there is no model.
            const Vector3 at = (m_Obj ? m_Obj->Position() : GetNode()->Position()) + effect->m_OffsetPos;
            m_Builder->PlayTownEffect(static_cast<eTownEffect>(effect->m_EffectNo), at, m_LayerID + 30, effect->m_Size);
        }
        break;
    default: break;
    }
    return false;
}

// Starts the removal that Update completes. The empty callback stops field feedback from reaching
// a building that is on its way out.
void TownObjHandleContent::DestroyRequest() {
    m_State = eState::EndStart;
    FieldMapManager::EntryBuildState(m_ManageID, {});
    if (m_LvInfo) {
        m_LvInfo->DestoryRequest();
    }
    if (m_BindCtrl && m_Builder) {
        // Passes the object's fixed key, where the cuts for a move or a model change pass -1.
        m_BindCtrl->BackLinkCut(*m_Builder, m_ManageID, m_LayerID, TownUtility::SyncFixKey(m_ObjID));
    }
}

// The callback is cleared here too, so Destroy does not depend on an earlier DestroyRequest.
void TownObjHandleContent::Destroy() {
    FieldMapManager::EntryBuildState(m_ManageID, {});
    if (TownBuildTree* tree = TreeOf(m_Builder)) {
        // The node is found by manage ID, so it must be fetched before that ID is reset to -1,
        // which leaves the point without a building.
        if (const auto node = tree->GetBuildMngIDTreeNode(m_ManageID, -1)) {
            node->SetBuilding(false);
            node->ChangeManageID(-1);
        }
    }
    if (m_LvInfo) {
        m_LvInfo->DestoryRequest();
    }
    TownObjModelHandle::Destroy();
}
