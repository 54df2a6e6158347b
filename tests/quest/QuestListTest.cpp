/*
 * Checks the display rules of the quest and chapter lists through static functions: how far a list
 * scrolls, how its quests are numbered, how a stamina cost is coloured and which chapter panels
 * stand. The first two look quests up by ID in the quest manager, so the fixture must serve the
 * five quests before they are called. The other two work on their arguments alone and need no
 * game.
 */
#include "quest/model/QuestManager.h"
#include "quest/scene/chapter/ChapterSelectScroll.h"
#include "quest/scene/select/QuestListItem.h"
#include "quest/scene/select/QuestSelectUI.h"
#include "support/ServedGame.h"

namespace {

/// Quests 1 to 5 of one chapter, the oldest first: a plain one, one with a type icon, a plain one, one that names
/// section 10, and a plain one. 99 is not listed.
constexpr const char* QUESTS = R"({"quests": [
    {"quest": {"id": 1, "typeIconId": -1, "section": -1, "exId2": -1}, "clearRank": %1},
    {"quest": {"id": 2, "typeIconId": 4, "section": -1, "exId2": -1}, "clearRank": %2},
    {"quest": {"id": 3, "typeIconId": -1, "section": -1, "exId2": -1}, "clearRank": %3},
    {"quest": {"id": 4, "typeIconId": -1, "section": 10, "exId2": -1}, "clearRank": %4},
    {"quest": {"id": 5, "typeIconId": -1, "section": -1, "exId2": -1}, "clearRank": %5}]})";

class QuestList : public ServedGame {
protected:
    /// The five quests at these ranks.
    void Fetch(const std::array<int, 5>& ranks) {
        // Starts from a fresh copy of the template, since a replaced mark is gone and a later call
        // with other ranks has to find it again.
        std::string list = QUESTS;
        for (int i = 0; i < 5; ++i) {
            const std::string mark = "%" + std::to_string(i + 1);
            list.replace(list.find(mark), mark.size(), std::to_string(ranks[i]));
        }
        server.Answer("player/quest/get_all", list);
        quests.Request_QuestGetAll(Counted());
        // The request is answered over the following frames; the quests hold the new ranks only
        // after these have run.
        RunFrames(4);
    }

    QuestManager& quests = *game.QuestMng();
};

// The result is an index into the given IDs. In the third case the last quest has rank 1 but is
// not looked at, so index 2 is the last cleared one and gives 3. The unlisted 99 at index 1 counts
// like a cleared quest and gives 2.
TEST_F(QuestList, TheListReachesOnePastTheLastClearedQuestButNeverLooksAtTheLast) {
    const struct {
        std::array<int, 5> ranks;
        std::vector<int> ids;
        int last;
    } cases[] = {
        {{3, 3, 3, 0, 0}, {1, 2, 3, 4, 5}, 3},
        {{3, 3, 3, 1, 0}, {1, 2, 3, 4, 5}, 4},
        {{3, 3, 3, 1, 3}, {1, 2, 3, 4}, 3},
        {{0, 0, 0, 0, 0}, {1, 2, 3, 4, 5}, 0},
        {{3, 0, 0, 0, 0}, {1}, 0},
        {{0, 0, 0, 0, 0}, {1, 99, 2, 3}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Fetch(c.ranks);
        EXPECT_EQ(QuestSelectUI::CalcLastShownIndex(c.ids), c.last);
    }
}

TEST_F(QuestList, PlainQuestsAreNumberedFromTheOldestAndASectionRestartsTheCount) {
    Fetch({0, 0, 0, 0, 0});
    // Takes the IDs as the screen lists them, newest first, and returns the section written into
    // each entry in that same order. Read from the back, quest 4 sets the count to its section 10
    // and quest 5 goes on with 11.
    const auto numbered = [](std::vector<int> newestFirst) {
        std::vector<Ref<QuestListItemData>> entries;
        for (const int id : newestFirst) {
            entries.push_back(
                MakeRef<QuestListItemData>(-1, id, QuestDefine::eDifficulty::Normal, nullptr, "", false, false));
        }
        QuestSelectUI::ApplySectionToScrollData(entries);
        std::vector<int> sections;
        for (const auto& entry : entries) {
            sections.push_back(entry->m_Section);
        }
        return sections;
    };
    // The quest with a type icon takes the number of the plain quest after it without using it up.
    EXPECT_EQ(numbered({5, 4, 3, 2, 1}), (std::vector{11, 10, 2, 2, 1}));
    // A quest that is not listed still takes a number.
    EXPECT_EQ(numbered({5, 99}), (std::vector{2, 1}));
}

// A reduced cost is half the raw one, rounded up: 9 becomes 5 and 1 stays 1. Stamina is compared
// with the cost after the reduction, so 7 pays for a raw 10, and red wins over blue when even the
// reduced cost is too high.
TEST(QuestListItemCost, ShortStaminaIsRedAndAReducedCostBlue) {
    const struct {
        int raw;
        int64_t stamina;
        bool isReduced;
        const char* shown;
    } cases[] = {
        {10, 7, true, "x<color=blue>  5</color>"},
        {10, 7, false, "x<color=red> 10</color>"},
        {10, 10, false, "x 10"},
        {9, 20, true, "x<color=blue>  5</color>"},
        {1, 20, true, "x<color=blue>  1</color>"},
        {5, 2, true, "x<color=red>  3</color>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(QuestListItem::StaminaCostText(c.raw, c.stamina, c.isReduced), c.shown);
    }
}

// The strip is cut at the ends of the list and not shifted to fill seven: chapter 0 of 10 shows
// itself and the three after it.
TEST(ChapterStrip, SevenPanelsStandAroundTheCurrentChapterWithinTheList) {
    const struct {
        int center;
        int count;
        std::vector<int> shown;
    } cases[] = {
        {5, 10, {2, 3, 4, 5, 6, 7, 8}}, {0, 10, {0, 1, 2, 3}}, {9, 10, {6, 7, 8, 9}}, {1, 3, {0, 1, 2}}, {0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(ChapterSelectScroll::ShowIdxList(c.center, c.count, 7), c.shown);
    }
}

} // namespace
