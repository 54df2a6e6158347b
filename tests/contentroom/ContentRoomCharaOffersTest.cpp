/*
 * Checks the tables that ContentRoomCharaOffers builds from a group of offers and a predicate
 * telling which cards the player owns. Build wraps the offers in a SubOffer and calls Create,
 * after which the queries by person, card and offer id read the finished tables. Calling Create
 * again replaces them, and a null group leaves them empty.
 */
#include "contentroom/scene/ContentRoomCharaOffers.h"
#include "goals/OfferData.h"
#include "support/ServedGame.h"

namespace {

using OfferDefine::eState;

// Cards of three persons: こはる (person 0), すず (1), ふみ (2).
constexpr int KOHARU = 10000, KOHARU_EVOLVED = 10001, SUZU = 10100, FUMI = 10200;
constexpr auto PERSON_KOHARU = eCharaNamedType(0), PERSON_SUZU = eCharaNamedType(1), PERSON_FUMI = eCharaNamedType(2);

// The character an offer belongs to travels in m_FuncID, which is what the tables group by.
Ref<OfferData> Offer(int64_t mngID, int charaID, eState state) {
    return MakeRef<OfferData>(OfferData{.m_MngID = mngID,
                                        .m_State = state,
                                        .m_Category = OfferDefine::eCategory::Sub,
                                        .m_FuncType = OfferDefine::eFuncType::PartyEditQuestClear,
                                        .m_FuncID = charaID});
}

class ContentRoomCharaOffersTest : public ServedGame {
protected:
    // The owned list is captured by value, so the predicate does not depend on the caller's
    // vector.
    void Build(std::vector<Ref<OfferData>> offers, std::vector<int> owned) {
        const auto group = MakeRef<SubOffer>();
        group->m_Datas = std::move(offers);
        tables.Create(group, [owned](int id) { return Contains(owned, id); });
    }

    ContentRoomCharaOffers tables;
};

TEST_F(ContentRoomCharaOffersTest, PersonsWithAnOwnedCardComeFirstThenBySmallestCardAndCardsAscend) {
    const std::vector<Ref<OfferData>> offers{Offer(1, FUMI, eState::Occurred), Offer(2, KOHARU_EVOLVED, eState::WIP),
                                             Offer(3, SUZU, eState::Occurred), Offer(4, KOHARU, eState::Occurred)};
    Build(offers, {FUMI});
    // Fumi is owned and comes first despite the largest card number. Of the others, Koharu's
    // smallest card 10000 is below Suzu's 10100.
    EXPECT_EQ(tables.GetNamedList(), (std::vector{PERSON_FUMI, PERSON_KOHARU, PERSON_SUZU}));
    EXPECT_EQ(tables.GetCharacterIDList(PERSON_KOHARU), (std::vector{KOHARU, KOHARU_EVOLVED}));
    EXPECT_EQ(tables.GetNamedIndex(PERSON_SUZU), 2);
    EXPECT_TRUE(tables.IsHaveCharacter(FUMI));
    EXPECT_FALSE(tables.IsHaveCharacter(SUZU));

    // A rebuild forgets what the player held before.
    Build(offers, {SUZU});
    EXPECT_EQ(tables.GetNamedList(), (std::vector{PERSON_SUZU, PERSON_KOHARU, PERSON_FUMI}));
    EXPECT_FALSE(tables.IsHaveCharacter(FUMI));
}

TEST_F(ContentRoomCharaOffersTest, BadgesCountOffersToCompleteAndWithTheItemThoseToOrder) {
    // Without the item only WIP_Reach counts: offers 1 and 4 give Koharu 2. With it Occurred
    // counts too, so offer 2 makes 3 and offer 6 gives Suzu 1. WIP and Completed never add to a
    // badge.
    Build({Offer(1, KOHARU, eState::WIP_Reach), Offer(2, KOHARU, eState::Occurred), Offer(3, KOHARU, eState::WIP),
           Offer(4, KOHARU_EVOLVED, eState::WIP_Reach), Offer(5, KOHARU_EVOLVED, eState::Completed),
           Offer(6, SUZU, eState::Occurred)},
          {});
    struct Case {
        bool haveItem;
        int koharu, suzu;
    };
    for (const Case c : {Case{false, 2, 0}, Case{true, 3, 1}}) {
        EXPECT_EQ(tables.GetBadgeCountNamed(PERSON_KOHARU, c.haveItem), c.koharu) << c.haveItem;
        EXPECT_EQ(tables.GetBadgeCountNamed(PERSON_SUZU, c.haveItem), c.suzu) << c.haveItem;
    }
    // Counted for the one card: offers 1 and 2, without offer 4 of the evolved card.
    EXPECT_EQ(tables.GetBadgeCountCharacter(KOHARU, true), 2);
    EXPECT_EQ(tables.GetBadgeCountNamed(PERSON_FUMI, true), 0) << "a person without offers";
    EXPECT_EQ(tables.GetSubOfferData(6)->m_FuncID, SUZU);
    EXPECT_EQ(tables.GetSubOfferData(5)->m_State, eState::Completed);
    EXPECT_FALSE(tables.GetSubOfferData(99));
}

TEST_F(ContentRoomCharaOffersTest, AWorkWithoutCharacterOffersHasEmptyTables) {
    tables.Create(nullptr, [](int) { return true; });
    EXPECT_TRUE(tables.GetNamedList().empty());
    // A person who is not in the list also gets index 0, so an index of 0 does not prove that the
    // person is there.
    EXPECT_EQ(tables.GetNamedIndex(PERSON_KOHARU), 0);
    EXPECT_EQ(tables.GetBadgeCountNamed(PERSON_KOHARU, true), 0);
    EXPECT_TRUE(tables.GetSubOfferDataList(KOHARU).empty());
    EXPECT_FALSE(tables.GetSubOfferData(1));
}

} // namespace
