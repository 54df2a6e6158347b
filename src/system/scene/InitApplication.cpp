#include "system/scene/InitApplication.h"

#include "platform/assets/AssetBundle.h"
#include "platform/device/ProgramPages.h"
#include "platform/scene/Scene.h"
#include "platform/web/HostsFile.h"
#include "system/GameSystem.h"
#include "system/scene/SceneDefine.h"

FIELDS(InitApplication);

void InitApplication::FixedUpdate() {
    if (!std::exchange(m_IsTitleRequested, true)) {
        // A machine busy writing large files takes the pages of our code that have not run for a while for its cache,
        // and a frame that runs such code waits for the disk. A run in lockstep keeps to simulated time, and its many
        // processes would each read the whole program in for nothing.
        if (!AssetBundle::IsLockstep())
            ProgramPages::KeepResident();
        // A hosts file of hundreds of thousands of lines takes a third of a second to read: read from now on, it is
        // read when the game first looks a name up.
        HostsFile::ReadAhead();
        m_TitleLoad = Scenes::Load(SceneDefine::GetSceneInfo(eSceneID::Title).m_SceneName);
        if (m_TitleLoad)
            m_TitleLoad->SetAllowActivation(false);
        m_TablesRead = GameSystem::PrefetchMasterTables();
    }
    // Polled, so that what was read is handed over during the wait.
    if (m_TablesRead)
        m_TablesRead->IsDone();
    m_waitSecWork += Time::FIXED_STEP;
    if (m_waitSecWork >= m_waitSec && !std::exchange(m_IsLeaving, true) && m_TitleLoad)
        m_TitleLoad->SetAllowActivation(true);
}

void InitApplication::OnDestroy() {
    if (m_TitleLoad && !m_TitleLoad->IsDone())
        m_TitleLoad->Cancel();
}
