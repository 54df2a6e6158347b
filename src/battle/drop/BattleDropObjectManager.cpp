#include "battle/drop/BattleDropObjectManager.h"

#include "battle/BattleUtility.h"
#include "engine/core/model/CsbHandler.h"
#include "engine/core/model/CsbObjectHandler.h"
#include "engine/effects/EffectHandler.h"
#include "engine/effects/EffectManager.h"
#include "platform/core/Time.h"
#include "system/GameSystem.h"

namespace {

EffectManager* Effects() {
    const auto system = GameSystem::Inst();
    return system && system->EffectMng() ? system->EffectMng().Get() : nullptr;
}

} // namespace

// The box.

void BattleTreasureBoxHandler::SetParameters(const CommonLogic::BattleDropItem& dropItem, Vector3 startPos,
                                             Vector3 targetPos,
                                             Callback<const CommonLogic::BattleDropItem&> onComplete) {
    m_DropItem = dropItem;
    m_StartPos = startPos + Vector3(0, POS_OFFSET_Y, 0);
    m_TargetPos = targetPos;
    OnComplete = std::move(onComplete);
}

bool BattleTreasureBoxHandler::Play(const Handle<Node>& parent, int sortingOrder) {
    EffectManager* effects = Effects();
    m_EffectHndl = effects ? effects->PlayUnManaged(EFFECT_ID, m_StartPos, Quaternion::Euler(0, 180, 0), parent,
                                                    /*isLocalPosition=*/false, WrapMode::ClampForever, sortingOrder)
                           : Handle<EffectHandler>();
    if (!m_EffectHndl) {
        return false;
    }
    if (const Handle<CsbHandler>& model = m_EffectHndl->GetCsbHandler()) {
        for (const char* name : TARGET_NAMES) {
            if (const Ref<CsbObjectHandler> box = model->GetCsbObjectHandlerByName(name)) {
                box->EditWork().m_bVisibility = false;
            }
        }
    }
    m_Step = eStep::Drop_Wait_0;
    return true;
}

bool BattleTreasureBoxHandler::IsPlayingAnim() const {
    return m_EffectHndl && m_EffectHndl->IsPlaying();
}

void BattleTreasureBoxHandler::UpdateVisiblity() {
    if (!m_EffectHndl || !m_EffectHndl->GetCsbHandler()) {
        return;
    }
    // The effect's clip leaves the boxes alone, since a clip poses its model in every frame and would show all three
    // again: the box of the drop's grade is shown here, and the others hidden.
    const int grade = m_DropItem ? BattleUtility::GetTreasureBoxIndex(&*m_DropItem) : -1;
    for (int i = 0; i < Count(TARGET_NAMES); ++i) {
        if (const Ref<CsbObjectHandler> box =
                m_EffectHndl->GetCsbHandler()->GetCsbObjectHandlerByName(TARGET_NAMES[i])) {
            box->EditWork().m_bVisibility = i == grade;
        }
    }
}

void BattleTreasureBoxHandler::Update() {
    m_Timer.Update(Time::Delta());
    UpdateVisiblity();
    switch (m_Step) {
    case eStep::Drop_Wait_0:
        if (!IsPlayingAnim()) {
            m_Timer.SetTimeAndPlay(WAIT_SEC_AFTER_DROP);
            m_Step = eStep::Drop_Wait_1;
        }
        break;
    case eStep::Drop_Wait_1:
        if (m_Timer.Sec() <= 0) {
            m_Step = eStep::GoToUI;
        }
        break;
    case eStep::GoToUI:
        m_Timer.SetTimeAndPlay(GO_TO_UI_SEC);
        m_Step = eStep::GoToUI_Wait;
        break;
    case eStep::GoToUI_Wait: {
        const float t = 1 - m_Timer.Sec() / GO_TO_UI_SEC;
        const float eased = t * t;
        if (m_EffectHndl) {
            m_EffectHndl->CacheTransform()->SetPosition(LerpUnclamped(m_StartPos, m_TargetPos, eased));
            m_EffectHndl->CacheTransform()->SetLocalScale({1 - eased, 1 - eased, 1});
        }
        if (t >= 1) {
            // The box is done with before it reports, so that the report is the last thing it does: whatever the
            // report starts finds this box free and stopped, and nothing of it is touched after the call.
            const CommonLogic::BattleDropItem drop = std::move(*m_DropItem);
            m_DropItem.reset();
            Stop();
            std::exchange(OnComplete, {})(drop);
        }
        break;
    }
    default: break;
    }
}

void BattleTreasureBoxHandler::Stop() {
    if (m_EffectHndl) {
        if (EffectManager* effects = Effects()) {
            effects->DestroyToCache(m_EffectHndl);
        }
        m_EffectHndl = nullptr;
    }
    m_Step = eStep::None;
}

// The pool.

void BattleDropObjectManager::Setup(const Handle<Node>& cacheRoot) {
    m_Root = cacheRoot;
    m_Chaces.Clear();
    auto& boxes = m_Chaces[eDropObjType::TreasureBox];
    for (int i = 0; i < CHACE_NUMS[ToInt(eDropObjType::TreasureBox)]; ++i) {
        boxes.push_back(std::make_unique<BattleTreasureBoxHandler>());
    }
}

void BattleDropObjectManager::Update() {
    for (int i = Count(m_ActiveHndls) - 1; i >= 0; --i) {
        BattleDropObjectHandler* handler = m_ActiveHndls[i];
        handler->Update();
        if (!handler->IsPlaying()) {
            m_ActiveHndls.erase(m_ActiveHndls.begin() + i);
        }
    }
}

BattleDropObjectHandler* BattleDropObjectManager::ScoopCache(eDropObjType type) {
    if (const auto* pool = m_Chaces.Find(type)) {
        for (const auto& handler : *pool) {
            if (!handler->IsPlaying()) {
                return handler.get();
            }
        }
    }
    return nullptr;
}

void BattleDropObjectManager::PlayTreasureBox(const CommonLogic::BattleDropItem& dropItem, Vector3 startPos,
                                              Vector3 targetPos, const Handle<Node>& /*parent*/, int sortingOrder,
                                              Callback<const CommonLogic::BattleDropItem&> OnCompleteFunc) {
    auto* box = static_cast<BattleTreasureBoxHandler*>(ScoopCache(eDropObjType::TreasureBox));
    // A box that cannot be shown, with every box of the pool in flight or without its effect, still brings its drop:
    // it is reported at once, or the player would lose what the enemy dropped.
    if (!box) {
        OnCompleteFunc(dropItem);
        return;
    }
    box->SetParameters(dropItem, startPos, targetPos, OnCompleteFunc);
    if (!box->Play(m_Root, sortingOrder)) {
        box->OnComplete = nullptr;
        OnCompleteFunc(dropItem);
        return;
    }
    m_ActiveHndls.push_back(box);
}

bool BattleDropObjectManager::IsPlayingTreasureBox() const {
    return std::ranges::any_of(m_ActiveHndls, [](const BattleDropObjectHandler* handler) {
        return handler->IsPlaying() && dynamic_cast<const BattleTreasureBoxHandler*>(handler);
    });
}

void BattleDropObjectManager::Destroy() {
    for (BattleDropObjectHandler* handler : m_ActiveHndls) {
        handler->Stop();
    }
    m_ActiveHndls.clear();
}
