#pragma once

// The SceneViewer family: SceneViewer and SceneViewerInst.

#include "platform/scene/Component.h"

class CorvelAnimClipHolder;
class CorvelAnimCtrl;
class CsbHandler;

/// Shows up to ten models with one clip playing in a loop, to check them in a bare scene.
class SceneViewer : public Component {
    RECORD(SceneViewer, Component);

    static constexpr int SLOT_COUNT = 10;

    struct SceneTemplate {
        RECORD(SceneTemplate);

        /// Without one the slot is skipped.
        Handle<Node> m_TargetTemplate;
        /// Named "model@clip".
        Handle<Node> m_AnimClipTemplate;
        /// The main camera follows the model's first camera.
        bool m_bCameraAnim = false;
    };

    /// Set it to build the slots anew.
    bool m_bInstantiate = false;
    std::array<SceneTemplate, SLOT_COUNT> m_SceneTemplateArray;

private:
    enum ePhase { ePhase_None, ePhase_Instantiate, ePhase_Setup, ePhase_Play, ePhase_Main };

    struct SceneInstance {
        Handle<Node> m_TargetGO;
        Handle<CsbHandler> m_CsbHndl;
        Handle<CorvelAnimClipHolder> m_ClipHolder;
        Handle<Node> m_AnimClipGO;
    };

    void OnStart() override;
    void Update() override;
    void Clear();
    void BuildAll();
    SceneInstance Build(const SceneTemplate& slot);
    void AddClips();

    std::vector<SceneInstance> m_SceneInstanceArray;
    std::string m_ClipName;
    ePhase m_Phase = ePhase_None;
    Handle<CorvelAnimCtrl> m_AnimCtrl;
};

/// Adds a SceneViewer to its node when it starts.
class SceneViewerInst : public Component {
    COMPONENT(SceneViewerInst, Component);

private:
    void OnStart() override { GetNode()->AddComponent<SceneViewer>(); }
};
