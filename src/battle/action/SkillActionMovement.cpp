/*
 * Moves a node along a straight line, a gravity arc or a flat run along x, and reports the targets
 * it reaches. The constructors put the node at its start but leave the mover stopped, so Play has
 * to come before Update does anything. From then on Update adds the frame's time, places the node
 * and appends arrivals; false means the flight is over. The line and the arc end through
 * StopOnArrival, while the run along x keeps a told flag for each target.
 */
#include "battle/action/SkillActionMovement.h"

#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/scene/Node.h"

bool SkillActionMovementBase::Update(std::vector<Arrival>&) {
    return m_IsMoving;
}

Vector3 SkillActionMovementBase::Position() const {
    if (!m_MoveObj) {
        return {};
    }
    return m_IsLocalPos ? m_MoveObj->LocalPosition() : m_MoveObj->Position();
}

void SkillActionMovementBase::Place(Vector3 position) const {
    // The line and the arc end by elapsed time, so without a node they still report their arrival.
    if (!m_MoveObj) {
        return;
    }
    if (m_IsLocalPos) {
        m_MoveObj->SetLocalPosition(position);
    } else {
        m_MoveObj->SetPosition(position);
    }
}

bool SkillActionMovementBase::StopOnArrival(bool isOver, Vector3 targetPos, bool& isArrival,
                                            std::vector<Arrival>& arrivals) {
    if (isOver) {
        m_IsMoving = false;
        // The flag outlives the stop, so a mover played again after its end stops at once without
        // a second report.
        if (!isArrival) {
            arrivals.push_back({0, targetPos});
            isArrival = true;
        }
    }
    return m_IsMoving;
}

SkillActionMovementStraight::SkillActionMovementStraight(Handle<Node> moveObj, bool isLocalPos, Vector3 startPos,
                                                         Vector3 targetPos, float speed)
    : SkillActionMovementBase(std::move(moveObj), isLocalPos), m_StartPos(startPos), m_TargetPos(targetPos),
      m_Speed(speed) {
    // Only x and y count towards the time. From (0, 0, 0) to (3, 4, 9) at speed 10 the distance is
    // 5 and the flight 0.5 s.
    const float dx = targetPos.x - startPos.x;
    const float dy = targetPos.y - startPos.y;
    m_ArrivalSec = std::sqrt(dx * dx + dy * dy) / m_Speed;
    Place(startPos);
}

bool SkillActionMovementStraight::Update(std::vector<Arrival>& arrivals) {
    if (!m_IsMoving) {
        return false;
    }
    if (m_t < m_ArrivalSec) {
        // The clamp keeps the last ratio at 1, so a long frame cannot carry the node past the
        // target.
        m_t = std::min(m_t + Time::Delta(), m_ArrivalSec);
        Place(Lerp(m_StartPos, m_TargetPos, m_t / m_ArrivalSec));
    }
    return StopOnArrival(m_t >= m_ArrivalSec, m_TargetPos, m_IsArrival, arrivals);
}

SkillActionMovementParabola::SkillActionMovementParabola(Handle<Node> moveObj, bool isLocalPos, Vector3 startPos,
                                                         Vector3 targetPos, float arrivalSec, float gravityAccel)
    : SkillActionMovementBase(std::move(moveObj), isLocalPos), m_StartPos(startPos), m_TargetPos(targetPos),
      m_ArrivalSec(arrivalSec), m_g(gravityAccel) {
    const float t = arrivalSec;
    // Solves y = v * t - g * t * t / 2 for v at landing, so t has to be above 0. With equal
    // heights, g = 10 and t = 2, v.y is 20 / 2 = 10: the node is 5 up after 1 s and level again
    // after 2 s.
    m_vMove = Vector3((targetPos.x - startPos.x) / t, (targetPos.y - startPos.y + 0.5f * m_g * t * t) / t,
                      (targetPos.z - startPos.z) / t);
    Place(startPos);
}

bool SkillActionMovementParabola::Update(std::vector<Arrival>& arrivals) {
    if (!m_IsMoving) {
        return false;
    }
    if (m_t < m_ArrivalSec) {
        m_t = std::min(m_t + Time::Delta(), m_ArrivalSec);
        const float t = m_t;
        Place(m_StartPos + Vector3(m_vMove.x * t, t * (m_vMove.y - 0.5f * m_g * t), m_vMove.z * t));
    }
    return StopOnArrival(m_t >= m_ArrivalSec, m_TargetPos, m_IsArrival, arrivals);
}

SkillActionMovementPenetrate::SkillActionMovementPenetrate(Handle<Node> moveObj, bool isLocalPos, Vector3 startPos,
                                                           std::vector<Vector3> targetPosList, float speed,
                                                           float delaySec, float aliveSec)
    : SkillActionMovementBase(std::move(moveObj), isLocalPos), m_StartPos(startPos),
      m_TargetPosList(std::move(targetPosList)), m_Speed(speed), m_DelaySec(delaySec), m_AliveSec(aliveSec),
      m_IsArrivals(m_TargetPosList.size(), false) {
    // The first target alone decides the side; an empty list flies towards plus x.
    const bool towardMinus = !m_TargetPosList.empty() && startPos.x > m_TargetPosList.front().x;
    m_vDir = Vector3(towardMinus ? -1.0f : 1.0f, 0, 0);
    Place(startPos);
}

bool SkillActionMovementPenetrate::Update(std::vector<Arrival>& arrivals) {
    if (!m_IsMoving) {
        return false;
    }
    m_DelaySec -= Time::Delta();
    if (m_DelaySec > 0) {
        return true;
    }
    // Compares x alone, so the targets have to be in the space that Position reads.
    const auto isPassed = [&](size_t i) {
        const float x = Position().x;
        return m_vDir.x < 0 ? x <= m_TargetPosList[i].x : x >= m_TargetPosList[i].x;
    };
    const auto tell = [&](size_t i) {
        arrivals.push_back({static_cast<int>(i), m_TargetPosList[i]});
        m_IsArrivals[i] = true;
    };
    if (m_t < m_AliveSec) {
        m_t += Time::Delta();
        Place(Position() + m_vDir * (m_Speed * Time::Delta()));
        // One target a step, so that the hits of a line come one after the other.
        for (size_t i = 0; i < m_TargetPosList.size(); ++i) {
            if (!m_IsArrivals[i] && isPassed(i)) {
                tell(i);
                break;
            }
        }
    }
    if (m_t >= m_AliveSec) {
        m_IsMoving = false;
        // The flight is over: every target it passed and has not told yet takes its hit now, or it would never.
        for (size_t i = 0; i < m_TargetPosList.size(); ++i) {
            // If the last step passes three targets at once, the loop above tells the first and
            // this one the other two. Targets still ahead are not told.
            if (!m_IsArrivals[i] && isPassed(i)) {
                tell(i);
            }
        }
    }
    return m_IsMoving;
}
