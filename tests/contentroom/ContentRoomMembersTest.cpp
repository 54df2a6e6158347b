/*
 * Checks how ContentRoomMembers keeps the member list in step with the server, using a served game
 * whose answers are set in advance. A fetch clears the list when it is sent, while a change leaves
 * it until the answer arrives; in both cases the answer's list is what is kept. Counted counts the
 * calls back to the caller.
 */
#include "contentroom/members/ContentRoomMembers.h"
#include "platform/core/Json.h"
#include "support/ServedGame.h"

namespace {

constexpr const char* GET_ALL = "player/content_room/member/get_all";
constexpr const char* SET_ALL = "player/content_room/member/set_all";

class ContentRoomMemberRequests : public ServedGame {
protected:
    ContentRoomMembers members;
};

TEST_F(ContentRoomMemberRequests, AFetchForgetsTheMembersAtOnceAndTheAnswerOfAChangeWins) {
    server.Answer(GET_ALL, R"({"managedCharacterIds": [5, -1, 7]})");
    members.Request_GetAll(eTitleType::Title_0001, Counted(), false);
    // Empty here means not known yet, which differs from a list of -1 entries.
    EXPECT_FALSE(members.GetCharaMngIDs());
    WaitForAnswer();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Json::Write(server.Last(GET_ALL)), R"({"titleType":1})");
    EXPECT_EQ(members.GetCharaMngIDs(), (std::vector<int64_t>{5, -1, 7}));

    // The answer has 8 where the request below sends 9, so the final check shows that the server's
    // list is stored and not the one sent.
    server.Answer(SET_ALL, R"({"managedCharacterIds": [5, 8, -1, -1, -1]})");
    members.Request_SetAll(eTitleType::Title_0001, {5, 9, -1, -1, -1}, Counted(), false);
    EXPECT_EQ(members.GetCharaMngIDs(), (std::vector<int64_t>{5, -1, 7})) << "kept until the answer";
    WaitForAnswer();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Json::Write(server.Last(SET_ALL)), R"({"titleType":1,"managedCharacterIds":[5,9,-1,-1,-1]})");
    EXPECT_EQ(members.GetCharaMngIDs(), (std::vector<int64_t>{5, 8, -1, -1, -1}));

    members.Request_GetAll(eTitleType::Title_0001, {}, false);
    EXPECT_FALSE(members.GetCharaMngIDs()) << "a fetch after a change forgets at once too";
    WaitForAnswer();
}

TEST_F(ContentRoomMemberRequests, ARefusedFetchOffersARetryAndTheCallerHearsOnlyTheAnswerThatCame) {
    // The first fetch is refused and the second gets the list, so one request by the caller
    // reaches the server twice.
    server.RefuseOnce(GET_ALL, WWWTypes::ResultCode::DB_ERROR);
    server.Answer(GET_ALL, R"({"managedCharacterIds": [3]})");
    members.Request_GetAll(eTitleType::Title_0000, Counted(), false);
    WaitForAnswer();
    EXPECT_EQ(calls, 0);
    // Answering the message sends the fetch again. Until then the caller has heard nothing.
    AnswerMessage();
    WaitForAnswer();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(server.CountOf(GET_ALL), 2);
    EXPECT_EQ(members.GetCharaMngIDs(), (std::vector<int64_t>{3}));
}

} // namespace
