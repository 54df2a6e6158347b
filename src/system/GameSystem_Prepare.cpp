/*
 * Carries out the boot stages: network, asset bundles, database, global interface and sound. Each
 * Prepare clears its flag and starts the work, and the matching check is polled until it returns
 * true. The checks do more than look: the one that first finds its work finished also does the
 * follow-up setup, so a stage that is never polled stays incomplete. The stages build on each
 * other, since the bundles need the server set by the network stage and the sound stage needs the
 * tables handed over by the database stage.
 */
#include "system/GameSystem.h"

#include "assets/bundles/AssetBundleManager.h"
#include "assets/bundles/AssetServerSettings.h"
#include "assets/bundles/CorvelResourceManager.h"
#include "assets/sound/MediaFileInstaller.h"
#include "assets/sound/SoundManager.h"
#include "assets/sound/SoundVersionDictionary.h"
#include "assets/sound/VoiceController.h"
#include "character/runtime/CharacterManager.h"
#include "character/runtime/CharacterResourceManager.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserDataManager.h"
#include "data/save/LocalSaveData.h"
#include "engine/effects/EffectManager.h"
#include "net/NetworkQueueManager.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/widgets/filter/UISettings.h"

namespace {

constexpr const char* RESIDENT_SHADER_PACK = "residentshaderpack/residentshaderpack.cuast";

} // namespace

void GameSystem::PrepareNetwork(bool isRetry) {
    m_IsCompletePrepareNetwork = false;
    // A retry only clears the error. The server address and the timeouts from the first call
    // remain in force.
    if (isRetry) {
        CorvelResourceManager::ClearError();
        return;
    }
    const std::string assetServer = AssetServerSettings::assetServerURL();
    m_MediaFileInstaller->Setup(assetServer + "Media/");
    NetworkQueueManager::SetTimeoutSec(GameDefine::TIMEOUT_SEC);
    CorvelResourceManager::SetTimeoutSec(GameDefine::AB_TIMEOUT_SEC);
    AssetBundleManager::SetIsReady(false);
    CorvelResourceManager::SetAssetbundleServer(assetServer, manifestForAndroid);
}

// An error and readiness exclude each other: with an error the result is false, and the caller is
// expected to call PrepareNetwork(true) and go on polling.
bool GameSystem::IsCompletePrepareNetowrk(bool& isError) {
    isError = CorvelResourceManager::isError();
    const bool isReady = !isError && CorvelResourceManager::isReadyAssetbundle();
    m_IsCompletePrepareNetwork |= isReady;
    return isReady;
}

void GameSystem::PrepareAssetBundles() {
    m_IsCompletePrepareAssetBundles = false;
    m_ResidentShaderPackResourceHandler = CorvelResourceManager::LoadHandler(RESIDENT_SHADER_PACK);
}

bool GameSystem::IsCompletePrepareAssetBundles() {
    const Ref<CorvelResource::Handler>& pack = m_ResidentShaderPackResourceHandler;
    // Returns true when the stage was finished earlier, so the shaders are not warmed up twice,
    // and false while the pack is not requested or still loading.
    if (m_IsCompletePrepareAssetBundles || !pack || !pack->IsDone()) {
        return m_IsCompletePrepareAssetBundles;
    }
    // The game goes on without the pack: its shaders are then compiled when they are first drawn.
    if (pack->IsError()) {
        CorvelResourceManager::ClearError(RESIDENT_SHADER_PACK);
    } else if (const auto material = pack->GetAsset<Material>()) {
        Graphics::WarmUp(*material);
    }
    m_IsCompletePrepareAssetBundles = true;
    return true;
}

void GameSystem::PrepareDatabase() {
    m_IsCompletePrepareDatabase = false;
    m_DatabaseManager->Prepare();
    StartRoutine(m_SoundVersionDictionary->CreateVersionDictionary());
}

bool GameSystem::IsCompletePrepareDatabase() {
    if (m_IsCompletePrepareDatabase || m_DatabaseManager->IsPreparing()) {
        return m_IsCompletePrepareDatabase;
    }
    // Set before the setups below, which run once per PrepareDatabase, on the first poll that
    // finds the tables ready. They cannot run earlier because they take their data from those
    // tables. The sound manager comes first, as the voice controller and the effects are then
    // given it.
    m_IsCompletePrepareDatabase = true;
    const DatabaseManager& db = *m_DatabaseManager;
    m_SoundManager->Setup(db.GetSoundCueSheetDB(), db.GetSoundSeListDB(), db.GetSoundBgmListDB(),
                          db.GetSoundVoiceListDB(), db.GetNamedListDB());
    m_VoiceController->Setup(*m_SoundManager);
    m_EffectManager->SetupFromDB(db.GetEffectListDB());
    m_EffectManager->SetupSound(m_SoundManager.Get());
    m_UISettings->Setup(LocalSaveData::Inst());
    return true;
}

void GameSystem::PrepareDeferredSetupObject() {
    // A second preparation keeps the interface that is already there, so handles to it stay valid
    // and no second copy appears under the root.
    if (!m_GlobalUI) {
        // The template may be switched off, so inactive nodes are searched too.
        m_GlobalUI = Instantiate(m_GlobalUITemplate->GetComponentInChildren<GlobalUI>(Inactive::Include), GetNode());
        m_GlobalUI->GetNode()->SetName(m_GlobalUITemplate->Name());
        m_GlobalUI->Setup();
    }
    m_IsCompletePrepareDeferredSetupObject = true;
}

void GameSystem::PrepareSound(bool isRegisterInstalledScf) {
    m_IsCompletePrepareSound = false;
    if (isRegisterInstalledScf) {
        m_SoundManager->RegisterInstalledScf();
    }
    for (const auto& [cueSheet, cbkFile, wbkFile] : SoundDefine::BUILTIN_DATAS) {
        m_SoundManager->LoadCueSheet(cueSheet, cbkFile, wbkFile);
    }
}

bool GameSystem::IsCompletePrepareSound() {
    // The saved sound settings are applied once, after the last cue sheet has loaded. This
    // includes sheets that the caller asked for after PrepareSound.
    if (!m_IsCompletePrepareSound && !m_SoundManager->IsLoadingCueSheets()) {
        m_SoundManager->ApplySaveData(LocalSaveData::Inst());
        m_IsCompletePrepareSound = true;
    }
    return m_IsCompletePrepareSound;
}

// The step is tested first for a reason: before OnStart it is None, and the managers behind the &&
// would still be null.
bool GameSystem::IsAvailable() const {
    // Every manager exists before the first step.
    return m_PrepareStep == ePrepareStep::End && m_UserDataManager->IsAvailable() &&
           m_CharacterManager->IsAvailable() && m_CharacterResourceManager->IsAvailable() && m_EffectManager;
}
