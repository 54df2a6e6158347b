#pragma once

#include "battle/BattleEnums.h"
#include "battle/SkillLearnData.h"
#include "character/CharacterEnums.h"

/// One character: an owned card, a support character, a figure in a menu or a quest enemy. Its stats are those of its
/// level alone; CharacterParamCalculator gives the ones that screens show. Copy it with DeepCopy.
class CharacterParam {
    RECORD(CharacterParam);

    /// -1 unless the player owns it.
    PROPERTY(int64_t, MngID, -1);
    /// What the character manager finds a live character by.
    PROPERTY(uint32_t, UniqueID);
    /// The card, or the quest enemy.
    PROPERTY(int, CharaID);
    /// The card whose appearance is shown.
    PROPERTY(int, ViewCharaID);
    PROPERTY(int, Lv);
    PROPERTY(int, MaxLv);
    PROPERTY(int64_t, Exp);
    PROPERTY(int, LimitBreak);
    PROPERTY(int, ArousalLv);
    PROPERTY(int, DuplicatedCount);
    /// A card's character skill; an enemy's charge skills.
    PROPERTY(std::vector<Ref<SkillLearnData>>, UniqueSkillLearnDatas);
    /// A card's class skills; an enemy's skills.
    PROPERTY(std::vector<Ref<SkillLearnData>>, ClassSkillLearnDatas);
    PROPERTY(eCharaNamedType, NamedType);
    PROPERTY(eRare, RareType);
    PROPERTY(eClassType, ClassType);
    PROPERTY(eElementType, ElementType);
    PROPERTY(int, Cost);
    PROPERTY(int, Hp);
    PROPERTY(int, Atk);
    PROPERTY(int, Mgc);
    PROPERTY(int, Def);
    PROPERTY(int, MDef);
    PROPERTY(int, Spd);
    PROPERTY(int, Luck);
    /// By eStateAbnormal: whether the character resists it. Empty until the record is set up.
    PROPERTY(std::vector<bool>, IsRegistAbnormals);
    /// An enemy's battle AI; -1 for none.
    PROPERTY(int, AIID, -1);
    PROPERTY(int, ChargeCountMax);
    PROPERTY(float, StunCoef);
    PROPERTY(float, StunerMag);
    PROPERTY(float, StunerAvoid);

    /// The first unique skill; empty when there is none.
    Ref<SkillLearnData> UniqueSkillLearnData() const;
    /// 0 for anything but the six statuses.
    int GetParam(BattleDefine::eStatus status) const;
};

/// The friendship with the person that a card belongs to.
class NamedParam {
    RECORD(NamedParam);

    PROPERTY(int, FriendShip);
    PROPERTY(int, FriendShipMax);

    bool IsFriendShipMax() const { return FriendShip() >= FriendShipMax(); }
};
