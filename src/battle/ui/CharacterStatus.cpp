/*
 * Drives a battler's status bar by splitting a change in two: SetHp and SetStun store a target and
 * mark it dirty, and Update moves the gauges toward it by a fixed step a frame, clearing the mark
 * on arrival. Hit points use three images: a body on the displayed value, a damage bar that trails
 * it, and a full layer switched on while the ratio is over 1. Charge lights, element, identity and
 * buff icons do not go through Update; their setters act on the widgets directly.
 */
#include "battle/ui/CharacterStatus.h"

#include "battle/ui/BattleDecorations.h"
#include "battle/ui/BattleIcons.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/effects/Blink.h"
#include "ui/widgets/marks/KindIcons.h"

FIELDS(ChargeCountSignal, m_Empty, m_Active, m_EffectImage);
REQUIRED(ChargeCountSignal, m_Empty, m_Active, m_EffectImage);
FIELDS(CharacterStatus, m_ElementIcon, m_ElementChange, m_HPGaugeDamage, m_HPGaugeSub, m_HPGaugeBody,
       m_OverHPGaugeSprite, m_HPText, m_ChargeParent, m_StunGauge, m_StunEffectAnim, m_StunBlinkColor, m_EnemyIdentity,
       m_IdentitySprites, m_BuffDisp, m_Anim);
// Handles named in the list above but not here may be unset, so the methods test them before use.
REQUIRED(CharacterStatus, m_HPGaugeDamage, m_HPGaugeSub, m_HPGaugeBody, m_OverHPGaugeSprite, m_StunGauge,
         m_StunEffectAnim, m_StunBlinkColor, m_EnemyIdentity, m_BuffDisp);
ENUM(ChargeCountSignal::eState, None, Empty, Active, Effect);

namespace {

/// Steps toward the target by at most `step`, without passing it.
float StepToward(float value, float target, float step) {
    // The clamp returns the target itself: from 0.98 toward 1 by 0.05, min(1.03, 1) gives 1.
    // UpdateHP and UpdateStun rely on this when they compare floats with == to stop.
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

} // namespace

// A charge light.

void ChargeCountSignal::Apply(eState state) {
    if (state == m_State) {
        return;
    }
    m_State = state;
    m_Empty->SetActive(state != eState::None);
    // Effect builds on Active: both nodes stay on and the image is added.
    m_Active->SetActive(state == eState::Active || state == eState::Effect);
    m_EffectImage->SetEnabled(state == eState::Effect);
}

// The bar.

void CharacterStatus::Setup() {
    m_ChargeCounts.clear();
    if (m_ChargeParent) {
        // Lights whose nodes are switched off have to be collected too, or SetCharge could not
        // turn them on.
        m_ChargeCounts = m_ChargeParent->GetComponentsInChildren<ChargeCountSignal>(Inactive::Include);
    }
    m_BuffDisp->Setup();
    SetEnableRender(false, false);
}

void CharacterStatus::SetIconOwners(const Handle<StateIconOwner>& states, const Handle<PassiveIconOwner>& weapon,
                                    const Handle<PassiveIconOwner>& ability) {
    m_BuffDisp->SetStateIconOwner(states);
    m_BuffDisp->SetPassiveIconOwners(weapon, ability);
}

void CharacterStatus::SetEnableRender(bool flag, bool immediate) {
    // Without an animation the node is simply switched, and immediate makes no difference.
    if (!m_Anim) {
        GetNode()->SetActive(flag);
        return;
    }
    if (immediate) {
        if (flag) {
            m_Anim->Show();
        } else {
            m_Anim->Hide();
        }
    } else if (flag) {
        m_Anim->PlayIn();
    } else {
        m_Anim->PlayOut();
    }
}

void CharacterStatus::SetHp(int hp, int maxhp, bool isMoveBar) {
    // A battler without a maximum shows an empty bar rather than a division by zero.
    m_HP = maxhp > 0 ? static_cast<float>(hp) / static_cast<float>(maxhp) : 0.0f;
    if (m_HPText) {
        m_HPText->SetText(std::to_string(hp));
    }
    if (!isMoveBar) {
        m_CurrentDispHP = m_HP;
        m_HPGaugeBody->SetFillAmount(m_HP);
        m_HPGaugeDamage->SetFillAmount(m_HP);
        ApplyHP(m_HP);
    }
    m_IsDirtyHP = true;
}

void CharacterStatus::ApplyHP(float ratio) {
    if (ratio <= 1) {
        m_HPGaugeBody->SetFillAmount(ratio);
        m_HPGaugeBody->SetSprite(m_HPGaugeSub->GetSprite());
        m_HPGaugeSub->SetEnabled(false);
        m_HPGaugeDamage->SetEnabled(true);
        return;
    }
    // Only the part beyond a whole bar is filled: 1.25 gives 0.25 in the over sprite. A whole
    // number such as 2.0 leaves 0 and has to read as full, not empty.
    const float over = ratio - std::floor(ratio);
    m_HPGaugeBody->SetFillAmount(over > 0 ? over : 1.0f);
    m_HPGaugeBody->SetSprite(m_OverHPGaugeSprite);
    m_HPGaugeSub->SetEnabled(true);
    m_HPGaugeSub->SetFillAmount(1);
    // Left full so that, when a loss brings the ratio back to 1 or below, the trail starts from a
    // whole bar.
    m_HPGaugeDamage->SetFillAmount(1);
    m_HPGaugeDamage->SetEnabled(false);
}

void CharacterStatus::SetStun(float ratio, bool isMoveBar) {
    // Tested before m_Stun is overwritten: a rise from 0.8 to 1 plays the effect, a second 1 does
    // not.
    if (ratio >= 1 && ratio > m_Stun) {
        m_StunEffectAnim->PlayIn();
    }
    m_Stun = ratio;
    if (ratio >= 1) {
        m_StunBlinkColor->SetEnabled(true);
    } else {
        m_StunBlinkColor->SetEnabled(false);
        m_StunBlinkColor->Reset();
    }
    if (!isMoveBar) {
        m_StunGauge->SetFillAmount(ratio);
    }
    m_IsDirtyStun = true;
}

void CharacterStatus::SetCharge(int charge, int max) {
    for (int i = 0; i < Count(m_ChargeCounts); ++i) {
        using eState = ChargeCountSignal::eState;
        eState state = eState::None;
        // Charge 2 of 3 gives Active, Active, Empty; charge 3 of 3 gives Effect on all three.
        // Lights from max upward get None.
        if (charge == max && i < charge) {
            state = eState::Effect;
        } else if (i < charge) {
            state = eState::Active;
        } else if (i < max) {
            state = eState::Empty;
        }
        m_ChargeCounts[i]->Apply(state);
    }
}

void CharacterStatus::SetElementType(eElementType element) {
    if (m_ElementIcon) {
        m_ElementIcon->Apply(element);
    }
    if (m_ElementChange) {
        m_ElementChange->Apply(element);
    }
}

void CharacterStatus::ChangeElement(eElementType before, eElementType after) {
    if (m_ElementChange) {
        m_ElementChange->Play(before, after);
    }
}

void CharacterStatus::SetIdentityIcon(int idx) {
    const bool shown = HasIndex(m_IdentitySprites, idx);
    m_EnemyIdentity->SetEnabled(shown);
    if (shown) {
        m_EnemyIdentity->SetSprite(m_IdentitySprites[idx]);
    }
}

void CharacterStatus::SetAbilityPassiveIcon(int num) {
    m_BuffDisp->SetAbilityPassiveIcon(num);
}

void CharacterStatus::SetPassiveIcon(int num) {
    m_BuffDisp->SetPassiveIcon(num);
}

void CharacterStatus::SetIcons(std::span<const bool> flags) {
    for (int i = 0; i < Count(flags); ++i) {
        m_BuffDisp->SetIcon(StateIcon::ConvertUIStatusIconToType(i), flags[i]);
    }
}

void CharacterStatus::SetAnchoredPosition(Vector2 position) {
    GetNode()->SetAnchoredPosition(position);
}

void CharacterStatus::Update() {
    UpdateHP();
    UpdateStun();
}

void CharacterStatus::UpdateHP() {
    if (!m_IsDirtyHP) {
        return;
    }
    m_CurrentDispHP = StepToward(m_CurrentDispHP, m_HP, HPSPEED);
    ApplyHP(m_CurrentDispHP);
    if (m_HPGaugeDamage->IsEnabled()) {
        const float body = m_HPGaugeBody->FillAmount();
        m_HPGaugeDamage->SetFillAmount(StepToward(m_HPGaugeDamage->FillAmount(), body, BGHPSPEED));
    }
    // Over 1 the damage bar rests at 1 while the body shows a remainder, so the two need not meet.
    // Otherwise both must: a drop from 1 to 0.8 takes the body about 4 frames and the trail about
    // 10.
    if (m_CurrentDispHP == m_HP && (m_HP > 1 || m_HPGaugeDamage->FillAmount() == m_HPGaugeBody->FillAmount())) {
        m_IsDirtyHP = false;
    }
}

void CharacterStatus::UpdateStun() {
    if (!m_IsDirtyStun) {
        return;
    }
    m_StunGauge->SetFillAmount(StepToward(m_StunGauge->FillAmount(), m_Stun, STUNSPEED));
    if (m_StunGauge->FillAmount() == m_Stun) {
        m_IsDirtyStun = false;
    }
}
