/*
 * Moves, animates and turns a standing picture with tweens, measured from a resting position,
 * m_OrigPosition. Moves and scripted motions run on the picture's own node, and each new one first
 * calls StopMotion, which puts the node back at rest. A motion plays in batches of steps:
 * DoMotAction starts one, and the completion of its last step leads to the next. Turning runs
 * apart from this on m_RotateRect.
 */
#include "story/stage/ADVStandPic.h"

#include "platform/animation/Tween.h"
#include "story/ADVUtility.h"
#include "story/player/ADVPlayer.h"
#include "story/stage/StageSpace.h"
#include "story/stage/StandPicManager.h"

namespace {

constexpr float MOTION_STEP_DELAY = 0.0001f;

} // namespace

void ADVStandPic::SetAnchoredPosition(Vector2 pos) {
    // This has to come first, as it puts the node back at the old resting position and would undo
    // the new one.
    StopMotion();
    GetNode()->SetAnchoredPosition(pos);
    m_OrigPosition = GetNode()->LocalPosition().XY();
}

void ADVStandPic::SetPosition(Vector2 pos) {
    m_OrigPosition = pos;
    StopMotion();
}

void ADVStandPic::MoveTo(Vector2 pos, float duration, eADVCurveType easeType, bool isCharaOut) {
    if (m_State == eState::Hide) {
        return;
    }
    // Stopping before m_OrigPosition changes makes the tween start from the old resting position.
    // If a move is still running, that is its target, so the picture jumps there first.
    StopMotion();
    m_OrigPosition = pos;
    m_isCharaOutMove = isCharaOut;
    m_IsMoving = true;
    Tween::MoveTo(GetNode(), TweenAxes{.x = pos.x, .y = pos.y},
                  {.time = duration,
                   .delay = StageSpace::MOVE_DELAY,
                   .ease = ADVUtility::GetEaseType(easeType),
                   .onComplete = Bind(this, &Self::OnCompleteMove)});
}

void ADVStandPic::Move(Vector2 pos, float duration, eADVCurveType easeType, bool isCharaOut) {
    // Counts from the target of a running move: two moves of +100 from 0 end at 200, even if the
    // second cuts the first short.
    MoveTo(m_OrigPosition + pos, duration, easeType, isCharaOut);
}

void ADVStandPic::OnCompleteMove() {
    m_IsMoving = false;
    if (m_isCharaOutMove) {
        SetEnableRender(false);
    }
}

void ADVStandPic::PlayMotion(const std::string& motion) {
    if (m_State == eState::Hide) {
        return;
    }
    StopMotion();
    m_MotionID = motion;
    DoMotAction();
}

void ADVStandPic::DoMotAction() {
    if (m_State == eState::Hide) {
        return;
    }
    const auto& steps = m_OwnerManager->Player()->GetADVMotionParam(m_MotionID).m_Datas;
    if (m_MotActionIdx >= Count(steps)) {
        StopMotion();
        return;
    }
    // Starts steps together up to one with m_WaitEnd or the last one. With m_WaitEnd false, true,
    // false, the first call starts steps 0 and 1, the second starts step 2, and the third finds
    // index 3 and returns the picture to rest.
    for (bool endsBatch = false; !endsBatch;) {
        const ADVMotionListDB_Data& step = steps[m_MotActionIdx++];
        endsBatch = step.m_WaitEnd || m_MotActionIdx == Count(steps);
        StartMotionStep(step, endsBatch);
    }
}

void ADVStandPic::StartMotionStep(const ADVMotionListDB_Data& step, bool endsBatch) {
    TweenOptions options{
        .time = step.m_Duration, .delay = MOTION_STEP_DELAY, .ease = ADVUtility::GetEaseType(step.m_EaseType)};
    // A batch ends with its last step, which need not be the longest: after 1 s without m_WaitEnd
    // and 0.5 s with it, OnCompleteMotAction cuts the first off.
    if (endsBatch) {
        options.onComplete = Bind(this, &Self::OnCompleteMotAction);
    }
    if (step.m_Action == eADVMotAction::Move) {
        Tween::MoveTo(GetNode(), TweenAxes{.x = m_OrigPosition.x + step.m_X, .y = m_OrigPosition.y + step.m_Y},
                      options);
    } else if (step.m_Action == eADVMotAction::Scale) {
        Tween::ScaleTo(GetNode(), TweenAxes{.x = step.m_X, .y = step.m_Y}, options);
    } else if (endsBatch) {
        // A step that does nothing still has to end, or the script would wait for the motion for ever.
        Tween::ValueTo(GetNode(), 0, 1, nullptr, options);
    }
}

void ADVStandPic::OnCompleteMotAction() {
    Tween::Stop(GetNode());
    DoMotAction();
}

void ADVStandPic::StopMotion() {
    if (m_State == eState::Hide) {
        return;
    }
    Node& node = *GetNode();
    Tween::Stop(&node);
    node.SetLocalPosition(Vector3(m_OrigPosition, node.LocalPosition().z));
    node.SetLocalScale(Vector3::One());
    m_MotActionIdx = 0;
    m_IsMoving = false;
    m_MotionID = NO_MOTION;
}

void ADVStandPic::RotatePivot(Vector2 pivotPos, float angle, float duration, eADVCurveType easeType) {
    if (m_State == eState::Hide) {
        return;
    }
    // Starts from the last target, not the angle on screen: a turn to 30 that interrupts one to 90
    // begins at 90.
    m_StartRotate = std::exchange(m_FinalRotate, angle);
    m_RotateRect->SetPivot(pivotPos);
    Tween::Stop(m_RotateRect);
    m_IsRotate = duration > 0;
    if (!m_IsRotate) {
        OnUpdateRotate(1);
        return;
    }
    Tween::ValueTo(m_RotateRect, 0, 1, Bind(this, &Self::OnUpdateRotate),
                   {.time = duration,
                    .delay = StageSpace::SHORT_DELAY,
                    .ease = ADVUtility::GetEaseType(easeType),
                    .onComplete = Bind(this, &Self::OnCompleteRotate)});
}

void ADVStandPic::Rotate(eADVCharaAnchor pivotCharaAnchor, float angle, float duration, eADVCurveType easeType) {
    Vector2 point;
    switch (pivotCharaAnchor) {
    case eADVCharaAnchor::Center: point = GetCharaPosition(); break;
    case eADVCharaAnchor::Face: point = GetCharaFacePosition(); break;
    case eADVCharaAnchor::Bottom: point = GetCharaFootPosition(); break;
    }
    Vector2 pivot;
    for (const int axis : {0, 1}) {
        const float length = GetNode()->Size()[axis];
        // Turns the point into a fraction of the node's size. With pivot (0.5, 0), size 400 by 800
        // and a point 400 above rest, the result is (0.5, 0.5). A length of 0 cannot be divided
        // by, so it gives the middle.
        pivot[axis] = length > 0 ? GetNode()->Pivot()[axis] + (point - m_OrigPosition)[axis] / length : 0.5f;
    }
    RotatePivot(pivot, angle, duration, easeType);
}

void ADVStandPic::OnUpdateRotate(float value) {
    m_RotateRect->SetLocalEulerAngles({0, 0, LerpUnclamped(m_StartRotate, m_FinalRotate, value)});
}

Vector2 ADVStandPic::CharaPositionToRotPosition(Vector2 pos) const {
    // The resting position is the middle of the node's lower edge, so the turning point is found
    // from there.
    const Vector2 centre = m_OrigPosition + GetNode()->Size() * (GetRotatePivot() - Vector2(0.5f, 0));
    return centre + (m_RotateRect->LocalRotation() * Vector3(pos - centre)).XY();
}
