/*
 * Runs a placed building: its model, construction gauge, item bubble, level plate and bound
 * characters. SetupHandle reads the master data and decides whether a gauge is needed, Update
 * waits in Init until the model is ready, and Main then polls the field for items to collect.
 * Taps, field callbacks and town events change flags or queue actions, which Update advances. A
 * new model goes back through Init. The helpers at the top hold the press, blink, plate and menu
 * behaviour and work on whichever handler they are given.
 */
#include "town/handlers/TownObjHandleBuild.h"

#include "assets/sound/SoundManager.h"
#include "goals/mission/MissionConditions.h"
#include "goals/mission/MissionManager.h"
#include "system/GameSystem.h"
#include "town/UserTownUtil.h"
#include "town/actions/TownPartsActions.h"
#include "town/actions/TownPartsBuildGauge.h"
#include "town/actions/TownPartsGetItem.h"
#include "town/actions/TownPartsPopObject.h"
#include "town/field/map/FieldMapManager.h"
#include "town/field/map/FieldObjHandleBuild.h"
#include "town/field/net/FldComBuildScript.h"
#include "town/scene/TownComCommands.h"
#include "town/tables/TownObjectListDB.h"
#include "town/world/BindTownCharaMap.h"
#include "town/world/TownBuildCommands.h"
#include "town/world/TownBuildTree.h"
#include "town/world/TownBuilder.h"
#include "town/world/TownResourceObjectData.h"

FIELDS(TownObjHandleBuild);

namespace TownBuildingParts {

// The press animation is an action kept on the handler: a begin finds or creates it, and an end or
// cancel steps it back out. A release without a running press does nothing.
void TouchScale(ITownObjectHandler& handler, const Handle<Node>& model, float baseSize,
                ITownObjectHandler::eTouchState state) {
    using eTouchState = ITownObjectHandler::eTouchState;
    auto press = handler.Actions().GetAction<TownPartsTouchScale>();
    if (state == eTouchState::Begin) {
        if (!press) {
            // The pressed size is 1.1 times the base size, so a base of 2 grows to 2.2.
            press = MakeRef<TownPartsTouchScale>(model, baseSize, baseSize * 1.1f, 0.1f);
            handler.Actions().EntryAction(press, 0);
        }
        press->SetStepIn();
    } else if ((state == eTouchState::End || state == eTouchState::Cancel) && press) {
        press->SetStepOut();
    }
}

// A selection while a blink is already running starts no second one. Deselecting marks the running
// blink to end.
void SelectBlink(ITownObjectHandler& handler, const Handle<Node>& model, bool select) {
    if (!select) {
        EndBlink(handler);
    } else if (!handler.Actions().GetAction<TownPartsModelBlink>()) {
        handler.Actions().EntryAction(MakeRef<TownPartsModelBlink>(model, 0.3f, 0.7f, 1.5f), 0);
    }
}

void EndBlink(ITownObjectHandler& handler) {
    if (const auto blink = handler.Actions().GetAction<TownPartsModelBlink>()) {
        blink->SetEndMark();
    }
}

// Takes the label by reference and fills it on first use. A later call finds it set and just
// refreshes its data, so a rebuilt model keeps its plate. Without a builder or a plate object the
// label stays empty, and a later call can try again.
void SetUpLvInfo(ITownObjectHandler& handler, Handle<TownBuildLvInfo>& label) {
    const Handle<TownBuilder>& builder = handler.Builder();
    if (label) {
        label->SetData(handler.GetManageID(), builder);
        return;
    }
    if (!builder) {
        return;
    }
    const Handle<Node> object = builder->GetGeneralObj(eTownObjectType::BUILD_LV_INFO);
    if (!object) {
        return;
    }
    // The plate is a world canvas, not a model piece: it keeps the building's own turn, which faces the camera. Turned
    // about y like the models it would be seen from behind and read mirrored.
    object->SetParent(Handle<Node>(handler.GetNode()), Keep::Local);
    TownUtility::SetRenderLayer(object, handler.LayerID() + 1);
    label = object->GetOrAddComponent<TownBuildLvInfo>();
    label->SetData(handler.GetManageID(), builder);
    // The plate starts hidden; the BuildLvInfo event decides when it is seen.
    label->SetActive(false);
}

// Queues the request on the builder instead of opening the menu here. The command keeps the build
// point and a handle to the handler that was tapped.
void PostOpen(TownBuilder& builder, int category, ITownObjectHandler& handler) {
    auto command = MakeRef<TownComUI>(true);
    command->m_OpenUI = static_cast<eTownUICategory>(category);
    command->m_BuildPoint = handler.GetBuildAccessID();
    command->m_SelectHandle = Handle<ITownObjectHandler>(&handler);
    builder.StackEventQue(command);
}

void PlayDecision() {
    GameSystem::Inst()->SoundMng()->PlaySE(eSoundSeListDB::SYS_DECISION_1);
}

} // namespace TownBuildingParts

namespace {

void PlaySE(eSoundSeListDB id) {
    GameSystem::Inst()->SoundMng()->PlaySE(id);
}

TownBuildTree* TreeOf(const Handle<TownBuilder>& builder) {
    return builder ? builder->GetBuildTree() : nullptr;
}

// Sets the building flag of the node that holds this managed id. Without a tree or such a node
// nothing happens.
void MarkBuilding(const Handle<TownBuilder>& builder, int64_t manageID, bool building) {
    if (TownBuildTree* tree = TreeOf(builder)) {
        if (const auto node = tree->GetBuildMngIDTreeNode(manageID, -1)) {
            node->SetBuilding(building);
        }
    }
}

} // namespace

// Builds the model key as resource times 100 plus level minus 1: resource 12 at level 3 gives
// 1202. With the low bit of m_Arg set, no entry, or level 0, it gives 1200, the same as level 1.
int TownObjHandleBuild::ResourceKeyOf(int objID, int64_t manageID) {
    const TownObjectListDB_Param& row = UserTownUtil::GetTownResouceData(objID);
    const auto entry = UserTownUtil::GetTownBuildData(manageID);
    if ((row.m_Arg & 1) == 0 && entry && entry->m_Lv > 0) {
        return row.m_ResourceID * 100 + entry->m_Lv - 1;
    }
    return row.m_ResourceID * 100;
}

// Copies the object's row into the fields that place and size the model. The resource key also
// depends on the entry's level, so it has to be read again after a level change.
void TownObjHandleBuild::ReadMaster(int objID, int64_t manageID) {
    const TownObjectListDB_Param& row = UserTownUtil::GetTownResouceData(objID);
    m_Offset = {row.m_OffsetX, row.m_OffsetY, 1};
    m_MakerPos = row.m_MarkerPos;
    m_BaseSize = row.m_BaseSize;
    m_ResourceID = ResourceKeyOf(objID, manageID);
    m_Category = row.m_Category;
}

void TownObjHandleBuild::RegisterFeedback() {
    FieldMapManager::EntryBuildState(m_ManageID, Bind(this, &TownObjHandleBuild::CallbackBufBuild));
}

// Sets the building up for an object and managed id. The flags and master values are settled
// before the base setup, and the character bind and the field callback follow it.
void TownObjHandleBuild::SetupHandle(int objID, int buildPointIndex, int64_t manageID, int sortingOrder,
                                     uint8_t timeKey, bool initBuild) {
    const auto entry = UserTownUtil::GetTownBuildData(manageID);
    ReadMaster(objID, manageID);
    m_GaugeUp = false;
    m_ModelMarkUp = false;
    m_ItemType = m_Category == eTownObjectCategory::Item ? 1 : 0;
    // The gauge is for objects that use build marks and whose entry is not open yet. Their tree
    // node is flagged false until SetCompleteGauge turns it to true; other buildings are flagged
    // true straight away.
    if (entry && UserTownUtil::IsBuildMarks(objID) && !entry->m_IsOpen) {
        m_GaugeUp = true;
        m_InitGaugeUp = initBuild;
        MarkBuilding(m_Builder, manageID, false);
    } else {
        MarkBuilding(m_Builder, manageID, true);
    }
    TownObjModelHandle::SetupHandle(objID, buildPointIndex, manageID, sortingOrder, timeKey, initBuild);
    if (m_Builder) {
        m_BindCtrl = m_Builder->GetCharaBind(manageID);
        // The bound characters need this building's node, layer and marker height to know where to
        // stand.
        m_BindCtrl->SetLinkBindKey(Handle<Node>(GetNode()), m_LayerID, m_MakerPos);
    }
    // The registration uses m_ManageID, which this method does not assign itself, so it comes
    // after the base setup.
    RegisterFeedback();
}

// A rebuild is never treated as part of the initial setup, whatever m_InitGaugeUp still holds from
// before.
void TownObjHandleBuild::StartGauge(bool rebuild) {
    m_Action->EntryAction(MakeRef<TownPartsBuildGauge>(m_Builder, Handle<Node>(GetNode()), m_ManageID, m_LayerID + 5,
                                                       m_TimeKey, !rebuild && m_InitGaugeUp, rebuild),
                          0);
}

// Creates the item bubble on first need and then refreshes its fill on each call. If the builder
// has no object to give, nothing is kept, and the next Update that finds items tries again.
void TownObjHandleBuild::UpdateItemPop() {
    if (!m_ItemPopModel && m_Builder) {
        const Handle<Node> object = m_Builder->GetGeneralObj(eTownObjectType::BUILD_ITEM_POP);
        if (!object) {
            return;
        }
        object->SetParent(Handle<Node>(GetNode()), Keep::Local);
        object->SetLocalRotation(Quaternion::Euler(0, 180, 0));
        TownUtility::SetRenderLayer(object, m_LayerID + 1);
        m_ItemPopModel = object->GetOrAddComponent<TownPartsPopObject>();
        m_ItemPopModel->SetPopObject(m_Builder, object, Handle<ITownObjectHandler>(this), {0, m_MakerPos, 0});
        // The icon is chosen once, when the bubble is made: 1 for buildings of the Item category,
        // 0 for the others.
        m_ItemPopModel->ChangeIcon(m_ItemType);
    }
    if (m_ItemPopModel) {
        m_ItemPopModel->ChangePer(m_ItemUpInfo.m_CalcNum, m_ItemUpInfo.m_Max);
    }
}

// May be called when there is no bubble. Clearing the handle lets UpdateItemPop make a fresh one
// later.
void TownObjHandleBuild::EndItemPop() {
    if (m_ItemPopModel) {
        m_ItemPopModel->DestroyRequest();
    }
    m_ItemPopModel = {};
}

// Finishes the building once the base reports its model ready; until then it returns false and
// Update asks again. It also runs after a model change, so what it does to the model must hold for
// a replacement too.
bool TownObjHandleBuild::PrepareMain() {
    if (!TownObjModelHandle::PrepareMain()) {
        return false;
    }
    if (m_Obj) {
        m_Obj->SetLocalPosition(m_Offset);
        MakeColliderLink(m_Obj);
    }
    if (m_GaugeUp) {
        StartGauge(false);
        if (m_Obj) {
            // The model is hidden for as long as the gauge stands in its place; SetCompleteGauge
            // shows it again.
            SetRenderFlg(m_Obj, false);
        }
        m_ModelMarkUp = true;
        // Buildings already under construction at the initial setup stay silent; the sound is for
        // a newly started one.
        if (!m_InitGaugeUp) {
            PlaySE(eSoundSeListDB::TOWN_BUILD_START);
        }
    }
    if (m_Obj) {
        m_Obj->SetLocalScale(Vector3::One() * m_BaseSize);
    }
    TownBuildingParts::SetUpLvInfo(*this, m_LvInfo);
    // Told last, when the model, gauge and plate are in place.
    m_Callback(Handle<ITownObjectHandler>(this));
    return true;
}

// Init waits for the model, Main keeps the building in step with the field, and EndStart and End
// take it down. End returns at once, so the actions are not touched after the handler is
// destroyed.
void TownObjHandleBuild::Update() {
    switch (m_State) {
    case eState::Init:
        if (m_IsPreparing && PrepareMain()) {
            m_State = eState::Main;
        }
        break;
    case eState::Main: {
        // Clears just the model mark. m_GaugeUp stays set until a tap or the CompBuild callback
        // completes the building.
        if (m_ModelMarkUp && UserTownUtil::IsManageIDToPreComplete(m_ManageID)) {
            m_ModelMarkUp = false;
        }
        // The ReFlesh event merely sets the flag, so several of them before this pass cost one
        // recalculation.
        if (m_ReBindPos && m_BindCtrl) {
            m_BindCtrl->CalcCharaPopIconPos(m_ManageID, m_LayerID, m_MakerPos);
            m_ReBindPos = false;
        }
        if (const auto state = FieldMapManager::GetBuildState(m_ManageID, m_FieldHint)) {
            // Three outcomes: a true result with a count shows the bubble and lets a tap collect,
            // a true result with zero changes nothing, and a false result removes the bubble.
            if (state->CalcDropItemListNum(m_ItemUpInfo)) {
                if (m_ItemUpInfo.m_CalcNum != 0) {
                    UpdateItemPop();
                    m_ItemUp = true;
                }
            } else {
                EndItemPop();
                m_ItemUp = false;
            }
        }
        break;
    }
    case eState::EndStart: m_State = eState::End; break;
    case eState::End: TownObjModelHandle::Destroy(); return;
    default: break;
    }
    m_Action->PakageUpdate();
}

// One tap does one thing, in this order: collect waiting items, open a room, complete a finished
// construction, or open the ordinary menu. Items come first, so a building with items to give
// needs another tap for its menu.
bool TownObjHandleBuild::CalcTouchEvent(eTouchState state, TownBuilder& builder) {
    if (state == eTouchState::Begin) {
        TownBuildingParts::TouchScale(*this, m_Obj, m_BaseSize, state);
    }
    if (state == eTouchState::End) {
        const auto field = FieldMapManager::GetBuildState(m_ManageID);
        if (m_ItemUp && field) {
            field->SendDropItemCom(Bind(this, &TownObjHandleBuild::CallbackItemUpResult));
            PlaySE(eSoundSeListDB::TOWN_CHARA_ICON_SELECT);
            // The bubble and flag are dropped without waiting for the reply. Update raises them
            // again if the field still reports items.
            EndItemPop();
            m_ItemUp = false;
        } else if (m_Category == eTownObjectCategory::Room) {
            TownBuildingParts::PostOpen(builder, ToInt(eTownUICategory::Room), *this);
            TownBuildingParts::PlayDecision();
        } else if (IsCompleteBuildEvt()) {
            // The completion command is queued ahead of the menu request, and both carry this
            // building's point.
            auto complete = MakeRef<TownComComplete>(TownUtility::eResCategory::Buf);
            complete->m_BuildPoint = m_BuildAccessID;
            complete->m_ManageID = m_ManageID;
            builder.StackEventQue(complete);
            PlaySE(eSoundSeListDB::TOWN_BUILD_COMPLETE);
            TownBuildingParts::PostOpen(builder, ToInt(eTownUICategory::Buf), *this);
            SetCompleteGauge();
        } else {
            TownBuildingParts::PostOpen(builder, ToInt(eTownUICategory::Buf), *this);
            TownBuildingParts::PlayDecision();
        }
    }
    // A cancelled touch also has to release the press, or the model would stay enlarged.
    if (state == eTouchState::End || state == eTouchState::Cancel) {
        TownBuildingParts::TouchScale(*this, m_Obj, m_BaseSize, state);
    }
    return true;
}

// More than a query: a true result clears m_GaugeUp, so the next call returns false. It must
// therefore be called just where the completion is carried out.
bool TownObjHandleBuild::IsCompleteBuildEvt() {
    if (m_GaugeUp && UserTownUtil::IsManageIDToPreComplete(m_ManageID)) {
        m_GaugeUp = false;
        return true;
    }
    return false;
}

// Ends the construction on screen: the gauge completes, the model shows, a blink stops, and the
// tree node is flagged. It leaves m_GaugeUp alone, so each caller clears that flag, by
// IsCompleteBuildEvt or directly.
void TownObjHandleBuild::SetCompleteGauge() {
    if (const auto gauge = m_Action->GetAction<TownPartsBuildGauge>()) {
        gauge->SetComplete();
    }
    if (m_Obj) {
        SetRenderFlg(m_Obj, true);
    }
    TownBuildingParts::EndBlink(*this);
    MarkBuilding(m_Builder, m_ManageID, true);
}

// Handles the reply to the request sent by a tap. Items fly out one by one, while money, stamina
// and points are summed and queued as one result each. A reply of another type, or without item
// state, is dropped before anything is counted.
void TownObjHandleBuild::CallbackItemUpResult(const Ref<IFldNetComModule>& module) {
    const auto script = module.As<FldComBuildScript>();
    if (!script || !script->GetUpItemState()) {
        return;
    }
    const ComItemUpState& items = *script->GetUpItemState();
    int32_t money = 0;
    int32_t stamina = 0;
    int32_t point = 0;
    bool hasMoney = false, hasStamina = false, hasPoint = false;
    for (int i = 0; i < items.GetNewListNum(); ++i) {
        const ComItemUpState::UpCategory& entry = items.GetNewListAt(i);
        switch (entry.m_Category) {
        case ComItemUpState::eUpCategory::Item:
            // Each entry starts 0.2 lower than the one before, by its place in the whole list: the
            // entry at index 2 starts 0.4 down. Money or point entries in between also take up a
            // step.
            m_Action->EntryAction(MakeRef<TownPartsGetItem>(m_Builder, "x", entry.m_No, int(entry.m_Num),
                                                            GetNode()->Position() - Vector3::Up() * 0.2f * float(i),
                                                            Vector3::Up() * 75.0f, Vector3::One() * 0.7f,
                                                            0.2f * float(i), 2.0f),
                                  i + 1);
            break;
        case ComItemUpState::eUpCategory::Money:
            // The flag is still unset at the first money entry, so the effect plays once however
            // many entries follow.
            if (!hasMoney && m_Builder) {
                const Vector3 at = m_Obj ? m_Obj->Position() : GetNode()->Position();
                m_Builder->PlayTownEffect(eTownEffect::BuildMoney, at + Vector3(0, m_MakerPos + 0.2f, 0),
                                          m_LayerID + 30, Vector3::One());
            }
            hasMoney = true;
            // Entries of 100 and 50 end up as a single result of 150.
            money += static_cast<int32_t>(entry.m_Num);
            break;
        case ComItemUpState::eUpCategory::Point:
            hasPoint = true;
            point += static_cast<int32_t>(entry.m_Num);
            break;
        case ComItemUpState::eUpCategory::Stamina:
            hasStamina = true;
            stamina += static_cast<int32_t>(entry.m_Num);
            break;
        default: break;
        }
    }
    const auto missions = GameSystem::Inst()->MissionMng();
    // The missions hear of the tap before the builder is checked, so they are told even if there
    // is no builder to queue results on.
    missions->UnlockAction(eXlsMissionSeg::Town, eXlsMissionTownFuncType::IconTap);
    missions->RequestAdditionalGetAll();
    if (!m_Builder) {
        return;
    }
    using eCategory = MainComResultPlayerItem::eCategory;
    // The flag decides, not the sum, so a money entry of zero is still queued as a result.
    if (hasMoney) {
        m_Builder->StackEventQue(MakeRef<MainComResultPlayerItem>(eCategory::Money, money));
    }
    if (hasStamina) {
        m_Builder->StackEventQue(MakeRef<MainComResultPlayerItem>(eCategory::Stamina, stamina));
    }
    if (hasPoint) {
        m_Builder->StackEventQue(MakeRef<MainComResultPlayerItem>(eCategory::MRLPoint, point));
    }
}

// Applies build changes reported by the field. Without a builder every type is ignored, including
// those that would not need one.
void TownObjHandleBuild::CallbackBufBuild(eCallBackType type, FieldObjHandleBuild& building, bool up) {
    (void)up;
    if (!m_Builder) {
        return;
    }
    switch (type) {
    case eCallBackType::MoveBuild:
    case eCallBackType::SwapBuild: {
        // The key returned by cutting the character link travels with the move request; without a
        // bind it is -1.
        const int key = m_BindCtrl ? m_BindCtrl->BackLinkCut(*m_Builder, m_ManageID, m_LayerID, -1) : -1;
        m_Builder->BuildRequest(MakeRef<TownBuildMoveBufParam>(m_BuildAccessID, building.m_BuildPoint, m_ManageID,
                                                               m_ObjID, key, TownBuildMoveBufParam::BuildUpEvent{}));
        if (type == eCallBackType::SwapBuild && m_BindCtrl) {
            m_BindCtrl->BackLinkCut(*m_Builder, m_ManageID, m_LayerID, -1);
        }
        break;
    }
    case eCallBackType::RemoveBuild:
        if (TownBuildTree* tree = TreeOf(m_Builder)) {
            // The node is found by managed id, and its package is asked to go back to build mode.
            // A node without a package is passed over.
            if (const auto node = tree->GetBuildMngIDTreeNode(m_ManageID, -1); node && node->m_Pakage) {
                node->m_Pakage->BackBuildMode();
            }
        }
        break;
    case eCallBackType::CompBuild: {
        SetCompleteGauge();
        // Cleared here so that a later tap opens the menu and does not complete the building a
        // second time.
        m_GaugeUp = false;
        const auto entry = UserTownUtil::GetTownBuildData(m_ManageID);
        // A missing entry counts as level 0 and not open.
        const CommonLogic::MissionTownBuildCondition condition(entry ? entry->m_Lv : 0,
                                                               entry && entry->m_IsOpen ? 1 : 0);
        const auto missions = GameSystem::Inst()->MissionMng();
        missions->UnlockAction(eXlsMissionSeg::Town, eXlsMissionTownFuncType::BufBuild, &condition);
        missions->RequestAdditionalGetAll();
        break;
    }
    case eCallBackType::LevelUp: CheckModelChange(); break;
    default: break;
    }
}

// Objects with the low bit of m_Arg set use one model for every level, as in ResourceKeyOf, so
// there is nothing to exchange. For the others the new key and the effect come at 0 and the model
// follows at 43, so the effect starts over the old model.
void TownObjHandleBuild::CheckModelChange() {
    if ((UserTownUtil::GetTownResouceData(m_ObjID).m_Arg & 1) != 0) {
        return;
    }
    const auto frames = MakeRef<TownPartsFrameEvent>();
    const auto call = Bind(this, [this](int key) { return CallChangeModel(key); });
    frames->Stack(0, call, 0);
    frames->Stack(0, call, 1);
    frames->Stack(43, call, 2);
    frames->Play();
    m_Action->EntryAction(frames, 0);
}

bool TownObjHandleBuild::CallChangeModel(int key) {
    switch (key) {
    case 0: m_ResourceID = ResourceKeyOf(m_ObjID, m_ManageID); break;
    case 1:
        if (m_Obj && m_Builder) {
            m_Builder->PlayTownEffect(eTownEffect::BuildLevelUp, m_Obj->Position(), m_LayerID + 30, Vector3::One());
        }
        break;
    case 2:
        // The old model has to go before the setup asks for the new one.
        DesModel();
        ReSetUpHandle(m_ObjID, m_ManageID);
        break;
    default: break;
    }
    return true;
}

// Loads a model for the ids and sends the building back through Init. It calls the base setup
// instead of this class's own, so the gauge flags and the character bind carry over.
void TownObjHandleBuild::ReSetUpHandle(int objID, int64_t manageID) {
    TownObjModelHandle::SetupHandle(objID, m_BuildAccessID, manageID, m_LayerID, m_TimeKey, false);
    const uint8_t itemType = m_ItemType;
    ReadMaster(objID, manageID);
    m_ItemType = itemType;
    m_TownObjResource->SetupResource(*this);
    m_TownObjResource->Prepare();
    // Unavailable and preparing until the new model is there; Update then calls PrepareMain, which
    // sets its offset, collider and scale.
    m_IsAvailable = false;
    m_IsPreparing = true;
    m_State = eState::Init;
    if (m_BindCtrl) {
        // The new row may have another marker height, so the characters are bound again before
        // they take the managed id.
        m_BindCtrl->SetLinkBindKey(Handle<Node>(GetNode()), m_LayerID, m_MakerPos);
        m_BindCtrl->ChangeManageID(manageID);
    }
}

// Answers the town's events for this building. An event whose action is not of the expected type
// is skipped, and the result is false in every case.
bool TownObjHandleBuild::RecvEvent(const Ref<ITownHandleAction>& action) {
    switch (action->m_Type) {
    case eTownEventAct::OpenSelectUI:
        m_Action->EntryAction(MakeRef<TownPartsMaker>(m_Builder, Handle<Node>(GetNode()), m_Obj, m_LayerID + 10), 0);
        break;
    case eTownEventAct::CloseSelectUI:
        if (const auto maker = m_Action->GetAction<TownPartsMaker>()) {
            maker->SetEndMark();
        }
        break;
    case eTownEventAct::ReFlesh: m_ReBindPos = true; break;
    case eTownEventAct::ChangeObject:
        if (const auto change = action.As<TownHandleActionChangeObj>()) {
            // The exchange is handed to an action with the new ids, while ChangeModel below
            // replaces the model on the spot.
            m_Action->EntryAction(MakeRef<TownPartsChangeModel>(m_Obj, Handle<ITownObjectHandler>(this),
                                                                change->m_ObjectID, change->m_ManageID),
                                  0);
        }
        break;
    case eTownEventAct::ChangeModel:
        if (const auto model = action.As<TownHandleActionModelObj>()) {
            DesModel();
            ReSetUpHandle(model->m_ObjectID, model->m_ManageID);
        }
        break;
    case eTownEventAct::StepIn:
        if (m_Obj) {
            // Puts the model back to its base size, whatever scale it had before.
            m_Obj->SetLocalScale(Vector3::One() * m_BaseSize);
        }
        break;
    case eTownEventAct::SelectOff: TownBuildingParts::EndBlink(*this); break;
    case eTownEventAct::SelectTouch:
        if (const auto select = action.As<TownHandleActionTouchSelect>()) {
            TownBuildingParts::SelectBlink(*this, m_Obj, select->m_Select);
        }
        break;
    case eTownEventAct::ReBuildMaker:
        // Construction starts over on a standing building: the gauge replaces the model and the
        // plate is hidden.
        StartGauge(true);
        PlaySE(eSoundSeListDB::TOWN_BUILD_START);
        if (m_Obj) {
            SetRenderFlg(m_Obj, false);
        }
        if (m_LvInfo) {
            m_LvInfo->SetActive(false);
        }
        // With the flag set, the tap after completion is taken as the completing one, and the
        // level plate stays hidden until then.
        m_GaugeUp = true;
        break;
    case eTownEventAct::BuildLvInfo:
        if (const auto info = action.As<TownHandleActionBuildLvInfo>(); info && m_LvInfo) {
            // A plate asked for during construction remains hidden, and it takes another event to
            // show it after completion.
            m_LvInfo->SetActive(info->m_viewFlg && !m_GaugeUp);
        }
        break;
    case eTownEventAct::MenuMode:
        if (const auto menu = action.As<TownHandleActionMenuMode>()) {
            // The bound characters and the item bubble follow the menu mode together; either may
            // be absent.
            if (m_BindCtrl) {
                m_BindCtrl->SetViewActive(menu->m_Mode);
            }
            if (m_ItemPopModel) {
                m_ItemPopModel->SetViewActive(menu->m_Mode);
            }
        }
        break;
    default: break;
    }
    return false;
}

// Withdraws the building from the field and the tree at once and lets its parts finish by
// themselves. Update destroys the handler two passes later, so the actions still advance once in
// between.
void TownObjHandleBuild::DestroyRequest() {
    FieldMapManager::EntryBuildState(m_ManageID, {});
    if (TownBuildTree* tree = TreeOf(m_Builder)) {
        if (const auto node = tree->GetBuildMngIDTreeNode(m_ManageID, -1)) {
            // The node stays in the tree as an empty one: unflagged, and with -1 as its managed
            // id.
            node->SetBuilding(false);
            node->ChangeManageID(-1);
        }
    }
    m_State = eState::EndStart;
    if (m_BindCtrl && m_Builder) {
        // The bound characters are released while the builder and the managed id are still at
        // hand.
        m_BindCtrl->BackLinkCut(*m_Builder, m_ManageID, m_LayerID, -1);
    }
    EndItemPop();
    if (m_LvInfo) {
        m_LvInfo->DestoryRequest();
    }
    if (const auto gauge = m_Action->GetAction<TownPartsBuildGauge>()) {
        gauge->SetTerm();
    }
}

// Takes the building down at once, for when there is no time for the passes of DestroyRequest. The
// field callback and the running actions go before the base class destroys the handler they refer
// to. The build tree is not changed here.
void TownObjHandleBuild::Destroy() {
    m_State = eState::End;
    FieldMapManager::EntryBuildState(m_ManageID, {});
    m_Action->Release();
    EndItemPop();
    if (m_LvInfo) {
        m_LvInfo->DestoryRequest();
    }
    TownObjModelHandle::Destroy();
}
