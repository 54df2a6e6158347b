#pragma once

/// The list that shows a mission. Those before Beginner are the tabs of the mission window.
enum class eMissionCategory { None = -1, Day, Week, Unlock, Event, Usually = Event, Beginner, Max };
/// The server's categories.
enum class eXlsMissionCategory { Days, Week, Unlock, Event, CharaUp, StartDash };
/// In progress; reached and not announced; reached, its reward waiting; reward received.
enum class eMissionState { Non, PrePop, PreComp, Comp };

/// The part of the game whose actions advance a mission. Each has its own function types.
enum class eXlsMissionSeg { System, Battle, Town, Room, Edit, Chara, Training, Trade };
enum class eXlsMissionSystemFuncType { Login, ContinutiyLogin, MissionAllComplete, UserRank };
enum class eXlsMissionBattleFuncType {
    QuestClear,
    Reserved1,
    Reserved2,
    QuestClearEventType,
    Reserved3,
    SpecificQuestIdClearCount
};
enum class eXlsMissionTownFuncType {
    Building,
    Move,
    Remove,
    CharaTouchItem,
    ContentBuild,
    BufBuild,
    BuildTouchItem,
    IconTap,
    ProductBuildCount,
    StrengBuildCount
};
enum class eXlsMissionRoomFuncType { ObjectSet, ObjectRemove, CharaTouch, Visit };
enum class eXlsMissionEditFuncType {
    BattlePartyEdit,
    SupportPartyEdit,
    CharaStorength,
    CharaLimitBreak,
    CharaEvelution,
    WeaponMake,
    WeaponStorength,
    WeaponEquipment,
    SpecificCharaRank,
    SpecificCharaLimitBreak,
    SpecificRarityCharaRank,
    SpecificRarityCharaLimitBreak,
    SpecificRarityCharaEvelution
};
enum class eXlsMissionCharaFuncType { FriendShip };
enum class eXlsMissionTrainingFuncType { TrainingOrderCount, TrainingCompCount };
enum class eXlsMissionTradeFuncType { TradeCount };

/// Where a mission's challenge button leads.
enum class eMissionTransit { None, Quest, Training, Trade, Town, Room, Upgrade };
enum class eMissionRewardCategory { Non, Money, Item, MRLPoint, Stamina, Friendship, Gem };

// In the master data.
enum class eXlsMissionRewardType { None, Money, Item, MRLPoint, Stamina, Friendship, LimitedGem };
enum class eXlsMissionMakeUpType { Fix, Auto };
