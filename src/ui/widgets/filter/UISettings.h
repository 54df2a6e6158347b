#pragma once

/// The player's filter and sort choice for each list, kept in the settings file.
class UISettings {
public:
    enum class eUsingType_Filter {
        None = -1,
        CharaListView,
        WeaponList,
        WeaponEquip,
        SupportSelect,
        SupportTitle,
        Present,
        Recommend,
        RoomObjectShop,
        RoomObjectStrage,
        ContentRoomMember,
        Ability,
        AbilitySphere
    };

    enum class eFilterCategory {
        Class,
        RareChara,
        RareWeapon,
        Element,
        Title,
        DeadLine,
        PresentType,
        StatusPriority,
        TitleSelect,
        RoomObj_Season,
        RoomObj_Motif,
        RoomObj_CharaAction,
        RoomObj_Category,
        HighRareChara,
        AbilitySphereDisplay,
        AbilitySphere
    };

    enum class eUsingType_Sort { None = -1, CharaListView, WeaponList, SupportSelect };
    enum class eSortValue_Support { Level, Rare, Cost, HP, Atk, Mgc, Def, MDef, Spd };
    enum class eSortOrderType { Ascending, Descending };

    /// Whether the list shows entries with that value. A category that would show nothing is set to show all.
    bool GetFilterFlagWithAll(eUsingType_Filter usingType, eFilterCategory category, int bitIndex);

    uint16_t GetSortParamValue(eUsingType_Sort usingType) const;
    eSortOrderType GetSortParamOrderType(eUsingType_Sort usingType) const;
};
