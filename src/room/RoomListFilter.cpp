/*
 * Reduces the lists of owned and sold furniture to the pieces that the player's filter settings
 * let through. Both public functions share one template and differ in which saved filter they
 * name. For each piece, the names in its master data are turned into category values, and these
 * are checked against the flags in the UI settings.
 */
#include "room/RoomListFilter.h"

#include "data/master/DatabaseManager.h"
#include "room/tables/RoomObjectFilterCategoryDB.h"
#include "room/tables/RoomObjectListDB.h"
#include "room/tables/RoomObjectListUtil.h"
#include "system/GameSystem.h"
#include "ui/widgets/filter/UISettings.h"

namespace {

using List = UISettings::eUsingType_Filter;

// A piece has to pass every category of the filter, and one failure hides it. A filter without
// categories shows everything.
bool IsShown(List list, eRoomObjectCategory objectCategory, int id) {
    const std::vector<std::string>& names = RoomObjectListUtil::GetObjectParam(objectCategory, id).m_FilterName;
    return std::ranges::all_of(UISettings::GetUsingFilterMap(list).m_Categories, [&](auto category) {
        const eRoomObjFilterType type = UISettings::GetRoomObjFilterType(category);
        // The names are stored by filter type. A piece may have fewer names than there are types,
        // so the index is checked before the read.
        const int value = RoomObjectFilterCategoryDB_Ext::GetCategoryIndexFromName(
            DatabaseManager::Current().RoomObjFilterCategoryDB(), type,
            HasIndex(names, type) ? names[ToInt(type)] : "");
        return GameSystem::Inst()->GetUISettings()->GetFilterFlagWithAll(list, category, value);
    });
}

// Works for any entry type with a category and an id. The list is taken by value, so erasing
// leaves the caller's copy alone, and the remaining entries keep their order.
template <class Entries>
Entries Filter(List list, Entries entries) {
    std::erase_if(entries, [&](const auto& entry) { return !IsShown(list, entry->category, entry->id); });
    return entries;
}

} // namespace

std::vector<Ref<RoomObj>> RoomUtility::DoFilterHaveList(std::vector<Ref<RoomObj>> baseList) {
    return Filter(List::RoomObjectStrage, std::move(baseList));
}

std::vector<Ref<RoomShopObjData>> RoomUtility::DoFilterShopList(std::vector<Ref<RoomShopObjData>> baseList) {
    return Filter(List::RoomObjectShop, std::move(baseList));
}
