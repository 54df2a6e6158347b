/*
 * Loads the model or sprite of a room object and hands it to the owner once it is ready. Prepare
 * builds a path from the owner's key and opens a handle; UpdateRes then polls it and calls
 * HandOver once on success. Failed loads are retried unless the resource gives up on errors.
 * Models also destroy themselves in steps from UpdateRes, so it has to be called until
 * IsCompleteDestroy is true.
 */
#include "room/RoomObjectResource.h"

#include "assets/CcatFileHelper.h"
#include "assets/ObjectResourceManager.h"
#include "engine/core/animation/CorvelAnimClipHolder.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/render/Sprite.h"
#include "room/RoomUtility.h"

void IRoomObjectResource::Open(const std::string& path) {
    m_IsPreparing = true;
    m_Hndl = ObjectResourceManager::CreateHandle(path);
}

void IRoomObjectResource::OpenSprite(const RoomResourceOwner& owner) {
    const RoomResourceOwner::Key key = owner.GetResourceKey();
    Open(RoomUtility::GetSpriteResourcePath(key.category, key.objID, key.subKeyID, key.subKeyID2));
}

Handle<Node> IRoomObjectResource::InstantiateLoaded() const {
    return m_Hndl->GetAsset<LayoutAsset>()->Instantiate();
}

void IRoomObjectResource::UpdateRes() {
    if (!m_IsPreparing || (m_Hndl && !m_Hndl->IsDone())) {
        return;
    }
    // Preparing stays true here, so the next calls go on polling the retried load.
    if (m_Hndl && m_Hndl->IsError() && !GivesUpOnError()) {
        ObjectResourceManager::RetryHandle(m_Hndl);
        return;
    }
    m_IsPreparing = false;
    // A load that was given up ends the preparation without HandOver, so the owner receives
    // nothing. The handle is still kept until Destroy.
    if (m_Hndl && m_Hndl->IsError()) {
        ObjectResourceManager::ClearError(m_Hndl);
    } else if (m_Hndl) {
        HandOver();
    }
}

void IRoomObjectResource::Destroy() {
    if (m_Hndl) {
        ObjectResourceManager::ReleaseHandle(std::exchange(m_Hndl, nullptr));
    }
}

void RoomObjectResModel::Prepare() {
    const RoomResourceOwner::Key key = m_Owner->GetResourceKey();
    Open(RoomUtility::GetModelResourcePath(key.category, key.objID, key.subKeyID));
}

// The load is polled before the destroy step. A load that succeeds while destruction waits is
// therefore still handed over, and the owner must stay alive until the destruction is complete.
void RoomObjectResModel::UpdateRes() {
    IRoomObjectResource::UpdateRes();
    UpdateDestroyPoc();
}

// The model is attached first, then its keys are set up, and its animations come last.
void RoomObjectResModel::HandOver() {
    const Handle<Node> model = InstantiateLoaded();
    m_Owner->AttachModel(model);
    m_Owner->SetUpObjectKey(model);
    SetUpBaseAnimation(model);
}

void RoomObjectResModel::SetUpBaseAnimation(const Handle<Node>& model) {
    std::vector<Handle<CorvelAnimClipHolder>> clips = model->GetComponentsInChildren<CorvelAnimClipHolder>();
    const Handle<CcatFileHelper> catalogue = model->GetComponentInChildren<CcatFileHelper>();
    // Clips can come from the model's own nodes and from the files of a catalogue. Without a
    // catalogue the loop does not run.
    for (int i = 0; catalogue && i < Count(catalogue->m_Table); ++i) {
        clips.push_back(catalogue->m_Table[i].m_CabFile->GetComponent<CorvelAnimClipHolder>());
    }
    if (catalogue || !clips.empty()) {
        m_Owner->AnimCtrlOpen();
        for (const Handle<CorvelAnimClipHolder>& clip : clips) {
            // Every clip goes under the same action key, between one open and one close of the
            // animation control.
            m_Owner->AddAnim("event_001", clip);
        }
        m_Owner->AnimCtrlClose();
    }
    // Called even for a model without clips.
    m_Owner->SetUpAnimation();
}

// A running load is not cut off. Only the state changes here, and later UpdateRes calls do the
// rest.
void RoomObjectResModel::Destroy() {
    if (IsPreparing() && m_Hndl) {
        m_destroyState = eDestroyState::State_DisableAutoRetry;
    } else {
        Release();
    }
}

// Takes at most one step a call. If the load is already done, the first call turns retries off,
// the second sees that it is done and the third releases the handle.
void RoomObjectResModel::UpdateDestroyPoc() {
    if (m_destroyState == eDestroyState::State_DisableAutoRetry) {
        // Otherwise a failing load would be retried again and again and the wait might not end.
        SetDisableAutoRetry(true);
        m_destroyState = eDestroyState::State_WaitDone;
    } else if (m_destroyState == eDestroyState::State_WaitDone && m_Hndl->IsDone()) {
        m_destroyState = eDestroyState::State_Release;
    } else if (m_destroyState == eDestroyState::State_Release) {
        Release();
    }
}

void RoomObjectResModel::Release() {
    IRoomObjectResource::Destroy();
    m_destroyState = eDestroyState::State_Complated;
}

void RoomObjectResSprite::HandOver() {
    m_Owner->AttachSprite(m_Hndl->GetAsset<Sprite>());
    // A plain sprite has no node of its own to pass on.
    m_Owner->SetUpObjectKey(nullptr);
}

void RoomObjectResMdlSprite::HandOver() {
    const Handle<Node> object = InstantiateLoaded();
    m_Owner->AttachSprite(object);
    m_Owner->SetUpObjectKey(object);
}
