/*
 * Connects timeline actions to what they drive: another timeline, an animation player, a
 * switchable component, the node's own rotation or the title voice. The base class's PlayStart
 * calls PlayStartExtendProcess here and then sets the state to Play. From there an adapter either
 * polls its target in Update until it can report Finish, or stays in Play until it is skipped or
 * reset. Skip brings the target to its end at once.
 */
#include "ui/framework/action/ActionAdapters.h"

#include "assets/sound/VoiceController.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/action/ActionAggregation.h"
#include "ui/framework/action/PlayInterfaceComponent.h"

FIELDS(ActionAggregationChildActionAggregationActionAdapter, m_Action);
REQUIRED(ActionAggregationChildActionAggregationActionAdapter, m_Action);
FIELDS(ActionAggregationChildAnimUIPlayerActionAdapter, m_Action);
REQUIRED(ActionAggregationChildAnimUIPlayerActionAdapter, m_Action);
FIELDS(ActionAggregationChildPlayInterfaceActionAdapter, m_PlayInterface);
FIELDS(ActionAggregationChildRotateZActionAdapter, m_PlaySecond, m_RotateZPerSecond, m_BaseRotateZ);
FIELDS(ActionAggregationChildVoiceActionAdapter, m_RequestCueSheetIndex, m_RequestNamedIndex,
       m_RequestCharaIdForSelector);

void ActionAggregationChildActionAggregationActionAdapter::Setup() {
    Super::Setup();
    m_Action->Setup();
}

void ActionAggregationChildActionAggregationActionAdapter::Update() {
    // The inner timeline runs on its own updates; this only watches for its end. The base Update
    // would report Finish after a single frame.
    if (IsPlaying() && m_Action->IsFinished()) {
        SetState(eActionAggregationState::Finish);
    }
}

void ActionAggregationChildActionAggregationActionAdapter::PlayStartExtendProcess() {
    m_Action->PlayStart();
}

void ActionAggregationChildActionAggregationActionAdapter::Skip() {
    m_Action->Skip();
    Super::Skip();
}

void ActionAggregationChildActionAggregationActionAdapter::ForceRecoveryFinishToWaitExtendProcess() {
    // Only the forced reset needs this. After an ordinary one, the inner PlayStart itself makes
    // its finished children wait again.
    m_Action->ForceRecoveryChildFinishToWait();
}

void ActionAggregationChildAnimUIPlayerActionAdapter::Update() {
    // The player falling back to its waiting state is the sign that the animation has ended.
    if (IsPlaying() && m_Action->State() == AnimUIPlayer::STATE_WAIT) {
        SetState(eActionAggregationState::Finish);
    }
}

void ActionAggregationChildAnimUIPlayerActionAdapter::PlayStartExtendProcess() {
    m_Action->PlayIn();
}

void ActionAggregationChildAnimUIPlayerActionAdapter::Skip() {
    m_Action->Show();
    Super::Skip();
}

void ActionAggregationChildAnimUIPlayerActionAdapter::RecoveryFinishToWaitExtendProcess() {
    m_Action->Hide();
}

void ActionAggregationChildPlayInterfaceActionAdapter::PlayStartExtendProcess() {
    // Unlike m_Action in the adapters above, this handle is not listed as required, so it may be
    // empty.
    if (m_PlayInterface) {
        m_PlayInterface->Play();
    }
}

// Leaves the adapter's state alone, so Skip, which only calls this, does not turn it to Finish.
void ActionAggregationChildPlayInterfaceActionAdapter::StopTarget() {
    if (m_PlayInterface) {
        m_PlayInterface->Stop();
    }
}

void ActionAggregationChildRotateZActionAdapter::Update() {
    if (!IsPlaying()) {
        return;
    }
    m_ElapsedTime += Time::Delta();
    Vector3 angles = GetNode()->EulerAngles();
    // With a base of 2 and 90 degrees a second, a frame of 1/30 second turns the node by 2 + 3 = 5
    // degrees.
    angles.z = m_BaseRotateZ + angles.z + Time::Delta() * m_RotateZPerSecond;
    GetNode()->SetEulerAngles(angles);
    if (m_ElapsedTime >= m_PlaySecond) {
        // Running out of time ends the same way as being skipped: the node is hidden and the state
        // becomes Finish.
        Skip();
    }
}

void ActionAggregationChildRotateZActionAdapter::PlayStartExtendProcess() {
    // Skip hid the node. The angle is not reset, so a replay spins on from where the last one
    // stopped.
    GetNode()->SetActive(true);
    m_ElapsedTime = 0;
}

void ActionAggregationChildRotateZActionAdapter::Skip() {
    GetNode()->SetActive(false);
    Super::Skip();
}

void ActionAggregationChildVoiceActionAdapter::PlayStartExtendProcess() {
    VoiceController& voices = *GameSystem::Inst()->VoiceCtrl();
    // One index other than -1 is enough to ask for a fixed voice.
    if (m_RequestCueSheetIndex != -1 || m_RequestNamedIndex != -1) {
        voices.Request(eSoundVoiceControllListDB::TitleCall, m_RequestCueSheetIndex, m_RequestNamedIndex,
                       m_RequestCharaIdForSelector);
        return;
    }
    const auto chosen = voices.Request(eSoundVoiceControllListDB::TitleCall);
    // Storing the choice sends the next play into the branch above, unless both indexes came back
    // as -1.
    SetRequestData(chosen.m_RequestCueSheetIndex, chosen.m_RequestNamedIndex, -1);
}

void ActionAggregationChildVoiceActionAdapter::Skip() {
    // The title call is heard even when the timeline is skipped before reaching it. One that has
    // already started is not requested again.
    if (GetState() == eActionAggregationState::Wait) {
        PlayStartExtendProcess();
    }
    Super::Skip();
}

void ActionAggregationChildVoiceActionAdapter::SetRequestData(int requestCueSheetIndex, int requestNamedIndex,
                                                              int requestCharaIdForSelector) {
    m_RequestCueSheetIndex = requestCueSheetIndex;
    m_RequestNamedIndex = requestNamedIndex;
    m_RequestCharaIdForSelector = requestCharaIdForSelector;
}
