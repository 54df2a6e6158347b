#pragma once

/// Which of a weapon's two models are shown.
enum class eWeaponControllType { RightON, RightON_LeftON, RightON_LeftHIDE };

enum class eAbilitySlotReleaseType { None, Item };

enum class eAbilitySphereType { Hp, Atk, Mgc, Def, MDef, Passive };
