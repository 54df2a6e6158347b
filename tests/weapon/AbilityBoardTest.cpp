/*
 * Checks two lookups behind the ability board screens against small hand-made tables: which
 * fragment item a board asks for first, and which slot is named as the one before a locked slot.
 * The fixture swaps the tables in before each test, and both lookups then read them through the
 * current database.
 */
#include "data/master/DatabaseManager.h"
#include "support/ServedGame.h"
#include "weapon/ability/AbilityBoardSelectorUI.h"
#include "weapon/ability/AbilityUI.h"
#include "weapon/tables/AbilityBoardsDB.h"
#include "weapon/tables/AbilitySlotItemRecipesDB.h"
#include "weapon/tables/AbilitySlotsDB.h"

namespace {

using enum eAbilitySlotReleaseType;

// Board 1's rows are listed out of slot order: slot 0 is open, slot 1 takes item 71, slot 2 item 72. Board 2 needs no
// item at all, board 3 names a recipe that is missing.
class AbilityBoards : public ServedGame {
protected:
    AbilityBoards() {
        UseTables({
            MakeTable<AbilityBoardsDB>("AbilityBoards", {{1, 901}, {2, 902}, {3, 903}, {4, 904}}),
            MakeTable<AbilitySlotItemRecipesDB>("AbilitySlotItemRecipes", {{1, 71, 5, 100}, {2, 72, 9, 200}}),
            MakeTable<AbilitySlotsDB>("AbilitySlots", {{1, 1, 2, 0, Item, 2},
                                                       {2, 1, 0, 0, None, -1},
                                                       {3, 1, 1, 0, Item, 1},
                                                       {4, 2, 0, 0, None, -1},
                                                       {5, 3, 0, 0, Item, 9}}),
        });
    }
};

TEST_F(AbilityBoards, TheSelectorWarnsOfTheFragmentOfTheFirstSlotInSlotOrderThatTakesOne) {
    // Item 901 leads to board 1, whose first listed row is slot 2 with item 72; slot 1 comes
    // earlier in slot order, so 71 is expected. Board 4 has no slots, and 999 and -1 belong to no
    // board.
    const std::pair<int, int> cases[] = {{901, 71}, {902, -1}, {903, -1}, {904, -1}, {999, -1}, {-1, -1}};
    for (const auto& [boardItem, fragment] : cases) {
        EXPECT_EQ(AbilityBoardSelectorUI::GetRequireAbilityFragmentItemID(boardItem), fragment) << boardItem;
    }
}

TEST_F(AbilityBoards, OnlyTheFirstLockableSlotHasNoSlotBeforeItToName) {
    const auto rows = AbilitySlotsDB_Ext::GetSlotParams(DatabaseManager::Current().GetAbilitySlotsDB(), 1);
    EXPECT_EQ(AbilityUI::GetPrevSlotNumber(rows, 1), -1);
    // Slot 2 follows slot 1, which counted from one is number 2.
    EXPECT_EQ(AbilityUI::GetPrevSlotNumber(rows, 2), 2);
}

} // namespace
