#include "town/world/TownBuilder.h"

#include "assets/ObjectResourceManager.h"
#include "assets/sound/SoundManager.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserDataUtil.h"
#include "quest/model/QuestManager.h"
#include "system/GameSystem.h"
#include "town/ScheduleTimeUtil.h"
#include "town/UserFieldCharaData.h"
#include "town/UserTownData.h"
#include "town/field/map/FieldMapManager.h"
#include "town/field/net/TownNetComManager.h"
#include "town/scene/TownMain.h"

FIELDS(TownBuilder);
ENUM(TownBuilder::eMode, None, Prepare_First, Prepare_VeriryBuildObjects, Prepare_VeriryBuildObjects_Wait,
     Prepare_FieldObject, Prepare_BuildObjects_Wait, Prepare_CharaObject_Wait, Prepare_Final, Main, RebuildMode,
     MenuMode, FreeBufSelect, BufSelect, FreeAreaSelect, AreaSelect, Num);

namespace {

constexpr int PREPARING_FRAME_RATE = 60;
constexpr int MAIN_FRAME_RATE = 30;
constexpr int SYNC_KEY_LIMIT = 0x3FFFFFFF;

} // namespace

void TownBuilder::OnStart() {
    ObjectResourceManager::SetUpManager(GetNode());
}

void TownBuilder::Initialize() {
    // The pools of the town's objects and the marker cache come with the town's world objects.
}

bool TownBuilder::Prepare() {
    if (m_Mode != eMode::None) {
        return false;
    }
    World::SetTargetFrameRate(PREPARING_FRAME_RATE);
    m_Mode = eMode::Prepare_First;
    UserDataUtil::LinkUpUtil();
    const auto& town = GameSystem::Inst()->UserDataMng()->GetUserTownData();
    TownNetComManager::SetUpManager(GetNode(), town && town->IsSetUpConnect());
    return true;
}

bool TownBuilder::IsPreparing() const {
    return m_Mode >= eMode::Prepare_First && m_Mode <= eMode::Prepare_Final;
}

void TownBuilder::Update() {
    switch (m_Mode) {
    case eMode::Prepare_First: UpdatePrepareFirst(); break;
    case eMode::Prepare_VeriryBuildObjects: UpdateVerifyBuildObjects(); break;
    case eMode::Prepare_VeriryBuildObjects_Wait:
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
    default: break;
    }
    FlushEventRequest();
}

void TownBuilder::BuildRequest(Ref<ITownEventCommand> command) {
    if (m_EventQue) {
        m_EventQue->PushComCommand(std::move(command));
    }
}

void TownBuilder::FlushEventRequest() {
    if (!m_EventQue) {
        return;
    }
    // What a step queues waits for the next frame, and is not dropped before it has run once, whatever its flag.
    const int count = m_EventQue->GetComCommandNum();
    for (int i = 0; i < count; ++i) {
        const Ref<ITownEventCommand> command = m_EventQue->GetComCommand(i);
        command->CalcRequest(*this);
    }
    m_EventQue->Flush(count);
}

void TownBuilder::UpdatePrepareFirst() {
    if (!TownNetComManager::IsSetUp()) {
        return;
    }
    GameSystem::Inst()->SoundMng()->LoadCueSheet(eSoundCueSheetDB::Town);
    FieldMapManager::CheckWakeUpObject(GetNode(), TownBuilderLink{});
    m_EventQue.emplace(EVENT_SLOTS);
    const int hour = ScheduleTimeUtil::GetManageUnixTime().Hour();
    m_TimeCategory = TimeCategoryOfHour(hour);
    m_TimeCheckHour = hour;
    m_Mode = eMode::Prepare_VeriryBuildObjects;
}

void TownBuilder::UpdateVerifyBuildObjects() {
    UserDataManager& player = *GameSystem::Inst()->UserDataMng();
    const auto& layout = player.GetUserTownData();
    const auto result = layout ? CheckTownFacilities(player.UserTownObjDatas(), *layout) : std::nullopt;
    if (!result) {
        m_Mode = eMode::Prepare_FieldObject;
        return;
    }
    Ref<FldComBuildScript> script;
    const auto stack = [&](int64_t manageID) {
        for (const auto& facility : player.UserTownObjDatas()) {
            if (facility->m_ManageID != manageID) {
                continue;
            }
            if (!script) {
                script = MakeRef<FldComBuildScript>();
            }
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
    if (!FieldMapManager::IsSetUp() || GameSystem::Inst()->SoundMng()->IsLoadingCueSheets()) {
        return;
    }
    // The build tree, the field's handler and the objects on their points come with the town's world objects.
    Unbuilt("the town's build tree and object handlers");
    m_Mode = eMode::Prepare_BuildObjects_Wait;
}

void TownBuilder::UpdateBuildObjectsWait() {
    if (m_EventQue && m_EventQue->GetComCommandNum() > 0) {
        return;
    }
    if (const auto* runner = IFldNetComManager::Instance(); runner && runner->IsWorking()) {
        return;
    }
    // The town's characters come with their own work.
    m_Mode = eMode::Prepare_CharaObject_Wait;
}

void TownBuilder::Destroy() {
    World::SetTargetFrameRate(MAIN_FRAME_RATE);
    FieldMapManager::StoreRelease();
    m_Mode = eMode::None;
    if (const auto game = GameSystem::Inst()) {
        game->SoundMng()->UnloadCueSheet(eSoundCueSheetDB::Town);
    }
    ObjectResourceManager::ReleaseCheck();
}

void TownBuilder::OnDestroy() {
    ObjectResourceManager::ReleaseCheck();
}

bool TownBuilder::StackEventQue(Ref<IMainComCommand> command) {
    m_OnEventSend(std::move(command));
    return true;
}

void TownBuilder::SetMainMode(int mode) {
    if (mode == m_BackMode) {
        return;
    }
    m_BackMode = mode;
    // Each object hears of the change through its handler, which comes with the town's world objects.
}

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
    return true;
}

bool TownBuilder::IsActiveSyncKey(int uid) const {
    const auto found = std::ranges::find(m_SyncResult, uid, &SyncResult::m_UID);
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
    m_ActionKey.push_back(key);
}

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
        level = game->QuestMng()->CheckChapterCleared(*chapter) ? chapter->m_ChapterID : chapter->m_ChapterID - 1;
    }
    const auto& town = game->UserDataMng()->GetUserTownData();
    return std::max({0, level, town ? town->Level() : 0});
}
