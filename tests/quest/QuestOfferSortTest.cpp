/*
 * Checks the comparison that puts the works of the quest offer list in order. Small entries are
 * built from a title and a few flags, a test table gives the titles their order, and each pair is
 * compared in one direction.
 */
#include "character/tables/TitleListDB.h"
#include "quest/scene/offer/QuestOfferSelectUI.h"
#include "support/TestTables.h"

namespace {

using Entry = QuestOfferSelectUI::QuestOfferTitleItemData;
using enum eTitleType;

// All flags default to false, so a case names just the ones that matter to it.
struct Flags {
    bool isLocked = false, isNew = false, isRepeat = false;
};

Entry Work(eTitleType title, Flags flags) {
    Entry entry(title, {});
    entry.m_IsLocked = flags.isLocked;
    entry.m_IsNew = flags.isNew;
    entry.m_IsExistRepeat = flags.isRepeat;
    return entry;
}

// New or repeatable works come first, locked ones last; within a rank the works' order decides, here the reverse of
// their numbers.
TEST(QuestOfferSortTest, RanksThenTheWorksOrder) {
    // The orders run against the title numbers, 5 for Title_0000 and 2 for Title_0001, so a
    // comparison by title number would fail the cases within one rank.
    const TestTables tables({MakeTable<TitleListDB>(
        "TitleList", {{.m_TitleType = Title_0000, .m_Order = 5}, {.m_TitleType = Title_0001, .m_Order = 2}})});
    struct Case {
        Entry l, r;
        bool isBefore;
    };
    // New and repeatable together rank no higher than new alone, so that pair falls back to the
    // orders 5 and 2. The last case compares equal entries: a sort needs false there, or its
    // ordering is not strict.
    const Case cases[] = {
        {Work(Title_0000, {.isNew = true}), Work(Title_0001, {}), true},
        {Work(Title_0000, {.isRepeat = true}), Work(Title_0001, {}), true},
        {Work(Title_0001, {.isLocked = true}), Work(Title_0000, {}), false},
        {Work(Title_0000, {}), Work(Title_0001, {.isLocked = true}), true},
        {Work(Title_0001, {}), Work(Title_0000, {}), true},
        {Work(Title_0000, {.isNew = true, .isRepeat = true}), Work(Title_0001, {.isNew = true}), false},
        {Work(Title_0001, {.isLocked = true}), Work(Title_0000, {.isLocked = true}), true},
        {Work(Title_0001, {}), Work(Title_0001, {}), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuestOfferSelectUI::SortComp(c.l, c.r), c.isBefore)
            << ToInt(c.l.m_TitleType) << " before " << ToInt(c.r.m_TitleType);
    }
}

} // namespace
