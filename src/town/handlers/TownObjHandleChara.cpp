/*
 * Runs the character icons of the town, both the residents who stand at buildings and the icons
 * used in menus. A resident's Update first advances its queued parts and then its own state,
 * reading the field model's state by manage ID, while the field model also reports moves and
 * events through a callback. A change of building is a hop: a queued part fades the icon out with
 * motion 2, takes the resident off the old building's bind, puts it on the new one and fades it in
 * with motion 0. Removal is spread over frames too, so DestroyRequest only starts the fade and
 * Update destroys the node afterwards.
 */
#include "town/handlers/TownObjHandleChara.h"

#include "town/actions/TownPartsCharaHud.h"
#include "town/actions/TownPartsGetItem.h"

#include "assets/sound/SoundManager.h"
#include "character/tables/CharacterListDB.h"
#include "data/player/UserCharaUtil.h"
#include "goals/mission/MissionManager.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "town/TownDefine.h"
#include "town/TownUtility.h"
#include "town/field/map/FieldMapManager.h"
#include "town/field/map/FieldObjHandleChara.h"
#include "town/field/net/FldComPartyScript.h"
#include "town/scene/TownComCommands.h"
#include "town/world/BindTownCharaMap.h"
#include "town/world/TownBuildTree.h"
#include "town/world/TownBuilder.h"
#include "town/world/TownCharaManager.h"

FIELDS(TownObjHandleChara);
FIELDS(TownObjHandleMenuChara);

namespace {

/// The icon's object from the builder's pool, under the handler; none before the pool's templates have arrived.
Handle<TownCharaModel> TakeIcon(ITownObjectHandler& handler, Handle<Node>& object, int64_t manageID, float size,
                                Vector3 centre) {
    // The pooled node goes out through the reference, because the caller must keep it for
    // ReturnIcon. Without a builder or a free object both the node and the returned model are
    // empty, so users of m_CharaIcons test it first.
    object = handler.Builder() ? handler.Builder()->GetGeneralObj(eTownObjectType::CHARA_MODEL) : Handle<Node>();
    if (!object) {
        return {};
    }
    const Handle<TownCharaModel> model = object->AddComponent<TownCharaModel>();
    model->SetCharaModel(Handle<ITownObjectHandler>(&handler), manageID, size, centre);
    object->SetParent(Handle<Node>(handler.GetNode()), Keep::Local);
    object->SetLocalPosition(centre);
    // A size of 0.3 gives scale 1. A menu icon set up with size 1 arrives here as 0.7 and is
    // scaled to about 2.33.
    object->SetLocalScale(Vector3::One() * size / 0.3f);
    model->PlayMotion(0);
    object->SetActive(true);
    return model;
}

// The reference is cleared even when the builder is gone, so a second call does nothing.
void ReturnIcon(ITownObjectHandler& handler, Handle<Node>& object) {
    if (object && handler.Builder()) {
        handler.Builder()->ReleaseCharaMarker(object);
    }
    object = {};
}

} // namespace

// The resident starts out linked to the room. Its real building is only looked up in PrepareMain,
// which Update calls once m_IsPreparing is set.
void TownObjHandleChara::SetUpChara(int64_t manageID) {
    m_State = eState::Init;
    m_ManageID = manageID;
    m_CharaID = UserCharaUtil::GetCharaParam(manageID).m_CharaID;
    m_LinkAccessMngID = TownDefine::ROOM_ACCESS_MNG_ID;
    m_CharaIcons = TakeIcon(*this, m_RenderObject, manageID, 0.29999998f, Vector3(0, 0.35f, 0));
    Prepare();
    // No building has placed the icon yet. The first MovePosition for a building therefore finds a
    // different ID and puts the icon there at once instead of gliding.
    m_BindManageID = -1;
}

// Takes two calls: the first links to the field model and queues the first hop, the second
// finishes the base preparation and enters Main. Update ignores the result and simply calls again
// while the state is Init.
bool TownObjHandleChara::PrepareMain() {
    if (m_BuildUpStep == 0) {
        const auto field = FieldMapManager::GetCharaState(m_ManageID);
        if (!field) {
            // A character that the field model does not know has nowhere to stand: it stays at home.
            m_LinkAccessMngID = TownDefine::ROOM_ACCESS_MNG_ID;
        } else {
            m_LinkAccessMngID = field->GetStayBuildMngID();
            // From here on the field model reports later moves and events to
            // FeedBackCharaCallBack.
            field->LinkFeedBackCall(Bind(this, &TownObjHandleChara::FeedBackCharaCallBack));
            ClrCharaHaveItem(field->GetScheduleTagItemLevel());
        }
        // The hop is queued even when it leads from the room to the room, since it is the hop that
        // binds the resident to a building for the first time.
        EnterMove(TownDefine::ROOM_ACCESS_MNG_ID, m_LinkAccessMngID);
        m_BuildUpStep = 1;
        return false;
    }
    ITownObjectHandler::PrepareMain();
    m_State = eState::Main;
    return true;
}

// With rebind the resident goes straight back to its linked building, without a hop. Otherwise the
// link is checked against the build tree, and a resident whose building is no longer there is sent
// to the room.
void TownObjHandleChara::BindBuildPoint(bool rebind) {
    if (!m_Builder) {
        return;
    }
    if (rebind) {
        m_Builder->GetCharaBind(m_LinkAccessMngID, true)->BindSceneObject(Handle<ITownObjectHandler>(this));
        if (m_CharaIcons) {
            m_CharaIcons->PlayMotion(0);
        }
        // Forgetting the last building makes the next MovePosition place the icon directly rather
        // than slide it from where it faded out.
        m_BindManageID = -1;
        return;
    }
    const TownBuildTree* tree = m_Builder->GetBuildTree();
    const auto node = tree ? tree->GetBuildMngIDTreeNode(m_LinkAccessMngID, -1) : nullptr;
    if (node && node->IsBuilding()) {
        m_Builder->GetCharaBind(m_LinkAccessMngID, true)->BindSceneObject(Handle<ITownObjectHandler>(this));
    } else {
        // The hop needs the old link as its point of departure, so the link is overwritten only
        // afterwards.
        EnterMove(m_LinkAccessMngID, TownDefine::ROOM_ACCESS_MNG_ID);
        m_LinkAccessMngID = TownDefine::ROOM_ACCESS_MNG_ID;
    }
}

void TownObjHandleChara::EnterMove(int64_t leftMngID, int64_t nextMngID) {
    // A new hop takes the place of the one running. When that one has not yet left its building, the character is
    // still among that building's icons, so the new hop leaves from there: from the building it was bound for, the
    // character would stand at both, and the icons of the first would keep a gap for it.
    if (const auto running = m_Action->GetAction<TownPartsMoveChara>(); running && running->IsYetToLeave()) {
        // For example, if a hop from 10 to 20 is still fading out when one from 20 to 30 is asked
        // for, the new hop runs from 10 to 30.
        leftMngID = running->PointLeft();
    }
    m_Action->EntryAction(
        MakeRef<TownPartsMoveChara>(Handle<TownObjHandleChara>(this), m_Builder, leftMngID, nextMngID), 0);
}

void TownObjHandleChara::Update() {
    // Parts advance in every state, so a hop or a tween carries on while the resident sleeps or
    // ends.
    m_Action->PakageUpdate();
    switch (m_State) {
    case eState::Init:
        if (m_IsPreparing) {
            PrepareMain();
        }
        break;
    case eState::Main:
        if (const auto field = FieldMapManager::GetCharaState(m_ManageID)) {
            if (field->IsTouchItemNew()) {
                SetCharaHaveItem(field->GetTouchItemNewLevel());
                // Remembers that the item frame is showing, so that the plain frame is restored
                // once when the item goes and not on every Update.
                m_ScheduleItemNew = true;
            } else if (m_ScheduleItemNew) {
                ClrCharaHaveItem(field->GetScheduleTagItemLevel());
                m_ScheduleItemNew = false;
            }
        }
        break;
    case eState::Sleep:
        // The flag is read only here. A Rebind that arrives in another state is kept until the
        // resident sleeps.
        if (m_RebindWait) {
            m_RebindWait = false;
            m_State = eState::Main;
            BindBuildPoint(true);
        }
        break;
    case eState::EndStart:
        if (m_Builder) {
            // Uses the building that last positioned the icon, not m_LinkAccessMngID, which may
            // already name the target of an unfinished hop.
            m_Builder->GetCharaBind(m_BindManageID, true)->ReBindSceneObject(Handle<ITownObjectHandler>(this));
        }
        if (m_CharaIcons) {
            m_CharaIcons->PlayMotion(2);
        }
        m_State = eState::End;
        break;
    case eState::End:
        // Waits for the fade-out to finish; without an icon there is nothing to wait for.
        if (!m_CharaIcons || !m_CharaIcons->IsPlaying(2)) {
            // The handle keeps the node reachable after the handler has been torn down. Destroy
            // comes first because the icon hangs under this node and must be back in the pool
            // before the node goes. No member may be used after this.
            const Handle<Node> object(GetNode());
            Destroy();
            object->Destroy();
        }
        break;
    }
}

// An Event only stores the message that the next touch will speak. A MoveBuild starts a hop and
// changes the link at once, before the icon has arrived, so a repeated notice for the same
// building starts nothing.
void TownObjHandleChara::FeedBackCharaCallBack(eCallBackType type, FieldObjHandleChara& fieldChara) {
    if (type == eCallBackType::Event) {
        m_PopUpMessageID = fieldChara.GetScheduleToPopMessageID();
    } else if (type == eCallBackType::MoveBuild && fieldChara.GetStayBuildMngID() != m_LinkAccessMngID) {
        EnterMove(m_LinkAccessMngID, fieldChara.GetStayBuildMngID());
        m_LinkAccessMngID = fieldChara.GetStayBuildMngID();
    }
}

bool TownObjHandleChara::RecvEvent(const Ref<ITownHandleAction>& action) {
    switch (action->m_Type) {
    case eTownEventAct::Rebind: m_RebindWait = true; break;
    case eTownEventAct::LinkCutPos:
        if (const auto cut = action.As<TownHandleActionLinkCut>()) {
            // The empty parent is what tells BindFade to fade the icon out and sleep.
            BindFade({}, cut->m_LayerID);
        }
        break;
    case eTownEventAct::MovePos:
        if (const auto move = action.As<TownHandleActionMovePos>()) {
            MovePosition(move->m_MovePos, move->m_ManageID, move->m_LayerID);
        }
        break;
    default: break;
    }
    return false;
}

// Without a parent the icon fades out and the resident sleeps until a Rebind. The layer is applied
// in both cases, 10 above the one given: 40 becomes 50.
void TownObjHandleChara::BindFade(const Handle<Node>& parent, int layer) {
    if (!parent) {
        if (m_CharaIcons) {
            m_CharaIcons->PlayMotion(2);
        }
        m_State = eState::Sleep;
    }
    m_LayerID = layer + 10;
    if (m_CharaIcons) {
        m_CharaIcons->ChangeLayer(m_LayerID);
    }
}

// A new position from the same building is a shift among its icons and glides in 0.2. A position
// from another building applies at once; a tween still running is then retargeted with 0.01, so
// that it does not go on towards the old spot.
void TownObjHandleChara::MovePosition(Vector3 target, int64_t accessID, int layer) {
    const auto tween = m_Action->GetAction<TownPartsTweenPos>();
    if (accessID == m_BindManageID) {
        if (tween) {
            tween->ChangePos(target, 0.2f);
        } else {
            m_Action->EntryAction(MakeRef<TownPartsTweenPos>(Handle<Node>(GetNode()), target, 0.2f), 0);
        }
    } else if (tween) {
        tween->ChangePos(target, 0.01f);
    } else {
        GetNode()->SetLocalPosition(target);
    }
    m_LayerID = layer + 10;
    if (m_CharaIcons) {
        m_CharaIcons->ChangeLayer(m_LayerID);
    }
    // Must follow the comparison above, which needs the previous building.
    m_BindManageID = accessID;
}

// The frames with an item lie two above the plain ones: level 1 shows frame 3 here and frame 1
// after ClrCharaHaveItem.
void TownObjHandleChara::SetCharaHaveItem(int level) {
    if (m_CharaIcons) {
        m_CharaIcons->ChangeFrame(level + 2);
    }
}

void TownObjHandleChara::ClrCharaHaveItem(int level) {
    if (m_CharaIcons) {
        m_CharaIcons->ChangeFrame(level);
    }
}

// Only the end of a touch acts; the other states just return true. A waiting item is requested
// from the field model and answered in CallbackTouchItemEvt, otherwise the resident speaks.
bool TownObjHandleChara::CalcTouchEvent(eTouchState state, TownBuilder& builder) {
    if (GameSystem::Inst()->TutorialMng()->IsTownTutorial()) {
        return false;
    }
    if (state != eTouchState::End) {
        return true;
    }
    const auto field = FieldMapManager::GetCharaState(m_ManageID);
    if (field && field->IsTouchItemNew()) {
        const TownBuilderLink link = builder.MakeLink();
        field->CalcScheduleChangeTagDrop(Bind(this, &TownObjHandleChara::CallbackTouchItemEvt), &link);
        GameSystem::Inst()->SoundMng()->PlaySE(eSoundSeListDB::TOWN_EVENT_ICON_SELECT);
        field->SetScheduleChangeTagUp();
    } else if (!m_Action->GetAction<TownPartsCharaHud>()) {
        // The field model brings a resident's schedule up to date without an event notice, so a resident who never
        // had one would speak an empty line: she says her schedule's line as it stands now.
        const int message = m_PopUpMessageID != 0 || !field ? m_PopUpMessageID : field->GetScheduleToPopMessageID();
        // Reached only when no TownPartsCharaHud is running, so repeated touches do not pile up
        // bubbles.
        m_Action->EntryAction(
            MakeRef<TownPartsCharaHud>(m_Builder, Handle<Node>(GetNode()), Vector3(-0.3f, 0.3f, 0), m_CharaID, message),
            0);
    }
    return true;
}

// Turns the reply into queued results, floating popups and one closing TownComCharaPopup. Only the
// builder is indispensable: a reply of another type or without items still gets the effect and the
// closing popup.
void TownObjHandleChara::CallbackTouchItemEvt(const Ref<IFldNetComModule>& module) {
    const auto script = module.As<FldComPartyScript>();
    const auto field = FieldMapManager::GetCharaState(m_ManageID);
    if (!m_Builder) {
        return;
    }
    const ComItemUpState* items = script && script->GetUpItemState() ? &*script->GetUpItemState() : nullptr;
    using eCategory = MainComResultPlayerItem::eCategory;
    std::vector<Ref<TownPartsGetItem>> popups;
    if (items && items->GetNewListNum() > 0) {
        const auto missions = GameSystem::Inst()->MissionMng();
        missions->UnlockAction(eXlsMissionSeg::Town, eXlsMissionTownFuncType::CharaTouchItem);
        missions->UnlockAction(eXlsMissionSeg::Town, eXlsMissionTownFuncType::IconTap);
        missions->ReserveGetAll(true);
        for (int i = 0; i < items->GetNewListNum(); ++i) {
            const ComItemUpState::UpCategory& entry = items->GetNewListAt(i);
            switch (entry.m_Category) {
            case ComItemUpState::eUpCategory::Item:
                m_Builder->StackEventQue(MakeRef<MainComResultItem>(entry.m_No, static_cast<int>(entry.m_Num)));
                break;
            case ComItemUpState::eUpCategory::Money:
                m_Builder->StackEventQue(MakeRef<MainComResultPlayerItem>(eCategory::Money, entry.m_Num));
                break;
            case ComItemUpState::eUpCategory::Point:
                m_Builder->PlayTownEffect(eTownEffect::TouchMRL,
                                          m_RenderObject ? m_RenderObject->Position() : GetNode()->Position(),
                                          m_LayerID + 20, Vector3::One());
                m_Builder->StackEventQue(MakeRef<MainComResultPlayerItem>(eCategory::MRLPoint, entry.m_Num));
                break;
            case ComItemUpState::eUpCategory::Stamina:
                m_Builder->StackEventQue(MakeRef<MainComResultPlayerItem>(eCategory::Stamina, entry.m_Num));
                break;
            default: break;
            }
            // Each further entry sits 0.2 lower and gets a last argument 0.2 larger: the third,
            // with i = 2, is 0.4 down and gets 0.4. An entry of an unhandled category gets a popup
            // too, but queues no result.
            auto popup =
                MakeRef<TownPartsGetItem>(m_Builder, entry.m_Category, static_cast<int>(entry.m_Num),
                                          GetNode()->Position() - Vector3::Up() * 0.2f * float(i), 0.2f * float(i));
            popups.push_back(popup);
            m_Action->EntryAction(popup, i + 1);
        }
    } else {
        m_Builder->PlayTownEffect(eTownEffect::TouchMRL,
                                  m_RenderObject ? m_RenderObject->Position() : GetNode()->Position(), m_LayerID + 20,
                                  Vector3::One());
    }
    auto popup = MakeRef<TownComCharaPopup>();
    popup->m_CharaID = m_CharaID;
    popup->m_ManageID = m_ManageID;
    popup->m_Position = GetNode()->Position();
    // The command shares the very popup objects that m_Action is running.
    popup->m_PartsGetItemList = std::move(popups);
    if (field) {
        popup->m_MessageID = field->GetTagDropMessageID();
        popup->m_TownObjectID = field->GetStayToTownObjectID();
        popup->m_SpecialNo = field->IsPopUpKeySpMode() ? 1 : 0;
    }
    m_Builder->StackEventQue(popup);
    if (field) {
        // Comes last, after the message and object IDs have been read from the same field state.
        field->ClearDropItemState();
    }
}

// Keeping the world position lets the icon fade where it stands once it is off its parent. Update
// does the rest through EndStart and End.
void TownObjHandleChara::DestroyRequest() {
    GetNode()->SetParent({}, Keep::World);
    m_State = eState::EndStart;
}

void TownObjHandleChara::Destroy() {
    ReturnIcon(*this, m_RenderObject);
    m_CharaIcons = {};
    ITownObjectHandler::Destroy();
}

void TownObjHandleChara::SetEnableRender(bool enable) {
    if (m_CharaIcons) {
        m_CharaIcons->SetRenderActive(enable);
    }
    m_IsEnableRender = enable;
}

// A menu icon has no building link and no hops; it is only placed by MovePosition.
void TownObjHandleMenuChara::SetUpChara(int64_t manageID, float size, eMenuType type) {
    m_MenuType = type;
    m_State = eState::Init;
    m_ManageID = manageID;
    m_CharaIcons = TakeIcon(*this, m_RenderObject, manageID, size * 0.7f, Vector3());
    Prepare();
}

bool TownObjHandleMenuChara::PrepareMain() {
    ITownObjectHandler::PrepareMain();
    m_State = eState::Main;
    return true;
}

// Main and Sleep have no work here, so an icon put to sleep by BindFade stays that way until
// DestroyRequest moves it to EndStart.
void TownObjHandleMenuChara::Update() {
    m_Action->PakageUpdate();
    switch (m_State) {
    case eState::Init:
        if (m_IsPreparing) {
            PrepareMain();
        }
        break;
    case eState::EndStart:
        if (m_CharaIcons) {
            m_CharaIcons->PlayMotion(2);
        }
        m_State = eState::End;
        break;
    case eState::End:
        if (!m_CharaIcons || !m_CharaIcons->IsPlaying(2)) {
            const Handle<Node> object(GetNode());
            Destroy();
            object->Destroy();
        }
        break;
    default: break;
    }
}

// Unlike a resident, a menu icon never starts a glide here; a tween that is already running is
// only given the new target.
void TownObjHandleMenuChara::MovePosition(Vector3 target, int layer) {
    if (const auto tween = m_Action->GetAction<TownPartsTweenPos>()) {
        tween->ChangePos(target, 0.01f);
    } else {
        GetNode()->SetLocalPosition(target);
    }
    if (m_CharaIcons) {
        m_CharaIcons->ChangeLayer(layer + 10);
    }
}

// Without a parent the node is also detached, keeping its world position, which the resident's
// version does not do.
void TownObjHandleMenuChara::BindFade(const Handle<Node>& parent, int layer) {
    if (!parent) {
        GetNode()->SetParent({}, Keep::World);
        if (m_CharaIcons) {
            m_CharaIcons->PlayMotion(2);
        }
        m_State = eState::Sleep;
    }
    if (m_CharaIcons) {
        m_CharaIcons->ChangeLayer(layer + 10);
    }
}

bool TownObjHandleMenuChara::RecvEvent(const Ref<ITownHandleAction>& action) {
    if (action->m_Type == eTownEventAct::MovePos) {
        if (const auto move = action.As<TownHandleActionMovePos>()) {
            MovePosition(move->m_MovePos, move->m_LayerID);
        }
    }
    return false;
}

// Only a finished touch on an icon of the Traning type opens a window, and the command carries
// this handler as the selection. Other touches return true without effect.
bool TownObjHandleMenuChara::CalcTouchEvent(eTouchState state, TownBuilder& builder) {
    if (state == eTouchState::End && m_MenuType == eMenuType::Traning) {
        auto command = MakeRef<TownComUI>(true);
        command->m_OpenUI = eTownUICategory::CharaTraningView;
        command->m_BuildPoint = m_BuildAccessID;
        command->m_SelectHandle = Handle<ITownObjectHandler>(this);
        builder.StackEventQue(command);
    }
    return true;
}

void TownObjHandleMenuChara::DestroyRequest() {
    GetNode()->SetParent({}, Keep::World);
    m_State = eState::EndStart;
}

void TownObjHandleMenuChara::Destroy() {
    ReturnIcon(*this, m_RenderObject);
    m_CharaIcons = {};
    ITownObjectHandler::Destroy();
}

TownPartsMoveChara::TownPartsMoveChara(Handle<TownObjHandleChara> handle, Handle<TownBuilder> builder,
                                       int64_t leftMngID, int64_t nextMngID)
    : m_Handle(std::move(handle)), m_Builder(std::move(builder)), m_LinkBuildPointMngID(leftMngID),
      m_NextBuildPointMngID(nextMngID) {
    m_Active = true;
}

// One stage is handled per call, and false ends the hop. Without an icon the fades take no time,
// yet the hop still needs four calls: three return true and the fourth returns false.
bool TownPartsMoveChara::PartsUpdate() {
    // Either object may disappear during the hop, so both are checked on every call.
    if (!m_Handle || !m_Builder) {
        return false;
    }
    const Handle<TownCharaModel>& model = m_Handle->GetModel();
    switch (m_State) {
    case eState::Init:
        if (model) {
            model->PlayMotion(2);
        }
        m_State = eState::FadeOut;
        return true;
    case eState::FadeOut:
        if (model && model->IsPlaying(2)) {
            return true;
        }
        // The resident leaves the old building only after the fade-out, and so keeps its place
        // among that building's icons until it is out of sight.
        m_Builder->GetCharaBind(m_LinkBuildPointMngID, true)->ReBindSceneObject(m_Handle);
        m_State = eState::ChangePoint;
        return true;
    case eState::ChangePoint: {
        m_State = eState::FadeIn;
        // The target may have no bind, in which case the hop ends here without playing motion 0.
        const auto bind = m_Builder->GetCharaBind(m_NextBuildPointMngID, false);
        if (!bind) {
            return false;
        }
        bind->BindSceneObject(m_Handle);
        if (model) {
            model->PlayMotion(0);
        }
        return true;
    }
    case eState::FadeIn: return model && model->IsPlaying(0);
    }
    return false;
}
