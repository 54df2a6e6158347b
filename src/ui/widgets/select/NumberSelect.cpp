/*
 * A press takes one step at once and starts a hold, which Update repeats until the release or a
 * bound. Each change goes through SetCurrentNum, which clamps the number, sets both buttons, ends
 * a hold that can go no further, shows the number and then notifies. Minus and plus keep separate
 * timers.
 */
#include "ui/widgets/select/NumberSelect.h"

#include "platform/input/Input.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIDefine.h"
#include "ui/framework/tint/ColorGroup.h"
#include "ui/widgets/gauges/ImageNumbers.h"

FIELDS(NumberSelect, m_AddButton, m_SubButton, m_ImageNumbers);
REQUIRED(NumberSelect, m_AddButton, m_SubButton, m_ImageNumbers);
METHODS(NumberSelect, StartHoldAdd, StartHoldSub, EndHoldAdd, EndHoldSub, OnClickAddButton, OnClickSubButton);

NumberSelect::NumberSelect()
    // Flat at every key, so that each doubling eases in and out; 128 after the last.
    : m_CurveNumberAccel{{{0, 1}, {0.5f, 2}, {1, 4}, {1.5f, 8}, {2, 16}, {2.5f, 32}, {3, 64}, {3.5f, 128}}} {}

void NumberSelect::SetRange(int min, int max) {
    m_Min = min;
    m_Max = max >= 0 ? std::min(max, UIDefine::NUMBERSELECT_DISPMAX) : max;
    // Clamps the present number to the new bounds, so a narrower range can change it and notify.
    SetCurrentNum(m_CurrentNum, true);
}

void NumberSelect::SetCurrentNum(int value, bool enableCallback) {
    if (m_Min >= 0 && value <= m_Min) {
        value = m_Min;
    }
    // Checked last, so the maximum wins if the bounds cross. In a range up to 99, 98 plus a step
    // of 4 ends at 99, and the plus button's hold ends.
    if (m_Max >= 0 && value >= m_Max) {
        value = m_Max;
    }
    const bool canSub = m_Min < value;
    m_SubButton->SetInteractable(canSub && m_SubInteractable);
    if (!canSub) {
        m_SubHoldTime = 0;
        m_HoldSub = false;
    }
    // Without a maximum there is nothing to add up to.
    const bool canAdd = value < m_Max;
    m_AddButton->SetInteractable(canAdd && m_AddInteractable);
    if (!canAdd) {
        m_AddHoldTime = 0;
        m_HoldAdd = false;
    }
    m_ImageNumbers->SetValue(value);
    // Stored before the call, so that subscribers read the new number; an unchanged one stays
    // silent.
    if (std::exchange(m_CurrentNum, value) != value && enableCallback) {
        m_OnChangeCurrentNum();
    }
}

void NumberSelect::SetAddInteractable(bool flag) {
    m_AddInteractable = flag;
    // The same range again, just to set the buttons anew. A hold under way is paused by the flag,
    // not ended.
    SetRange(m_Min, m_Max);
}

void NumberSelect::SetSubInteractable(bool flag) {
    m_SubInteractable = flag;
    SetRange(m_Min, m_Max);
}

void NumberSelect::UpdateColor() {
    for (const Handle<CustomButton>& button : {m_AddButton, m_SubButton}) {
        if (const auto colours = button->GetColorGroup()) {
            colours->UpdateColor();
        }
    }
}

void NumberSelect::SetChangeCurrentNumCallBack(Callback<> callback) {
    m_OnChangeCurrentNum.Clear();
    m_OnChangeCurrentNum += std::move(callback);
}

void NumberSelect::StartHoldAdd() {
    if (!m_AddInteractable || !m_AddButton->IsEnableInput() || Input::TouchCount() > 1) {
        return;
    }
    m_AddHoldTime = 0;
    SetCurrentNum(m_CurrentNum + Accel(0), true);
    // Only now, as reaching the maximum above has let go of the button.
    m_HoldAdd = m_CurrentNum < m_Max;
    m_AddWait = HOLD_START_WAIT;
}

void NumberSelect::StartHoldSub() {
    if (!m_SubInteractable || !m_SubButton->IsEnableInput() || Input::TouchCount() > 1) {
        return;
    }
    m_SubHoldTime = 0;
    SetCurrentNum(m_CurrentNum - Accel(0), true);
    m_HoldSub = m_Min < m_CurrentNum;
    m_SubWait = HOLD_START_WAIT;
}

void NumberSelect::EndHoldAdd() {
    m_AddHoldTime = 0;
    m_HoldAdd = false;
}

void NumberSelect::EndHoldSub() {
    m_SubHoldTime = 0;
    m_HoldSub = false;
}

void NumberSelect::OnStart() {
    m_AddButton->SetRepeatButtonSE();
    m_SubButton->SetRepeatButtonSE();
}

void NumberSelect::Update() {
    if (m_AddInteractable && m_HoldAdd) {
        m_AddWait -= Time::Delta();
        m_AddHoldTime += Time::Delta();
        if (m_AddWait <= 0) {
            // Worked out before SetCurrentNum, which zeroes the hold time at the maximum and would
            // leave a division by 0. The first wait has brought the hold time to about 0.4 s by
            // now; later, 1 s gives a wait of 0.075 s and 2 s gives 0.0375 s.
            m_AddWait = HOLD_REPEAT_WAIT / m_AddHoldTime;
            SetCurrentNum(m_CurrentNum + Accel(m_AddHoldTime), true);
        }
    }
    if (m_SubInteractable && m_HoldSub) {
        m_SubWait -= Time::Delta();
        m_SubHoldTime += Time::Delta();
        if (m_SubWait <= 0) {
            m_SubWait = HOLD_REPEAT_WAIT / m_SubHoldTime;
            SetCurrentNum(m_CurrentNum - Accel(m_SubHoldTime), true);
        }
    }
}

int NumberSelect::Accel(float holdTime) const {
    // Cut to a whole step: at 0.4 s the curve is near 1.9, so the step is still 1, and it becomes
    // 2 at 0.5 s.
    return TruncToInt(m_CurveNumberAccel.Evaluate(holdTime));
}
