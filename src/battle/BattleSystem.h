#pragma once

struct BattleSystemData;

/// The battle's driver, as far as the rules reach it. The scene's driver derives its steps from here.
class BattleSystem : public Component {
    COMPONENT(BattleSystem, Component);

public:
    /// Whether the command being chosen or played is a unique skill of a together attack.
    virtual bool SelectIsUniqueSkill() const;
    /// Changes the together gauge at once, outside the pending buffer.
    virtual float CalcTogetherAttackGauge(float value);
    /// Gains of the together gauge waiting for the next flush, in bars.
    float m_TogetherGaugeWillAdd = 0;
    /// Losses waiting for the next flush: zero or negative bars.
    float m_TogetherGaugeWillSub = 0;
    /// The saved state of the running battle.
    Ref<BattleSystemData> m_BSD;
};
