/*
 * Builds instances of the model and clip templates and plays one clip on them, in steps spread
 * over frames. When m_bInstantiate is set, Update clears the old instances and builds the new ones
 * in the same frame, adds the clips in the next and starts playing in the one after. Build also
 * picks the clip's name, and AddClips goes straight to the resting phase if there is none.
 */
#include "system/tools/SceneViewer.h"

#include "engine/core/Helper.h"
#include "engine/core/animation/CorvelAnimClipHolder.h"
#include "engine/core/animation/CorvelAnimCtrl.h"
#include "engine/core/animation/CorvelAnimEventNotifier.h"
#include "engine/core/model/CsbHandler.h"
#include "platform/render/Camera.h"

FIELDS(SceneViewer::SceneTemplate, m_TargetTemplate, m_AnimClipTemplate, m_bCameraAnim);
FIELDS(SceneViewer, m_bInstantiate, m_SceneTemplateArray);
FIELDS(SceneViewerInst);

void SceneViewer::OnStart() {
    m_AnimCtrl = GetNode()->AddComponent<CorvelAnimCtrl>();
    m_Phase = ePhase_Main;
}

void SceneViewer::Update() {
    // The flag is taken back as it is read, so one setting causes one rebuild. It works in any
    // phase and restarts the sequence.
    if (std::exchange(m_bInstantiate, false)) {
        Clear();
        m_Phase = ePhase_Instantiate;
    }
    switch (m_Phase) {
    case ePhase_Instantiate: return BuildAll();
    case ePhase_Setup: return AddClips();
    case ePhase_Play:
        m_AnimCtrl->Play(m_ClipName, 0, WrapMode::Loop);
        m_Phase = ePhase_Main;
        return;
    case ePhase_None:
    case ePhase_Main: return;
    }
}

void SceneViewer::Clear() {
    for (const SceneInstance& instance : std::exchange(m_SceneInstanceArray, {})) {
        Helper::DestroyAll(instance.m_TargetGO);
        Helper::DestroyAll(instance.m_AnimClipGO);
    }
    // The controller and the name are reset along with the instances, or the name of the earlier
    // build would keep Build from choosing a new one.
    m_AnimCtrl->Init();
    m_ClipName.clear();
}

void SceneViewer::BuildAll() {
    for (const SceneTemplate& slot : m_SceneTemplateArray) {
        if (slot.m_TargetTemplate) {
            m_SceneInstanceArray.push_back(Build(slot));
        }
    }
    m_Phase = ePhase_Setup;
}

SceneViewer::SceneInstance SceneViewer::Build(const SceneTemplate& slot) {
    SceneInstance instance;
    instance.m_TargetGO = Instantiate(slot.m_TargetTemplate);
    if (const auto notifier = instance.m_TargetGO->GetComponentInChildren<CorvelAnimEventNotifier>()) {
        notifier->AddNotify(Bind(this, [](const CabAnimEvent&) {}));
    }
    instance.m_CsbHndl = instance.m_TargetGO->GetComponentInChildren<CsbHandler>();
    if (slot.m_bCameraAnim && instance.m_CsbHndl) {
        instance.m_CsbHndl->AttachCamera(0, Camera::Main());
    }
    if (!slot.m_AnimClipTemplate) {
        return instance;
    }
    // Kept in the instance, since Clear has to destroy this node as well as the model.
    instance.m_AnimClipGO = Instantiate(slot.m_AnimClipTemplate);
    instance.m_ClipHolder = instance.m_AnimClipGO->GetComponentInChildren<CorvelAnimClipHolder>();
    // The clip's name is the piece between the first and the second "@", the key the animation controller files
    // the clip under: "model@clip@variant" plays "clip", where the whole rest would name no clip.
    const std::vector<std::string> nameParts = Strings::Split(slot.m_AnimClipTemplate->Name(), '@');
    // The first slot with a holder and a name decides for all: after "hero@walk", a slot with
    // "sword@run" still has its clip added, but "walk" is what gets played. A name without "@" is
    // a single piece and sets nothing.
    if (instance.m_ClipHolder && m_ClipName.empty() && nameParts.size() > 1) {
        m_ClipName = nameParts[1];
    }
    return instance;
}

void SceneViewer::AddClips() {
    m_AnimCtrl->Open();
    for (const SceneInstance& instance : m_SceneInstanceArray) {
        // A model without a clip, or without a CsbHandler, stays in the scene but gets no
        // animation.
        if (instance.m_CsbHndl && instance.m_ClipHolder) {
            m_AnimCtrl->AddClip(instance.m_CsbHndl, instance.m_ClipHolder);
        }
    }
    m_AnimCtrl->Close();
    m_Phase = m_ClipName.empty() ? ePhase_Main : ePhase_Play;
}
