#pragma once

enum class eRoomObjectCategory {
    Desk,
    Chair,
    Storage,
    Bedding,
    Appliances,
    Goods,
    Hobby,
    WallDecoration,
    Carpet,
    Screen,
    Floor,
    Wall,
    Background,
    Msgboard,
    Num,
};

/// What a character does with a piece of furniture.
enum class eRoomObjectEventType { None = -1, Sit, Sleep, PlayAnime, SitBook, PlayAnime2 };

/// What the condition of a piece's branch event looks at.
enum class eRoomActionCondCate { None, CardID, Character, Title };

enum class eRoomObjFilterType { Season, Motif, CharaAction, Category };

/// What an environment effect follows.
enum class eRoomEnvEffectConnectCond { None, Chara, Object };

enum class eRoomEnvEffectLayer { Floor, UnderChara, OverChara, Always };
