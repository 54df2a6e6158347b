/*
 * Exercises what the title offers for a player's data: moving an account, erasing it, copying data
 * for offline use and clearing the cache. Each test starts at the title with a stored account and
 * a server that answers for it, presses a button, answers the windows and then compares the device
 * with its earlier state. The stored account and the bytes of the offline save show whether a
 * failed or unrelated action has touched anything. A one-off refusal is used up by the first
 * request, so the same button can be seen failing and then working.
 */
#include "support/GameJourney.h"

#include "assets/sound/MediaFileInstaller.h"
#include "data/player/UserDataManager.h"
#include "data/save/OfflineSaveData.h"
#include "platform/device/Files.h"
#include "platform/ui/Text.h"
#include "support/ServedAccount.h"
#include "support/TestDevice.h"
#include "ui/framework/CommonMessageWindow.h"

namespace {

using WWWTypes::ResultCode;

/// At the title, with an account on the device and a server that knows it.
class TitleDataJourney : public testing::Test {
protected:
    // The account and the answers are in place before the game starts, so the start already finds
    // them. The game object itself exists by then, as the fixture's members are built before this
    // runs.
    void SetUp() override {
        StoreAccount();
        ServeAccount(server);
        game.StartToTitle();
    }

    /// For the buttons that the shipped title hides.
    void RevealAndConfirm(const std::string& button) {
        // The hidden button has to be activated before it can be tapped. Only the opening question
        // is answered here; the message with the outcome is left for the caller to read.
        Target("Footer/" + button).AllMatches().at(0)->SetActive(true);
        game.Tap("Footer/" + button);
        game.AnswerMessage("Yes");
    }

    // Reads the file itself and not the object in memory, so a comparison shows what is really on
    // the disk. There must be a save, as value() throws without one.
    static Bytes OfflineSave() { return Files::Read(OfflineSaveData::Inst()->SaveFile()).value(); }

    // Must stay declared before the server, whose reference is taken from it during construction.
    GameJourney game;
    ScriptedServer& server = game.Server();
};

TEST_F(TitleDataJourney, ATransferByPasswordReplacesTheAccountOnlyOnSuccess) {
    // The first attempt uses up this refusal and the second gets the answer below, so one test
    // covers both outcomes.
    server.RefuseOnce("player/move/set", ResultCode::INVALID_MOVE_PARAMETERS);
    server.Answer("player/move/set", R"({"accessToken": "moved-token"})");
    game.Tap("DataTransfer");
    game.WaitUntilTouchable("ByPassword");
    game.Screenshot("title/transfer_choice");
    game.Tap("ByPassword");
    game.Type("Form/Id", "ABCD1234");
    // An id without a password is not enough: the tap must send nothing. The empty list also shows
    // that reaching the title took no request.
    game.TapRegardless("Form/Execute");
    EXPECT_TRUE(server.Requests().empty());
    game.Type("Form/Password", "secret");
    game.Screenshot("title/transfer_form");

    game.Tap("Form/Execute/CustomButton");
    EXPECT_TRUE(game.AnswerMessage().starts_with("引き継ぎできません"));
    EXPECT_EQ(StoredAccount().first, "old-uuid");

    // Tapped again without typing anything, so the form has to keep both entries through the
    // refusal.
    game.Tap("Form/Execute/CustomButton");
    EXPECT_TRUE(game.AnswerMessage().starts_with("引き継ぎ完了"));
    const Value sent = server.Last("player/move/set");
    EXPECT_EQ(sent["moveCode"], "ABCD1234");
    EXPECT_EQ(sent["movePassword"], "secret");
    // The id sent with the transfer and the id stored afterwards must agree, since the new token
    // is stored beside it.
    EXPECT_EQ(sent["uuid"], StoredAccount().first);
    EXPECT_EQ(StoredAccount().second, "moved-token");
    game.WaitForTitle();
}

TEST_F(TitleDataJourney, ATransferByTheDevicesAccountNeedsASignIn) {
    server.Answer("player/move/link/set", R"({"accessToken": "linked-token"})");
    game.Tap("DataTransfer");
    game.Tap("ByPassword");
    // Cancelling the form leads back to the choice between the two ways, where the other one can
    // be tapped.
    game.Tap("Form/Cancel/CustomButton");
    game.Tap("ByAccount");
    game.AnswerMessage("Yes");
    // No account has been set on the test device yet, so the sign-in fails and the server must not
    // hear of it.
    EXPECT_TRUE(game.AnswerMessage().ends_with("サインインできませんでした。"));
    EXPECT_TRUE(server.Requests().empty());

    TestDevice::Get().signIn.account = {.id = "42", .displayName = "123456789"};
    game.Tap("ByAccount");
    game.AnswerMessage("Yes");
    EXPECT_TRUE(game.AnswerMessage().starts_with("引き継ぎ完了"));
    // The part after the underscore is the account's id, 42. The whole text has to match exactly,
    // or the server would look for a different link.
    EXPECT_EQ(server.Last("player/move/link/set")["linkId"], "3421780262_42");
    EXPECT_EQ(StoredAccount().second, "linked-token");
    game.WaitForTitle();
}

TEST_F(TitleDataJourney, AResetTakesALongHoldAndASecondYes) {
    server.Answer("player/reset");
    game.Tap("Footer/DataClear");
    // Two seconds are too short to bring up the question; the hold of 5.2 seconds below is the one
    // that is followed by it.
    game.Hold("Erase", 2);
    game.Screenshot("title/data_clear");
    game.Hold("Erase", 5.2f);
    game.AnswerMessage("Yes");
    EXPECT_EQ(game.AnswerMessage(), "データ削除\nプレイデータを削除しました。");
    EXPECT_EQ(server.CountOf("player/reset"), 1);
    EXPECT_EQ(StoredAccount().first, "");
    game.WaitForTitle();
    game.TapRegardless("Footer/DataClear");
    // That a window stays away cannot be waited for, so it gets half a second in which it could
    // have appeared.
    game.RunSeconds(0.5f);
    EXPECT_FALSE(game.Shows("DataClearWindow"));
}

TEST_F(TitleDataJourney, OfflineDataIsThereAfterARestart) {
    // Ends the first attempt with the server's own message. The button is then pressed a second
    // time, and that login carries the flag that is checked below.
    server.AnswerOnce("player/login", R"({"resultCode": 213, "subject": "確認", "message": "続けますか"})");
    RevealAndConfirm("OfflineData");
    game.WaitUntil("the window of the voided account",
                   [&] { return !game.Root().CmnMsgWindow()->WindowList().empty(); });
    EXPECT_TRUE(game.Root().CmnMsgWindow()->WindowList().front().m_IsServed) << "the answer's subject and message";
    EXPECT_EQ(game.AnswerMessage(), "確認\n続けますか");
    RevealAndConfirm("OfflineData");
    EXPECT_TRUE(game.AnswerMessage().ends_with("保存しました。"));
    EXPECT_EQ(server.Last("player/login")["authVoided"], 1);

    // From here on the values have to come from what was written to the device, not from objects
    // left in memory.
    game.Restart();
    EXPECT_EQ(game.TextOf("PlayerCode"), "ID：HIKARI77");
    EXPECT_TRUE(game.Get<Text>("PlayerCode")->IsServed()) << "the code that the server gave";
    game.EnterMenu();
    const UserDataManager& player = *game.Root().UserDataMng();
    EXPECT_EQ(player.GetUserData()->Name(), "ひかり");
    // The save that a journey has by default holds twelve characters, as the cold start in
    // TitleJourney.cpp shows, so two means that the server's data replaced it. An ASSERT, because
    // the lookup by id below is dereferenced.
    ASSERT_EQ(player.UserCharaDatas().size(), 2);
    EXPECT_EQ(player.GetUserCharaDataByCharaID(10100)->Param()->Lv(), 4);
    EXPECT_EQ(player.GetUserAdvData()->GetOccurredAdvIDs(), std::vector{1000001});
}

TEST_F(TitleDataJourney, OfflineDataThatCannotBeWrittenIsNotReportedAsSaved) {
    const Bytes before = OfflineSave();
    const CapturedLog log;
    std::string message;
    {
        const FullDisk disk;
        RevealAndConfirm("OfflineData");
        message = game.AnswerMessage();
    }
    EXPECT_TRUE(Strings::Contains(message, "保存できませんでした")) << message;
    EXPECT_EQ(OfflineSave(), before);
}

TEST_F(TitleDataJourney, AFailedLoginLeavesNothingPending) {
    const Bytes before = OfflineSave();
    // Each button gets a refused login of its own, and the title must be usable again before the
    // next one is pressed.
    for (const char* button : {"OfflineResources", "OfflineData"}) {
        server.RefuseOnce("player/login", ResultCode::PLAYER_ALREADY_EXISTS);
        RevealAndConfirm(button);
        game.AnswerMessage();
        game.WaitUntilTouchable("TitleUI/Start");
    }
    RevealAndConfirm("OfflineResources");
    game.WaitUntil("some progress", [&] { return game.ShowsText("%"); });
    game.Screenshot("title/progress");
    EXPECT_TRUE(game.AnswerMessage().ends_with("ダウンロードが終わりました。"));
    // Only the resources were asked for after the refusals. Had the refused OfflineData request
    // still been pending, this successful login would have carried it out and changed the file.
    EXPECT_EQ(OfflineSave(), before);
}

TEST_F(TitleDataJourney, ClearingTheCacheKeepsTheSaves) {
    const Bytes before = OfflineSave();
    const CapturedLog missingFiles;
    RevealAndConfirm("CacheClear");
    EXPECT_EQ(game.AnswerMessage(), "キャッシュ削除\nキャッシュを削除しました。");
    EXPECT_FALSE(MediaFileInstaller::IsExist("BGM.cbk"));
    game.WaitForTitle();
    // Clearing removes the installed sound file but must leave the offline save and the account as
    // they were.
    EXPECT_EQ(OfflineSave(), before);
    EXPECT_EQ(StoredAccount().first, "old-uuid");
}

TEST_F(TitleDataJourney, ACacheThatIsNotAllClearedSaysSo) {
    // A name that the game refuses to build a path from, so the file stays.
    const std::string odd = MediaFileInstaller::InstallPath() + "/odd\\name.cbk";
    // Written directly, past the game's own path handling, and asserted: without the file the
    // clearing would succeed and the test would prove nothing.
    ASSERT_TRUE(Files::WriteText(odd, "left over"));
    RevealAndConfirm("CacheClear");
    EXPECT_EQ(game.AnswerMessage(), "キャッシュ削除\nキャッシュの一部を削除できませんでした。");
    EXPECT_TRUE(Files::Exists(odd));
    game.WaitForTitle();
    EXPECT_EQ(StoredAccount().first, "old-uuid");
}

} // namespace
