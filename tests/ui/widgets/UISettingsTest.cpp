/*
 * Checks how filter and sort choices are stored in the local save data and read back through the
 * settings. Both tests look at the stored lists directly as well as through the getters.
 */
#include "ui/widgets/filter/UISettings.h"

#include "data/save/LocalSaveData.h"
#include "support/GameRoot.h"
#include "support/WorldTest.h"

namespace {

using enum UISettings::eUsingType_Filter;
using Category = UISettings::eFilterCategory;
using SortList = UISettings::eUsingType_Sort;

TEST(UISettings, ARarityFilterThatOffersNothingShowsAll) {
    constexpr int RARITY = 1;
    UISettings& settings = *StartGameRoot().GetUISettings();
    EXPECT_FALSE(settings.CheckFilterFlg(CharaListView));
    settings.SetFilterFlagIsAll(CharaListView, RARITY, false);
    settings.SetFilterFlag(CharaListView, RARITY, 0, true);
    settings.SetFilterFlag(CharaListView, RARITY, 3, true);
    EXPECT_TRUE(settings.GetFilterFlagWithAll(CharaListView, Category::RareChara, 3));
    EXPECT_FALSE(settings.GetFilterFlagWithAll(CharaListView, Category::RareChara, 2));
    // Option n is stored in bit n + 1, so options 0 and 3 set bits 1 and 4. Bit 0 is clear after
    // "all" was switched off.
    EXPECT_EQ(LocalSaveData::Inst()->UIFilterParams().at(0).m_BitFlgs.at(RARITY), 0b10010);

    // Only option 0 is left, which does not count as a choice of rarity, so rarity 2 shows again.
    settings.SetFilterFlag(CharaListView, RARITY, 3, false);
    EXPECT_TRUE(settings.GetFilterFlagWithAll(CharaListView, Category::RareChara, 2));
    EXPECT_FALSE(settings.CheckFilterFlg(CharaListView));
    EXPECT_FALSE(settings.GetFilterFlagWithAll(CharaListView, Category::DeadLine, 0));
}

TEST(UISettings, AnOlderFileIsPaddedAndItsRetiredKeysReadAsLevel) {
    UISettings& settings = *StartGameRoot().GetUISettings();
    LocalSaveData& file = *LocalSaveData::Inst();
    file.UIFilterParams().resize(2);
    file.UISortParams().assign(1, {.m_Value = ToInt(UISettings::eSortValue_Chara::EventDrop)});
    settings.Setup(&file);
    // Emptied so that the entries counted below must come from Load and not from what Setup left
    // in memory.
    file.UIFilterParams().clear();
    file.Load();

    EXPECT_EQ(Count(file.UIFilterParams()), UISettings::USING_TYPE_FILTER_NUM);
    EXPECT_FALSE(settings.CheckFilterFlg(AbilitySphere));
    EXPECT_EQ(settings.GetSortParamValue(SortList::CharaListView), 0);
    settings.SetSortParamValue(SortList::SupportSelect, 2);
    EXPECT_EQ(settings.GetSortParamValue(SortList::SupportSelect), 2);
}

} // namespace
