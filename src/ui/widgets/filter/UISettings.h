#pragma once

class LocalSaveData;
struct UIFilterParam;
struct UISortParam;
enum class eRoomObjFilterType;

/// The player's filter and sort choice for each list, kept in the settings file. The lists filter and sort themselves
/// by asking it. Before Setup everything is shown, by the first key, ascending, and nothing can be changed.
class UISettings {
public:
    static constexpr int USING_TYPE_FILTER_NUM = 12;
    static constexpr int FILTER_CATEGORY_NUM = 16;
    static constexpr int USING_TYPE_SORT_NUM = 3;

    // The rarities that a category offers, as values of eRare.
    static constexpr int RARE_CHARA_MIN = 2;
    static constexpr int RARE_CHARA_MAX = 4;
    static constexpr int RARE_WEAPON_MIN = 2;
    static constexpr int RARE_WEAPON_MAX = 4;
    static constexpr int HIGH_RARE_CHARA_MIN = 3;
    static constexpr int HIGH_RARE_CHARA_MAX = 4;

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

    enum class eFilterFlag_DeadLine { Exist, NoExist };
    enum class eFilterFlag_PresentType { Chara, Weapon, Item, Gold, Etc };
    enum class eFilterFlag_AbilitySphereDisplay { Equippable };
    enum class eFilterFlag_AbilitySphere { Hp, Atk, MAtk, Def, MDef, Skill };

    enum class eUsingType_Sort { None = -1, CharaListView, WeaponList, SupportSelect };
    enum class eSortValue_Chara {
        Level,
        Rare,
        Cost,
        Title,
        GetTime,
        Hp,
        Atk,
        Mgc,
        Def,
        MDef,
        Spd,
        EventDrop,
        FriendShip,
        Arousal
    };
    enum class eSortValue_Weapon { Level, Rare, Cost, HaveNum, Get, Atk, Mgc, Def, MDef };
    enum class eSortValue_Support { Level, Rare, Cost, HP, Atk, Mgc, Def, MDef, Spd };
    enum class eSortOrderType { Ascending, Descending };

    /// A list's categories. The place of one here is its type index, under which its flags are saved.
    struct UsingFilterMap {
        std::vector<eFilterCategory> m_Categories;
    };
    /// How many keys a list sorts by.
    struct UsingSortMap {
        uint16_t m_SortValueMax = 0;
    };

    /// Needs the master data. Adds the records that the file lacks, and then saves it.
    void Setup(LocalSaveData* localSaveData);
    void Save();
    /// Resets every choice, without saving.
    void Clear();

    static const UsingFilterMap& GetUsingFilterMap(eUsingType_Filter usingType);
    /// The number of keys.
    static uint16_t GetUsingSortMap(eUsingType_Sort usingType);
    /// The lowest value that a category offers: 0 for all but rarities.
    static int GetFilterCategoryMin(eFilterCategory category);
    /// For the four categories of furniture.
    static eRoomObjFilterType GetRoomObjFilterType(eFilterCategory category);
    /// The number of a category's values, and of those that it offers.
    int GetFilterCategoryMax(eFilterCategory category) const { return FilterCategoryMaxs.at(ToInt(category)); }
    int GetFilterCategoryButtonNum(eFilterCategory category) const;

    /// A character key that is no longer offered reads as Level.
    uint16_t GetSortParamValue(eUsingType_Sort usingType) const;
    eSortOrderType GetSortParamOrderType(eUsingType_Sort usingType) const;
    void SetSortParamValue(eUsingType_Sort usingType, uint16_t value);
    void SetSortParamOrderType(eUsingType_Sort usingType, uint16_t orderType);
    void SetSortParamOrderType(eUsingType_Sort usingType, eSortOrderType orderType);
    void SetSortDefault(eUsingType_Sort usingType);

    // By type index. `bitIndex` is a value of the category.
    bool GetFilterFlagIsAll(eUsingType_Filter usingType, int typeIndex) const;
    void SetFilterFlagIsAll(eUsingType_Filter usingType, int typeIndex, bool isOn);
    bool GetFilterFlag(eUsingType_Filter usingType, int typeIndex, int bitIndex) const;
    void SetFilterFlag(eUsingType_Filter usingType, int typeIndex, int bitIndex, bool isOn);
    bool GetFilterFlagWithAll(eUsingType_Filter usingType, int typeIndex, int bitIndex) const;
    std::vector<bool> GetFilterFlagsWithAll(eUsingType_Filter usingType, int typeIndex, eFilterCategory category) const;
    void SetFilterDefault(eUsingType_Filter usingType);

    // By category. These three first set a category that would show nothing to show all.
    bool GetFilterFlagIsAll(eUsingType_Filter usingType, eFilterCategory category);
    bool GetFilterFlag(eUsingType_Filter usingType, eFilterCategory category, int bitIndex);
    /// Whether the list shows entries with that value.
    bool GetFilterFlagWithAll(eUsingType_Filter usingType, eFilterCategory category, int bitIndex);
    /// Empty for a category that the list does not have.
    std::vector<bool> GetFilterFlagsWithAll(eUsingType_Filter usingType, eFilterCategory category) const;
    /// Whether the category shows none of the values that it offers.
    bool CheckForceAll(eUsingType_Filter usingType, eFilterCategory category) const;
    /// Whether the list is filtered at all.
    bool CheckFilterFlg(eUsingType_Filter usingType) const;

private:
    /// Null before Setup.
    UIFilterParam* FindFilter(eUsingType_Filter usingType) const;
    UISortParam* FindSort(eUsingType_Sort usingType) const;
    bool AddMissingRecords();
    bool Ask(eUsingType_Filter usingType, eFilterCategory category, const std::function<bool(int typeIndex)>& question);

    /// It lives for the whole run.
    LocalSaveData* m_LocalSaveData = nullptr;
    std::array<int, FILTER_CATEGORY_NUM> FilterCategoryMaxs{};
};
