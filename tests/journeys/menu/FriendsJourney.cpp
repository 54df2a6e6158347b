/*
 * Plays the friends' screen from the menu: its lists of friends and requests, the search by code,
 * and answers at and past the size that the reader accepts. SetUp stops at the menu, because the
 * tap on the friends' button asks for the list and each test needs its own answer in place before
 * it. The tests then act on cells and message windows, and compare what is on show with the last
 * request that the server received. The two tests of long lists also time the frames, from an
 * answer built by ManyFriends.
 */
#include "data/player/UserDataManager.h"
#include "menu/friends/MenuFriendUI.h"
#include "net/AnswerReader.h"
#include "net/endpoints/FriendEndpoints.h"
#include "platform/core/Json.h"
#include "platform/ui/Text.h"
#include "support/FrameWatch.h"
#include "support/GameJourney.h"
#include "support/ProcessCosts.h"
#include "support/TestDevice.h"
#include "support/TextBoxes.h"

namespace {

using testing::HasSubstr;

/// Five values each, so that this many fill an answer to its bound of values.
const int FRIENDS_AT_THE_BOUNDS = static_cast<int>((AnswerReader::MaxValuesFor("player/friend/get_all") - 10) / 5);

/// Friends 1 to `count`, last seen on one of a hundred minutes, so that many share a time.
std::string ManyFriends(int count) {
    std::string answer = R"({"friends": [)";
    // Ids rise in the order of the answer while the minutes jump about: ids 1, 2 and 3 get 37, 14
    // and 51. The answer therefore arrives unsorted, and an id tells a friend's place in it.
    for (int id = 1; id <= count; ++id) {
        answer +=
            fmt::format(R"({}{{"playerId":{},"managedFriendId":{},"state":2,"lastLoginAt":"2024-04-30 09:{:02}"}})",
                        id == 1 ? "" : ",", id, id, id * 37 % 60);
    }
    return answer + "]}";
}

/// Three friends who were last seen on Monday, Wednesday and Tuesday; two who have asked; one who has been asked.
constexpr const char* LIST = R"({"friends": [
    {"playerId": 1, "managedFriendId": 10, "state": 2, "name": "<b>Aki</b>", "comment": "<color=red>hi</color>",
     "level": 32, "myCode": "AKI0000001", "lastLoginAt": "2024-04-29 09:00",
     "firstFavoriteMember": {"characterId": 10000, "level": 50}},
    {"playerId": 2, "managedFriendId": 20, "state": 2, "name": "Botan", "comment": "よろしくね", "level": 12,
     "lastLoginAt": "2024-05-01 09:00", "firstFavoriteMember": {"characterId": 10100, "level": 30}},
    {"playerId": 3, "managedFriendId": 30, "state": 2, "name": "Chiyo", "level": 5, "lastLoginAt": "2024-04-30 09:00"},
    {"playerId": 4, "managedFriendId": 40, "state": 1, "direction": 2, "name": "Daichi", "level": 20,
     "lastLoginAt": "2024-04-30 20:00"},
    {"playerId": 5, "managedFriendId": 50, "state": 1, "direction": 2, "name": "Emi", "level": 8,
     "lastLoginAt": "2024-04-28 20:00"},
    {"playerId": 6, "managedFriendId": 60, "state": 1, "direction": 1, "name": "Fuji", "level": 41,
     "lastLoginAt": "2024-04-27 20:00"}]})";

class FriendsJourney : public testing::Test {
protected:
    void SetUp() override {
        game.StartToMenu();
        // Noon on 1 May 2024 is later than every login in this file's answers, the latest being
        // Gin's at 11:00 that day, so no friend was last seen in the future.
        game.Root().SetServerTime(DateTime(2024, 5, 1, 12));
        UserDataManager::Current().GetUserData()->SetMyCode("OWNCODE123");
        UserDataManager::Current().GetUserData()->SetFriendLimit(30);
    }

    // For the tests that are content with LIST. The answer has to be set before the tap, which
    // sends the request.
    void Open() {
        game.Server().Answer("player/friend/get_all", LIST);
        game.Tap("MenuTopUI/Friend");
        game.WaitUntilTouchable("Menu_FriendUI/Sort");
    }

    // Gives the labels in the order in which the cells are matched. A name without a label becomes
    // an empty string and is not left out, so the size is still the number of cells.
    std::vector<std::string> Names(const std::string& list) {
        std::vector<std::string> names;
        for (const Handle<Node>& name : Target(list + "/Cell/Name").Matches()) {
            names.push_back(ReadLabel(*name).value_or(""));
        }
        return names;
    }

    // For the buttons that ask before they act: the request goes out only when the window is
    // answered with a yes, so a caller that checks what was sent must come after this.
    void Answer(const Target& button, const std::string& answer) {
        game.Tap(button);
        game.AnswerMessage(answer);
    }

    void Shoot(const std::string& name) {
        game.RunSeconds(1);
        game.Screenshot("menu/" + name);
    }

    GameJourney game;
};

TEST_F(FriendsJourney, ListsSortsAndAnswersRequests) {
    Open();
    Shoot("friends");
    EXPECT_EQ(Names("Friends"), (std::vector<std::string>{"Botan", "Chiyo", "<b>Aki</b>"}))
        << "the latest login first, and a name as it was typed";
    // The three entries of state 2 are counted against the limit of 30 from SetUp. Of the three of
    // state 1, Daichi and Emi, with direction 2, make up the asking count; Fuji, with direction 1,
    // appears under the tab of those who have been asked.
    EXPECT_EQ(game.TextOf("Count/Value"), "3/30");
    EXPECT_EQ(game.TextOf("AskingCount"), "2");
    game.Tap("Menu_FriendUI/Sort");
    // Read straight after the tap with no wait, so the order has to be turned by the time that Tap
    // returns.
    EXPECT_EQ(Names("Friends"), (std::vector<std::string>{"<b>Aki</b>", "Chiyo", "Botan"}));

    game.Tap(ByText("承認待ち", "Tabs"));
    game.WaitUntilTouchable("Asking/Cell/Accept");
    Shoot("friends_asking");
    game.Server().Answer("player/friend/accept");
    game.Server().Answer("player/friend/refuse");
    // Tried while both requests are listed, so that there is a second cell to tap, and before any
    // yes, so that a count of zero proves that a no sends nothing.
    Answer(Target("Asking/Cell/Refuse[1]"), "No");
    EXPECT_EQ(game.Server().CountOf("player/friend/refuse"), 0);
    // Cell 0 is Emi, last seen on 28 April, although the answer names Daichi, seen on the 30th,
    // first. That is why the id sent is 50 and not 40.
    Answer(Target("Asking/Cell/Accept[0]"), "Yes");
    game.WaitUntil("the list without Emi, who asked first", [&] { return Names("Asking").size() == 1; });
    EXPECT_EQ(Json::Write(game.Server().Last("player/friend/accept")), R"({"managedFriendId":50})");
    Answer(Target("Asking/Cell/Refuse"), "Yes");
    game.WaitUntil("no more requests", [&] { return Names("Asking").empty(); });
    EXPECT_TRUE(game.Shows(ByText("届いている申請はありません。")));

    game.Server().Answer("player/friend/cancel");
    game.Tap(ByText("申請中", "Tabs"));
    Answer(Target("Asked/Cell/Cancel"), "Yes");
    game.WaitUntil("the request withdrawn", [&] { return Names("Asked").empty(); });
    EXPECT_EQ(Json::Write(game.Server().Last("player/friend/cancel")), R"({"managedFriendId":60})");

    game.Server().Answer("player/friend/terminate");
    game.Tap(ByText("フレンド", "Tabs"));
    game.WaitUntilTouchable("Friends/Cell/End");
    EXPECT_EQ(Names("Friends").size(), 4u) << "Emi was accepted";
    Answer(Target("Friends/Cell/End[0]"), "Yes");
    game.WaitUntil("one friend fewer", [&] { return Names("Friends").size() == 3; });
    EXPECT_EQ(game.Server().CountOf("player/friend/terminate"), 1);
}

TEST_F(FriendsJourney, AFlagInANameOrACommentIsDrawn) {
    game.Server().Answer("player/friend/get_all", R"({"friends": [{"playerId": 2, "managedFriendId": 20, "state": 2,
        "name": "Botan🇯🇵", "comment": "日本からのおくりもの🇯🇵", "level": 12, "lastLoginAt": "2024-05-01 09:00"}]})");
    game.Tap("MenuTopUI/Friend");
    game.WaitUntilTouchable("Menu_FriendUI/Sort");
    // Tells that both code points of the flag reach the label's text. How they are drawn can be
    // seen only in the picture taken next.
    EXPECT_EQ(game.TextOf("Friends/Cell/Comment"), "日本からのおくりもの🇯🇵");
    Shoot("friends_flag");
}

TEST_F(FriendsJourney, ANameAndACommentAreShownAsServedTextsAndTheLevelAsTheGamesOwn) {
    Open();
    for (const auto& [path, isServed] : std::vector<std::pair<const char*, bool>>{
             {"Friends/Cell/Name", true}, {"Friends/Cell/Comment", true}, {"Friends/Cell/Level/Value", false}}) {
        EXPECT_EQ(game.Get<Text>(path)->IsServed(), isServed) << path;
    }
}

TEST_F(FriendsJourney, ANameAndACommentOfAnyLengthStayInsideTheirBoxes) {
    // The doubled braces are fmt's way to write single ones, and the four plain pairs take the
    // long texts: name and comment for the first friend, the comment alone for the second, the
    // name alone for the third. Each kind is thus tried beside a long neighbour and beside a short
    // one.
    game.Server().Answer("player/friend/get_all",
                         fmt::format(R"({{"friends": [
        {{"playerId": 1, "managedFriendId": 10, "state": 2, "name": "{}", "comment": "{}", "level": 32,
         "lastLoginAt": "2024-05-01 09:00", "firstFavoriteMember": {{"characterId": 10000, "level": 50}}}},
        {{"playerId": 2, "managedFriendId": 20, "state": 2, "name": "Botan", "comment": "{}", "level": 12,
         "lastLoginAt": "2024-04-30 09:00"}},
        {{"playerId": 3, "managedFriendId": 30, "state": 2, "name": "{}", "comment": "よろしくね", "level": 5,
         "lastLoginAt": "2024-04-29 09:00"}}]}})",
                                     LongestKanji(), LongestKanji(100), LongestKanji(200), LongestKanji(300)));
    game.Tap("MenuTopUI/Friend");
    game.WaitUntilTouchable("Menu_FriendUI/Sort");
    for (const char* texts : {"Friends/Cell/Name", "Friends/Cell/Comment"}) {
        // Without this count a path that matched no node would pass the next check, which asks for
        // an empty result.
        EXPECT_EQ(std::ssize(Target(texts).Matches()), 3);
        EXPECT_THAT(DrawnPastTheirBoxes(texts), testing::IsEmpty());
    }
    Shoot("friends_long_texts");
}

TEST_F(FriendsJourney, FindsAPlayerByCodeAndAsks) {
    Open();
    game.Tap(ByText("さがす", "Tabs"));
    EXPECT_FALSE(game.Shows("Menu_FriendUI/Sort")) << "the search has nothing to sort";
    EXPECT_TRUE(game.Get<Text>("Menu_FriendUI/Own/Value")->IsServed()) << "the player's code is the server's";
    game.Type("SearchBoard/Code", "owncode12");
    EXPECT_FALSE(game.CanTouch("SearchBoard/Find")) << "a code has ten letters";
    // Typed in lower case and still known as the player's own OWNCODE123, so the case is levelled
    // before the comparison. The game answers this by itself, and no search is sent.
    game.Type("SearchBoard/Code", "owncode123");
    game.Tap("SearchBoard/Find");
    EXPECT_THAT(game.AnswerMessage(), HasSubstr("あなた自身のID"));
    EXPECT_EQ(game.Server().CountOf("player/friend/search"), 0);

    // A player who is not yet a friend comes with a managedFriendId of -1; the answer to the
    // proposal brings the real one, 90. The proposal itself therefore names Gin by the playerId,
    // 9.
    game.Server().Answer("player/friend/search", R"({"friend": {"playerId": 9, "managedFriendId": -1,
        "name": "Gin", "comment": "初心者です", "level": 3, "lastLoginAt": "2024-05-01 11:00"}})");
    game.Server().Answer("player/friend/propose", R"({"managedFriendId": 90})");
    game.Type("SearchBoard/Code", "gin0000009");
    game.Tap("SearchBoard/Find");
    game.WaitUntilTouchable("Found/Propose");
    Shoot("friends_search");
    EXPECT_EQ(Json::Write(game.Server().Last("player/friend/search")), R"({"myCode":"GIN0000009"})");
    // Refuses a single search. The answer set above holds for the one after it, so the third tap
    // finds Gin again without the code being typed anew.
    game.Server().RefuseOnce("player/friend/search", WWWTypes::ResultCode::PLAYER_NOT_FOUND);
    game.Tap("SearchBoard/Find");
    EXPECT_THAT(game.AnswerMessage(), HasSubstr("見つかりませんでした"));
    EXPECT_FALSE(game.Shows("Found/Propose")) << "a failed search hides the one before";
    game.Tap("SearchBoard/Find");
    Answer(Target("Found/Propose"), "Yes");
    game.WaitUntilGone("Found/Propose");
    EXPECT_EQ(Json::Write(game.Server().Last("player/friend/propose")), R"({"targetPlayerId":9})");
    game.Tap(ByText("申請中", "Tabs"));
    // Fuji was among those asked from the start, so Gin makes two.
    game.WaitUntil("Gin among those asked", [&] { return Names("Asked").size() == 2; });

    game.Tap(ByText("さがす", "Tabs"));
    game.Tap("SearchBoard/Copy");
    EXPECT_EQ(TestDevice::Get().clipboard, "OWNCODE123");
}

TEST_F(FriendsJourney, AListOfManyTakesAShortFrameAndGrowsOnlyWithItsLength) {
    // The growth is judged from a list a sixteenth of the bound's: one of 5,000 is too near the bound to tell.
    const int FEW_FRIENDS = FRIENDS_AT_THE_BOUNDS / 16;
    // Both maps are keyed by the length of the list, because the costs are judged against each
    // other only after all three lengths have been timed.
    std::map<int, std::chrono::nanoseconds> costs;
    std::map<int, std::chrono::nanoseconds> readings;
    for (const int count : {FEW_FRIENDS, 5'000, FRIENDS_AT_THE_BOUNDS}) {
        const std::string answer = ManyFriends(count);
        game.Server().Answer("player/friend/get_all", answer);
        // The watches start after the answer has been built and handed over, so that the making of
        // a long text is charged neither to the memory nor to the frames.
        const PeakMemory memory;
        const FrameWatch frames;
        game.Tap("MenuTopUI/Friend");
        game.WaitUntilTouchable("Menu_FriendUI/Sort");
        // Taken as soon as the list can be touched, before the checks below walk through every
        // friend.
        costs[count] = frames.Worst();
        readings[count] = frames.InWorkersPlaces();
        EXPECT_TRUE(WithinTheGrowth(memory.GrowthBytes())) << count;

        // The limit does not cut the list: five thousand friends are shown as 5000/30.
        EXPECT_EQ(game.TextOf("Count/Value"), fmt::format("{}/30", count));
        const MenuFriendUI& screen = *game.Get<MenuFriendUI>("Menu_FriendUI");
        const auto* listed = screen.GetList(MenuFriendUI::eFriendListType::Friend);
        // An assertion and not an expectation, since it ends the test before the lines below
        // dereference a missing list.
        ASSERT_TRUE(listed);
        ASSERT_EQ(Count(*listed), count);
        // The list itself is held with the earliest login first, although the screen opens with
        // the latest on top. Ids rise in the order of the answer, so comparing them among equal
        // times tells whether the sort kept that order: ids 1 and 61 share minute 37, and 1 has to
        // stay ahead.
        EXPECT_TRUE(std::ranges::is_sorted(*listed, [](const auto& a, const auto& b) {
            return std::pair(a->m_LoginTime, a->m_PlayerID) < std::pair(b->m_LoginTime, b->m_PlayerID);
        })) << "by the last login, and in the order that they came among equals";
        // Closed so that the next pass opens the screen anew and asks for the next list.
        game.Back();
        game.WaitUntilTouchable("MenuTopUI/Friend");
    }
    // The shortest list is not held to its reading; it only serves as the base of the growth
    // below.
    for (const int count : {5'000, FRIENDS_AT_THE_BOUNDS}) {
        EXPECT_TRUE(WithinTheReading(costs[count], readings[count], 0.6)) << count;
    }
    // Within the proportion itself: the screen's own frame is most of a short list's, so that a list at the bound
    // takes 6 to 8 times a sixteenth's, and an insertion for each friend some 46 times.
    EXPECT_TRUE(GrowsInProportion(FEW_FRIENDS, costs[FEW_FRIENDS], FRIENDS_AT_THE_BOUNDS, costs[FRIENDS_AT_THE_BOUNDS],
                                  /*times=*/1));
}

TEST_F(FriendsJourney, AListPastItsBoundIsRefusedInAShortFrame) {
    // Three more are enough to pass the bound whatever the division dropped. It rounds down after
    // setting ten values aside, so five values for each friend at the bounds come to more than the
    // bound less 15, and three friends add those 15.
    const std::string answer = ManyFriends(FRIENDS_AT_THE_BOUNDS + 3);
    game.Server().Answer("player/friend/get_all", answer);
    // The list's screen is set up while the answer is on its way: what is timed is what the answer costs the frames,
    // from its arrival until the error window can be answered.
    game.Server().SetHeld(true);
    game.Tap("MenuTopUI/Friend");
    game.WaitUntil("the list's screen", [&] { return !!World::FindComponent<MenuFriendUI>(); });
    game.RunSeconds(1);
    std::chrono::nanoseconds refusal{};
    {
        // The watch has a scope of its own, so it ends before the checks, and its result is
        // carried out in a variable declared outside.
        const FrameWatch frames;
        game.Server().SetHeld(false);
        game.WaitUntilTouchable("MessageWindow/Buttons/Ok");
        refusal = frames.Worst();
    }
    // Looked at while the error window is still open, because answering a communication error
    // leads to the title and away from this screen. A list never made and an empty one are both
    // accepted.
    const auto* listed = game.Get<MenuFriendUI>("Menu_FriendUI")->GetList(MenuFriendUI::eFriendListType::Friend);
    EXPECT_TRUE(!listed || listed->empty()) << "refused before its handler";
    EXPECT_THAT(game.AnswerMessage(), HasSubstr("通信エラー"));
    // Multiplied by ten, the worst frame must still fit into one, so the refusal may take a tenth
    // of a frame at most.
    EXPECT_TRUE(WithinAFrame(refusal * 10));
}

TEST_F(FriendsJourney, WithoutAServerTheListEndsAtTheTitle) {
    game.Tap("MenuTopUI/Friend");
    EXPECT_THAT(game.AnswerMessage(), HasSubstr("通信エラー"));
    game.WaitForTitle();
}

} // namespace
