/*
 * Checks the turn order: where new turns land, which ones are removed, and how cards, together
 * attacks and a called-in support change the row. Lay puts a known row of frames into the order,
 * with the acting turn at index 0. A test then runs one step, either on BattleOrder or through
 * BattleCommandParser, and compares owners, values and frame count. The order shares the fixture's
 * gauge, so setting gauge->Val changes what a together attack may do.
 */
#include "battle/order/BattleOrder.h"
#include "battle/BattleFixture.h"
#include "battle/BattleSystemData.h"
#include "battle/BattleTogetherGauge.h"
#include "battle/parser/BattleCommandParser.h"
#include "battle/party/BattlePartyData.h"
#include "support/TestTables.h"

namespace {

using namespace BattleDefine;
using eFrameType = BattleOrder::eFrameType;

class BattleOrderTest : public testing::Test {
protected:
    // Seats three players in the first three positions and one enemy opposite them, each battler
    // knowing its own party and the other one.
    BattleOrderTest() {
        for (int i = 0; i < 3; ++i) {
            players.push_back(MakeBattler({.name = Format("P{0}", i)}));
            playerParty->SetMemberAt(i, players.back());
            playerParty->SetJoinMemberIndex(static_cast<eJoinMember>(i), i);
            players.back()->CharaBattle()->SetParties(playerParty, enemyParty);
        }
        enemy = MakeBattler({.name = "E0", .isUserControll = false});
        // StandInBattler says yes to together attacks by default, so the enemy has to be switched
        // to no.
        StandIn(enemy).m_CanTogether = false;
        enemyParty->SetMemberAt(0, enemy);
        enemy->CharaBattle()->SetParties(enemyParty, playerParty);
    }

    std::vector<float> Values() {
        std::vector<float> values;
        for (int i = 0; i < order.GetFrameNum(); ++i) {
            values.push_back(order.GetFrameDataAt(i)->m_OrderValue);
        }
        return values;
    }

    // Replaces the whole row. Nothing here sorts it, so list the frames in turn order with the
    // acting one first.
    void Lay(const std::vector<std::pair<Handle<CharacterHandler>, float>>& frames) {
        order.Reset();
        for (const auto& [owner, value] : frames) {
            order.AddFrameData(eFrameType::Chara, owner, value, nullptr);
        }
        order.SaveFrames();
    }

    TestTables tables{{MakeBattleDefine()}};
    // Declared before the order, whose initialiser takes it.
    Ref<BattleTogetherGauge> gauge = MakeRef<BattleTogetherGauge>();
    BattleOrder order{gauge};
    Ref<BattlePartyData> playerParty = MakeRef<BattlePartyData>(ePartyType::Player, std::vector<int>{});
    Ref<BattlePartyData> enemyParty = MakeRef<BattlePartyData>(ePartyType::Enemy, std::vector<int>{});
    std::vector<Handle<CharacterHandler>> players;
    Handle<CharacterHandler> enemy;
};

TEST_F(BattleOrderTest, ANewTurnGoesBehindEveryEqualValueAndIsPlacedOnce) {
    // The false call is a preview: it answers 3, behind both tens, and leaves three frames. The
    // true call places the turn there. Asking again with 5 moves that same turn to index 1, so the
    // row ends with four frames and not five.
    Lay({{players[0], 0}, {players[1], 10}, {enemy, 10}});
    EXPECT_EQ(order.MoveTopFrameWhileFixing(10, false), 3);
    EXPECT_EQ(order.GetFrameNum(), 3);
    EXPECT_EQ(order.MoveTopFrameWhileFixing(10, true), 3);
    EXPECT_EQ(order.MoveTopFrameWhileFixing(5, true), 1);
    EXPECT_EQ(Values(), (std::vector<float>{0, 5, 10, 10}));
    EXPECT_EQ(order.GetFrameOwnerAt(1), players[0]);
}

TEST_F(BattleOrderTest, APreviewGivesThePlaceTheTurnWouldTake) {
    Lay({{players[0], 0}, {enemy, 10}, {players[1], 120}});
    // The acting player's next turn falls between 10 and 120, so index 2. The preview must leave
    // the count at 3, and the real update must then pick the same place and raise it to 4.
    EXPECT_EQ(BattleCommandParser::GetMoveToOrder(order, -1, false), 2);
    EXPECT_EQ(order.GetFrameNum(), 3);
    EXPECT_EQ(BattleCommandParser::UpdateOrder(order, -1, false, true), 2);
    EXPECT_EQ(order.GetFrameNum(), 4);
}

TEST_F(BattleOrderTest, ValuesCountFromTheActingTurnAndSortsKeepTies) {
    Lay({{players[0], 12}, {players[1], 15}, {enemy, 30}});
    // Subtracts the acting turn's value from the row: 12, 15 and 30 become 0, 3 and 18.
    order.UpdateOrderValue();
    EXPECT_EQ(Values(), (std::vector<float>{0, 3, 18}));

    order.AddFrameData(eFrameType::Chara, players[2], 3, nullptr);
    // The new frame ties with players[1] at 3. The sort has to be stable, so the one that was
    // there first stays ahead.
    order.SortOrder();
    EXPECT_EQ(order.GetFrameOwnerAt(1), players[1]);
    EXPECT_EQ(order.GetFrameOwnerAt(2), players[2]);
}

TEST_F(BattleOrderTest, TheActingTurnOfTheDeadStaysUntilItSlides) {
    Lay({{players[0], 0}, {enemy, 2}, {players[1], 3}, {enemy, 4}, {players[0], 9}});
    int index = 0;
    float value = 0;
    // players[0] owns frames 0 and 4. The acting frame at 0 is left in place, and the outputs
    // report the removed one, index 4 with value 9.
    order.RemoveFrameData(eFrameType::Chara, players[0], index, value);
    EXPECT_EQ(index, 4);
    EXPECT_EQ(value, 9);
    // Just the acting frame is left, so nothing is removed and both outputs become -1.
    order.RemoveFrameData(eFrameType::Chara, players[0], index, value);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(value, -1);
    order.RemoveFrameData(eFrameType::Chara, enemy, index, value);
    // The enemy's frames at 1 and 3 both go, and the index reported is the first of them.
    EXPECT_EQ(index, 1);
    EXPECT_EQ(order.GetFrameNum(), 2);
}

TEST_F(BattleOrderTest, ATogetherAttackTakesTheUnbrokenRunOfPlayers) {
    const auto card = MakeRef<BattleOrder::CardArguments>();
    Lay({{players[0], 0}, {players[0], 1}, {players[1], 2}, {players[2], 3}});
    // The row is now players[0], players[0], the card, players[1], players[2]. The card neither
    // ends the run nor adds its maker to it.
    order.InsertFrameData(2, eFrameType::Card, players[2], 1, card);
    // Whole bars limit the number of members: 0.5 allows no attack, 2.9 counts as two, and 3 lets
    // all three join. players[0] is counted once although it has two frames.
    const struct {
        float bars;
        std::optional<std::vector<eJoinMember>> joins;
    } cases[] = {
        {0.5f, std::nullopt},
        {2.9f, std::vector{eJoinMember::Join_1, eJoinMember::Join_2}},
        {3, std::vector{eJoinMember::Join_1, eJoinMember::Join_2, eJoinMember::Join_3}},
    };
    for (const auto& c : cases) {
        gauge->Val = c.bars;
        int top = 0;
        int contiguous = 0;
        EXPECT_EQ(order.CalcTogetherAttackDefaultOrders(top, contiguous, true), c.joins) << c.bars;
    }
    // An enemy's turn ends the run.
    order.InsertFrameData(2, eFrameType::Chara, enemy, 1, nullptr);
    int top = 0;
    int contiguous = 0;
    // The enemy now sits at index 2, so the run after the acting turn is the single frame at index
    // 1.
    EXPECT_EQ(order.CalcTogetherAttackDefaultOrders(top, contiguous, false), std::vector{eJoinMember::Join_1});
    EXPECT_EQ(top, 1);
    EXPECT_EQ(contiguous, 1);
    StandIn(players[0]).m_CanTogether = false;
    EXPECT_FALSE(order.CanBeTogehterAttack());
}

TEST_F(BattleOrderTest, ACardFiresAsOftenAsItWasMadeFor) {
    BattleCommandData command;
    const auto card = MakeRef<BattleOrder::CardArguments>();
    card->m_AliveNum = 2;
    // The empty deleter leaves ownership with the local variable, so this pointer must not be
    // followed once the test body has ended.
    card->m_Command = Ref<BattleCommandData>(std::shared_ptr<BattleCommandData>(&command, [](auto*) {}));
    Lay({{enemy, 5}});
    order.InsertFrameData(0, eFrameType::Card, players[0], 0, card);
    order.SaveFrames();
    // The prediction counts nothing down.
    EXPECT_EQ(BattleCommandParser::GetMoveToOrder(order, -1, false), 2);
    EXPECT_EQ(card->m_AliveNum, 2);
    // The first firing uses one of the card's two and puts it back behind the enemy, with the same
    // arguments object, so the count carries on.
    EXPECT_EQ(BattleCommandParser::UpdateOrder(order, -1, false, true), 2);
    EXPECT_EQ(order.GetFrameDataAt(2)->m_CardArgs, card);
    // Sliding twice drops the spent card frame and then the enemy's, which brings the card's
    // second turn to the top.
    order.SlideFrames();
    order.UpdateOrderValue();
    order.SaveFrames();
    order.SlideFrames();
    order.SaveFrames();
    // That was the last firing: -1 says no new turn was placed, and the one frame left is the
    // card's current turn.
    EXPECT_EQ(BattleCommandParser::UpdateOrder(order, -1, false, true), -1);
    EXPECT_EQ(order.GetFrameNum(), 1);
}

TEST_F(BattleOrderTest, ATogetherAttackGivesItsLivingMembersNewTurns) {
    BattleCommandData unique;
    StandIn(players[1]).m_Unique = Ref<BattleCommandData>(std::shared_ptr<BattleCommandData>(&unique, [](auto*) {}));
    StandIn(players[2]).m_Unique = StandIn(players[1]).m_Unique;
    // Going in, the values are 0, 5, 20, 30, 40 and 50. The owner loses its 20 and players[1]
    // swaps its 30 for a new turn at 99, which leaves 0, 5, 40, 50 and 99.
    Lay({{players[0], 0}, {enemy, 5}, {players[0], 20}, {players[1], 30}, {players[2], 40}, {players[0], 50}});
    ParamOf(players[2]).SetHp(0);
    ParamOf(players[2]).SetDeadDetail(eDeadDetail::Dead_Complete);
    // The null stands for an empty place among the members and has to be tolerated.
    BattleCommandParser::UpdateOrderAfterTogetherAttack(order, {players[1], players[2], nullptr});
    // The owner's next turn went; the living member comes round again at its unique skill's value.
    ASSERT_EQ(order.GetFrameNum(), 5);
    // The fallen member gets no new turn, but its old frame at 40 is not taken away here.
    EXPECT_EQ(order.GetFrameOwnerAt(2), players[2]);
    EXPECT_EQ(order.GetFrameOwnerAt(3), players[0]);
    EXPECT_EQ(order.GetFrameOwnerAt(4), players[1]);
    EXPECT_EQ(order.GetFrameDataAt(4)->m_OrderValue, 99);

    // A support character with no turns left takes no more.
    const Handle<CharacterHandler> support =
        MakeBattler({.name = "PF", .friendType = CharacterDefine::eFriendType::Registered});
    const Handle<StandInSystem> system = Node::Create("Battle")->AddComponent<StandInSystem>();
    // The support's battler is given a system with a newly made state, in which no support turns
    // have been granted.
    system->m_BSD = MakeRef<BattleSystemData>();
    support->CharaBattle()->SetSystem(system);
    Lay({{support, 0}, {enemy, 5}, {support, 20}, {support, 60}});
    BattleCommandParser::UpdateOrderAfterTogetherAttack(order, {});
    // All three support frames go, the acting one included, unlike RemoveFrameData, which keeps
    // the acting frame.
    ASSERT_EQ(order.GetFrameNum(), 1);
    EXPECT_EQ(order.GetFrameOwnerAt(0), enemy);
}

TEST_F(BattleOrderTest, TheSupportCalledInActsAtOnceAndOnlyABattlerActsAfterIt) {
    const Handle<CharacterHandler> support = MakeBattler({.name = "PF"});
    // Reads type and owner together, since a card's frame and its maker's own turn have the same
    // owner.
    const auto owners = [&] {
        std::vector<std::pair<eFrameType, Handle<CharacterHandler>>> frames;
        for (int i = 0; i < order.GetFrameNum(); ++i) {
            frames.emplace_back(order.GetFrameDataAt(i)->m_FrameType, order.GetFrameOwnerAt(i));
        }
        return frames;
    };
    const auto C = eFrameType::Chara;

    // Called in for a member who is not the turn owner: the owner acts right after, with none of its later turns.
    Lay({{players[0], 0}, {players[1], 4}, {enemy, 5}, {players[0], 9}});
    order.InterruptAtTop(support, players[1]);
    EXPECT_EQ(owners(), (std::vector{std::pair{C, support}, {C, players[0]}, {C, enemy}}));
    // The support enters at 0 and the interrupted owner keeps its 0, so the two act back to back.
    // The enemy's 5 is not shifted.
    EXPECT_EQ(Values(), (std::vector<float>{0, 0, 5}));

    // Called in for the turn owner itself: it leaves with all its turns.
    Lay({{players[1], 0}, {enemy, 5}, {players[1], 9}});
    order.InterruptAtTop(support, players[1]);
    EXPECT_EQ(owners(), (std::vector{std::pair{C, support}, {C, enemy}}));

    // A card's turn: its maker, dead or alive, is given no turn; the card still fires next. An empty slot takes
    // nothing away.
    const auto card = MakeRef<BattleOrder::CardArguments>();
    // The living case has to come first: the maker is killed in the second pass and nothing
    // revives it.
    for (const bool isMakerDead : {false, true}) {
        Lay({{enemy, 5}, {players[0], 7}});
        order.InsertFrameData(0, eFrameType::Card, players[0], 0, card);
        if (isMakerDead) {
            ParamOf(players[0]).SetHp(0);
            ParamOf(players[0]).SetDeadDetail(eDeadDetail::Dead_Complete);
        }
        // From the card at 0, the enemy at 5 and players[0] at 7, the support just goes in front.
        // The maker's own turn at 7 stays, even when it has fallen.
        order.InterruptAtTop(support, nullptr);
        EXPECT_EQ(owners(),
                  (std::vector{std::pair{C, support}, {eFrameType::Card, players[0]}, {C, enemy}, {C, players[0]}}))
            << (isMakerDead ? "a fallen maker" : "a living maker");
        EXPECT_EQ(order.GetFrameDataAt(1)->m_CardArgs, card);
    }
}

} // namespace
