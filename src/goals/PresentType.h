#pragma once

/// The kind of a reward or present; the server sends the same numbers.
enum class ePresentType {
    None,
    Chara,
    Item,
    Weapon,
    TownFacility,
    RoomObject,
    MasterOrb,
    MRLPoint,
    Gold,
    UnlimitedGem,
    LimitedGem,
    PackageItem,
    AllowRoomObject,
    MasterOrbLvUp,
    Achievement,
};
