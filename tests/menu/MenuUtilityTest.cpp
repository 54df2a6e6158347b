/*
 * Checks which stories and lines of flavour the menus list for a player, and in what order. Each
 * test builds tables, keeps them in place through a TestTables object, then fills a
 * UserDataManager with read stories or friendship and calls the MenuUtility functions, which are
 * given neither of the two. Tests that need a person's cards or name put their own rows among the
 * shipped tables, so their results also rest on that shipped data. The last test checks the
 * shipped data itself.
 */
#include "menu/MenuUtility.h"

#include "character/tables/CharacterListDB.h"
#include "data/player/UserDataManager.h"
#include "goals/OfferData.h"
#include "platform/assets/Resources.h"
#include "story/tables/ADVLibraryListDB.h"
#include "story/tables/ADVListDB.h"
#include "support/TestTables.h"

namespace {

using namespace MenuUtility;
using Ids = std::vector<int>;

// Fills a slot of a story's people without naming anyone; the tests put it ahead of and between
// real people to show that such slots are skipped.
constexpr auto NOBODY = eCharaNamedType::None;
constexpr auto KOHARU = static_cast<eCharaNamedType>(0);
constexpr auto SUZU = static_cast<eCharaNamedType>(1);
constexpr auto FUMI = static_cast<eCharaNamedType>(2);

/// The shipped tables, with `own` in place of those of the same name.
std::vector<Ref<Asset>> ShippedTablesWith(std::vector<Ref<Asset>> own) {
    std::vector<Ref<Asset>> tables = Resources::LoadAll("tables");
    for (const Ref<Asset>& table : own) {
        // Tables are matched by name, so a misspelt name would leave the shipped table in place
        // beside the new one. Tables added earlier in this loop are searched too: of two in `own`
        // with one name, the later stays.
        std::erase_if(tables, [&](const Ref<Asset>& shipped) { return shipped->Name() == table->Name(); });
        tables.push_back(table);
    }
    return tables;
}

TEST(MenuUtility, ListsOnlyLibrariesAndPartsThatHoldAReadStory) {
    using enum eADVLibraryCategory;
    // The library rows hold id, category and part. Libraries 4 and 5 have one story each, 40 and
    // 50, and neither is read below, so both must stay out of the lists.
    const TestTables db(
        {MakeTable<ADVLibraryListDB>("ADVLibraryList",
                                     {{1, Story, 2}, {2, Story, 1}, {3, Story, 2}, {4, Story, 3}, {5, Event, -1}}),
         MakeTable<ADVListDB>("ADVList", {{.m_AdvID = 12, .m_LibraryID = 1},
                                          {.m_AdvID = 11, .m_LibraryID = 1},
                                          {.m_AdvID = 10, .m_LibraryID = 1},
                                          {.m_AdvID = 20, .m_LibraryID = 2},
                                          {.m_AdvID = 30, .m_LibraryID = 3},
                                          {.m_AdvID = 40, .m_LibraryID = 4},
                                          {.m_AdvID = 50, .m_LibraryID = 5}})});
    UserDataManager player;
    player.GetUserAdvData()->SetAdvIDs({10, 12, 20, 30});

    // Story 11 is unread and drops out. The other two keep the table's order, 12 before 10, not
    // the order of their ids.
    EXPECT_EQ(GetAvailableADVList(1), (Ids{12, 10}));
    EXPECT_EQ(GetAvailableADVLibrary(Story), (Ids{1, 2, 3}));
    EXPECT_EQ(GetAvailableADVLibrary(Story, 2), (Ids{1, 3}));
    // Library 1 gives part 2 and library 2 gives part 1. Library 3 is in part 2 again, which must
    // not be listed twice, and part 3 has only the unread story 40.
    EXPECT_EQ(GetAvailableADVPartLibrary(Story), (Ids{2, 1}));
    EXPECT_EQ(GetAvailableADVLibrary(Event), Ids{});
}

TEST(MenuUtility, SortsAPersonsStoriesIntoSingleCrossAndWeapon) {
    constexpr auto WEAPON = eADVCategory::Weapon;
    // Story 3 names her twice and still counts as a cross story, since two slots are filled. Story
    // 8 has one of her cards but not the weapon category, so no list may take it.
    const TestTables db(
        ShippedTablesWith({MakeTable<ADVListDB>("ADVList", {{.m_AdvID = 1, .m_NamedType = {NOBODY, KOHARU}},
                                                            {.m_AdvID = 2, .m_NamedType = {SUZU, NOBODY, KOHARU}},
                                                            {.m_AdvID = 3, .m_NamedType = {KOHARU, KOHARU}},
                                                            {.m_AdvID = 4, .m_NamedType = {SUZU, FUMI}},
                                                            {.m_AdvID = 5, .m_Category = WEAPON, .m_CharaID = 10001},
                                                            {.m_AdvID = 6, .m_Category = WEAPON, .m_CharaID = 10000},
                                                            {.m_AdvID = 7, .m_Category = WEAPON, .m_CharaID = 10100},
                                                            {.m_AdvID = 8, .m_CharaID = 10000}})}));
    UserDataManager player;
    // Only weapon stories are read here, yet stories 1, 2, 3 and 6 are expected below: the three
    // lists of available stories don't ask whether a story was read.
    player.GetUserAdvData()->SetAdvIDs({5, 7});

    EXPECT_EQ(GetAvailableSingleADVList(KOHARU), Ids{1});
    EXPECT_EQ(GetAvailableCrossADVList(KOHARU), (Ids{2, 3}));
    EXPECT_EQ(GetAvailableWeaponADVList(KOHARU), (Ids{6, 5})) << "in the order of her cards";
    // This list does ask for reading, which leaves out 6. Story 7 is read, but its card 10100 is
    // not one of hers.
    EXPECT_EQ(GetOccurredWeaponAdv(KOHARU), Ids{5});
}

TEST(MenuUtility, FriendshipUnlocksAStoryWhichIsThenNewUntilRead) {
    const auto needing = [](int id, std::vector<eCharaNamedType> friends, int level) {
        return ADVListDB_Param{.m_AdvID = id,
                               .m_Category = eADVCategory::Chara,
                               .m_LimitNamedType = friends,
                               .m_LimitFriendShipLv = level};
    };
    // Story 5 asks for level 9 but names no friend, and story 6 has no condition and another
    // category; both test what must stay out of the list of new stories.
    const TestTables db(
        ShippedTablesWith({MakeTable<ADVListDB>("ADVList", {needing(1, {KOHARU, NOBODY}, 3),
                                                            needing(2, {KOHARU}, 4),
                                                            needing(3, {KOHARU, SUZU}, 1),
                                                            needing(4, {FUMI, SUZU, KOHARU}, 5),
                                                            needing(5, {}, 9),
                                                            {.m_AdvID = 6, .m_Category = eADVCategory::Story}})}));
    UserDataManager player;
    // Her friendship level is 3: enough for story 1, which needs exactly 3, and one short for
    // story 2.
    player.UserNamedDatas()[KOHARU] = MakeRef<UserNamedData>(1, KOHARU, 3, 5, 0);
    player.GetUserAdvData()->SetAdvIDs({5});

    EXPECT_EQ(GetLockTextCharaADV(1), std::nullopt);
    EXPECT_EQ(GetLockTextCharaADV(2), "こはるとの絆Lv4で解放");
    EXPECT_EQ(GetLockTextCharaADV(3), "すずとの絆Lv1で解放") << "she has no record yet";
    // Koharu is also short of level 5, but the text names only the first two friends of the row,
    // in the row's order.
    EXPECT_EQ(GetLockTextCharaADV(4), "ふみとすずの絆Lv5で解放");
    // Stories 2 to 4 are locked, 5 is already read, and 6 is unread but not of the category Chara,
    // which leaves 1.
    EXPECT_EQ(GetNewADVIDList(), Ids{1});
}

TEST(MenuUtility, OfferLinesFollowTheStateOfTheirOffer) {
    using enum OfferDefine::eState;
    const auto offers = MakeRef<SubOffer>();
    std::vector<FlavorsDB_Param> lines;
    // Offers 1 to 4 belong to two of her cards, 10001 and 10000; offer 5 is for card 10100, so its
    // lines must be missing even though it is completed.
    for (const auto& [id, card, state] : {std::tuple{1, 10001, WIP},
                                          {2, 10000, Completed},
                                          {3, 10000, WIP_Reach},
                                          {4, 10000, Occurred},
                                          {5, 10100, Completed}}) {
        offers->m_Datas.push_back(MakeRef<OfferData>(OfferData{
            .m_State = state, .m_ID = id, .m_FuncType = OfferDefine::eFuncType::UniqueSkillLv, .m_FuncID = card}));
        // An offer's lines take their ids from its own: offer 3 gets 30 for its start and 31 for
        // its finish.
        lines.push_back({id * 10, eFlavorConditionType::Cond_OfferStart, id});
        lines.push_back({id * 10 + 1, eFlavorConditionType::Cond_OfferFinished, id});
    }
    const TestTables db(ShippedTablesWith({MakeTable<FlavorsDB>("Flavors", lines)}));
    const auto listed = [](const Ref<SubOffer>& subOffer, bool checkState) {
        Ids ids;
        for (const FlavorsDB_Param& line : GetLibraryFlavorList(subOffer, KOHARU, checkState))
            ids.push_back(line.m_Id);
        return ids;
    };

    // An offer that has merely occurred shows nothing, one in progress its start line, and a
    // completed one both: 4 gives none, 3 gives 30, 2 gives 20 and 21, 1 gives 10. The offers come
    // out in the reverse of the order they were added.
    EXPECT_EQ(listed(offers, true), (Ids{30, 20, 21, 10}));
    // Without the check of the state, all eight lines of her four offers are listed, in the same
    // order of offers.
    EXPECT_EQ(listed(offers, false), (Ids{40, 41, 30, 31, 20, 21, 10, 11}));
    EXPECT_EQ(listed(nullptr, false), Ids{});
}

// Going back from a replay leads through the list's part, so a list outside the main story must have none.
TEST(MenuUtility, OnlyListsOfTheMainStoryHaveAPart) {
    const TestTables db(ShippedTablesWith({}));
    const auto& lists = db.GetADVLibraryListDB().m_Params;
    // With no rows the loop below would pass without having checked anything.
    ASSERT_FALSE(lists.empty());
    for (const ADVLibraryListDB_Param& list : lists) {
        // Comparing the two conditions checks both directions: a main story list without a part
        // fails, and so does another list with one. -1 means no part.
        EXPECT_EQ(list.m_Category == eADVLibraryCategory::Story, list.m_Part != -1) << list.m_ListName;
    }
}

} // namespace
