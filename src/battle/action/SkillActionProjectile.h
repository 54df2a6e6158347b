#pragma once

#include "battle/action/SkillActionMovement.h"

#include <functional>
#include <memory>

class CharacterHandler;
class EffectHandler;

/// A shot of a skill: a node that carries an effect along one mover and tells the player where it arrives.
class SkillActionProjectile {
public:
    static constexpr float FADE_IN_TIME_ON_ARRIVAL = 0.15f;
    using ArrivalCallback =
        std::function<void(const std::string& callbackKey, Vector3 arrivalPos, const Handle<CharacterHandler>& target)>;

    /// The targets are those a penetrating shot hits, by the index its mover tells; absent for a shot of one target.
    SkillActionProjectile(std::string callbackKey, const std::string& effectID, int sortingOrder,
                          const Handle<Node>& parent,
                          std::optional<std::vector<Handle<CharacterHandler>>> damageTargetCharaHndls);

    void MoveStraight(bool isLocalPosition, Vector3 startPos, Vector3 targetPos, float speed);
    void MoveParabola(bool isLocalPosition, Vector3 startPos, Vector3 targetPos, float arrivalSec, float gravityAccell);
    void MovePenetrate(bool isLocalPosition, Vector3 startPos, std::vector<Vector3> targetPosList, float speed,
                       float delaySec, float aliveSec);
    void Update();
    void Destroy();

    const std::unique_ptr<SkillActionMovementBase>& Movement() const { return m_Movement; }
    const Handle<Node>& Transform() const { return m_Transform; }
    const Handle<EffectHandler>& EffectHndl() const { return m_EffectHndl; }

    ArrivalCallback OnArrival;

private:
    Handle<Node> m_Transform;
    Handle<EffectHandler> m_EffectHndl;
    std::unique_ptr<SkillActionMovementBase> m_Movement;
    std::optional<std::vector<Handle<CharacterHandler>>> m_DamageTargetCharaHndls;
    std::string m_CallbackKey;
};
