/*
 * Turns a filter category into the description of its cell: title, mode, button labels and the
 * value behind each button. Of asks Describe, which sends the category to a builder. The builders
 * add label and value together through AddButton, so the two lists keep the same length and order.
 * Labels are read from the current database while the description is built.
 */
#include "ui/widgets/filter/FilterTypeData.h"

#include "character/tables/eTitleTypeConverter.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "room/tables/RoomObjectFilterCategoryDB.h"
#include "ui/framework/UIDefine.h"
#include "ui/widgets/filter/FilterWindow.h"

namespace {

using Category = UISettings::eFilterCategory;
using Mode = FilterTypeCell::eCellMode;
using TextId = eText_CommonDB;

constexpr int STATUS_COUNT = 6;

// Reaches a text by its distance from a known one, which needs the ids in between to be
// consecutive: ElementFire with 2 gives the second id after it.
const std::string& TextOf(TextId id, int placesAfter = 0) {
    return DatabaseManager::Current().GetTextCommon(TextId(ToInt(id) + placesAfter));
}

void AddButton(FilterTypeData& cell, std::string name, int value) {
    cell.m_ButtonNames.push_back(std::move(name));
    cell.m_ButtonValues.push_back(value);
}

/// A cell whose buttons stand for the values 0, 1, 2...
FilterTypeData Listing(TextId title, std::span<const TextId> labels, Mode mode = Mode::Filter) {
    FilterTypeData cell{.m_CellMode = mode, .m_eTextCommon = title};
    for (const TextId label : labels) {
        // The count is taken before the button is added, so the first gets 0 and the second 1. The
        // order of the labels thus decides which value a button stands for, and moving one changes
        // the meaning of stored flags.
        AddButton(cell, TextOf(label), Count(cell.m_ButtonValues));
    }
    return cell;
}

// Lets callers pass a braced list. The span points into that list, which lives until the call is
// over, and the cell keeps only strings made from it.
FilterTypeData Listing(TextId title, std::initializer_list<TextId> labels, Mode mode = Mode::Filter) {
    return Listing(title, std::span(labels.begin(), labels.size()), mode);
}

FilterTypeData Rarities(int min, int max) {
    FilterTypeData cell{.m_eTextCommon = TextId::Rare};
    for (int rare = min; rare <= max; ++rare) {
        // Rarity counts from 0 for one star, so the value 2 is labelled with three stars.
        AddButton(cell, Utf8::Encode(std::u32string(rare + 1, U'☆')), rare);
    }
    return cell;
}

FilterTypeData Elements() {
    FilterTypeData cell{.m_eTextCommon = TextId::Element};
    for (const eElementType element : UIDefine::ELEMENT_SORT) {
        // Text and value both come from the element and not from its place in the row, so another
        // sorting order leaves stored flags valid.
        AddButton(cell, TextOf(TextId::ElementFire, ToInt(element)), ToInt(element));
    }
    return cell;
}

FilterTypeData Titles(const eTitleTypeConverter& titles) {
    FilterTypeData cell{.m_ContentTitleMode = true, .m_eTextCommon = TextId::ContentTitle};
    for (const eTitleType title : titles.GetOrderTitleTypes()) {
        AddButton(cell, titles.ConvertFromTitleTypeToTitleName(title), ToInt(title));
    }
    return cell;
}

FilterTypeData StatusPriorities() {
    FilterTypeData cell{.m_CellMode = Mode::Choice, .m_eTextCommon = TextId::RecommendStatusPriority};
    for (int status = 0; status < STATUS_COUNT; ++status) {
        // The status number is both the offset from the HP text and the button's value: 0 gives
        // the HP text followed by the priority text.
        AddButton(cell, TextOf(TextId::StatusHp, status) + TextOf(TextId::RecommendPriority), status);
    }
    return cell;
}

FilterTypeData Furniture(Category category, TextId title) {
    // Of the furniture cells, only the one for RoomObj_Category takes the layout for many buttons.
    FilterTypeData cell{.m_ContentTitleMode = category == Category::RoomObj_Category, .m_eTextCommon = title};
    const RoomObjectFilterCategoryDB& table = DatabaseManager::Current().RoomObjFilterCategoryDB();
    const eRoomObjFilterType type = UISettings::GetRoomObjFilterType(category);
    for (const std::string& name : RoomObjectFilterCategoryDB_Ext::GetCategoryNames(table, type)) {
        // The value is the name's position in the list that the table gives.
        AddButton(cell, name, Count(cell.m_ButtonValues));
    }
    return cell;
}

std::optional<FilterTypeData> Describe(Category category, const eTitleTypeConverter& titles) {
    using enum eText_CommonDB;
    switch (category) {
    case Category::Class:
        return Listing(Class, {ClassFighter, ClassMagician, ClassPriest, ClassKnight, ClassAlchemist});
    case Category::RareChara: return Rarities(UISettings::RARE_CHARA_MIN, UISettings::RARE_CHARA_MAX);
    case Category::RareWeapon: return Rarities(UISettings::RARE_WEAPON_MIN, UISettings::RARE_WEAPON_MAX);
    case Category::HighRareChara: return Rarities(UISettings::HIGH_RARE_CHARA_MIN, UISettings::HIGH_RARE_CHARA_MAX);
    case Category::Element: return Elements();
    case Category::Title: return Titles(titles);
    case Category::DeadLine:
        // The two choices exclude each other, so one at most can be picked beside All.
        return Listing(FilterDeadline, {PresentFilterExistDeadLine, PresentFilterNotExistDeadLine},
                       Mode::FilterSingleSelect);
    case Category::PresentType: return Listing(FilterPresentType, FilterWindow::FILTER_LABEL_COMMONTYPE);
    case Category::StatusPriority: return StatusPriorities();
    case Category::RoomObj_Season: return Furniture(category, FilterRoomObjSeason);
    case Category::RoomObj_Motif: return Furniture(category, FilterRoomObjMotif);
    case Category::RoomObj_CharaAction: return Furniture(category, FilterRoomObjCharaAction);
    case Category::RoomObj_Category: return Furniture(category, FilterRoomObjCategory);
    case Category::AbilitySphereDisplay: return Listing(FilterAbilitySphereDisplay, {AbilitySphereFilterEquip});
    case Category::AbilitySphere: return Listing(FilterAbilitySphereEffect, FilterWindow::FILTER_LABEL_ABILITYSPHERE);
    default: return std::nullopt;
    }
}

} // namespace

std::optional<FilterTypeData> FilterTypeData::Of(UISettings::eFilterCategory category,
                                                 const eTitleTypeConverter& titles) {
    std::optional<FilterTypeData> cell = ::Describe(category, titles);
    if (cell) {
        // The builders leave the category at its default, so it is set here once for all of them.
        cell->m_FilterCategory = category;
    }
    return cell;
}
