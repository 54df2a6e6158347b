#include "system/GameSystem.h"

#include "assets/sound/SoundManager.h"
#include "assets/sound/SoundVersionDictionary.h"
#include "assets/sound/VoiceController.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserDataManager.h"
#include "data/save/LocalSaveData.h"

void GameSystem::UpdatePrepare() {
    if (m_PrepareStep == ePrepareStep::Start) {
        m_PrepareStep = m_IsAwakeFromStartup ? ePrepareStep::End : ePrepareStep::PreLogin_NonStartup_VersionGet;
    }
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
    m_IsCompletePrepareDatabase = true;
    const DatabaseManager& db = *m_DatabaseManager;
    m_SoundManager->Setup(db.GetSoundCueSheetDB(), db.GetSoundSeListDB(), db.GetSoundBgmListDB(),
                          db.GetSoundVoiceListDB(), db.GetNamedListDB());
    m_VoiceController->Setup(*m_SoundManager);
    return true;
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
    if (!m_IsCompletePrepareSound && !m_SoundManager->IsLoadingCueSheets()) {
        m_SoundManager->ApplySaveData(LocalSaveData::Inst());
        m_IsCompletePrepareSound = true;
    }
    return m_IsCompletePrepareSound;
}

bool GameSystem::IsAvailable() const {
    return m_PrepareStep == ePrepareStep::End && m_UserDataManager->IsAvailable();
}
