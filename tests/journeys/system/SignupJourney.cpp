/*
 * Plays the sign-up scene against a scripted server, beginning without an account on the device
 * and ending in the scene that follows. The server's answers are lined up before the tap that
 * causes the requests: answers meant for one request are used up first, then the standing ones
 * take over. Both tests go from the title to the sign-up by hand, then type a name and follow the
 * chain of sign-up, login and player data. The requests that the server recorded are the main
 * evidence, next to the stored account and the player's data in memory.
 */
#include "support/GameJourney.h"

#include "data/player/UserDataManager.h"
#include "support/ServedAccount.h"
#include "support/ServedPlayer.h"
#include "system/TutorialManager.h"
#include "system/scene/SceneLoader.h"
#include "town/scene/TownMain.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/overlays/LoadingUI.h"

namespace {

TEST(SignupJourney, ARefusedNameIsAskedForAgain) {
    GameJourney game(GameJourney::Save::None);
    ScriptedServer& server = game.Server();
    ServeAccount(server);
    // Refuses a single request, so the second sign-up gets the standing answer. This is why the
    // path appears twice at the head of the list below.
    server.RefuseOnce("player/signup", WWWTypes::ResultCode::NG_WORD);
    game.StartToTitle();
    game.Root().GetLoadingUI()->Open();
    game.RunSeconds(2);
    game.Root().GetSceneLoader()->TransitSceneAsync(eSceneID::Signup);

    game.Type("SignupUI/Name", "だめ");
    game.Tap("SignupUI/Decide");
    game.AnswerMessage();
    EXPECT_EQ(AccessSaveData::Inst()->UUID(), "");
    // Neither this tap nor the one after a name of nothing but blanks, the full-width space U+3000
    // among them, may send a request. The count therefore stays at 1, the refused attempt.
    game.TapRegardless("SignupUI/Decide");
    game.Type("SignupUI/Name", " \u3000 ");
    game.TapRegardless("SignupUI/Decide");
    EXPECT_EQ(server.CountOf("player/signup"), 1);

    game.Type("SignupUI/Name", "ひかり");
    game.Screenshot("title/signup");
    // Set before the tap, because the Present scene asks for the list by itself once it is
    // entered.
    server.Answer("player/present/get_all", R"({"presents": []})");
    game.Tap("SignupUI/Decide");
    game.WaitForScene("Present");
    // The scene can be there before its request has gone out, so the request is waited for before
    // the paths are compared.
    game.WaitUntil("the present box", [&] { return server.CountOf("player/present/get_all") == 1; });

    // The whole list is compared, so an additional, absent or reordered request fails here.
    EXPECT_EQ(server.Paths(),
              (std::vector<std::string>{"player/signup", "player/signup", "player/login", "player/get_all",
                                        "player/quest/get_all", "quest_chapter/get_all", "player/mission/get_all",
                                        "player/present/get_all"}));
    EXPECT_EQ(server.Last("player/signup")["name"], "ひかり");
    // The id that the server was told has to be the one kept on the device.
    EXPECT_EQ(server.Last("player/signup")["uuid"], StoredAccount().first);
    EXPECT_EQ(server.Last("player/login")["accessToken"], "new-token");
    EXPECT_EQ(game.Root().UserDataMng()->UserCharaDatas().size(), 2);
    EXPECT_EQ(game.Root().UserDataMng()->NoticePresentCount(), 4);
    EXPECT_TRUE(game.Root().TutorialMng()->IsOccurredTips(eTutorialTipsListDB::FIRST_QUEST));
}

} // namespace

namespace {

TEST(SignupJourney, AVoidedLoginIsExplainedAndSentAgainAndAFinishedTutorialGoesToTheTown) {
    GameJourney game(GameJourney::Save::None);
    ScriptedServer& server = game.Server();
    // A player whose tutorial is over: the server answers the sign-up without taking its step.
    const ServedPlayer served(server);
    server.AnswerOnce("player/signup", R"({"playerId": 7, "accessToken": "served-token"})");
    // Only the first login meets this code. The second one falls through to the standing answer,
    // which lets the player in.
    server.AnswerOnce("player/login",
                      R"({"resultCode": 213, "subject": "お知らせ", "message": "以前のデータは使えなくなりました。"})");
    game.StartToTitle();
    game.Root().GetLoadingUI()->Open();
    game.RunSeconds(2);
    game.Root().GetSceneLoader()->TransitSceneAsync(eSceneID::Signup);

    game.Type("SignupUI/Name", "ひかり");
    game.Tap("SignupUI/Decide");
    game.WaitUntil("the window of the voided account",
                   [&] { return !game.Root().CmnMsgWindow()->WindowList().empty(); });
    // Looked at while the window is still open, since answering it on the next line takes it away.
    EXPECT_TRUE(game.Root().CmnMsgWindow()->WindowList().front().m_IsServed) << "the answer's subject and message";
    EXPECT_TRUE(Strings::Contains(game.AnswerMessage(), "以前のデータは使えなくなりました。")) << "the answer's own";
    game.WaitUntil("the town scene", [] { return bool(World::FindComponent<TownMain>()); });
    EXPECT_EQ(server.CountOf("player/login"), 2);
    // After the message the game repeats the login without another tap, this time with the flag
    // set.
    EXPECT_EQ(server.Last("player/login")["authVoided"], 1);
    EXPECT_EQ(server.CountOf("player/present/get_all"), 0) << "no present scene";
}

} // namespace
