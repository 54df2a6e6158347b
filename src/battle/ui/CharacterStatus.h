#pragma once

// The CharacterStatus family: CharacterStatus and ChargeCountSignal.

#include "character/CharacterEnums.h"

class AnimUIPlayer;
class BattleElementChange;
class BlinkColor;
class ElementIcon;
class Image;
class MultiBuffDisplay;
class PassiveIconOwner;
class Sprite;
class StateIconOwner;
class Text;

/// One light of an enemy's charged skill.
class ChargeCountSignal : public Component {
    COMPONENT(ChargeCountSignal, Component);

public:
    enum class eState { None, Empty, Active, Effect };

    void Apply(eState state);
    eState State() const { return m_State; }

private:
    Handle<Node> m_Empty;
    Handle<Node> m_Active;
    Handle<Image> m_EffectImage;
    eState m_State = eState::None;
};

/// The small bar that follows a battler: its hit points with a trailing loss and a layer over the maximum, the stun
/// gauge, an enemy's charge lights, its element and its icon row. The bars move a share of the whole bar a frame.
class CharacterStatus : public Component {
    COMPONENT(CharacterStatus, Component);

public:
    static constexpr float HPSPEED = 0.05f;
    static constexpr float BGHPSPEED = 0.02f;
    static constexpr float STUNSPEED = 0.05f;

    void Setup();
    /// Hands the row its pools; the screen's root does it before Setup.
    void SetIconOwners(const Handle<StateIconOwner>& states, const Handle<PassiveIconOwner>& weapon,
                       const Handle<PassiveIconOwner>& ability);
    void SetEnableRender(bool flag, bool immediate);
    void SetHp(int hp, int maxhp, bool isMoveBar);
    void SetStun(float ratio, bool isMoveBar);
    void SetCharge(int charge, int max);
    void SetElementType(eElementType element);
    void ChangeElement(eElementType before, eElementType after);
    /// Outside the sprites (the battle passes -1) the icon hides.
    void SetIdentityIcon(int idx);
    void SetAbilityPassiveIcon(int num);
    void SetPassiveIcon(int num);
    /// The battle's status flags, by their own order.
    void SetIcons(std::span<const bool> flags);
    void SetAnchoredPosition(Vector2 position);

    float CurrentDispHP() const { return m_CurrentDispHP; }
    float TargetHP() const { return m_HP; }
    bool IsMovingHP() const { return m_IsDirtyHP; }
    bool IsMovingStun() const { return m_IsDirtyStun; }
    const Handle<MultiBuffDisplay>& BuffDisplay() const { return m_BuffDisp; }

private:
    void Update() override;
    void UpdateHP();
    void UpdateStun();
    void ApplyHP(float ratio);

    Handle<ElementIcon> m_ElementIcon;
    Handle<BattleElementChange> m_ElementChange;
    Handle<Image> m_HPGaugeDamage;
    Handle<Image> m_HPGaugeSub;
    Handle<Image> m_HPGaugeBody;
    Ref<Sprite> m_OverHPGaugeSprite;
    Handle<Text> m_HPText;
    Handle<Node> m_ChargeParent;
    std::vector<Handle<ChargeCountSignal>> m_ChargeCounts;
    Handle<Image> m_StunGauge;
    Handle<AnimUIPlayer> m_StunEffectAnim;
    Handle<BlinkColor> m_StunBlinkColor;
    Handle<Image> m_EnemyIdentity;
    std::vector<Ref<Sprite>> m_IdentitySprites;
    Handle<MultiBuffDisplay> m_BuffDisp;
    Handle<AnimUIPlayer> m_Anim;
    float m_CurrentDispHP = 1;
    float m_HP = 1;
    bool m_IsDirtyHP = true;
    float m_Stun = 0;
    bool m_IsDirtyStun = true;
};
