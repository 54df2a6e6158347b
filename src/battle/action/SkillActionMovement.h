#pragma once

#include "platform/core/Vector.h"

class Node;

/// Moves one node along one kind of path on scaled game time, and tells when it reaches a target.
class SkillActionMovementBase {
public:
    struct Arrival {
        /// Position of the target in the mover's list; 0 for a mover with one target.
        int index = -1;
        Vector3 position;
    };

    SkillActionMovementBase(Handle<Node> moveObj, bool isLocalPos)
        : m_MoveObj(std::move(moveObj)), m_IsLocalPos(isLocalPos) {}
    virtual ~SkillActionMovementBase() = default;

    void Play() { m_IsMoving = true; }
    bool IsMoving() const { return m_IsMoving; }
    const Handle<Node>& MoveObj() const { return m_MoveObj; }

    /// One frame on; the targets reached in this step go into `arrivals`. False once the mover has stopped.
    virtual bool Update(std::vector<Arrival>& arrivals);

protected:
    Vector3 Position() const;
    void Place(Vector3 position) const;
    /// Once the flight is over the mover stops, and tells its one target the first time.
    bool StopOnArrival(bool isOver, Vector3 targetPos, bool& isArrival, std::vector<Arrival>& arrivals);

    bool m_IsMoving = false;
    Handle<Node> m_MoveObj;
    /// Reads and writes the local position, else the world position.
    bool m_IsLocalPos = false;
};

/// At a constant speed; the flight time ignores depth.
class SkillActionMovementStraight : public SkillActionMovementBase {
public:
    SkillActionMovementStraight(Handle<Node> moveObj, bool isLocalPos, Vector3 startPos, Vector3 targetPos,
                                float speed);
    bool Update(std::vector<Arrival>& arrivals) override;
    float ArrivalSec() const { return m_ArrivalSec; }

private:
    Vector3 m_StartPos;
    Vector3 m_TargetPos;
    /// Units a second, above 0.
    float m_Speed = 0;
    /// Seconds of flight.
    float m_ArrivalSec = 0;
    bool m_IsArrival = false;
    /// Seconds flown.
    float m_t = 0;
};

/// Lands on the target after a given time, falling by gravity along y.
class SkillActionMovementParabola : public SkillActionMovementBase {
public:
    SkillActionMovementParabola(Handle<Node> moveObj, bool isLocalPos, Vector3 startPos, Vector3 targetPos,
                                float arrivalSec, float gravityAccel);
    bool Update(std::vector<Arrival>& arrivals) override;
    Vector3 InitialVelocity() const { return m_vMove; }

private:
    Vector3 m_StartPos;
    Vector3 m_TargetPos;
    /// Seconds of flight.
    float m_ArrivalSec = 0;
    /// Units a second squared, downward.
    float m_g = 0;
    /// Units a second at the start.
    Vector3 m_vMove;
    bool m_IsArrival = false;
    /// Seconds flown.
    float m_t = 0;
};

/// Flies along x through a line of targets for a given time, telling each target it passes.
class SkillActionMovementPenetrate : public SkillActionMovementBase {
public:
    SkillActionMovementPenetrate(Handle<Node> moveObj, bool isLocalPos, Vector3 startPos,
                                 std::vector<Vector3> targetPosList, float speed, float delaySec, float aliveSec);
    bool Update(std::vector<Arrival>& arrivals) override;

private:
    Vector3 m_StartPos;
    std::vector<Vector3> m_TargetPosList;
    /// Units a second.
    float m_Speed = 0;
    /// Seconds still to wait before it moves.
    float m_DelaySec = 0;
    /// Seconds of flight after the wait.
    float m_AliveSec = 0;
    /// Unit direction, along x.
    Vector3 m_vDir;
    /// One a target: it has been told.
    std::vector<bool> m_IsArrivals;
    /// Seconds flown.
    float m_t = 0;
};
