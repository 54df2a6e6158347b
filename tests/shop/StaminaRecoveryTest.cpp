/*
 * Checks how a player can restore stamina: which choices are offered, and what percentage and
 * amount of the maximum each one gives. The fixture fills the current player and the item table
 * first, because the functions under test take at most a choice's id and find the rest there.
 */
#include "shop/store/stamina/StaminaRecovery.h"

#include "data/master/tables/ItemListDB.h"
#include "data/player/UserDataManager.h"
#include "support/TestTables.h"

namespace {

using namespace StaminaRecovery;

constexpr int COOKIE = 8000, TEA = 8001, BLANK = 8002, BOOK = 5;

class StaminaRecoveryTest : public testing::Test {
protected:
    void SetUp() override {
        UserData& player = *UserDataManager::Current().GetUserData();
        // A tenth of 138 is 13.8, which shows that amounts are rounded down to 13; half of it is
        // 69 exactly.
        player.Stamina().SetValueMax(138);
        player.SetUnlimitedGem(3'000'000'000);
        player.SetLimitedGem(5);
    }

    TestTables db{{MakeTable<ItemListDB>(
        "ItemList", {{.m_ID = COOKIE, .m_Type = eItemType::Stamina, .m_TypeArgs = {10}},
                     {.m_ID = BOOK, .m_Type = eItemType::Upgrade, .m_TypeArgs = {0, 15}},
                     {.m_ID = TEA, .m_Type = eItemType::Stamina, .m_TypeArgs = {50, 7}},
                     // A row whose share was left out of the table restores nothing, and breaks nothing.
                     {.m_ID = BLANK, .m_Type = eItemType::Stamina}})}};
    UserDataManager player;
};

TEST_F(StaminaRecoveryTest, GemsComeFirstAndEachItemRestoresItsShareOfTheMaximum) {
    // BOOK is left out for its type. The items come in descending order of id, the reverse of
    // their rows in the table.
    EXPECT_EQ(Choices(), (std::vector<int>{GEMS, BLANK, TEA, COOKIE}));
    struct Case {
        int choice, percentage;
        int64_t amount;
    };
    for (const Case c : {Case{GEMS, 100, 138}, {COOKIE, 10, 13}, {TEA, 50, 69}, {BLANK, 0, 0}}) {
        EXPECT_EQ(Percentage(c.choice), c.percentage) << c.choice;
        EXPECT_EQ(Amount(c.choice), c.amount) << c.choice;
    }
    EXPECT_EQ(Held(GEMS), 3'000'000'005) << "gems are counted past 32 bits";
}

} // namespace
