#include "system/scene/InitApplication.h"

#include "platform/scene/Scene.h"
#include "system/scene/SceneDefine.h"

FIELDS(InitApplication);

void InitApplication::FixedUpdate() {
    m_waitSecWork += Time::FIXED_STEP;
    if (m_waitSecWork >= m_waitSec && !std::exchange(m_IsLeaving, true))
        Scenes::Load(SceneDefine::GetSceneInfo(eSceneID::Title).m_SceneName);
}
