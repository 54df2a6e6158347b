/*
 * Shows the button's state through colour, pictures, clips and the pose of its body.
 * ApplyStandardColor is the common path: the setters call it after a change, and it applies the
 * preset once, tints, and hands the current state through ChangeButtonState to the parts and
 * pictures. UpdatePressedLook moves m_TransitRate between 0 and 1 from frame to frame, and both
 * the tint and PoseBody follow that rate. OnStart collects the parts, so earlier calls cannot
 * reach them, and its closing ApplyStandardColor brings them up to date.
 */
#include "ui/framework/CustomButton.h"

#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipPlayer.h"
#include "ui/framework/UISound.h"
#include "ui/framework/tint/ColorGroup.h"
#include "ui/framework/tint/GraphForButton.h"
#include "ui/framework/tint/SwapObj.h"

namespace {

constexpr float PRESET_TRANSIT_SEC = 0.2f;
constexpr float CLIP_FADE_SEC = 0.2f;

} // namespace

void CustomButton::OnStart() {
    m_SwapObjs = GetComponentsInChildren<SwapObj>(Inactive::Include);
    m_GraphForButtons = GetComponentsInChildren<GraphForButton>(Inactive::Include);
    // A button inside this one, as in a list row, looks after its own parts.
    std::erase_if(m_GraphForButtons, [this](const Handle<GraphForButton>& part) {
        return part->GetComponentInParent<CustomButton>(Inactive::Include) != this;
    });
    if (m_CurrentButtonState == eButtonState::None) {
        m_CurrentButtonState = eButtonState::Wait;
    }
    if (!m_BodyRectTransform) {
        m_BodyRectTransform = GetNode()->Find("body");
    }
    ApplyStandardColor();
}

void CustomButton::SetInteractable(bool flag) {
    m_Interactable = flag;
    ApplyStandardColor();
}

void CustomButton::SetInteractableParent(bool flag) {
    m_InteractableParent = flag;
    ApplyStandardColor();
}

void CustomButton::SetIsDecided(bool flag) {
    m_IsDecided = flag;
    ApplyStandardColor();
}

void CustomButton::SetTransitRate(float rate) {
    m_TransitRate = rate;
    ApplyStandardColor();
}

Handle<ColorGroup> CustomButton::GetColorGroup() const {
    return GetComponent<ColorGroup>();
}

// Overwrites the separate look settings. A tab shows that it is decided by a tint, if
// m_DecideColorChange is set; the other presets switch that tint off and use pictures instead.
void CustomButton::ApplyPreset() {
    const bool isTab = m_Preset == ePreset::Tab;
    m_TransitSec = PRESET_TRANSIT_SEC;
    m_PlayMove = m_PlayScale = m_PlayExtend = m_PlayAnim = false;
    m_ExtendWidth = 0;
    m_PlayColorTint = true;
    m_ColorTintMaterial = nullptr;
    m_PressColor = PRESET_PRESS_COLOR;
    m_DecideColor = isTab ? PRESET_TAB_DECIDE_COLOR : PRESET_DECIDE_COLOR;
    m_PlaySwapObj = !isTab;
    m_DecideColorChange = isTab && m_DecideColorChange;
}

void CustomButton::ApplyStandardColor() {
    // A setter may be called before OnStart, so the first call applies the preset wherever it
    // comes from. Later calls skip it, and settings changed since then stay.
    if (!std::exchange(m_IsDoneApplyPreset, true) && m_Preset != ePreset::None) {
        ApplyPreset();
    }
    if (Interactable() && m_InteractableColorChange && GetColorGroup()) {
        if (m_IsDecided && m_DecideColorChange) {
            TintDecided();
        } else {
            // At rate 0 this takes back the grey or the decided tint.
            Tint(m_PressColor, m_PlayColorTint ? m_TransitRate : 0);
        }
    }
    for (const auto& part : m_GraphForButtons) {
        if (part) {
            part->SetDecide(m_IsDecided);
        }
    }
    // Passing the current state refreshes the parts and pictures without the press sound, which
    // needs a change of state.
    ChangeButtonState(m_CurrentButtonState);
    if (!Interactable() && m_InteractableColorChange && GetColorGroup()) {
        GetColorGroup()->ChangeColor(m_LockedColor, ColorGroup::eColorBlendMode::Mul, 1);
    }
}

void CustomButton::TintDecided() {
    Tint(m_DecideColor, 1);
    // With the rate at 0, no press tint is left over when the button stops being decided.
    m_TransitRate = 0;
}

// The caller must have checked that there is a ColorGroup, as ApplyStandardColor does.
void CustomButton::Tint(const Color& colour, float rate) {
    if (m_ColorTintMaterial) {
        GetColorGroup()->ChangeColor(colour, m_ColorTintMaterial, ColorGroup::eColorBlendMode::Set, rate);
    } else {
        GetColorGroup()->ChangeColor(colour, ColorGroup::eColorBlendMode::Mul, rate);
    }
}

void CustomButton::ChangeButtonState(eButtonState state) {
    const bool isPress = state == eButtonState::Press;
    if (isPress && m_CurrentButtonState != state && m_PlaySEPress) {
        UISound::Play(m_PressSound);
    }
    m_CurrentButtonState = state;
    if (m_PlayAnim) {
        PlayAnim(ClipOf(state));
    }
    // The parts take their locked look from the button's own switch alone: a button locked only by its group keeps
    // its parts' usual look, greyed by its tint.
    using Look = GraphForButton::eState;
    for (const auto& part : m_GraphForButtons) {
        if (part) {
            part->ChangeState(!m_Interactable ? Look::Disable : isPress ? Look::Press : Look::Default);
        }
    }
    if (m_PlaySwapObj) {
        SwapPictures();
    }
}

void CustomButton::SwapPictures() {
    using enum eSwapObjState;
    const bool isPress = m_CurrentButtonState == eButtonState::Press;
    // The first match wins, so a locked button shows NotInteractable even while it is pressed or
    // decided.
    const eSwapObjState picture = !Interactable() ? NotInteractable : isPress ? Press : m_IsDecided ? Decide : Default;
    for (const auto& swap : m_SwapObjs) {
        // Unlike m_GraphForButtons, m_SwapObjs still holds the parts of buttons inside this one,
        // so they are passed over here.
        if (!swap || swap->IgnoreCustomButton() ||
            swap->GetComponentInParent<CustomButton>(Inactive::Include) != this) {
            continue;
        }
        // The state's number is the picture's index. With three pictures, Decide (3) has none and
        // falls back to NotInteractable (2); with two, a locked button leaves the picture as it
        // was.
        if (ToInt(picture) < swap->GetTargetObjNum()) {
            swap->Swap(ToInt(picture));
        } else if (picture == Decide) {
            swap->Swap(ToInt(NotInteractable));
        }
    }
}

Ref<AnimationClip> CustomButton::ClipOf(eButtonState state) const {
    switch (state) {
    case eButtonState::Wait: return m_WaitAnim;
    case eButtonState::Press: return m_PressAnim;
    case eButtonState::Release: return m_ReleaseAnim;
    case eButtonState::Decide: return m_DecideAnim;
    default: return nullptr;
    }
}

void CustomButton::PlayAnim(const Ref<AnimationClip>& clip) {
    // The rest position is taken together with the player, before this button has played a clip
    // that could move the body.
    if (!m_Animation) {
        m_Animation = GetNode()->GetOrAddComponent<ClipPlayer>();
        m_DefaultLocalPosition = m_BodyRectTransform ? m_BodyRectTransform->LocalPosition() : Vector3();
    }
    // A state without a clip starts nothing and puts the body back at its rest position.
    if (!clip) {
        if (m_BodyRectTransform) {
            m_BodyRectTransform->SetLocalPosition(m_DefaultLocalPosition);
        }
        return;
    }
    // The player knows clips by name, so a second clip of the same name is not added.
    if (!m_Animation->State(clip->Name())) {
        m_Animation->AddClip(clip);
    }
    m_Animation->CrossFade(clip->Name(), CLIP_FADE_SEC);
}

void CustomButton::UpdatePressedLook() {
    // Waits for the release clip to end, or goes on at once if there is none. PlayAnim made
    // m_Animation on the way into Release, so it exists here.
    if (m_PlayAnim && !m_IsHold && m_CurrentButtonState == eButtonState::Release &&
        !(m_ReleaseAnim && m_Animation->IsPlaying(m_ReleaseAnim->Name()))) {
        m_Animation->Stop();
        ChangeButtonState(eButtonState::Wait);
    }
    if (!m_PlayMove && !m_PlayScale && !m_PlayExtend && !m_PlayColorTint) {
        return;
    }
    const bool isPress = m_CurrentButtonState == eButtonState::Press;
    if (!isPress && m_CurrentButtonState != eButtonState::Release) {
        PoseBody(0);
        return;
    }
    // With m_TransitSec at 0.2 and a frame of 0.02 seconds, the rate moves by 0.1 a frame; with
    // m_TransitSec at 0 it covers the whole way in one.
    const float step = m_TransitSec > 0 ? Time::UnscaledDelta() / m_TransitSec : 1;
    const float rate = m_TransitRate + (isPress ? step : -step);
    m_TransitRate = Clamp01(rate);
    // Tests the unclamped rate, as the clamped one is never below 0. A rate that lands exactly on
    // 0 stays in Release for one more frame before it ends in Wait.
    if (rate < 0) {
        ChangeButtonState(eButtonState::Wait);
    }
    PoseBody(m_TransitRate);
    if (m_PlayColorTint) {
        ApplyStandardColor();
    }
}

void CustomButton::PoseBody(float rate) {
    // At rest and with rate 0 nothing is written, which leaves the body to the layout.
    if (!m_BodyRectTransform || (!m_IsPosed && rate == 0)) {
        return;
    }
    Node& body = *m_BodyRectTransform;
    // The rest pose is taken as the body leaves it, since a layout may have moved or resized it since the start.
    if (!std::exchange(m_IsPosed, rate > 0)) {
        m_DefaultLocalPosition = body.LocalPosition();
        m_DefaultLocalScale = body.LocalScale();
        m_DefaultRectWidth = body.Size().x;
    }
    // Counted from the rest pose and not from the current one, so that frames do not add up: at
    // rate 0.5, a move of -10 puts the body 5 below its rest.
    if (m_PlayMove) {
        body.SetLocalPosition(m_DefaultLocalPosition + m_MoveVec * rate);
    }
    Vector3 scale = m_PlayScale ? Lerp(m_DefaultLocalScale, m_ScaleVec, rate) : m_DefaultLocalScale;
    // A width of 200 and an m_ExtendWidth of 5 give a factor of 1.025 at rate 1, which makes 205
    // at scale 1. The factor applies to the height as well. The width check prevents a division by
    // zero.
    if (m_PlayExtend && m_DefaultRectWidth > 0) {
        scale *= 1 + m_ExtendWidth / m_DefaultRectWidth * rate;
    }
    body.SetLocalScale(scale);
}
