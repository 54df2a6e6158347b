#pragma once

/// `Num` counts the three kinds before it.
enum class eTownObjectCategory { Room, Item, Money, Num, Area, Buf, Contents, Menu };

/// Whom a buff serves; `None` is everyone.
enum class eTownObjectBuffTargetConditionType { None = -1, TitleType, ClassType, ElementType };

enum class eTownObjectBuffType {
    None = -1,
    Hp,
    Atk,
    Mgc,
    Def,
    MDef,
    Spd,
    Luck,
    ResistFire,
    ResistWater,
    ResistEarth,
    ResistWind,
    ResistMoon,
    ResistSun,
    Num,
};
