#pragma once

// The BattleDecorations family: BattleElementChange, GearParent and HPBarGleam.

#include "character/CharacterEnums.h"

class ClipPlayer;
class ElementIcon;
class Image;

/// An element icon that turns from one element into another. Its clip calls ApplyAfter at the moment of the change.
class BattleElementChange : public Component {
    COMPONENT(BattleElementChange, Component);

public:
    void Apply(eElementType element);
    void Play(eElementType before, eElementType after);
    void ApplyAfter();

private:
    Handle<ElementIcon> m_Icon;
    Handle<ClipPlayer> m_Animation;
    eElementType m_After = eElementType::None;
};

/// Turns the gear pictures below it, each the other way from its neighbour.
class GearParent : public Component {
    COMPONENT(GearParent, Component);

public:
    /// Degrees a second.
    static constexpr float DEFAULT_SPEED = 200.0f;

    /// A negative speed means the default one; `reverse` turns it round.
    void SetSpeed(float speed, bool reverse);
    void Stop() { m_Speed = 0; }
    float Speed() const { return m_Speed; }

private:
    void OnStart() override;
    void Update() override;

    std::vector<Handle<Node>> m_Gears;
    float m_Speed = 0;
};

/// A gleam that sweeps over the filled part of a hit-point bar, once every three seconds.
class HPBarGleam : public Component {
    COMPONENT(HPBarGleam, Component);

public:
    static constexpr float MAXRATE = 3.0f;
    static constexpr float SPEED = 1.0f;

private:
    void Update() override;

    Handle<Image> m_Bar;
    Handle<Node> m_Gleam;
    float m_Rate = 0;
};
