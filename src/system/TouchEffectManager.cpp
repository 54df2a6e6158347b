/*
 * Keeps a fixed pool of touch marks and plays one wherever a finger lands. Setup fills the pool
 * and ties one adapter to each touch slot. Each Update first takes back the finished marks, then
 * polls the slots and passes new touches to PlayAt. A mark sits in either the active or the
 * inactive list, and moves between them without being created or destroyed.
 */
#include "system/TouchEffectManager.h"

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "system/GameSystem.h"
#include "system/InputTouch.h"
#include "system/TouchEffect.h"
#include "ui/framework/layout/FixSortOrder.h"

FIELDS(TouchEffectManager, m_Canvas, m_uiCamera, m_wCamera, m_EffectLimit, m_EffectTemplate);
REQUIRED(TouchEffectManager, m_Canvas, m_EffectTemplate);

namespace {

// The list must not be empty. Taking from the front while others are added at the back keeps it in
// order of age.
Handle<TouchEffect> TakeFirst(std::vector<Handle<TouchEffect>>& effects) {
    const Handle<TouchEffect> first = effects.front();
    effects.erase(effects.begin());
    return first;
}

} // namespace

TouchInfoAdapter& TouchInfoAdapter::Setup(int in_index) {
    index = in_index;
    state = eState::None;
    return *this;
}

void TouchInfoAdapter::Update() {
    const TOUCH_INFO info = InputTouch::Inst()->GetInfo(index);
    if (!info.m_bAvailable || info.m_TouchPhase == TouchPhase::Ended || info.m_TouchPhase == TouchPhase::Canceled) {
        state = eState::None;
        return;
    }
    // A touch counts as new only if the slot was idle before: Began on two updates running gives
    // TouchJustNow, then Touching, so one mark.
    state = info.m_TouchPhase == TouchPhase::Began && state == eState::None ? eState::TouchJustNow : eState::Touching;
}

Vector2 TouchInfoAdapter::GetPosition() const {
    return InputTouch::Inst()->GetInfo(index).m_CurrentPos;
}

void TouchEffectManager::Setup() {
    for (int i = 0; i < m_EffectLimit; ++i) {
        const Handle<TouchEffect> effect = Instantiate(m_EffectTemplate, GetNode());
        effect->GetNode()->SetActive(false);
        m_InactiveEffects.push_back(effect);
    }
    m_TouchInfos.resize(InputTouch::TOUCH_MAX);
    for (int idx = 0; idx < InputTouch::TOUCH_MAX; ++idx) {
        m_TouchInfos[idx].Setup(idx);
    }
    if (const auto order = m_Canvas->GetComponent<FixSortOrder>()) {
        order->SetSortOrder(UIDefine::eSortOrderTypeID::TouchEffect);
    }
}

void TouchEffectManager::ChangeRenderMode(CanvasMode mode) {
    if (mode == CanvasMode::Overlay) {
        UseCamera(GameSystem::Inst()->SystemUICamera());
    }
    // In other modes than Overlay the camera stays as it was.
    m_Canvas->SetMode(mode);
}

void TouchEffectManager::ChangeCamera(const Handle<Camera>& camera) {
    m_Canvas->SetMode(CanvasMode::Camera);
    UseCamera(camera);
}

void TouchEffectManager::UseCamera(const Handle<Camera>& camera) {
    m_uiCamera = camera;
    m_Canvas->SetCamera(camera);
    GetNode()->SetLayer(camera == GameSystem::Inst()->SystemUICamera() ? m_SystemUILayer : m_FullUILayer);
}

void TouchEffectManager::Update() {
    const auto isFinished = [](const Handle<TouchEffect>& effect) { return effect->IsFinished(); };
    // Copied before they are erased, or their handles would be lost. Doing this ahead of the
    // touches lets a finished mark be reused before a running one is cut.
    std::ranges::copy_if(m_ActiveEffects, std::back_inserter(m_InactiveEffects), isFinished);
    std::erase_if(m_ActiveEffects, isFinished);
    for (TouchInfoAdapter& touch : m_TouchInfos) {
        touch.Update();
        if (touch.GetState() == TouchInfoAdapter::eState::TouchJustNow) {
            PlayAt(touch.GetPosition());
        }
    }
}

void TouchEffectManager::PlayAt(Vector2 position) {
    // With a limit of 3 and a, b, c active, a is skipped and played again, leaving b, c, a. With a
    // limit of 0 both lists are empty and nothing is shown.
    if (m_InactiveEffects.empty() && !m_ActiveEffects.empty()) {
        m_InactiveEffects.push_back(TakeFirst(m_ActiveEffects));
        m_InactiveEffects.back()->Skip();
    }
    if (!m_InactiveEffects.empty()) {
        m_ActiveEffects.push_back(TakeFirst(m_InactiveEffects));
        m_ActiveEffects.back()->Play(position, m_Canvas, m_uiCamera, m_wCamera);
    }
}
