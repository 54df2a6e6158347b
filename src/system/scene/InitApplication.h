#pragma once

#include "platform/scene/Component.h"

class AsyncOperation;
class SceneOperation;

/// The first scene: it waits a moment and makes way for the title. The title and the master tables are read during
/// the wait, and the title takes the first scene's place once the wait is over.
class InitApplication : public Component {
    COMPONENT(InitApplication, Component);

private:
    static constexpr float m_waitSec = 1;

    void FixedUpdate() override;
    /// A title that has not taken this scene's place is given up with it.
    void OnDestroy() override;

    float m_waitSecWork = 0;
    bool m_IsLeaving = false;
    bool m_IsTitleRequested = false;
    Ref<SceneOperation> m_TitleLoad;
    Ref<AsyncOperation> m_TablesRead;
};
