#include "system/GameSystem.h"

#include "assets/bundles/CorvelResourceManager.h"
#include "assets/sound/MediaFileInstaller.h"
#include "assets/sound/SoundManager.h"
#include "assets/sound/SoundVersionDictionary.h"
#include "assets/sound/VoiceController.h"
#include "assets/sprites/SpriteManager.h"
#include "character/runtime/CharacterManager.h"
#include "character/runtime/CharacterResourceManager.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserDataManager.h"
#include "data/save/AccessSaveData.h"
#include "data/save/LocalSaveData.h"
#include "data/save/OfflineSaveData.h"
#include "data/save/UnsavedRecords.h"
#include "engine/core/Frame.h"
#include "engine/core/JobQueue.h"
#include "gacha/Gacha.h"
#include "goals/AchievementManager.h"
#include "goals/OfferManager.h"
#include "goals/PresentManager.h"
#include "goals/mission/MissionManager.h"
#include "growth/EnhanceManager.h"
#include "net/ProjDepend.h"
#include "party/EditManager.h"
#include "party/friends/FriendManager.h"
#include "platform/assets/Resources.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/Files.h"
#include "platform/device/SettingsStore.h"
#include "platform/scene/QuitHold.h"
#include "platform/scene/Scene.h"
#include "quest/model/QuestManager.h"
#include "room/RoomObjListBackupParam.h"
#include "room/RoomObjectResourceManager.h"
#include "shop/Chest.h"
#include "shop/ShopManager.h"
#include "shop/store/StoreManager.h"
#include "system/GameGlobalParameter.h"
#include "system/InputTouch.h"
#include "system/NotificationController.h"
#include "system/TutorialManager.h"
#include "system/Unlock.h"
#include "system/session/LoginManager.h"
#include "system/session/SaveNotices.h"
#include "system/tutorial/TutorialTipsUI.h"
#include "town/TownResourceManager.h"
#include "training/TrainingManager.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/overlays/UIBackGroundManager.h"
#include "ui/framework/overlays/info/EventBannerLoader.h"
#include "ui/widgets/filter/UISettings.h"
#include "weapon/AbilityManager.h"

namespace {

constexpr int BEFORE_EVERYTHING = -1000;
constexpr int DOWNLOADS_ON_MOBILE_DATA = 3;
constexpr const char* MASTER_TABLE_FOLDER = "tables";

} // namespace

Ref<AsyncOperation> GameSystem::PrefetchMasterTables() {
    return Resources::PrefetchAll(MASTER_TABLE_FOLDER);
}

int GameSystem::ExecutionOrder() const {
    return BEFORE_EVERYTHING;
}

void GameSystem::OnCreate() {
    if (!CheckInstance()) {
        return;
    }
    // From the wall clock, not the time since boot: the wall clock is the injected one, so a run under a fixed
    // clock draws the same numbers every time.
    Random::Seed(static_cast<int>(DateTime::UtcNow().Ticks() / TimeSpan::TICKS_PER_MILLISECOND));
    World::SetTargetFrameRate(GameDefine::APP_TARGET_FRAMERATE);
    InputTouch::Create();
    Frame::Create();
    JobQueue::Create();
    m_EventBannerLoader = MakeRef<EventBannerLoader>();
    m_RoomObjListBackupParam = MakeRef<RoomObjListBackupParam>();
    m_IsAwakeFromStartup = Scenes::Active()->Name() == STARTUP_SCENE;
    m_NotificationCtrl = MakeRef<NotificationController>();
    m_NotificationCtrl->OnAwake();
}

void GameSystem::OnStart() {
    SaveNotices::LoadSaves();
    SaveNotices::Listen();
    QuitHold::Set(&SaveNotices::HoldQuit);
    CreateManagers();
    m_CommonMessageWindow->Setup();
    m_BGManager->Setup();
    m_PrepareStep = ePrepareStep::Start;
}

// The hand-over block is made fresh, which is what its Reset leaves, so it needs no Reset here. The unlock notices
// are made with the other managers, before the message window and the backgrounds are set up: the list makes and
// resets every manager in one place, and making the notices' queue reads neither of those.
void GameSystem::CreateManagers() {
#define MANAGER(Class, member, Getter, onReturnTitle) member = MakeRef<Class>();
#include "system/GameManagerList.inc"
#undef MANAGER
    if (offlinesDBList.empty()) {
        offlinesDBList = Resources::LoadAll(MASTER_TABLE_FOLDER);
    }
    m_DatabaseManager->CreateOfflineDBDictionary(offlinesDBList);
}

Ref<WeaponUnlock> GameSystem::GetWeaponUnlock() const {
    return m_Unlock ? m_Unlock->GetWeaponUnlock() : nullptr;
}

Ref<CharaQuestUnlock> GameSystem::GetCharaQuestUnlock() const {
    return m_Unlock ? m_Unlock->GetCharaQuestUnlock() : nullptr;
}

void GameSystem::Update() {
    // A record that waited for the disk to hold its key is written in the frame after the disk answered.
    UnsavedRecords::RetryAnswered();
    UpdateServerClock();
    UpdateManagers();
    UpdatePrepare();
    std::erase_if(m_UnloadUnusedAsyncOps, [](const Ref<AsyncOperation>& unload) { return unload->IsDone(); });
}

void GameSystem::UpdateManagers() {
    Frame::Instance()->Update();
    InputTouch::Inst()->Update();
    m_MediaFileInstaller->Update();
    m_SoundManager->Update();
    m_VoiceController->Update();
    m_DatabaseManager->Update();
    m_UserDataManager->Update();
    m_StoreManager->Update();
    m_CharacterResourceManager->Update();
    m_TownResourceManager->Update();
    m_RoomResourceManager->Update();
    m_SpriteManager->Update();
    m_TrainingManager->Update();
    m_MissionManager->Update();
    m_Unlock->Update();
}

void GameSystem::LateUpdate() {
    Frame::Instance()->LateUpdate();
    if (const Reachability network = Device::Services().Network(); network != Reachability::None) {
        ProjDepend::ASSETBUNDLE_MAX_DOWNLOADING_COUNT =
            network == Reachability::MobileData ? DOWNLOADS_ON_MOBILE_DATA : ProjDepend::DEFAULT_MAX_DOWNLOADING_COUNT;
    }
    if (std::exchange(m_IsRequestedUnloadUnusedAsync, false)) {
        m_UnloadUnusedAsyncOps.push_back(Resources::UnloadUnused());
    }
}

void GameSystem::OnPause(bool paused) {
    paused ? OnSuspend() : OnResume();
}

void GameSystem::OnSuspend() {
    m_IsSuspended = true;
}

void GameSystem::OnResume() {
    if (std::exchange(m_IsSuspended, false)) {
        Request_ResumeGet();
    }
}

void GameSystem::OnQuit() {
    Device::Settings().Save();
    // The quit may wait for the disk: a record that waits for its key is sealed once the disk holds it.
    Files::WaitForWrites();
    if (!UnsavedRecords::RetryAll())
        Log::Error("The game ends with saves that the disk refused; what they held since their last save is lost");
}

void GameSystem::PrepareVersionGet() {
    // Nothing plays on saves that another running game holds, or over a file that is there and cannot be read: the
    // game would write over the player's records with what it knows less of.
    m_IsCompletePrepareVersionGet = false;
    SaveNotices::StopUntilUsable(Bind(this, [this] { m_IsCompletePrepareVersionGet = true; }));
}

void GameSystem::OnDestroy() {
    if (!IsInstance()) {
        return;
    }
    // The program may end before its first frame.
    if (m_SoundManager) {
        m_SoundManager->Destroy();
        m_MediaFileInstaller->Destroy();
    }
    if (m_TutorialTipsUI) {
        m_TutorialTipsUI->Destroy();
    }
    JobQueue::Release();
    CorvelResourceManager::UnloadHandlerAll();
}
