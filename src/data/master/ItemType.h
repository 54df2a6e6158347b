/*
 * Item kinds numbered from 0 (Upgrade) to 14 (AbilitySphere); a zeroed item row therefore reads as
 * Upgrade.
 */
#pragma once

enum class eItemType {
    Upgrade,
    Evolution,
    LimitBreak,
    Weapon,
    QuestKey,
    GachaTicket,
    TradeItem,
    Stamina,
    WeaponEvolution,
    GachaUp,
    SkillUp,
    Misc,
    AbilityBoard,
    AbilityFragment,
    AbilitySphere,
};
