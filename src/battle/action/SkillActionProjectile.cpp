/*
 * Carries an effect on a scene node along one mover at a time and passes the mover's arrivals on
 * to a callback. The constructor builds the node and hangs the effect under it, a Move call picks
 * and starts the mover, and Update must then be called repeatedly to advance it. Destroy gives
 * back the effect, the node, the mover and the callback.
 */
#include "battle/action/SkillActionProjectile.h"

#include "character/runtime/CharacterHandler.h"
#include "engine/effects/EffectHandler.h"
#include "engine/effects/EffectManager.h"
#include "platform/scene/Node.h"

SkillActionProjectile::SkillActionProjectile(
    std::string callbackKey, const std::string& effectID, int sortingOrder, const Handle<Node>& parent,
    std::optional<std::vector<Handle<CharacterHandler>>> damageTargetCharaHndls)
    : m_DamageTargetCharaHndls(std::move(damageTargetCharaHndls)), m_CallbackKey(std::move(callbackKey)) {
    m_Transform = Node::Create("Projectile");
    m_Transform->SetParent(parent, Keep::Local);
    if (const Handle<EffectManager>& effects = EffectManager::Inst()) {
        // Either the manager or the effect may be absent, so later uses test the handle and the
        // shot still moves and reports without a visual.
        m_EffectHndl = effects->PlayUnManaged(effectID, Vector3(), Quaternion::Euler({0, 180, 0}), {}, false,
                                              WrapMode::ClampForever, sortingOrder, 1, false, 1);
    }
    if (m_EffectHndl) {
        m_EffectHndl->GetNode()->SetParent(m_Transform, Keep::Local);
    }
}

void SkillActionProjectile::MoveStraight(bool isLocalPosition, Vector3 startPos, Vector3 targetPos, float speed) {
    // Replacing m_Movement drops an earlier mover, so another Move call puts the shot on the new
    // path.
    m_Movement =
        std::make_unique<SkillActionMovementStraight>(m_Transform, isLocalPosition, startPos, targetPos, speed);
    m_Movement->Play();
}

void SkillActionProjectile::MoveParabola(bool isLocalPosition, Vector3 startPos, Vector3 targetPos, float arrivalSec,
                                         float gravityAccell) {
    m_Movement = std::make_unique<SkillActionMovementParabola>(m_Transform, isLocalPosition, startPos, targetPos,
                                                               arrivalSec, gravityAccell);
    m_Movement->Play();
}

void SkillActionProjectile::MovePenetrate(bool isLocalPosition, Vector3 startPos, std::vector<Vector3> targetPosList,
                                          float speed, float delaySec, float aliveSec) {
    m_Movement = std::make_unique<SkillActionMovementPenetrate>(m_Transform, isLocalPosition, startPos,
                                                                std::move(targetPosList), speed, delaySec, aliveSec);
    m_Movement->Play();
}

void SkillActionProjectile::Update() {
    if (!m_Movement || !m_Movement->IsMoving()) {
        return;
    }
    std::vector<SkillActionMovementBase::Arrival> arrivals;
    // A false result turns off the effect apart from its particles, yet arrivals gathered in this
    // same step are still reported below.
    if (!m_Movement->Update(arrivals) && m_EffectHndl) {
        m_EffectHndl->DisableOtherThanParticles(FADE_IN_TIME_ON_ARRIVAL);
    }
    for (const auto& arrival : arrivals) {
        if (!OnArrival) {
            continue;
        }
        // Without a target list the callback gets an empty handle. With one, an index outside it
        // is passed over: in a list of three, index 2 names the last character and index 3 causes
        // no call.
        if (!m_DamageTargetCharaHndls) {
            OnArrival(m_CallbackKey, arrival.position, {});
        } else if (HasIndex(*m_DamageTargetCharaHndls, arrival.index)) {
            OnArrival(m_CallbackKey, arrival.position, (*m_DamageTargetCharaHndls)[arrival.index]);
        }
    }
}

void SkillActionProjectile::Destroy() {
    if (m_EffectHndl) {
        // The effect hangs under m_Transform, so it goes back to the cache before that node is
        // destroyed.
        if (const Handle<EffectManager>& effects = EffectManager::Inst()) {
            effects->DestroyToCache(m_EffectHndl);
        }
        // Emptied handles let a second Destroy skip both releases.
        m_EffectHndl = {};
    }
    if (m_Transform) {
        m_Transform->Destroy();
        m_Transform = {};
    }
    m_Movement.reset();
    OnArrival = nullptr;
}
