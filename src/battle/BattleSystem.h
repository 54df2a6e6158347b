#pragma once

#include "battle/BattleEnums.h"

class BattleOrder;
class BattleUI;
struct BattleSystemData;

/// The battle's driver, as far as the rules reach it. The scene's driver derives its steps from here.
class BattleSystem : public Component {
    COMPONENT(BattleSystem, Component);

public:
    /// What a status refresh does with the visibility of a battler's status display.
    enum class eUIEnableRenderChange { Invisible, Visible, Keep };

    /// Refreshes the status display of the battler at that position.
    virtual void UpdateUICharaStatus(BattleDefine::ePartyType partyType, BattleDefine::eJoinMember join,
                                     eUIEnableRenderChange renderChange, bool isMoveHpBar, bool isUpdateIconOnly);
    /// Adds bars to the together gauge, which the interface then shows.
    virtual void AddTogetherAttackGauge(float value);
    /// The running step of the battle tutorial; -1 when none runs.
    virtual int TutorialSequence() const;
    /// The main camera's node; empty without one.
    virtual Handle<Node> MainCameraTransform() const { return {}; }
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
    /// The turn-order timeline; frame 0 is the acting turn.
    Ref<BattleOrder> m_Order;
    /// Null before the interface is made and after it is destroyed.
    Handle<BattleUI> m_BattleUI;
};
