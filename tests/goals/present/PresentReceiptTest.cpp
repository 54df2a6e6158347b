/*
 * Covers three rules for presents: how a list of receive errors is reduced, how the box and
 * history lists are sorted, and when a character present shares a family with another or is
 * already owned. The first two need no game, so they build presents in memory and compare the
 * result with a table or with a plain stable sort. The ownership checks read the player's
 * characters, so they run on the ServedGame fixture and change its character list as they go.
 */
#include "goals/present/PresentState_Main.h"
#include "goals/present/PresentWindow.h"
#include "support/Belongings.h"
#include "support/ServedGame.h"

namespace {

using enum ePresentType;
using Reason = PresentManager::eErrorReason;
using testing::ElementsAre;
using testing::Pair;

// The first two are forms of one family, and OTHER belongs to a different one. The family tests
// below rest on that relation.
constexpr int KOHARU = 10000, KOHARU_EVOLVED = 10001, OTHER = 10100;

Ref<PresentData> Present(int64_t mngID, ePresentType type, int id = 0) {
    return MakeRef<PresentData>(PresentData{.m_MngID = mngID, .m_Type = type, .m_ID = id});
}

TEST(PresentReceiveErrors, OneEntryAPresentAndTheSingleObjectsLimitWins) {
    struct Case {
        const char* what;
        std::vector<PresentManager::ReceiveError> errors;
        std::vector<std::pair<int64_t, Reason>> reduced;
    };
    // Same type and same ID 7, so two desks differ by management ID alone and count as one kind of
    // present in the reduction.
    const auto desk = [](int64_t mngID) { return Present(mngID, RoomObject, 7); };
    const Case cases[] = {
        {"points of any amount are one present",
         {{Present(1, MRLPoint, 0), Reason::MPOver}, {Present(2, MRLPoint, 3), Reason::MPOver}},
         {{1, Reason::MPOver}}},
        {"the object's own limit replaces the store's",
         {{desk(1), Reason::RoomObjRemainOver}, {desk(2), Reason::RoomObjOver}},
         {{2, Reason::RoomObjOver}}},
        {"but not the other way round",
         {{desk(1), Reason::RoomObjOver}, {desk(2), Reason::RoomObjRemainOver}},
         {{1, Reason::RoomObjOver}}},
        {"other ids and kinds stay apart",
         {{Present(1, Weapon, 5), Reason::WeaponOver},
          {Present(2, Weapon, 6), Reason::WeaponOver},
          {desk(3), Reason::RoomObjOver}},
         {{1, Reason::WeaponOver}, {2, Reason::WeaponOver}, {3, Reason::RoomObjOver}}},
        {"nothing held back", {}, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<int64_t, Reason>> reduced;
        // Comparing the management ID as well as the reason shows which entry survived. For desk 1
        // with RoomObjRemainOver and desk 2 with RoomObjOver, the result is desk 2's whole entry,
        // not desk 1 with a changed reason. The order of the entries counts too.
        for (const auto& error : PresentState_Main::ReduceReceiveErrors(c.errors)) {
            reduced.emplace_back(error.m_PresentData->m_MngID, error.m_Reason);
        }
        EXPECT_EQ(reduced, c.reduced) << c.what;
    }
}

TEST(PresentOrder, BothListsAreInTheirOrderTheEqualAsTheyCame) {
    // Dates from the first day to the last, many of them shared, and ids shared too, some of them negative or past
    // 32 bits: what differs in any digit and what is equal in all of them.
    const DateTime dates[] = {DateTime(),
                              DateTime(2024, 5, 1, 12),
                              DateTime(2024, 5, 1, 12) + TimeSpan(1),
                              DateTime(2024, 4, 30, 9),
                              DateTime(1999, 12, 31),
                              DateTime(9999, 12, 31, 23)};
    const int64_t ids[] = {1, 2, 7, -3, int64_t{1} << 40, std::numeric_limits<int64_t>::max(), 2048, 2047};
    PresentManager::Presents presents;
    // The strides mix the arrays without randomness, so a failure repeats exactly. For i = 7 the
    // ID index is (49 + 1) % 8 = 2, giving ID 7, and the received date index is (21 + 1) % 6 = 4,
    // giving 1999. There are 8 * 6 * 6 = 288 possible combinations for 500 presents, so some
    // presents must be equal in all three values.
    for (int i = 0; i < 500; ++i) {
        auto present = Present(ids[(i * 7 + i / 5) % std::size(ids)], Gold);
        present->m_CreatedDate = dates[(i * 5 + i / 3) % std::size(dates)];
        present->m_ReceivedDate = dates[(i * 3 + i / 7) % std::size(dates)];
        presents.push_back(present);
    }
    const auto boxOrder = [](const Ref<PresentData>& a, const Ref<PresentData>& b) { return a->CompareTo(*b) < 0; };
    // The history runs from the latest received date to the earliest, while equal dates run by
    // rising management ID.
    const auto historyOrder = [](const Ref<PresentData>& a, const Ref<PresentData>& b) {
        return a->m_ReceivedDate != b->m_ReceivedDate ? a->m_ReceivedDate > b->m_ReceivedDate : a->m_MngID < b->m_MngID;
    };
    for (const bool isHistory : {false, true}) {
        PresentManager::Presents expected = presents;
        // A stable sort is the reference because equal presents must keep the order in which they
        // came. The two lambdas have different types, so both are wrapped in std::function to give
        // the conditional one common type.
        std::ranges::stable_sort(expected, isHistory ? std::function(historyOrder) : std::function(boxOrder));
        std::vector<const PresentData*> expectedOrder;
        for (const Ref<PresentData>& present : expected) {
            // Pointers are compared rather than values; otherwise two equal presents that changed
            // places would go unnoticed.
            expectedOrder.push_back(present.Get());
        }
        EXPECT_EQ(PresentWindow::Sorted(presents, isHistory), expectedOrder) << (isHistory ? "history" : "box");
    }
    EXPECT_TRUE(PresentWindow::Sorted({}, false).empty());
}

class PresentQuestion : public ServedGame {};

TEST_F(PresentQuestion, AnOwnedFormOrTwoOfOneFamilyAsk) {
    // The item carries the same ID as the first character, so a check that looked at the ID and
    // not at the type would wrongly match it.
    const PresentManager::Presents family{Present(1, Chara, KOHARU), Present(2, Chara, KOHARU_EVOLVED),
                                          Present(3, Chara, OTHER), Present(4, Item, KOHARU)};
    EXPECT_TRUE(PresentWindow::IsSharedFamily(*family[0], family));
    EXPECT_TRUE(PresentWindow::IsSharedFamily(*family[1], family));
    EXPECT_FALSE(PresentWindow::IsSharedFamily(*family[2], family));
    EXPECT_FALSE(PresentWindow::IsSharedFamily(*family[3], family)) << "only characters have a family";
    EXPECT_FALSE(PresentWindow::IsSharedFamily(*family[0], {family[0], family[2]})) << "not with itself";

    // Starts from no characters at all, so the answers below depend on nothing but the one given
    // here.
    player.UserCharaDatas().clear();
    EXPECT_FALSE(PresentWindow::IsAlreadyOwned(*family[1]));
    GiveChara(1, KOHARU);
    EXPECT_TRUE(PresentWindow::IsAlreadyOwned(*family[1])) << "an earlier form is owned";
    // The item's ID is that of a character who is now owned, yet an item is not asked about.
    EXPECT_FALSE(PresentWindow::IsAlreadyOwned(*family[3]));
}

} // namespace
