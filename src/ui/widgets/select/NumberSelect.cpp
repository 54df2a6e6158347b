#include "ui/widgets/select/NumberSelect.h"

#include "platform/input/Input.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIDefine.h"
#include "ui/framework/tint/ColorGroup.h"
#include "ui/widgets/gauges/ImageNumbers.h"

FIELDS(NumberSelect, m_AddButton, m_SubButton, m_ImageNumbers);
REQUIRED(NumberSelect, m_AddButton, m_SubButton, m_ImageNumbers);
METHODS(NumberSelect, StartHoldAdd, StartHoldSub, EndHoldAdd, EndHoldSub);

namespace {

/// The step, by the seconds held.
const Curve NUMBER_ACCEL{{{0, 1}, {0.5f, 2}, {1, 4}, {1.5f, 8}, {2, 16}, {2.5f, 32}, {3, 64}, {3.5f, 128}}};

} // namespace

void NumberSelect::SetRange(int min, int max) {
    m_Min = min;
    m_Max = std::min(max, UIDefine::NUMBERSELECT_DISPMAX);
    SetCurrentNum(m_CurrentNum, true);
}

void NumberSelect::SetCurrentNum(int value, bool enableCallback) {
    if (m_Min >= 0) {
        value = std::max(value, m_Min);
    }
    if (m_Max >= 0) {
        value = std::min(value, m_Max);
    }
    m_SubButton->SetInteractable(m_Sub.isAllowed && value > m_Min);
    m_Sub.isHeld &= value > m_Min;
    m_AddButton->SetInteractable(m_Add.isAllowed && value < m_Max);
    m_Add.isHeld &= value < m_Max;
    m_ImageNumbers->SetValue(value);
    if (std::exchange(m_CurrentNum, value) != value && enableCallback) {
        m_OnChangeCurrentNum();
    }
}

void NumberSelect::Allow(Side& side, bool flag) {
    side.isAllowed = flag;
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

void NumberSelect::OnStart() {
    m_AddButton->SetRepeatButtonSE();
    m_SubButton->SetRepeatButtonSE();
}

void NumberSelect::Update() {
    Repeat(m_Add);
    Repeat(m_Sub);
}

void NumberSelect::StartHold(Side& side, const CustomButton& button) {
    if (!side.isAllowed || !button.IsEnableInput() || Input::TouchCount() > 1) {
        return;
    }
    side.holdTime = 0;
    side.isHeld = true;
    side.wait = HOLD_START_WAIT;
    Step(side);
}

void NumberSelect::Repeat(Side& side) {
    if (!side.isAllowed || !side.isHeld) {
        return;
    }
    side.wait -= Time::Delta();
    side.holdTime += Time::Delta();
    if (side.wait <= 0) {
        side.wait = HOLD_REPEAT_WAIT / side.holdTime;
        Step(side);
    }
}

void NumberSelect::Step(const Side& side) {
    SetCurrentNum(m_CurrentNum + side.sign * TruncToInt(NUMBER_ACCEL.Evaluate(side.holdTime)), true);
}
