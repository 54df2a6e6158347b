/*
 * Checks how FriendManager's list of relations follows the server's answers. The fixture loads one
 * list for each test, and Fails sends a request, waits for its answer and hands back what the
 * callback heard. Accepting, refusing, cancelling and ending name the relation by its own id,
 * while a proposal names the player, so the two kinds of number must not be mixed up.
 */
#include "party/friends/FriendManager.h"

#include "data/player/UserSupportData.h"
#include "net/APIUtility.h"
#include "quest/model/QuestManager.h"
#include "quest/tables/EventQuestDropExtDB.h"
#include "support/ServedGame.h"

namespace {

using FriendDefine::eType;

/// Player 1 is a friend, 2 has asked, 3 has been asked, and 4 is a guest. A relation's id is ten times the player's.
constexpr const char* LIST = R"({"friends": [
    {"playerId": 1, "managedFriendId": 10, "state": 2, "supportCharacters": [
        {"characterId": 10000, "level": 50}, {"characterId": 10100, "level": 30}, {"characterId": 10200, "level": 30}]},
    {"playerId": 2, "managedFriendId": 20, "state": 1, "direction": 2, "supportCharacters": [{"characterId": 10001}]},
    {"playerId": 3, "managedFriendId": 30, "state": 1, "direction": 1}],
  "guests": [{"playerId": 4, "managedFriendId": -1, "supportCharacters": [{"characterId": 10300, "level": 20}]}]})";

class Friends : public ServedGame {
protected:
    // The answer for the list must be set before Request_GetAll goes out, and the wait lets each
    // test begin with the list already filled.
    Friends() {
        server.Answer("player/friend/get_all", LIST);
        for (const char* action : {"accept", "refuse", "terminate"}) {
            server.Answer(fmt::format("player/friend/{}", action));
        }
        server.Answer("player/friend/propose", R"({"managedFriendId": 40})");
        server.Answer("player/friend/search", R"({"friend": {"playerId": 5, "managedFriendId": 50}})");
        friends.Request_GetAll(FriendDefine::eGetAllType::Both, {});
        WaitForAnswer();
    }

    /// Gives what the callback has been told by the time of the answer.
    template <class Request, class Target>
    std::optional<bool> Fails(Request request, Target target) {
        // Cleared first, so that an empty result means this request's callback has not been called
        // yet, and not what an earlier one left behind.
        isError.reset();
        (friends.*request)(target, Unowned([this](bool failed) { isError = failed; }));
        WaitForAnswer();
        return isError;
    }

    FriendManager& friends = *game.FriendMng();
    std::optional<bool> isError;
};

TEST_F(Friends, EachAnswerChangesTheRelationThatWasAskedAbout) {
    EXPECT_EQ(player.NoticeFriendCount(), 1);
    EXPECT_EQ(Fails(&FriendManager::Request_Accept, 20), false);
    EXPECT_EQ(friends.GetFriendData(2)->m_Type, eType::Friend);
    EXPECT_EQ(player.NoticeFriendCount(), 0);

    EXPECT_EQ(Fails(&FriendManager::Request_Propose, 4), false);
    EXPECT_EQ(friends.GetFriendDataByMngFriendID(40)->m_Type, eType::SelfPropose);

    // This refusal is taken as success: the callback hears no failure, and player 3 is a guest
    // afterwards, with the id -1.
    server.RefuseOnce("player/friend/cancel", WWWTypes::ResultCode::FRIEND_NOT_REQUEST);
    EXPECT_EQ(Fails(&FriendManager::Request_Cancel, 30), false);
    EXPECT_EQ(friends.GetFriendData(3)->m_MngFriendID, -1);

    EXPECT_EQ(Fails(&FriendManager::Request_Refuse, 20), false);
    EXPECT_EQ(friends.GetFriendListNum(eType::Guest), 2);

    EXPECT_EQ(Fails(&FriendManager::Request_Terminate, 10), false);
    // Ending the friendship removes player 1 altogether, while the refused player 2 stayed as a
    // guest; 2, 3 and 4 remain.
    EXPECT_FALSE(friends.GetFriendData(1));
    EXPECT_EQ(friends.GetFriendListNum(), 3);

    APIUtility::ReturnTitle(false);
    EXPECT_EQ(friends.GetFriendListNum(), 0);
}

TEST_F(Friends, ARefusalIsReportedOnceItsWindowHasClosed) {
    for (const auto code : {WWWTypes::ResultCode::FRIEND_LIMIT_TARGET, WWWTypes::ResultCode::ALREADY_FRIEND}) {
        server.RefuseOnce("player/friend/accept", code);
        // No value yet: the callback waits until the message window is answered. The relation
        // stays a request, which is why the second code can be tried on the same id.
        EXPECT_EQ(Fails(&FriendManager::Request_Accept, 20), std::nullopt);
        AnswerMessage();
        EXPECT_EQ(isError, true);
        EXPECT_EQ(friends.GetFriendData(2)->m_Type, eType::OpponentPropose);
    }
}

TEST_F(Friends, ThePlayerFoundBecomesAFriendOnlyByTheirOwnRequest) {
    EXPECT_EQ(Fails(&FriendManager::Request_Search, "CODE"), false);
    // 99 is not the relation id of the player found, so nobody is added; 50 is.
    Fails(&FriendManager::Request_Accept, 99);
    EXPECT_FALSE(friends.GetFriendData(5));
    Fails(&FriendManager::Request_Accept, 50);
    EXPECT_EQ(friends.GetFriendData(5)->m_Type, eType::Friend);

    server.RefuseOnce("player/friend/search", WWWTypes::ResultCode::PLAYER_NOT_FOUND);
    EXPECT_EQ(Fails(&FriendManager::Request_Search, "CODE"), true);
    EXPECT_FALSE(friends.SearchedFriendData());
    EXPECT_EQ(Fails(&FriendManager::Request_Propose, 6), false);
}

TEST_F(Friends, EachPlayerOffersOneCharacterWhoIsNotInTheParty) {
    UseTables({MakeTable<EventQuestDropExtDB>("EventQuestDropExt", {{5, 10200, {40}, {2}}})});
    const auto member = MakeRef<UserCharacterData>();
    member->SetMngID(1);
    member->Param()->SetCharaID(10000);
    const auto party = MakeRef<UserBattlePartyData>();
    party->SetMngID(9);
    party->SetMemberAt(0, 1);
    player.SetUserCharaDatas({member});
    player.SetUserBattlePartyDatas({party});

    const auto offered = [&](bool bonusFilter) {
        FriendManager::FriendDatas players;
        std::vector<Ref<UserSupportData>> supports;
        friends.FilterFriendList(9, bonusFilter, players, supports);
        std::vector<int> cards;
        std::ranges::transform(supports, std::back_inserter(cards), [](const auto& s) { return s->CharaID(); });
        return cards;
    };
    std::set<std::vector<int>> seen;
    for (int reload = 0; reload < 30; ++reload) {
        friends.RefreshFriendSupportList();
        const std::vector<int> cards = offered(false);
        EXPECT_EQ(offered(false), cards);
        seen.insert(cards);
    }
    // Character 10000 is in party 9, which leaves player 1 either of the two at level 30, and the
    // guest has only 10300. Player 2 has merely asked, so 10001 is not offered. At even odds,
    // thirty reloads would miss one of the two about once in 500 million runs.
    EXPECT_EQ(seen, (std::set<std::vector<int>>{{10300, 10100}, {10300, 10200}}));

    game.QuestMng()->GetSelectQuest().SetEventType(5);
    // The table's row joins event type 5 to character 10200. The filter finds it even if the last
    // reload had picked 10100, and drops the guest, who has no character in the table.
    EXPECT_EQ(offered(true), std::vector{10200});
}

} // namespace
