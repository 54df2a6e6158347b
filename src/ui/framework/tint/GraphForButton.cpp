/*
 * Picks a colour and a visibility for one button part from two inputs, the state and the decided
 * flag. Prepare records the graphics and their colours in parallel lists, so one index fits both,
 * and then lets the preset overwrite the colour fields. ChangeState prepares on demand, as it may
 * be called before OnStart. SetDecide goes through ChangeState as well, so a change of either
 * input repaints the part in the same way.
 */
#include "ui/framework/tint/GraphForButton.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/ui/Graphic.h"

ENUM(GraphForButton::ePreset, None, CommonButtonBase, CommonButtonText, CommonButtonShadow, Icon, ToggleButtonBase,
     ToggleButtonText, TabButtonText);
ENUM(GraphForButton::eDecideObjState, Each, DecideOnly, NotDecideOnly);
FIELDS(GraphForButton, m_Preset, m_RenderDefault, m_FixDefaultColor, m_FixedDefaultColor, m_RenderPress, m_PressColor,
       m_RenderDisable, m_DisableColor, m_DecidedColor, m_RenderDecideState, m_PressedAnim);

// Each call takes the colours shown at that moment as the own ones, so call it while the part
// still has its default look.
void GraphForButton::Prepare() {
    m_Graphics = GetComponentsInChildren<Graphic>(Inactive::Include);
    m_DefaultColors.clear();
    for (const auto& graphic : m_Graphics) {
        m_DefaultColors.push_back(graphic->GetColor());
    }
    ApplyPreset();
    if (m_PressedAnim) {
        m_PressedAnim->GetNode()->SetActive(false);
    }
    m_IsDonePrepare = true;
}

void GraphForButton::ApplyPreset() {
    const auto use = [this](std::optional<Color> fixedDefault, Color press, Color disable, Color decided) {
        m_RenderDefault = m_RenderPress = m_RenderDisable = true;
        m_FixDefaultColor = fixedDefault.has_value();
        // Without a fixed default, as for Icon, the old value stays but is not used, and each
        // graphic returns to its own recorded colour.
        m_FixedDefaultColor = fixedDefault.value_or(m_FixedDefaultColor);
        m_PressColor = press;
        m_DisableColor = disable;
        m_DecidedColor = decided;
    };
    switch (m_Preset) {
    case ePreset::None: return;
    case ePreset::CommonButtonBase: return use(BASE_COLOR, TEXT_COLOR, DISABLE_COLOR, TEXT_COLOR);
    case ePreset::CommonButtonText: return use(TEXT_COLOR, TEXT_COLOR, DISABLE_TEXT_COLOR, BASE_COLOR);
    case ePreset::CommonButtonShadow:
        m_RenderDefault = true;
        // This leaves the part visible only in the default state while not decided, so it needs no
        // press, disable or decided colour.
        m_FixDefaultColor = m_RenderPress = m_RenderDisable = false;
        return;
    case ePreset::Icon: return use(std::nullopt, Color::Gray(), Color::Gray(), BASE_COLOR);
    case ePreset::ToggleButtonBase:
        return use(BASE_COLOR, TOGGLE_DECIDED_COLOR, DISABLE_TEXT_COLOR, TOGGLE_DECIDED_COLOR);
    case ePreset::ToggleButtonText: return use(TEXT_COLOR, BASE_COLOR, DISABLE_TEXT_COLOR, BASE_COLOR);
    case ePreset::TabButtonText: return use(TEXT_COLOR, TEXT_COLOR, DISABLE_TEXT_COLOR, TEXT_COLOR);
    }
}

void GraphForButton::ChangeState(eState state) {
    if (!m_IsDonePrepare) {
        Prepare();
    }
    m_CurrentState = state;
    // A part without graphics keeps its node's active state as it is.
    if (!m_Graphics.empty()) {
        GetNode()->SetActive(IsRendered() && PassesDecideFilter());
    }
    for (int i = 0; i < Count(m_Graphics); ++i) {
        if (const auto color = ColorOf(i); color && m_Graphics[i]) {
            m_Graphics[i]->SetColor(*color);
        }
    }
    if (state == eState::Press && m_PressedAnim) {
        m_PressedAnim->GetNode()->SetActive(true);
        if (!m_PressedAnim->States().empty()) {
            m_PressedAnim->Play(m_PressedAnim->States().front()->name);
        }
    }
}

void GraphForButton::SetDecide(bool flag) {
    m_IsDecide = flag;
    ResetState();
}

bool GraphForButton::IsRendered() const {
    if (m_CurrentState == eState::Disable) {
        return m_RenderDisable;
    }
    // Disable was handled first and so wins over the decided flag. A decided button in the default
    // state follows the press setting.
    return m_CurrentState == eState::Press || m_IsDecide ? m_RenderPress : m_RenderDefault;
}

std::optional<Color> GraphForButton::ColorOf(int graphicIndex) const {
    // Comes before the visibility check, so a part hidden by m_RenderDefault still gets its
    // default colour back.
    if (m_CurrentState == eState::Default && !m_IsDecide) {
        return m_FixDefaultColor ? m_FixedDefaultColor : m_DefaultColors[graphicIndex];
    }
    if (!IsRendered()) {
        return {};
    }
    // The decided colour shows only in the default state. With CommonButtonText, a decided label
    // is white, turns brown (110, 65, 53) while pressed and dark grey (50, 50, 50) when disabled.
    if (m_CurrentState == eState::Default) {
        return m_DecidedColor;
    }
    return m_CurrentState == eState::Press ? m_PressColor : m_DisableColor;
}

bool GraphForButton::PassesDecideFilter() const {
    return m_RenderDecideState == eDecideObjState::Each ||
           m_RenderDecideState == (m_IsDecide ? eDecideObjState::DecideOnly : eDecideObjState::NotDecideOnly);
}

void GraphForButton::OnStart() {
    if (!m_IsDonePrepare) {
        Prepare();
    }
}

void GraphForButton::OnDisable() {
    // Otherwise a press clip that was cut short could still be showing when the part is enabled
    // again.
    if (m_PressedAnim) {
        m_PressedAnim->Stop();
        m_PressedAnim->GetNode()->SetActive(false);
    }
}
