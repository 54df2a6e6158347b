/*
 * Adapts CustomButton to a long hold: it supplies the hold time, decides which pointer events may
 * begin or end a press, and shows the progress as a number and a filling frame. The base class
 * keeps the count; Update only displays it while m_IsHold is set. Once the hold is over or reset,
 * RestoreDisplay puts the label and the frame back.
 */
#include "ui/framework/DataClearButton.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/UIInputBlock.h"
#include "ui/framework/UISound.h"
#include "ui/framework/tint/SwapObj.h"

FIELDS(DataClearButton, m_OutputHoldTime, m_OutFrameImage);

namespace {

constexpr float FALLBACK_HOLD_SECONDS = 5;
constexpr float PRESET_TRANSIT_SEC = 0.1f;
constexpr float PRESET_EXTEND_WIDTH = 5;
constexpr int DECIDED_PICTURE = 2;

/// The number in the message that tells the player how long to hold.
float HoldSeconds() {
    // The fallback of 5 serves both when the game or its database is not there and when the text
    // is not a number.
    const auto& game = GameSystem::Inst();
    if (!game || !game->DbMng()) {
        return FALLBACK_HOLD_SECONDS;
    }
    const std::string& text = game->DbMng()->GetTextCommon(eText_CommonDB::TitleTitleMainDataClearMessageCount);
    return Strings::ParseFloat(text).value_or(FALLBACK_HOLD_SECONDS);
}

} // namespace

void DataClearButton::OnPointerDown(const PointerEventData& event) {
    // Only pointer ids of 0 and below count, so a pointer with a higher id cannot begin a press.
    if (event.pointerId <= 0 && IsEnableInput() && !UIInputBlock::IsGloballyBlocked() && TakesPresses()) {
        BeginPress();
    }
}

void DataClearButton::OnPointerUp(const PointerEventData& event) {
    if (event.pointerId <= 0 && m_IsHold && !event.IsPointerMoving() && m_CurrentButtonState == eButtonState::Press) {
        ForceRelease();
    }
}

void DataClearButton::OnPointerClick(const PointerEventData& event) {
    if (!JudgeOnPointer(event, IsEnableInput(), false)) {
        return;
    }
    if (Interactable() || m_EnableInputOnNotInteractable) {
        FinishPress();
    } else {
        UISound::Play(eSoundSeListDB::SYS_NG);
    }
}

void DataClearButton::ForceEnableHold(bool flg) {
    if (!IsEnableInput() || !(Interactable() || m_EnableInputOnNotInteractable)) {
        return;
    }
    // Switching off matters only during a press, while switching on restarts the count even if the
    // button is already pressed.
    if (flg || m_CurrentButtonState == eButtonState::Press) {
        ChangeButtonState(flg ? eButtonState::Press : eButtonState::Wait);
        ResetHold();
        m_TransitRate = 0;
    }
}

void DataClearButton::ExecuteClick() {
    // Listeners run first; the return to Wait and the reset of the count follow, and only if the
    // button still takes input then.
    m_OnClick();
    if (m_PlaySEClick) {
        UISound::Play(m_ClickSound);
    }
    ForceEnableHold(false);
}

void DataClearButton::ResetHold() {
    Super::ResetHold();
    RestoreDisplay();
    // Read again at each reset, so a hold time that changes with the text table is picked up.
    m_HoldThreshold = HoldSeconds();
}

bool DataClearButton::KeepsPendingPress() const {
    return IsEnableInput() && !UIInputBlock::IsGloballyBlocked() &&
           (Interactable() || m_EnableInputHoldOnNotInteractable);
}

void DataClearButton::Update() {
    // The base goes first, so that the lines below show the hold as it stands after this frame's
    // update.
    Super::Update();
    if (!m_IsHold) {
        RestoreDisplay();
        return;
    }
    if (m_OutputHoldTime) {
        // Keeps the first text saved: from the second frame on the label already reads the count,
        // which must not pass for the original.
        m_PreHoldTimeText = m_PreHoldTimeText.value_or(m_OutputHoldTime->GetText());
        m_OutputHoldTime->SetText(ToText(m_HoldCount));
    }
    if (m_OutFrameImage) {
        // A count of 2 against a threshold of 5 fills 0.4 of the frame.
        m_OutFrameImage->SetFillAmount(m_HoldCount / m_HoldThreshold);
    }
}

void DataClearButton::RestoreDisplay() {
    // Emptying the saved text makes the restore happen once per hold, though Update calls this in
    // each frame without one.
    if (const auto text = std::exchange(m_PreHoldTimeText, {})) {
        m_OutputHoldTime->SetText(*text);
    }
    if (m_OutFrameImage) {
        m_OutFrameImage->SetFillAmount(0);
    }
}

void DataClearButton::ApplyPreset() {
    const bool isCommon = m_Preset == ePreset::CommonButton;
    const bool isButton = m_Preset == ePreset::Button;
    m_TransitSec = isCommon || isButton ? 0 : PRESET_TRANSIT_SEC;
    m_PlayMove = m_PlayScale = m_PlayAnim = false;
    m_PlayExtend = isButton;
    m_ExtendWidth = isButton ? PRESET_EXTEND_WIDTH : 0;
    m_PlayColorTint = !isCommon;
    m_ColorTintMaterial = nullptr;
    m_PressColor = isButton ? Color::White() : PRESET_PRESS_COLOR;
    m_DecideColor = isButton || m_Preset == ePreset::Tab ? PRESET_TAB_DECIDE_COLOR : PRESET_DECIDE_COLOR;
    m_PlaySwapObj = isCommon || isButton;
    // Can only clear the flag: CommonButton switches it off, the other presets keep what was set.
    m_DecideColorChange = m_DecideColorChange && !isCommon;
}

void DataClearButton::SwapPictures() {
    const int picture = m_CurrentButtonState == eButtonState::Decide  ? DECIDED_PICTURE
                        : m_CurrentButtonState == eButtonState::Press ? ToInt(eSwapObjState::Press)
                                                                      : ToInt(eSwapObjState::Default);
    for (const auto& swap : m_SwapObjs) {
        if (swap && !swap->IgnoreCustomButton()) {
            swap->Swap(picture);
        }
    }
}
