/*
 * Turns pointer events into presses, clicks and holds. OnPointerDown starts a press by setting
 * m_IsHold; OnPointerUp or OnPointerClick can then end it as a click, and UpdateHold, run from
 * Update, can end it as a hold. Whichever comes first clears m_IsHold, so the others find nothing
 * left to finish. m_CurrentButtonState runs beside that flag: it drives the look, and can stay at
 * Press after a hold has fired, until no touch is left.
 */
#include "ui/framework/CustomButton.h"

#include "platform/animation/AnimationClip.h"
#include "platform/input/Input.h"
#include "platform/render/Material.h"
#include "platform/ui/Text.h"
#include "ui/framework/UIInputBlock.h"
#include "ui/framework/UISound.h"
#include "ui/framework/UIUtility.h"

ENUM(CustomButton::eButtonState, None, Wait, Press, Release, Decide);
ENUM(CustomButton::ePreset, None, CommonButton, Button, Icon, Panel, Tab);
ENUM(CustomButton::eNGSEType, Click, Press);
FIELDS(CustomButton, m_Interactable, m_InteractableColorChange, m_EnableInputOnNotInteractable,
       m_EnableInputHoldOnNotInteractable, m_EnableInputOnInputBlock, m_IsIgnoreGroup, m_BodyRectTransform, m_Preset,
       m_TransitSec, m_PlayMove, m_MoveVec, m_PlayScale, m_ScaleVec, m_PlayExtend, m_ExtendWidth, m_PlayAnim,
       m_WaitAnim, m_PressAnim, m_ReleaseAnim, m_DecideAnim, m_PlayColorTint, m_ColorTintMaterial, m_PressColor,
       m_DecideColor, m_PlaySwapObj, m_PlaySEPress, m_PressSound, m_PlaySEClick, m_ClickSound, m_PlaySEHold,
       m_HoldSound, m_OnClick, m_OnHold, m_NGSEType, m_IsEnableInputSelf, m_IsDecided, m_DecideColorChange,
       m_LockedColor);

// Only pointer ids of 0 and below pass, so a pointer with id 1 presses nothing. The global block
// stops the rest unless the caller lets the button through it.
bool CustomButton::JudgeOnPointer(const PointerEventData& event, bool isEnableInput, bool isEnableInputOnInputBlock) {
    return event.pointerId <= 0 && isEnableInput && (isEnableInputOnInputBlock || !UIInputBlock::IsGloballyBlocked()) &&
           UIUtility::IsInsideScreen(event.position);
}

void CustomButton::SetLabel(std::string_view text) {
    if (const auto label = GetComponentInChildren<Text>(Inactive::Include)) {
        label->SetText(text);
    }
}

void CustomButton::SetRepeatButtonSE() {
    m_PlaySEClick = m_PlaySEHold = false;
    m_PlaySEPress = true;
    m_PressSound = eSoundSeListDB::SYS_DECISION_1;
    m_NGSEType = eNGSEType::Press;
}

// With only m_EnableInputHoldOnNotInteractable set, a locked button starts a press that can become
// a hold but not a click, since OnPointerUp and OnPointerClick do not ask for that switch.
bool CustomButton::TakesPresses() const {
    return Interactable() || m_EnableInputOnNotInteractable || m_EnableInputHoldOnNotInteractable;
}

void CustomButton::OnPointerDown(const PointerEventData& event) {
    m_EnableNGSE = true;
    if (!JudgeOnPointer(event, IsEnableInput(), m_EnableInputOnInputBlock)) {
        return;
    }
    if (TakesPresses()) {
        BeginPress();
    } else if (m_NGSEType == eNGSEType::Press) {
        UISound::Play(eSoundSeListDB::SYS_NG);
    }
}

void CustomButton::BeginPress() {
    ApplyStandardColor();
    ChangeButtonState(eButtonState::Press);
    // ResetHold also clears m_IsHold, so the flag has to be set after it.
    ResetHold();
    m_IsHold = true;
}

void CustomButton::OnPointerUp(const PointerEventData& event) {
    if (JudgeOnPointer(event, IsEnableInput(), m_EnableInputOnInputBlock) &&
        (Interactable() || m_EnableInputOnNotInteractable) && m_IsHold && !event.IsPointerMoving() &&
        m_CurrentButtonState == eButtonState::Press) {
        // Clicks at once; an OnPointerClick for the same touch then finds m_IsHold cleared, so the
        // listeners run only once.
        ForceRelease();
    }
}

void CustomButton::OnPointerClick(const PointerEventData& event) {
    if (!JudgeOnPointer(event, IsEnableInput(), m_EnableInputOnInputBlock)) {
        return;
    }
    // The refusal is held back when this very touch has clicked, and its listener locked the button.
    const bool mayRefuse = std::exchange(m_EnableNGSE, true);
    if (!Interactable() && mayRefuse && m_NGSEType == eNGSEType::Click) {
        UISound::Play(eSoundSeListDB::SYS_NG);
    }
    if (Interactable() || m_EnableInputOnNotInteractable) {
        FinishPress();
    }
}

void CustomButton::FinishPress() {
    if (!m_IsHold) {
        return;
    }
    // The count must be read before ExecuteClick, which can reset it through ForceEnableHold. With
    // a threshold of 0.5, a count of exactly 0.5 is still a click.
    m_HoldCount > HoldThreshold() ? ExecuteHold() : ExecuteClick();
    m_IsHold = false;
    ApplyStandardColor();
    // The state is still Press if, for example, a listener locked the button, for then
    // ForceEnableHold returned early.
    if (m_CurrentButtonState == eButtonState::Press) {
        ChangeButtonState(eButtonState::Release);
        ResetHold();
    }
}

// Drops the press without a click. The input switches are not asked, so a press begun before they
// went off ends here too.
void CustomButton::OnPointerExit(const PointerEventData& event) {
    if (event.pointerId <= 0 && m_CurrentButtonState == eButtonState::Press) {
        ApplyStandardColor();
        ChangeButtonState(eButtonState::Release);
        m_IsHold = false;
    }
}

void CustomButton::ForceRelease() {
    ApplyStandardColor();
    if (m_CurrentButtonState == eButtonState::Press && m_HoldCount <= HoldThreshold()) {
        ExecuteClick();
    }
    m_IsHold = false;
    ChangeButtonState(eButtonState::Release);
}

// Passing true shows the pressed state from rate 0 but leaves no press pending, as ResetHold
// clears m_IsHold; no hold follows from it.
void CustomButton::ForceEnableHold(bool flg) {
    if (!IsEnableInput() || !(Interactable() || m_EnableInputHoldOnNotInteractable)) {
        return;
    }
    if (flg) {
        ChangeButtonState(eButtonState::Press);
        ResetHold();
        m_TransitRate = 0;
    } else if (m_CurrentButtonState == eButtonState::Press) {
        ChangeButtonState(eButtonState::Release);
        ResetHold();
    }
}

void CustomButton::ExecuteClick() {
    // Comes before the listeners, since one of them may lock the button: the sound goes by the
    // state before the click, and the cleared flag keeps OnPointerClick from adding the refusal.
    if (m_PlaySEClick && Interactable()) {
        UISound::Play(m_ClickSound);
        m_EnableNGSE = false;
    }
    m_OnClick();
    ForceEnableHold(false);
}

void CustomButton::ExecuteHold() {
    m_OnHold();
    if (m_PlaySEHold) {
        UISound::Play(m_HoldSound);
    }
}

// Moving m_BeforeTime to now makes UpdateHold count from here; otherwise the next frame would add
// the time since the last Update, even time spent disabled.
void CustomButton::ResetHold() {
    m_IsHold = false;
    m_HoldCount = 0;
    m_BeforeTime = Time::Real();
}

bool CustomButton::KeepsPendingPress() const {
    return IsEnableInput() && TakesPresses() && (m_EnableInputOnInputBlock || !UIInputBlock::IsGloballyBlocked());
}

void CustomButton::Update() {
    UpdateHold();
    UpdatePressedLook();
    // Takes the state out of Press where OnPointerUp did not, as after a hold.
    if (m_CurrentButtonState == eButtonState::Press && Input::TouchCount() == 0) {
        ChangeButtonState(eButtonState::Release);
    }
}

void CustomButton::UpdateHold() {
    // Input switched off or blocked during a press drops it for good; switching it on again does
    // not bring the flag back.
    m_IsHold = m_IsHold && KeepsPendingPress();
    m_HoldCount += static_cast<float>(Time::Real() - std::exchange(m_BeforeTime, Time::Real()));
    // Clearing the flag lets a hold fire once per press, although m_HoldCount keeps growing.
    if (m_IsHold && m_HoldCount > HoldThreshold()) {
        ExecuteHold();
        m_IsHold = false;
    }
}
