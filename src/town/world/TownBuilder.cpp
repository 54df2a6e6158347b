/*
 * Runs the town's world view as a state machine that Update advances one step a frame. Preparation
 * loads the shared services, sends the server any repaired facilities, restores the field, areas
 * and buildings, adds the characters and ends in the main mode. Building work travels as commands
 * through m_EventQue: they come from the saved layout, by way of m_RestoreList, or from the
 * field's callbacks, and each is stepped once a frame until it finishes. The build tree in
 * m_ActPakage links management ids and points to packages and their handlers, and the lookups and
 * broadcasts go through it. A new time of day tears down only the models and enters preparation
 * again at the field stage.
 */
#include "town/world/TownBuilder.h"

#include "assets/ObjectResourceManager.h"
#include "assets/sound/SoundManager.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserDataUtil.h"
#include "goals/mission/MissionManager.h"
#include "platform/render/Camera.h"
#include "quest/model/QuestManager.h"
#include "shop/store/gem/GemShopPlayer.h"
#include "shop/store/stamina/StaminaShopPlayer.h"
#include "system/GameSystem.h"
#include "town/ScheduleTimeUtil.h"
#include "town/TownUtility.h"
#include "town/UserFieldCharaData.h"
#include "town/UserTownData.h"
#include "town/UserTownUtil.h"
#include "town/field/map/FieldMapManager.h"
#include "town/field/net/TownNetComManager.h"
#include "town/handlers/TownObjHandleField.h"
#include "town/home/HomeUI.h"
#include "town/scene/TownMain.h"
#include "town/ui/TownUI.h"
#include "town/world/BindTownCharaMap.h"
#include "town/world/TownBuildCommands.h"
#include "town/world/TownBuildCrossFade.h"
#include "town/world/TownBuildTree.h"
#include "town/world/TownCamera.h"
#include "town/world/TownCharaManager.h"
#include "town/world/TownCharaSpeechHud.h"
#include "town/world/TownEffectManager.h"
#include "town/world/TownResourceDownload.h"
#include "ui/framework/overlays/CharaUnlockWindow.h"
#include "ui/framework/overlays/GlobalUI.h"

FIELDS(TownBuilder, m_GameCamera, m_TraningIcon, m_MarkerTemplate, m_MarkerCacheSize);
ENUM(TownBuilder::eMode, None, Prepare_First, Prepare_VeriryBuildObjects, Prepare_VeriryBuildObjects_Wait,
     Prepare_FieldObject, Prepare_BuildObjects_Wait, Prepare_CharaObject_Wait, Prepare_Final, Main, RebuildMode,
     MenuMode, FreeBufSelect, BufSelect, FreeAreaSelect, AreaSelect, Num);

namespace {

// Preparation advances by frames, with one step of each queued command per Update, so a higher
// rate gets through it in less time. PreLoadResource and a rebuild use it too.
constexpr int PREPARING_FRAME_RATE = 60;
constexpr int MAIN_FRAME_RATE = 30;
// Made keys stay below this bound: the highest is 1073741822, and the one after it is 0.
constexpr int SYNC_KEY_LIMIT = 0x3FFFFFFF;

} // namespace

// These are defined here because the header only forward-declares TownBuildTree, and destroying a
// unique_ptr needs the complete type.
TownBuilder::ActiveBuildPakage::ActiveBuildPakage() = default;
TownBuilder::ActiveBuildPakage::~ActiveBuildPakage() = default;

// The same holds for the builder's own unique_ptr members, whose types are complete only in this
// source file.
TownBuilder::TownBuilder() = default;
TownBuilder::~TownBuilder() = default;

void TownBuilder::OnStart() {
    m_Camera = Camera::Main();
    ObjectResourceManager::SetUpManager(GetNode());
}

void TownBuilder::Initialize() {
    // GetGeneralObj and the speech huds draw from this pool; selection markers have a separate
    // one, made from the scene's template. An object has to go back to the pool it came from.
    m_CharaCache.Initialize("Template/Town/Object/TownObjectDatabase");
    m_MarkerCache.Initialize(m_MarkerTemplate, m_MarkerCacheSize, Handle<Node>(GetNode()));
}

bool TownBuilder::Prepare() {
    // Destroy sets the mode back to None, so a destroyed builder can be prepared again. A call in
    // any other mode is refused before anything is touched.
    if (m_Mode != eMode::None) {
        return false;
    }
    World::SetTargetFrameRate(PREPARING_FRAME_RATE);
    m_Mode = eMode::Prepare_First;
    UserDataUtil::LinkUpUtil();
    const auto& town = GameSystem::Inst()->UserDataMng()->GetUserTownData();
    // Without town data the connection is reported as not set up. UpdatePrepareFirst then polls
    // until this manager is ready.
    TownNetComManager::SetUpManager(GetNode(), town && town->IsSetUpConnect());
    return true;
}

bool TownBuilder::IsPreparing() const {
    // The range test depends on the order of eMode: None is -1, the Prepare stages run from 0 to
    // 6, and Main is 7. RebuildMode comes after Main, so a rebuild counts as preparing only from
    // the frame that moves it to Prepare_FieldObject.
    return m_Mode >= eMode::Prepare_First && m_Mode <= eMode::Prepare_Final;
}

// The mode's step runs first and the queue is fed and flushed after it, so a command queued by the
// step gets its first run in the same frame.
void TownBuilder::Update() {
    switch (m_Mode) {
    case eMode::Prepare_First: UpdatePrepareFirst(); break;
    case eMode::Prepare_VeriryBuildObjects: UpdateVerifyBuildObjects(); break;
    case eMode::Prepare_VeriryBuildObjects_Wait:
        // The stage waits for the repair script to finish sending. A missing runner counts as
        // idle, so it can't hold the town back.
        if (const auto* runner = IFldNetComManager::Instance(); !runner || !runner->IsWorking()) {
            m_Mode = eMode::Prepare_FieldObject;
        }
        break;
    case eMode::Prepare_FieldObject: UpdatePrepareFieldObject(); break;
    case eMode::Prepare_BuildObjects_Wait: UpdateBuildObjectsWait(); break;
    case eMode::Prepare_CharaObject_Wait:
        World::SetTargetFrameRate(MAIN_FRAME_RATE);
        m_Mode = eMode::Main;
        break;
    case eMode::Main:
        UpdateMain();
        // CheckTimeBuilding reaches the owner's screens without testing for an owner, so it runs
        // only when one is set.
        if (m_Owner) {
            CheckTimeBuilding();
        }
        break;
    case eMode::FreeBufSelect:
    case eMode::BufSelect: UpdateBufSelect(); break;
    case eMode::FreeAreaSelect:
    case eMode::AreaSelect: UpdateAreaSelect(); break;
    // The rebuild enters after the first stages: the event queue, effect service, sound sheet and
    // point database from UpdatePrepareFirst are kept, and the facility check isn't repeated. Only
    // the tree and the field are made anew.
    case eMode::RebuildMode:
        ModelDestory();
        World::SetTargetFrameRate(PREPARING_FRAME_RATE);
        m_Mode = eMode::Prepare_FieldObject;
        break;
    default: break;
    }
    FeedRestoreList();
    FlushEventRequest();
}

bool TownBuilder::BuildRequest(Ref<ITownEventCommand> command) {
    // The queue doesn't exist until UpdatePrepareFirst has run, so earlier requests are refused as
    // well.
    if (!m_EventQue || m_EventQue->IsFull()) {
        return false;
    }
    m_EventQue->PushComCommand(std::move(command));
    return true;
}

// Entries leave from the front, so the field's command stays ahead of the areas and the areas
// ahead of the buildings. With an empty queue of 60 slots, a field and 80 entries make 81
// commands: 60 go in at once and 21 follow as finished commands leave.
void TownBuilder::FeedRestoreList() {
    // The restore holds more entries than the queue has slots: they go in as slots free, so that a large town
    // stands whole.
    while (!m_RestoreList.empty() && m_EventQue && !m_EventQue->IsFull()) {
        m_EventQue->PushComCommand(m_RestoreList.front());
        m_RestoreList.pop_front();
    }
}

void TownBuilder::FlushEventRequest() {
    if (!m_EventQue) {
        return;
    }
    // What a step queues waits for the next frame, and is not dropped before it has run once, whatever its flag.
    const int count = m_EventQue->GetComCommandNum();
    for (int i = 0; i < count; ++i) {
        // The local reference keeps the command alive through its own step, even if that step
        // changes the queue.
        const Ref<ITownEventCommand> command = m_EventQue->GetComCommand(i);
        command->CalcRequest(*this);
    }
    m_EventQue->Flush(count);
}

void TownBuilder::UpdatePrepareFirst() {
    // The stage is polled each frame until the network manager is ready. The rest then runs once,
    // since the last line moves the mode on.
    if (!TownNetComManager::IsSetUp()) {
        return;
    }
    GameSystem::Inst()->SoundMng()->LoadCueSheet(eSoundCueSheetDB::Town);
    FieldMapManager::CheckWakeUpObject(GetNode(), TownBuilderLink{Bind(this, &TownBuilder::SetEnableInputTownUI),
                                                                  Bind(this, &TownBuilder::SetBuildLvViewFlg)});
    m_EffectMng = TownEffectManager::CreateEffectManager(GetNode());
    m_EffectMng->SetEffectList("Template/Town/Effect/EffectDatabase");
    TownBuildPointUtil::DatabaseSetUp();
    // Emplacing replaces a queue left from an earlier preparation, along with any commands still
    // in it, as Destroy doesn't clear it.
    m_EventQue.emplace(EVENT_SLOTS);
    const int hour = ScheduleTimeUtil::GetManageUnixTime().Hour();
    // The category and the checked hour come from one reading of the clock, so CheckTimeBuilding
    // sees no change until the hour moves on. A start at 17 gives category 0 with hour 17; the
    // next check that counts is at 18.
    m_TimeCategory = TimeCategoryOfHour(hour);
    m_TimeCheckHour = hour;
    m_ActPakage = std::make_unique<ActiveBuildPakage>();
    m_Mode = eMode::Prepare_VeriryBuildObjects;
}

void TownBuilder::UpdateVerifyBuildObjects() {
    UserDataManager& player = *GameSystem::Inst()->UserDataMng();
    const auto& layout = player.GetUserTownData();
    // The check corrects the player's records in place and returns the ids it touched. With no
    // layout, or nothing to correct, the town goes straight on to the field without sending.
    const auto result = layout ? CheckTownFacilities(player.UserTownObjDatas(), *layout) : std::nullopt;
    if (!result) {
        m_Mode = eMode::Prepare_FieldObject;
        return;
    }
    Ref<FldComBuildScript> script;
    // Stacks one change for the facility with this id. The script is made on the first match, so
    // ids without a record send nothing, and if none match there is no script to play.
    const auto stack = [&](int64_t manageID) {
        for (const auto& facility : player.UserTownObjDatas()) {
            if (facility->m_ManageID != manageID) {
                continue;
            }
            if (!script) {
                script = MakeRef<FldComBuildScript>();
            }
            // The point is read from the record after the repair, so the server gets the corrected
            // place. Removed and moved facilities use the same command and differ only in that
            // point.
            script->StackSendCmd(FldComBuildScript::eCmd::ChangeBuild, manageID, facility->ObjID(),
                                 facility->BuildPoint(), {});
            return;
        }
    };
    for (int i = 0; i < result->GetRemoveListNum(); ++i) {
        stack(result->GetRemoveListAt(i));
    }
    for (int i = 0; i < result->GetChangeListNum(); ++i) {
        stack(result->GetChangeListAt(i));
    }
    if (script) {
        script->PlaySend();
    }
    m_Mode = eMode::Prepare_VeriryBuildObjects_Wait;
}

void TownBuilder::UpdatePrepareFieldObject() {
    // These three loads were started in the first stage and are polled here. After a rebuild they
    // are normally complete, so the stage passes quickly.
    if (!FieldMapManager::IsSetUp() || GameSystem::Inst()->SoundMng()->IsLoadingCueSheets() ||
        !TownBuildPointUtil::IsSetUp()) {
        return;
    }
    FieldMapManager::EntryBuildCallback(Bind(this, &TownBuilder::CallbackBuildUp),
                                        Bind(this, &TownBuilder::CallbackChangePoint));
    if (!m_ActPakage) {
        m_ActPakage = std::make_unique<ActiveBuildPakage>();
    }
    // The tree has to exist before the restore commands run, because BuildToPoint and BuildToArea
    // give up without one.
    m_ActPakage->m_BuildTrees = std::make_unique<TownBuildTree>(Handle<TownBuilder>(this));
    m_RestoreList.clear();
    // The field's command goes in first: the areas and buildings behind it need the points that
    // the field brings. It carries the current time category, which is how a rebuild gets the
    // other models.
    m_RestoreList.push_back(MakeRef<TownBuildUpFieldParam>(0, m_TimeCategory, *this));
    if (const auto& town = GameSystem::Inst()->UserDataMng()->GetUserTownData()) {
        // Areas first, so that the points inside them exist before the buildings that stand there come up.
        std::vector<Ref<UserTownData::BuildObjectData>> entries = town->Buildings();
        // An area is an entry whose point has build type 0, except point 0 itself, which stays
        // with the rest. The partition is stable, so both groups keep their layout order.
        std::ranges::stable_partition(entries, [](const auto& entry) {
            return TownUtility::GetPointToBuildType(entry->m_BuildPointIndex) == 0 && entry->m_BuildPointIndex != 0;
        });
        for (const auto& entry : entries) {
            // The empty event sets restored buildings apart from newly placed ones: they set off
            // neither the level labels nor the mission requests that CallbackBuildUp attaches.
            m_RestoreList.push_back(MakeRef<TownBuildUpBufParam>(entry->m_BuildPointIndex, entry->m_ManageID,
                                                                 entry->m_ObjID, true,
                                                                 TownBuildUpBufParam::BuildUpEvent{}));
        }
    }
    FeedRestoreList();
    m_Mode = eMode::Prepare_BuildObjects_Wait;
}

bool TownBuilder::IsTownStanding() const {
    const Handle<ITownObjectHandler>& field = GetTownField();
    if (!field) {
        return false;
    }
    // Every shown point of the field and of its areas has settled: hidden areas take no steps and are skipped.
    for (const Handle<TownBuildPakage>& package : field->GetComponentsInChildren<TownBuildPakage>()) {
        // BuildToPoint and BuildToArea stack a handler change and enable the package, so an
        // enabled package or an open request means that a change is still under way. A package
        // without a handler is just an empty point and doesn't delay the town.
        if (package->IsEnabled() || package->RequestNum() > 0) {
            return false;
        }
        if (const auto& handler = package->GetHandle(); handler && !handler->IsAvailable()) {
            return false;
        }
    }
    for (int i = 0; m_EventQue && i < m_EventQue->GetComCommandNum(); ++i) {
        // Commands may remain only if they can't be placed. Entries still in m_RestoreList aren't
        // looked at here; UpdateBuildObjectsWait tests that list itself.
        if (!IsUnplaceable(*m_EventQue->GetComCommand(i))) {
            return false;
        }
    }
    return true;
}

// Only an up-build still at its first step qualifies; one that has moved past BuildQue already has
// its place. A node found by either the management id or the point makes it placeable, so the town
// keeps waiting for it. Without a tree there is no node to find.
bool TownBuilder::IsUnplaceable(const ITownEventCommand& command) const {
    const auto* up = dynamic_cast<const TownBuildUpBufParam*>(&command);
    const TownBuildTree* tree = GetBuildTree();
    return up && up->m_Step == TownBuildUpBufParam::eStep::BuildQue &&
           !(tree &&
             (tree->GetBuildMngIDTreeNode(up->m_ManageID, -1) || tree->GetBuildPointTreeNode(up->m_BuildPointID)));
}

void TownBuilder::UpdateBuildObjectsWait() {
    if (IsTownStanding()) {
        // What is still queued waits for a point that never comes up: one of a hidden area, or one the field
        // lacks. The player's record stays as it is; the town stops waiting for it.
        for (int i = 0; m_EventQue && i < m_EventQue->GetComCommandNum(); ++i) {
            m_EventQue->GetComCommand(i)->m_Enable = false;
        }
    }
    // Commands disabled just above are still in the queue, which is emptied by the flush at the
    // end of Update, so the stage passes in a later frame at the earliest. Slots freed that way
    // let the rest of m_RestoreList in.
    if ((m_EventQue && m_EventQue->GetComCommandNum() > 0) || !m_RestoreList.empty()) {
        return;
    }
    if (const auto* runner = IFldNetComManager::Instance(); runner && runner->IsWorking()) {
        return;
    }
    // Destroy is what drops this manager, so after a rebuild the characters are still there and
    // aren't added a second time.
    if (!m_CharaManager) {
        m_CharaManager = std::make_unique<TownCharaManager>(Handle<TownBuilder>(this));
        if (const auto& fieldCharas = GameSystem::Inst()->UserDataMng()->UserFieldChara()) {
            for (int i = 0; i < fieldCharas->GetRoomInCharaNum(); ++i) {
                m_CharaManager->AddCharacter(fieldCharas->GetRoomInCharaAt(i)->ManageID(), true, false);
            }
        }
    }
    m_Mode = eMode::Prepare_CharaObject_Wait;
}

bool TownBuilder::BuildToPoint(const TownBuildUpBufParam& param, bool initUp) {
    TownBuildTree* tree = GetBuildTree();
    if (!tree) {
        return false;
    }
    // m_AccessLinkID selects the key: the point alone, or the management id together with the
    // point. The id lookup can succeed only if the node already carries that id.
    const auto node = param.m_AccessLinkID ? tree->GetBuildPointTreeNode(param.m_BuildPointID)
                                           : tree->GetBuildMngIDTreeNode(param.m_ManageID, param.m_BuildPointID);
    if (!node || !node->m_Pakage) {
        return false;
    }
    // The node takes over the new object's id, so later lookups such as GetBuildMngIDToHandle find
    // this point by it.
    node->ChangeManageID(param.m_ManageID);
    using eResCategory = TownUtility::eResCategory;
    eResCategory category = eResCategory::Buf;
    // Translates the object's category into the resource category that decides the kind of
    // handler. Anything not listed is treated as an ordinary building.
    switch (TownUtility::GetResourceCategory(param.m_ObjID)) {
    case eTownObjectCategory::Room: category = eResCategory::Room; break;
    case eTownObjectCategory::Area: category = eResCategory::Area; break;
    case eTownObjectCategory::Contents: category = eResCategory::Content; break;
    case eTownObjectCategory::Menu: category = eResCategory::MenuBuf; break;
    default: category = eResCategory::Buf; break;
    }
    const Handle<TownBuildPakage> package = node->m_Pakage;
    const Handle<ITownObjectHandler> handler =
        ITownObjectHandler::CreateHandler(Handle<Node>(package->GetNode()), category, Handle<TownBuilder>(this));
    if (!handler) {
        return false;
    }
    package->StackReq(TownBuildPakage::eStep::ChangeHandle, handler);
    package->SetEnabled(true);
    // The handler is set up for the current time category and 10 above its package's layer: layer
    // 20 gives 30.
    handler->SetupHandle(param.m_ObjID, param.m_BuildPointID, param.m_ManageID, package->m_Layer + 10, m_TimeCategory,
                         initUp);
    handler->Prepare();
    handler->SetCallback(param.m_EventCall);
    // A selection could still refer to the handler that this one replaces, so it is given up once
    // the placement succeeds.
    CancelSelectObject();
    return true;
}

// Unlike BuildToPoint, this starts from the node's object, which may still be inactive, and finds
// the package among its children. The category is fixed to Area, and no completion callback is
// attached.
bool TownBuilder::BuildToArea(const TownBuildUpAreaParam& param) {
    TownBuildTree* tree = GetBuildTree();
    const auto node = tree ? tree->GetBuildPointTreeNode(param.m_BuildPointID) : nullptr;
    if (!node || !node->m_Object) {
        return false;
    }
    const Handle<Node> object = node->m_Object;
    const Handle<ITownObjectHandler> handler =
        ITownObjectHandler::CreateHandler(object, TownUtility::eResCategory::Area, Handle<TownBuilder>(this));
    // Showing the object is part of placing an area: IsTownStanding skips hidden areas, and from
    // here on this one takes steps like the others.
    object->SetActive(true);
    const Handle<TownBuildPakage> package = object->GetComponentInChildren<TownBuildPakage>(Inactive::Include);
    if (!package) {
        return false;
    }
    package->StackReq(TownBuildPakage::eStep::ChangeHandle, handler);
    package->SetEnabled(true);
    // The point index is the package's own, not the one in the command.
    handler->SetupHandle(param.m_ObjID, package->m_Index, param.m_ManageID, package->m_Layer + 10, m_TimeCategory,
                         false);
    handler->Prepare();
    CancelSelectObject();
    return true;
}

// A node for the id isn't enough: its package must also report a handler set up for that same id.
// GetBuildMngIDToHandle has no such test and returns whatever handler the package holds.
bool TownBuilder::IsBuildMngIDToBuildUp(int64_t manageID) const {
    const TownBuildTree* tree = GetBuildTree();
    const auto node = tree ? tree->GetBuildMngIDTreeNode(manageID, -1) : nullptr;
    return node && node->m_Pakage && node->m_Pakage->IsSetUpHandle(manageID);
}

Handle<ITownObjectHandler> TownBuilder::GetBuildMngIDToHandle(int64_t manageID) const {
    const TownBuildTree* tree = GetBuildTree();
    const auto node = tree ? tree->GetBuildMngIDTreeNode(manageID, -1) : nullptr;
    return node && node->m_Pakage ? node->m_Pakage->GetHandle() : Handle<ITownObjectHandler>();
}

void TownBuilder::SetFieldMap(Handle<ITownObjectHandler> field) {
    // Without a package the field is dropped. IsTownStanding stays false until a field has been
    // stored here.
    if (m_ActPakage) {
        m_ActPakage->m_TownField = std::move(field);
    }
}

const Handle<ITownObjectHandler>& TownBuilder::GetTownField() const {
    // The function returns a reference, so the empty case needs an object that outlives the call;
    // a temporary would dangle.
    static const Handle<ITownObjectHandler> none;
    return m_ActPakage ? m_ActPakage->m_TownField : none;
}

// The package keeps ownership. ModelDestory frees the tree, so fetch the pointer again for each
// use instead of storing it.
TownBuildTree* TownBuilder::GetBuildTree() const {
    return m_ActPakage ? m_ActPakage->m_BuildTrees.get() : nullptr;
}

void TownBuilder::CallbackBuildUp(int point, int objID, int64_t manageID) {
    // Areas are placed at once, inside the callback. Contents and buildings go through the queue
    // and so wait their turn behind earlier commands.
    switch (TownUtility::GetPointToBuildType(point)) {
    case 0: {
        const TownBuildUpAreaParam param(point, manageID, objID);
        BuildToArea(param);
        break;
    }
    case TownDefine::AREA_CONTENTID:
        BuildRequest(MakeRef<TownBuildUpBufParam>(point, manageID, objID, false, TownBuildUpBufParam::BuildUpEvent{}));
        GameSystem::Inst()->MissionMng()->UnlockAction(eXlsMissionSeg::Town, eXlsMissionTownFuncType::ContentBuild);
        break;
    case TownDefine::AREA_BUFID:
        // The event travels with the command, and BuildToPoint passes it to the new handler. That
        // handler is told to show its label first; SetBuildLvViewFlg then sends the combined state
        // to every handler in the tree, which is hidden while a window covers the town.
        BuildRequest(MakeRef<TownBuildUpBufParam>(
            point, manageID, objID, false, Bind(this, [this](Handle<ITownObjectHandler> handler) {
                if (handler) {
                    handler->RecvEvent(MakeRef<TownHandleActionBuildLvInfo>(true));
                }
                SetBuildLvViewFlg(true);
                GameSystem::Inst()->MissionMng()->RequestAdditionalGetAll();
            })));
        break;
    default: break;
    }
}

void TownBuilder::CallbackChangePoint(int point, int objID, int64_t manageID) {
    BuildRequest(MakeRef<TownBuildChangeAreaParam>(point, manageID, objID));
}

void TownBuilder::ModelDestory() {
    if (!m_ActPakage) {
        return;
    }
    // The tree goes before the field, because its nodes refer to packages and objects that stand
    // in the field.
    if (m_ActPakage->m_BuildTrees) {
        m_ActPakage->m_BuildTrees->Destroy();
        m_ActPakage->m_BuildTrees.reset();
    }
    // The exchange empties the member first, so GetTownField no longer hands out the field while
    // it is being taken down. The package itself stays, and with it the character binds.
    if (const Handle<ITownObjectHandler> field = std::exchange(m_ActPakage->m_TownField, {})) {
        // The node is read before the handler is destroyed, since it is needed afterwards to
        // remove the object.
        const Handle<Node> object = Handle<Node>(field->GetNode());
        field->Destroy();
        ObjectResourceManager::ObjectDestroy(object, true);
    }
}

// Only asks for the rebuild: the next Update in RebuildMode does the teardown. The pre-loader has
// served its purpose by then and is removed here.
void TownBuilder::RebuildObject() {
    if (m_Preload) {
        ObjectResourceManager::ObjectDestroy(Handle<Node>(m_Preload->GetNode()), true);
        m_Preload = {};
    }
    m_Mode = eMode::RebuildMode;
}

// Requires an owner. The town counts as uncovered in two situations, each with its own screen to
// ask: the idle step with the town screen, and the home step with the home screen.
bool TownBuilder::IsTownUncovered() const {
    const Handle<TownUI>& town = m_Owner->GetTownUI();
    const Handle<HomeUI>& home = m_Owner->GetHomeUI();
    return (m_Owner->IsIdleStep() && town && town->CheckRaycast()) ||
           (m_Owner->IsHomeStep() && home && home->CheckRaycast());
}

void TownBuilder::CheckTimeBuilding() {
    // The hour first: whether the town is uncovered is a cast through every canvas and the town's colliders, which
    // a frame whose hour stands as it was does not need. A change waits while the town is covered.
    const int hour = ScheduleTimeUtil::GetManageUnixTime().Hour();
    if (hour == m_TimeCheckHour || !IsTownUncovered()) {
        return;
    }
    // Most new hours only update the checked hour. From 17 to 18 the category goes from 0 to 1 and
    // the fade starts; from 18 to 19 it stays 1. If the town is covered at 18 and free again at
    // 19, the hour still differs from 17, so the fade starts then.
    if (const uint8_t category = TimeCategoryOfHour(hour); category != m_TimeCategory) {
        TownBuildCrossFade::CreateFade(Handle<TownBuilder>(this));
        // PreLoadResource and the rebuilt field both read this member, so it must hold the new
        // category before either of them runs.
        m_TimeCategory = category;
        SoundManager& sound = *GameSystem::Inst()->SoundMng();
        const eSoundBgmListDB tune = TownUtility::GetTownBgmID(ePlayBGMState::PlayState_HomeTown);
        // A tune that is already playing carries on instead of starting over.
        if (!sound.IsPlayingBGM(tune)) {
            sound.PlayBGM(tune, 1, 0, -1, -1);
        }
    }
    m_TimeCheckHour = hour;
}

// Reads the standing town's tree to learn which models are needed, so it has to run before the
// rebuild tears that tree down. The frame rate stays raised until the rebuilt town returns to
// Main.
void TownBuilder::PreLoadResource() {
    World::SetTargetFrameRate(PREPARING_FRAME_RATE);
    m_Preload = Node::Create("PreLoader")->AddComponent<TownResourceDownload>();
    m_Preload->AddResource(TownUtility::GetModelResourcePath(TownUtility::eResCategory::Field, 0, m_TimeCategory));
    const TownBuildTree* tree = GetBuildTree();
    for (int i = 0; tree && i < tree->GetTreeNodeNum(); ++i) {
        const auto& node = tree->GetIndexToNode(i);
        const Handle<ITownObjectHandler> handler = node->m_Pakage ? node->m_Pakage->GetHandle() : nullptr;
        // Empty points, and handlers whose category and key have no model path, add nothing to the
        // download.
        if (handler && TownUtility::IsModelResourcePath(handler->HandleCategory(), handler->GetResourceKey())) {
            m_Preload->AddResource(TownUtility::GetModelResourcePath(handler->HandleCategory(),
                                                                     handler->GetResourceKey(), m_TimeCategory));
        }
    }
}

bool TownBuilder::IsEndPreLoadResource() const {
    // False also when no pre-load is running, including after RebuildObject has removed the
    // loader.
    return m_Preload && m_Preload->IsDownloadEnd();
}

void TownBuilder::SendHandleAction(const Ref<ITownHandleAction>& action, int64_t manageID) const {
    if (manageID == -1) {
        return;
    }
    if (const Handle<ITownObjectHandler> handler = GetBuildMngIDToHandle(manageID)) {
        handler->RecvEvent(action);
    }
}

void TownBuilder::ResetBuildPoint() {
    // A field among the builder's children comes first, even an inactive one. Otherwise the field
    // stored by SetFieldMap is used, provided it is of this handler type.
    if (const auto field = GetComponentInChildren<TownObjHandleField>(Inactive::Include)) {
        field->OpenArea();
    } else if (const auto& own = GetTownField(); own && own.As<TownObjHandleField>()) {
        own.As<TownObjHandleField>()->OpenArea();
    }
}

void TownBuilder::UpdateBuildLvInfo() {
    const TownBuildTree* tree = GetBuildTree();
    if (!tree) {
        return;
    }
    // Both flags must hold. With the menu's flag on and a window open, false is sent; when the
    // window closes, the labels return because the menu's flag was never touched.
    const bool visible = m_MenuBuildLvInfoOutside && m_MenuBuildLvInfo;
    const auto action = MakeRef<TownHandleActionBuildLvInfo>(visible);
    for (int i = 0; i < tree->GetTreeNodeNum(); ++i) {
        const auto& node = tree->GetIndexToNode(i);
        if (node->m_Pakage && node->m_Pakage->GetHandle()) {
            node->m_Pakage->GetHandle()->RecvEvent(action);
        }
    }
}

// Sends even when the flag is unchanged, so buildings placed since the last call get the state
// too.
void TownBuilder::SetBuildLvViewFlg(bool flag) {
    m_MenuBuildLvInfo = flag;
    UpdateBuildLvInfo();
}

void TownBuilder::UpdateBuildLvViewFlgFromOutside() {
    // Outside the town mode, or with the labels set to Hide, the flag keeps its last value and
    // nothing is sent.
    if (!m_Owner || m_Owner->NowMode() != TownMain::eMode::Town ||
        m_buffLvInfoState == LocalSaveData::eTownBuildLvInfoState::Hide) {
        return;
    }
    const GameSystem& game = *GameSystem::Inst();
    const Handle<GlobalUI>& header = game.GetGlobalUI();
    const Handle<CharaUnlockWindow>& unlock = game.GetCharaUnlockWindow();
    const bool covered = (header && header->IsShortCutWindowOpen()) ||
                         (GemShopPlayer::Inst() && GemShopPlayer::Inst()->IsOpen()) ||
                         (StaminaShopPlayer::Inst() && StaminaShopPlayer::Inst()->IsOpen()) ||
                         game.MissionMng()->IsOpenUI() || (unlock && unlock->IsOpen());
    // The flag should be the opposite of covered, so equal values mean it is out of date. When a
    // window opens, both are true: the flag turns false and one update goes out. In the next frame
    // they differ, and nothing is sent until the window closes.
    if (m_MenuBuildLvInfoOutside == covered) {
        m_MenuBuildLvInfoOutside = !covered;
        UpdateBuildLvInfo();
    }
}

// Keeps one bind per management id, found by a linear search. The binds live in m_ActPakage, so
// they survive a rebuild and go with Destroy. The result is null only when create is false and the
// id has no bind.
Ref<BindTownCharaMap> TownBuilder::GetCharaBind(int64_t manageID, bool create) {
    if (!m_ActPakage) {
        m_ActPakage = std::make_unique<ActiveBuildPakage>();
    }
    for (const auto& bind : m_ActPakage->m_CharaBuildBind) {
        if (bind->ManageID() == manageID) {
            return bind;
        }
    }
    if (!create) {
        return nullptr;
    }
    return m_ActPakage->m_CharaBuildBind.emplace_back(MakeRef<BindTownCharaMap>(manageID, Handle<TownBuilder>(this)));
}

Handle<Node> TownBuilder::GetGeneralObj(eTownObjectType type) {
    return m_CharaCache.GetNextObjectInCache(ToInt(type));
}

// Takes back whatever GetGeneralObj handed out, not just markers. Objects from GetMakerGauge
// belong to the other pool and return through ReleaseMakerGauge.
void TownBuilder::ReleaseCharaMarker(const Handle<Node>& object) {
    m_CharaCache.FreeObjectInCache(object);
}

// The controller keeps track of the hud in use, so it must be returned through ReleaseCharaHudObj
// and not straight to the pool.
Handle<Node> TownBuilder::GetCharaHudObj() {
    return m_HudMsgCtrl->GetHudObject(m_CharaCache, ToInt(eTownObjectType::CHRA_HUD));
}

void TownBuilder::ReleaseCharaHudObj(const Handle<Node>& object) {
    m_HudMsgCtrl->ReleaseHudObject(m_CharaCache, object);
}

Handle<Node> TownBuilder::GetMenuIcon(eTownMenuType type) const {
    (void)type;
    return m_TraningIcon;
}

float TownBuilder::CameraSizePer() const {
    // Without a town camera the view counts as fully drawn back.
    return m_GameCamera ? m_GameCamera->GetSizePer() : 1;
}

void TownBuilder::CameraZoomOut(float seconds) {
    if (m_GameCamera) {
        m_GameCamera->SetSizeKey(m_GameCamera->GetSizeMax(), seconds, false);
    }
}

void TownBuilder::PlayTownEffect(eTownEffect effect, Vector3 position, int sortingOrder, Vector3 scale) {
    if (const Handle<TownEffectPlayer> player = TownEffectManager::CreateEffect(ToInt(effect))) {
        player->SetTrs(position, Quaternion(), scale, sortingOrder);
    }
}

// UpdatePrepareFirst hands the field manager the same pair of calls, so a change to the link
// belongs in both places.
TownBuilderLink TownBuilder::MakeLink() {
    return TownBuilderLink{Bind(this, &TownBuilder::SetEnableInputTownUI), Bind(this, &TownBuilder::SetBuildLvViewFlg)};
}

// A null table leaves the members alone and only puts the characters back at their buildings.
// Before the town has first stood there is no manager, and nothing happens.
void TownBuilder::RefreshIcon(const std::vector<UserFieldCharaData::UpFieldCharaData>* table) {
    if (table && m_CharaManager) {
        FieldMapManager::MemberComCheck check;
        if (const auto& fieldCharas = GameSystem::Inst()->UserDataMng()->UserFieldChara()) {
            fieldCharas->CheckManageCharaID(*table, Bind(&check, &FieldMapManager::MemberComCheck::CallbackEvent));
        }
        // Sent after the member check, so that what the check reported through the callback is
        // included.
        check.SendComCheck();
        FieldMapManager::RefreshManageChara(Bind(m_CharaManager.get(), &TownCharaManager::CallbackCharaState));
    }
    if (m_CharaManager) {
        // Runs last, so the positions reflect the characters just added or removed.
        m_CharaManager->RefreshBindPos();
    }
}

void TownBuilder::SetEnableInputTownUI(bool enable) {
    // Touches on the town's objects follow it here; the town screen's own buttons follow it once that screen is up.
    m_InputTownUI = enable;
    if (m_Owner) {
        m_Owner->SetEnableInputObj(enable);
    }
}

void TownBuilder::Destroy() {
    World::SetTargetFrameRate(MAIN_FRAME_RATE);
    // The characters are released while the buildings they are bound to still exist. ModelDestory
    // follows before the package is reset, because it finds the tree and the field through it.
    if (m_CharaManager) {
        m_CharaManager->Release();
        m_CharaManager.reset();
    }
    ModelDestory();
    m_ActPakage.reset();
    m_RestoreList.clear();
    m_CharaCache.Destroy();
    TownBuildPointUtil::DatabaseRelease();
    FieldMapManager::StoreRelease();
    TownEffectManager::ReleaseEffectManager(std::exchange(m_EffectMng, {}));
    m_Mode = eMode::None;
    // At shutdown the game system may already be gone, and then there is no sound manager to
    // unload from.
    if (const auto game = GameSystem::Inst()) {
        game->SoundMng()->UnloadCueSheet(eSoundCueSheetDB::Town);
    }
    // Comes last, when the models and pooled objects above have let go of their resources.
    ObjectResourceManager::ReleaseCheck();
}

// Covers a component that is removed without Destroy having run. After Destroy the package is
// already empty, so the tree step is skipped.
void TownBuilder::OnDestroy() {
    if (m_ActPakage && m_ActPakage->m_BuildTrees) {
        m_ActPakage->m_BuildTrees->Destroy();
    }
    m_ActPakage.reset();
    m_CharaCache.Destroy();
    TownBuildPointUtil::DatabaseRelease();
    ObjectResourceManager::ReleaseCheck();
}

bool TownBuilder::StackEventQue(Ref<IMainComCommand> command) {
    m_OnEventSend(std::move(command));
    return true;
}

void TownBuilder::SetMainMode(int mode) {
    // The mode starts at 0, so a first call with 0 sends nothing; only a real change reaches the
    // buildings.
    if (mode == m_BackMode) {
        return;
    }
    m_BackMode = mode;
    const TownBuildTree* tree = GetBuildTree();
    if (!tree) {
        return;
    }
    // The town's presentation shows in the town mode; the home mode keeps its buildings plain.
    const auto action = MakeRef<TownHandleActionMenuMode>(mode == ToInt(TownMain::eMode::Town));
    for (int i = 0; i < tree->GetTreeNodeNum(); ++i) {
        const auto& node = tree->GetIndexToNode(i);
        if (node->m_Pakage && node->m_Pakage->GetHandle()) {
            node->m_Pakage->GetHandle()->RecvEvent(action);
        }
    }
}

// A positive uid becomes the key as it is and doesn't move the counter. Anything below 1 asks for
// a new key: the first is 1, then 2, and after 1073741822 comes 0. The key starts out unsynced. If
// a key is entered twice, the lookups and DelSyncKey act on the first entry.
int TownBuilder::CreateSyncKey(int uid) {
    int key = uid;
    if (uid < 1) {
        key = m_SyncUID + 1;
        if (key >= SYNC_KEY_LIMIT) {
            key = 0;
        }
        m_SyncUID = key;
    }
    m_SyncResult.push_back({key, false});
    return key;
}

bool TownBuilder::SetActiveSyncKey(int uid) {
    const auto found = std::ranges::find(m_SyncResult, uid, &SyncResult::m_UID);
    if (found != m_SyncResult.end()) {
        found->m_Sync = true;
    }
    // True even for an unknown key, so the result doesn't tell whether anything was marked.
    return true;
}

bool TownBuilder::IsActiveSyncKey(int uid) const {
    const auto found = std::ranges::find(m_SyncResult, uid, &SyncResult::m_UID);
    // An unknown key counts as synced. Whoever waits on a key is therefore released when
    // DelSyncKey removes it, and not only when SetActiveSyncKey marks it.
    return found == m_SyncResult.end() || found->m_Sync;
}

void TownBuilder::DelSyncKey(int uid) {
    const auto found = std::ranges::find(m_SyncResult, uid, &SyncResult::m_UID);
    if (found != m_SyncResult.end()) {
        m_SyncResult.erase(found);
    }
}

void TownBuilder::SetEventActeiveKey(int key, bool active) {
    (void)active;
    // Every call adds an entry, and IsEventActiveKey uses up one at a time.
    m_ActionKey.push_back(key);
}

// Asking consumes the key. After key 5 is set twice, the answers are true, true and then false, so
// a caller must act on the first true.
bool TownBuilder::IsEventActiveKey(int key) {
    const auto found = std::ranges::find(m_ActionKey, key);
    if (found == m_ActionKey.end()) {
        return false;
    }
    m_ActionKey.erase(found);
    return true;
}

int TownBuilder::GetSceneLevel() {
    const auto game = GameSystem::Inst();
    int level = -1;
    if (const auto chapter = game->QuestMng()->GetLastChapterData(0)) {
        // An unfinished chapter counts as the one before it: chapter 4 gives 4 when cleared and 3
        // when not.
        level = game->QuestMng()->CheckChapterCleared(*chapter) ? chapter->m_ChapterID : chapter->m_ChapterID - 1;
    }
    const auto& town = game->UserDataMng()->GetUserTownData();
    // The 0 catches the case of no chapter, where level is still -1. With chapter progress 3 and
    // town level 5 the result is 5.
    return std::max({0, level, town ? town->Level() : 0});
}
