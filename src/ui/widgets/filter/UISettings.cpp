/*
 * Answers what each list shows and how it is sorted, from records inside the LocalSaveData that
 * Setup receives. A filter question goes from a category to its type index in the list's map, and
 * from there to a bit of the list's record, where bit 0 stands for All. FindFilter and FindSort
 * look up a single record; without one, getters answer with defaults and setters do nothing.
 * Setters change memory only, so the caller must finish with Save. The getters of one flag by
 * category go through Ask, which may itself turn All on.
 */
#include "ui/widgets/filter/UISettings.h"

#include "character/tables/TitleListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/save/LocalSaveData.h"
#include "room/tables/RoomObjectFilterCategoryDB.h"

ENUM(UISettings::eSortValue_Chara, Level, Rare, Cost, Title, GetTime, Hp, Atk, Mgc, Def, MDef, Spd, EventDrop,
     FriendShip, Arousal);
ENUM(UISettings::eSortValue_Weapon, Level, Rare, Cost, HaveNum, Get, Atk, Mgc, Def, MDef);

namespace {

using eFilterCategory = UISettings::eFilterCategory;

/// A value's bit follows it.
constexpr int ALL_BIT = 0;

/// Both ends belong to it.
struct RarityRange {
    int min;
    int max;
};

// No range means that the values start at 0 and all of them are offered. GetFilterCategoryMin and
// GetFilterCategoryButtonNum build on that.
std::optional<RarityRange> RaritiesOf(eFilterCategory category) {
    switch (category) {
    case eFilterCategory::RareChara: return {{UISettings::RARE_CHARA_MIN, UISettings::RARE_CHARA_MAX}};
    case eFilterCategory::RareWeapon: return {{UISettings::RARE_WEAPON_MIN, UISettings::RARE_WEAPON_MAX}};
    case eFilterCategory::HighRareChara: return {{UISettings::HIGH_RARE_CHARA_MIN, UISettings::HIGH_RARE_CHARA_MAX}};
    default: return std::nullopt;
    }
}

// Counts from value 0, including values without a button: the rarity categories give 5, so that a
// rarity can index the flags directly, although only 2 to 4 or 3 to 4 are offered.
int CountValuesOf(eFilterCategory category, const DatabaseManager& db) {
    using enum eFilterCategory;
    switch (category) {
    case AbilitySphereDisplay: return 1;
    case DeadLine: return 2;
    case Class:
    case RareChara:
    case RareWeapon:
    case HighRareChara:
    case PresentType: return 5;
    case Element:
    case StatusPriority:
    case AbilitySphere: return 6;
    case TitleSelect: return CountValuesOf(Title, db) + 1;
    case Title: {
        int count = 0;
        // Takes the highest type plus one, not the number of rows, so gaps and repeats do not
        // matter: types 0, 2 and 2 give 3. An empty table gives 0.
        for (const TitleListDB_Param& title : db.GetTitleListDB().m_Params) {
            count = std::max(count, ToInt(title.m_TitleType) + 1);
        }
        return count;
    }
    // Only the four RoomObj categories get here. A new category needs a case of its own, since
    // GetRoomObjFilterType makes sense for those four alone.
    default:
        return RoomObjectFilterCategoryDB_Ext::GetCategoryNum(db.RoomObjFilterCategoryDB(),
                                                              UISettings::GetRoomObjFilterType(category));
    }
}

} // namespace

void UISettings::Setup(LocalSaveData* localSaveData) {
    m_LocalSaveData = localSaveData;
    // Done even without save data, because GetFilterCategoryMax reads nothing but this array,
    // which holds zeros until now.
    for (int category = 0; category < FILTER_CATEGORY_NUM; ++category) {
        FilterCategoryMaxs[category] = CountValuesOf(eFilterCategory(category), DatabaseManager::Current());
    }
    // Writes the file only if records were added, so a start with a complete file does not save.
    if (m_LocalSaveData && AddMissingRecords()) {
        Save();
    }
}

bool UISettings::AddMissingRecords() {
    auto& sorts = m_LocalSaveData->UISortParams();
    auto& filters = m_LocalSaveData->UIFilterParams();
    // Must be worked out before the resizes, after which neither list is short any more.
    const bool isShort = Count(sorts) < USING_TYPE_SORT_NUM || Count(filters) < USING_TYPE_FILTER_NUM;
    // Taking the maximum keeps surplus records: 14 filter records stay 14, while 10 grow to 12 and
    // the two new ones show all.
    sorts.resize(std::max(Count(sorts), USING_TYPE_SORT_NUM));
    filters.resize(std::max(Count(filters), USING_TYPE_FILTER_NUM), UIFilterParam(UIFilterParam::SHOW_ALL));
    return isShort;
}

void UISettings::Save() {
    if (m_LocalSaveData) {
        m_LocalSaveData->Save();
    }
}

void UISettings::Clear() {
    for (int list = 0; list < USING_TYPE_FILTER_NUM; ++list) {
        SetFilterDefault(eUsingType_Filter(list));
    }
    for (int list = 0; list < USING_TYPE_SORT_NUM; ++list) {
        SetSortDefault(eUsingType_Sort(list));
    }
}

// Flags are saved under the position in a row, so inserting or moving a category would make
// existing files answer for the wrong one; add new ones at the end. The same category can differ
// by list: Title is 3 for CharaListView and 4 for Recommend. The rows follow eUsingType_Filter,
// and None, being -1, makes at() throw.
const UISettings::UsingFilterMap& UISettings::GetUsingFilterMap(eUsingType_Filter usingType) {
    using enum eFilterCategory;
    static const std::array<UsingFilterMap, USING_TYPE_FILTER_NUM> UsingFilterMaps{{
        {{Class, RareChara, Element, Title}},                                     // CharaListView
        {{Class, RareWeapon}},                                                    // WeaponList
        {{RareWeapon}},                                                           // WeaponEquip
        {{Class, RareChara, Element, Title}},                                     // SupportSelect
        {{TitleSelect}},                                                          // SupportTitle
        {{DeadLine, PresentType}},                                                // Present
        {{Class, RareChara, Element, StatusPriority, Title}},                     // Recommend
        {{RoomObj_Season, RoomObj_Motif, RoomObj_CharaAction, RoomObj_Category}}, // RoomObjectShop
        {{RoomObj_Season, RoomObj_Motif, RoomObj_CharaAction, RoomObj_Category}}, // RoomObjectStrage
        {{Class, RareChara, Element}},                                            // ContentRoomMember
        {{Class, HighRareChara, Element, Title}},                                 // Ability
        {{AbilitySphereDisplay, AbilitySphere}},                                  // AbilitySphere
    }};
    return UsingFilterMaps.at(ToInt(usingType));
}

uint16_t UISettings::GetUsingSortMap(eUsingType_Sort usingType) {
    // Each number is the last key of its enum plus one, here 14, 9 and 9, so keys without a button
    // count too. A key added behind the last one must be named here instead.
    constexpr std::array<UsingSortMap, USING_TYPE_SORT_NUM> UsingSortMaps{{{ToInt(eSortValue_Chara::Arousal) + 1},
                                                                           {ToInt(eSortValue_Weapon::MDef) + 1},
                                                                           {ToInt(eSortValue_Support::Spd) + 1}}};
    return UsingSortMaps.at(ToInt(usingType)).m_SortValueMax;
}

eRoomObjFilterType UISettings::GetRoomObjFilterType(eFilterCategory category) {
    // Holds only while the four RoomObj categories stay together and in the order of
    // eRoomObjFilterType: RoomObj_Season gives 0 and RoomObj_Category 3.
    return eRoomObjFilterType(ToInt(category) - ToInt(eFilterCategory::RoomObj_Season));
}

int UISettings::GetFilterCategoryMin(eFilterCategory category) {
    const auto rarities = RaritiesOf(category);
    return rarities ? rarities->min : 0;
}

int UISettings::GetFilterCategoryButtonNum(eFilterCategory category) const {
    const auto rarities = RaritiesOf(category);
    // Both ends count: RareChara gives 4 - 2 + 1 = 3 and HighRareChara 2, while
    // GetFilterCategoryMax is 5 for both.
    return rarities ? rarities->max - rarities->min + 1 : GetFilterCategoryMax(category);
}

// The result points into the save data, so what is written through it is what Save stores. It is
// null without save data or when the list has no record. Do not keep it, as the resize in
// AddMissingRecords may move the records.
UISortParam* UISettings::FindSort(eUsingType_Sort usingType) const {
    const bool exists = m_LocalSaveData && HasIndex(m_LocalSaveData->UISortParams(), usingType);
    return exists ? &m_LocalSaveData->UISortParams()[ToInt(usingType)] : nullptr;
}

uint16_t UISettings::GetSortParamValue(eUsingType_Sort usingType) const {
    using enum eSortValue_Chara;
    const UISortParam* sort = FindSort(usingType);
    const uint16_t key = sort ? sort->m_Value : 0;
    // Tied to the character list because the same numbers mean other keys elsewhere: 2 is also a
    // weapon's Cost, which that list does offer. The stored record is left unchanged.
    const bool isRetired =
        usingType == eUsingType_Sort::CharaListView && (key == ToInt(Cost) || key == ToInt(EventDrop));
    return isRetired ? ToInt(Level) : key;
}

UISettings::eSortOrderType UISettings::GetSortParamOrderType(eUsingType_Sort usingType) const {
    const UISortParam* sort = FindSort(usingType);
    return sort ? eSortOrderType(sort->m_OrderType) : eSortOrderType::Ascending;
}

void UISettings::SetSortParamValue(eUsingType_Sort usingType, uint16_t value) {
    if (UISortParam* sort = FindSort(usingType)) {
        sort->m_Value = value;
    }
}

// The number is stored as it comes and must be a value of eSortOrderType, because the getter casts
// it straight back.
void UISettings::SetSortParamOrderType(eUsingType_Sort usingType, uint16_t orderType) {
    if (UISortParam* sort = FindSort(usingType)) {
        sort->m_OrderType = orderType;
    }
}

void UISettings::SetSortParamOrderType(eUsingType_Sort usingType, eSortOrderType orderType) {
    SetSortParamOrderType(usingType, static_cast<uint16_t>(orderType));
}

void UISettings::SetSortDefault(eUsingType_Sort usingType) {
    if (UISortParam* sort = FindSort(usingType)) {
        sort->Clear();
    }
}

UIFilterParam* UISettings::FindFilter(eUsingType_Filter usingType) const {
    const bool exists = m_LocalSaveData && HasIndex(m_LocalSaveData->UIFilterParams(), usingType);
    return exists ? &m_LocalSaveData->UIFilterParams()[ToInt(usingType)] : nullptr;
}

bool UISettings::GetFilterFlagIsAll(eUsingType_Filter usingType, int typeIndex) const {
    const UIFilterParam* filter = FindFilter(usingType);
    return !filter || filter->HasFlag(typeIndex, ALL_BIT);
}

void UISettings::SetFilterFlagIsAll(eUsingType_Filter usingType, int typeIndex, bool isOn) {
    if (UIFilterParam* filter = FindFilter(usingType)) {
        filter->SetFlag(typeIndex, ALL_BIT, isOn);
    }
}

// Reads the value's own bit and ignores All. Bit 0 is taken, so value 3 is in bit 4; SetFilterFlag
// must use the same shift.
bool UISettings::GetFilterFlag(eUsingType_Filter usingType, int typeIndex, int bitIndex) const {
    const UIFilterParam* filter = FindFilter(usingType);
    return !filter || filter->HasFlag(typeIndex, bitIndex + 1);
}

void UISettings::SetFilterFlag(eUsingType_Filter usingType, int typeIndex, int bitIndex, bool isOn) {
    if (UIFilterParam* filter = FindFilter(usingType)) {
        filter->SetFlag(typeIndex, bitIndex + 1, isOn);
    }
}

// With All on, the bits of single values may be off and their entries still show, so a list should
// ask this and not GetFilterFlag.
bool UISettings::GetFilterFlagWithAll(eUsingType_Filter usingType, int typeIndex, int bitIndex) const {
    return GetFilterFlagIsAll(usingType, typeIndex) || GetFilterFlag(usingType, typeIndex, bitIndex);
}

std::vector<bool> UISettings::GetFilterFlagsWithAll(eUsingType_Filter usingType, int typeIndex,
                                                    eFilterCategory category) const {
    std::vector<bool> flags;
    // Covers values that are not offered as well, so the result can be indexed by value: RareChara
    // gives 5 entries, with rarity 4 at index 4.
    for (int value = 0; value < GetFilterCategoryMax(category); ++value) {
        flags.push_back(GetFilterFlagWithAll(usingType, typeIndex, value));
    }
    return flags;
}

void UISettings::SetFilterDefault(eUsingType_Filter usingType) {
    if (UIFilterParam* filter = FindFilter(usingType)) {
        *filter = UIFilterParam(UIFilterParam::SHOW_ALL);
    }
}

// The common path of the three getters below. Without save data the answer is yes, and for a
// category that the list lacks it is no; the question is put only when neither applies and the
// category still shows something.
bool UISettings::Ask(eUsingType_Filter usingType, eFilterCategory category,
                     const std::function<bool(int typeIndex)>& question) {
    if (!m_LocalSaveData) {
        return true;
    }
    const int typeIndex = IndexOf(GetUsingFilterMap(usingType).m_Categories, category);
    if (typeIndex < 0) {
        return false;
    }
    // Must follow the index test, because CheckForceAll uses the index unchecked. If All and the
    // six Element bits are off, All is turned on and the answer is yes, even for GetFilterFlag,
    // whose own bit is still off. Nothing is saved here, which is why these getters are not const.
    if (CheckForceAll(usingType, category)) {
        SetFilterFlagIsAll(usingType, typeIndex, true);
        return true;
    }
    return question(typeIndex);
}

bool UISettings::GetFilterFlagIsAll(eUsingType_Filter usingType, eFilterCategory category) {
    return Ask(usingType, category, [&](int typeIndex) { return GetFilterFlagIsAll(usingType, typeIndex); });
}

bool UISettings::GetFilterFlag(eUsingType_Filter usingType, eFilterCategory category, int bitIndex) {
    return Ask(usingType, category, [&](int typeIndex) { return GetFilterFlag(usingType, typeIndex, bitIndex); });
}

bool UISettings::GetFilterFlagWithAll(eUsingType_Filter usingType, eFilterCategory category, int bitIndex) {
    return Ask(usingType, category,
               [&](int typeIndex) { return GetFilterFlagWithAll(usingType, typeIndex, bitIndex); });
}

// Does not go through Ask and so changes nothing: a category with everything off comes back as all
// false.
std::vector<bool> UISettings::GetFilterFlagsWithAll(eUsingType_Filter usingType, eFilterCategory category) const {
    const int typeIndex = IndexOf(GetUsingFilterMap(usingType).m_Categories, category);
    return typeIndex < 0 ? std::vector<bool>() : GetFilterFlagsWithAll(usingType, typeIndex, category);
}

// The list must have the category, as Ask makes sure before it calls this.
bool UISettings::CheckForceAll(eUsingType_Filter usingType, eFilterCategory category) const {
    const int typeIndex = IndexOf(GetUsingFilterMap(usingType).m_Categories, category);
    const int first = GetFilterCategoryMin(category);
    // Tests offered values only, 2, 3 and 4 for RareChara, so a bit set for rarity 0 does not
    // count as showing something. With All on, the first value already ends the loop; a category
    // without values gives true.
    for (int value = first; value < first + GetFilterCategoryButtonNum(category); ++value) {
        if (GetFilterFlagWithAll(usingType, typeIndex, value)) {
            return false;
        }
    }
    return true;
}

bool UISettings::CheckFilterFlg(eUsingType_Filter usingType) const {
    for (int typeIndex = 0; typeIndex < Count(GetUsingFilterMap(usingType).m_Categories); ++typeIndex) {
        // Looks at All alone: with All off, a category counts as filtered even if each of its
        // values is on.
        if (!GetFilterFlagIsAll(usingType, typeIndex)) {
            return true;
        }
    }
    return false;
}
