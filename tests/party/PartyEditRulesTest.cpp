/*
 * Checks the fixed-width texts of the party screens and the rules by which EditRecommendParty
 * fills a party. The text and sort tests need no game; the others share a fixture that starts one
 * to its menu and gives it characters and weapons to choose from. Recommend works on the current
 * player's data, so a test changes the party cost there before it asks again.
 */
#include "data/player/UserCharacterData.h"
#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "growth/EditUtility.h"
#include "journeys/party/PartyPlayer.h"
#include "party/EditRecommendParty.h"
#include "party/ui/OrbListItem.h"
#include "party/ui/PartyDetailCharaPanel.h"
#include "party/ui/PartyScroll.h"
#include "party/ui/QuestStartButtonPanel.h"
#include "support/GameJourney.h"

namespace {

using Flags = EditRecommendParty::Flags;

TEST(PartyTexts, CostsAndLevelsAreRightAligned) {
    // Party costs and levels are padded to three places, so 7 of 50 gives "  7/ 50"; an added cost
    // takes two places and is left out at 0. Red starts above the limit, not at it: 50 of 50 stays
    // plain, and 12 against 11 turns red.
    const struct {
        std::string shown;
        std::string expected;
    } cases[] = {
        {PartyScroll::CostText(7, 50), "  7/ 50"},
        {PartyScroll::CostText(50, 50), " 50/ 50"},
        {PartyScroll::CostText(52, 50), "<color=red> 52</color>/ 50"},
        {PartyScroll::CostText(120, 50), "<color=red>120</color>/ 50"},
        {PartyDetailCharaPanel::CostText(7, 3), "  7+ 3"},
        {PartyDetailCharaPanel::CostText(7, 0), "  7"},
        {PartyDetailCharaPanel::CostText(14, 12), " 14+12"},
        {PartyDetailCharaPanel::LevelText(30, 50), " 30 /  50"},
        {QuestStartButtonPanel::CostText(12, 11), "<color=red>x12</color>"},
        {QuestStartButtonPanel::CostText(12, 12), "x12"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.shown, c.expected);
    }
}

TEST(PartyTexts, TheExchangeSortKeepsItsOwnOrderAmongEquals) {
    std::vector<EditRecommendParty::Scored<std::string>> items;
    for (const auto& [name, score] : {std::pair{"a", 1.0f}, {"b", 2.0f}, {"c", 2.0f}, {"d", 3.0f}}) {
        items.push_back({MakeRef<std::string>(name), score});
    }
    // Swapping the front item with each higher one behind it takes abcd through bacd and dacb to
    // dcab and dcba. A stable sort would give dbca, so one cannot stand in for the other.
    EditRecommendParty::ExchangeSort(items);
    std::string order;
    for (const auto& item : items) {
        order += *item.m_Item;
    }
    EXPECT_EQ(order, "dcba") << "c passes b, though b came first";
}

class RecommendTest : public testing::Test {
protected:
    void SetUp() override {
        game.StartToMenu();
        PartyPlayer::Give();
    }

    static Flags All(int count) { return Flags(count, true); }
    static std::vector<EditRecommendParty::ResultData> Recommend(const Flags& classes, const Flags& rares,
                                                                 const Flags& elements, const Flags& titles,
                                                                 const Flags& priorities = {}) {
        // A new object for each call, so nothing is carried over from one recommendation to the
        // next.
        EditRecommendParty recommend;
        return recommend.Recommend(classes, rares, elements, titles, priorities);
    }
    static int CharaID(int64_t mngID) { return UserDataManager::Current().GetUserCharaData(mngID)->Param()->CharaID(); }
    static int Cost(const std::vector<EditRecommendParty::ResultData>& results) {
        int total = 0;
        for (const auto& result : results) {
            total += UserDataManager::Current().GetUserCharaData(result.m_CharaMngId)->Param()->Cost();
        }
        return total;
    }

    GameJourney game;
};

TEST_F(RecommendTest, FiveWithinTheCostNeverTwoFormsOfOneCardAndEachWeaponOnce) {
    const auto results = Recommend(All(5), All(5), All(6), All(8));
    ASSERT_EQ(Count(results), 5);
    EXPECT_LE(Cost(results), PartyPlayer::PARTY_COST);
    std::vector<int> cards;
    std::vector<int64_t> weapons;
    for (const auto& result : results) {
        cards.push_back(CharaID(result.m_CharaMngId));
        // -1 stands for no weapon and may occur several times, so only real ids are compared.
        if (result.m_WeaponMngId != -1) {
            EXPECT_FALSE(Contains(weapons, result.m_WeaponMngId));
            weapons.push_back(result.m_WeaponMngId);
        }
    }
    for (const int card : cards) {
        for (const int other : cards) {
            // Keeps a card from being compared with itself; two different cards are looked at in
            // both directions.
            if (card != other) {
                EXPECT_FALSE(EditUtility::IsSameCharacterEvolutionBeforeAfterIncluding(card, other)) << card << other;
            }
        }
    }
    // With no status put first, HP decides.
    const auto byHp = Recommend(All(5), All(5), All(6), All(8), {true, false, false, false, false, false});
    EXPECT_EQ(Count(byHp), Count(results));
    for (int i = 0; i < Count(results); ++i) {
        EXPECT_EQ(byHp[i].m_CharaMngId, results[i].m_CharaMngId);
    }
}

TEST_F(RecommendTest, ACharacterOverTheRemainingCostIsDroppedAndTheNextTried) {
    // Within 10 the fighters of 14 and 12 go at once for the fighter of 5 behind them, who loses to the knight of
    // 8; after the knight nobody fits.
    UserDataManager::Current().GetUserData()->SetPartyCost(10);
    const auto results = Recommend(All(5), All(5), All(6), All(8));
    ASSERT_EQ(Count(results), 1);
    // Character 4 is the knight of 8, which leaves 2 of the 10.
    EXPECT_EQ(results[0].m_CharaMngId, 4);
    // Within 13 the fighter of 12 fits again and scores highest of all.
    UserDataManager::Current().GetUserData()->SetPartyCost(13);
    // Character 1 is the fighter of 12, which leaves 1 of the 13.
    EXPECT_EQ(Recommend(All(5), All(5), All(6), All(8)).at(0).m_CharaMngId, 1);
    UserDataManager::Current().GetUserData()->SetPartyCost(4);
    EXPECT_TRUE(Recommend(All(5), All(5), All(6), All(8)).empty()) << "nothing fits";
}

TEST_F(RecommendTest, AValueOutsideItsFlagsDoesNotPass) {
    // A single work's flag: characters of the second work lie outside it.
    const auto results = Recommend(All(5), All(5), All(6), {true});
    // Without this, an empty list would pass the loop below with nothing checked.
    EXPECT_FALSE(results.empty());
    for (const auto& result : results) {
        // Values up to Named_0002 count as the first work, the only one with a flag here; the
        // second work has no entry in a list of one.
        EXPECT_LE(UserDataManager::Current().GetUserCharaData(result.m_CharaMngId)->Param()->NamedType(),
                  eCharaNamedType::Named_0002)
            << "of the first work";
    }
    // No element allowed: nobody.
    EXPECT_TRUE(Recommend(All(5), All(5), Flags(6, false), All(8)).empty());
    // Too short flags give no list and no crash.
    EXPECT_TRUE(Recommend({}, {}, {}, {}).empty());
}

TEST_F(RecommendTest, OrbLevelsShowTheirLimitOrNone) {
    // The level is padded to two places, so that 3/10 lines up with 10/10.
    EXPECT_EQ(OrbListItem::LevelText(3, 10), "Lv 3/10");
    EXPECT_EQ(OrbListItem::LevelText(10, 10), "Lv10/10");
    // With a limit of 0 there is no level to show, so the 1 passed in is left out too.
    EXPECT_EQ(OrbListItem::LevelText(1, 0), "Lv--");
}

} // namespace
