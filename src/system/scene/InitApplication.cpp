#include "system/scene/InitApplication.h"

#include "platform/scene/Scene.h"
#include "system/GameSystem.h"
#include "system/scene/SceneDefine.h"

FIELDS(InitApplication);

void InitApplication::FixedUpdate() {
    if (!std::exchange(m_IsTitleRequested, true)) {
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
