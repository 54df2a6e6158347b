#include "support/GameJourney.h"

#include "data/player/UserDataManager.h"
#include "data/save/AccessSaveData.h"
#include "data/save/LocalSaveData.h"
#include "data/save/OfflineSaveData.h"
#include "net/APIUtility.h"
#include "platform/device/Device.h"
#include "platform/device/FileWriter.h"
#include "platform/device/Files.h"
#include "platform/device/KeyStore.h"
#include "platform/scene/World.h"
#include "support/AnotherGame.h"
#include "support/RealThreads.h"
#include "support/ServedAccount.h"
#include "support/TestDevice.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/overlays/LoadingUI.h"

#include <filesystem>

namespace {

using std::filesystem::perms;

TEST(SavesJourney, ASignupOnAFullDiskIsToldAndItsAccountKeptAndSavedOnceThereIsRoom) {
    GameJourney game(GameJourney::Save::None);
    ScriptedServer& server = game.Server();
    ServeAccount(server);
    server.Answer("player/present/get_all", R"({"presents": []})");
    game.StartToTitle();
    game.Root().GetLoadingUI()->Open();
    game.WaitUntil("the loading screen", [&] { return game.Root().GetLoadingUI()->IsComplete(); });
    game.Root().GetSceneLoader()->TransitSceneAsync(eSceneID::Signup);
    game.Type("SignupUI/Name", "ひかり");
    {
        const FullDisk disk;
        game.Tap("SignupUI/Decide");
        game.WaitUntilTouchable("MessageWindow/Buttons/Ok");
        EXPECT_EQ(StoredAccount().first, "") << "nothing is on the disk";
        EXPECT_EQ(server.CountOf("player/login"), 0) << "the sign-up waits for the player";
    }
    game.Screenshot("saves/account-not-saved");
    const std::string told = game.AnswerMessage();
    EXPECT_TRUE(Strings::Contains(told, "アカウント情報を保存できませんでした")) << told;
    EXPECT_TRUE(Strings::Contains(told, "保存先: " + Device::DataFolder())) << told;
    EXPECT_TRUE(Strings::Contains(told, "理由: ファイルが大きすぎるため、システムが受け付けません")) << told;
    EXPECT_FALSE(Strings::Contains(told, "File too large")) << "the player's words, not the log's: " << told;

    // The next save, with room again, takes the credentials kept in memory to the disk.
    game.WaitForScene("Present");
    EXPECT_FALSE(APIUtility::IsNeedSignup());
    const std::string uuid = server.Last("player/signup")["uuid"].AsString();
    EXPECT_EQ(StoredAccount().first, uuid);
    EXPECT_EQ(StoredAccount().second, "new-token");
    EXPECT_EQ(server.Last("player/login")["accessToken"], "new-token");
    game.Restart();
    EXPECT_EQ(AccessSaveData::Inst()->UUID(), uuid) << "no sign-up is asked for again";
}

/// A new player's sign-up, its name typed, on a server that gives the account.
void ToTheSignup(GameJourney& game) {
    ServeAccount(game.Server());
    game.Server().Answer("player/present/get_all", R"({"presents": []})");
    game.StartToTitle();
    game.Root().GetSceneLoader()->TransitSceneAsync(eSceneID::Signup);
    game.Type("SignupUI/Name", "ひかり");
}

/// A sign-up refused by a full disk, then a quit before there is room: the quit tries the credentials once more and,
/// refused again, asks the player whether to quit and lose the account or stay. One who stays keeps it, saved by the
/// quit once there is room; one who quits has chosen to lose it.
class QuitWithoutTheAccount : public testing::TestWithParam<bool> {};

TEST_P(QuitWithoutTheAccount, AsksThePlayerAndKeepsTheAccountForOneWhoStays) {
    const bool stays = GetParam();
    GameJourney game(GameJourney::Save::None);
    ScriptedServer& server = game.Server();
    ToTheSignup(game);
    {
        std::optional<FullDisk> disk(std::in_place);
        game.Tap("SignupUI/Decide");
        game.AnswerMessage();
        World::RequestQuit();
        game.WaitUntilTouchable("MessageWindow/Buttons/No");
        EXPECT_FALSE(World::IsQuitRequested()) << "the quit waits for the player";
        if (stays) {
            // Room for the picture only, between two frames.
            disk.reset();
            game.Screenshot("saves/quit-without-the-account");
            disk.emplace();
        }
        World::RequestQuit();
        game.RunFrames(2);
        EXPECT_EQ(std::ranges::count(game.Root().CmnMsgWindow()->WindowList(), "アカウント情報が保存されていません",
                                     &CommonMessageWindow::Param::m_TitleText),
                  1)
            << "a second close asks no second time";
        const std::string asked = game.AnswerMessage(stays ? "No" : "Yes");
        EXPECT_TRUE(Strings::Contains(asked, "アカウント情報が保存されていません")) << asked;
        EXPECT_TRUE(Strings::Contains(asked, "保存先: " + Device::DataFolder())) << asked;
        EXPECT_TRUE(Strings::Contains(asked, "いま終了すると、このアカウントは失われます")) << asked;
        EXPECT_EQ(World::IsQuitRequested(), !stays);
        EXPECT_EQ(StoredAccount().first, "");
    }
    if (!stays)
        return;
    // With room again, the quit's own try takes the credentials to the disk, and nothing is asked.
    World::RequestQuit();
    EXPECT_TRUE(World::IsQuitRequested());
    EXPECT_EQ(StoredAccount().first, server.Last("player/signup")["uuid"].AsString());
}

INSTANTIATE_TEST_SUITE_P(SavesJourney, QuitWithoutTheAccount, testing::Bool(),
                         [](const auto& info) { return info.param ? "Stays" : "Quits"; });

/// The credentials of a sign-up written whole and then refused by the disk as it syncs them, as a network home over its
/// quota does: the save returned, but the account is not on the disk. The quit asks the player as for a refused save,
/// and one who stays has it saved by the quit once the disk takes it.
TEST(SavesJourney, AQuitAsksWhenTheDiskRefusedTheAccountAfterItsSaveReturned) {
    GameJourney game(GameJourney::Save::None);
    ToTheSignup(game);
    const std::string file = AccessSaveData::Inst()->SaveFile();
    Files::SetWriterHook([&](Files::WriterStep step, const std::string& path) {
        return !(path == file && step == Files::WriterStep::Sync);
    });
    game.Tap("SignupUI/Decide");
    game.WaitForScene("Present");
    EXPECT_EQ(StoredAccount().first, "") << "the disk refused it";
    World::RequestQuit();
    game.WaitUntilTouchable("MessageWindow/Buttons/No");
    const std::string asked = game.AnswerMessage("No");
    EXPECT_TRUE(Strings::Contains(asked, "アカウント情報をディスクに保存できないままです")) << asked;
    EXPECT_FALSE(Strings::Contains(asked, "Input/output")) << "the player's words, not the log's: " << asked;
    EXPECT_FALSE(World::IsQuitRequested());
    Files::SetWriterHook({});
    World::RequestQuit();
    EXPECT_TRUE(World::IsQuitRequested());
    EXPECT_EQ(StoredAccount().first, game.Server().Last("player/signup")["uuid"].AsString());
}

/// The quit asked for while another question is shown: that question keeps its own answers, so that the player's
/// answer to it is not taken for one to the quit, and the quit's question, shown after it, has its own.
TEST(SavesJourney, AQuitAskedWhileAnotherQuestionIsShownLeavesThatQuestionsAnswersAlone) {
    GameJourney game(GameJourney::Save::None);
    ToTheSignup(game);
    const FullDisk disk;
    game.Tap("SignupUI/Decide");
    game.AnswerMessage();
    int answered = -1;
    game.Root().CmnMsgWindow()->Open(CommonMessageWindow::eType::YES_NO, "ほかの質問", "続けますか？", "",
                                     Unowned([&](int answer) { answered = answer; }));
    World::RequestQuit();
    game.WaitUntilTouchable("MessageWindow/Buttons/No");
    EXPECT_EQ(game.TextOf("MessageWindow/Buttons/Yes"), "はい");
    EXPECT_EQ(game.TextOf("MessageWindow/Buttons/No"), "いいえ");
    EXPECT_TRUE(Strings::Contains(game.AnswerMessage("No"), "続けますか？"));
    EXPECT_EQ(answered, CommonMessageWindow::ANSWER_NO);
    game.WaitUntilTouchable("MessageWindow/Buttons/No");
    EXPECT_EQ(game.TextOf("MessageWindow/Buttons/Yes"), "終了する");
    EXPECT_EQ(game.TextOf("MessageWindow/Buttons/No"), "ゲームに戻る");
    EXPECT_TRUE(Strings::Contains(game.AnswerMessage("No"), "いま終了すると、このアカウントは失われます"));
    EXPECT_FALSE(World::IsQuitRequested());
}

/// The first save of the player's records with no key yet, on a disk whose sync of the key takes long, then a quit
/// before the disk has answered: the record that waited for the key is written by the quit, not lost with the game.
TEST(SavesJourney, AQuitWhileANewKeyIsOnItsWayToTheDiskWritesTheRecordThatWaited) {
    GameJourney game(GameJourney::Save::None);
    ServeAccount(game.Server());
    game.StartToTitle();
    OfflineSaveData& records = *OfflineSaveData::Inst();
    const std::string key = Device::Keys().Path();
    records.DeleteAllSaveData();
    ASSERT_TRUE(Files::Remove(key));
    {
        const BackgroundWrites background;
        // The key's sync is held until the quit waits for the writer: however fast or loaded the machine, the disk
        // has not answered before the quit has begun, and the quit that did not wait would find the key still away.
        Files::SetWriterHook([&](Files::WriterStep step, const std::string& path) {
            if (path == key && step == Files::WriterStep::Sync)
                (void)WaitInTime([] { return Files::Writer::WaitersForAll() > 0; });
            return true;
        });
        records.GetUserData()->SetLv(7);
        EXPECT_TRUE(records.Save());
        EXPECT_TRUE(records.IsWaitingForDisk()) << "the quit comes before the disk has answered";
        game.Restart();
        Files::SetWriterHook({});
    }
    EXPECT_EQ(OfflineSaveData::Inst()->GetUserData()->Lv(), 7);
}

/// An account taken over from another device, by its password or through the device's own account, on a full disk:
/// the player is told before the transfer says it is done, and the credentials that the server gave are kept in
/// memory and taken to the disk at the quit.
class TransferOnAFullDisk : public testing::TestWithParam<bool> {};

TEST_P(TransferOnAFullDisk, IsToldAndItsAccountKeptAndSavedAtTheQuit) {
    const bool byPassword = GetParam();
    GameJourney game;
    ScriptedServer& server = game.Server();
    StoreAccount();
    ServeAccount(server);
    server.Answer("player/move/set", R"({"accessToken": "moved-token"})");
    server.Answer("player/move/link/set", R"({"accessToken": "moved-token"})");
    TestDevice::Get().signIn.account = {.id = "42", .displayName = "123456789"};
    game.StartToTitle();
    game.Tap("DataTransfer");
    if (byPassword) {
        game.Tap("ByPassword");
        game.Type("Form/Id", "ABCD1234");
        game.Type("Form/Password", "secret");
    }
    {
        const FullDisk disk;
        if (byPassword) {
            game.Tap("Form/Execute/CustomButton");
        } else {
            game.Tap("ByAccount");
            game.AnswerMessage("Yes");
        }
        game.WaitUntilTouchable("MessageWindow/Buttons/Ok");
        EXPECT_EQ(StoredAccount().second, "old-token") << "nothing new is on the disk";
    }
    const std::string told = game.AnswerMessage();
    EXPECT_TRUE(Strings::Contains(told, "アカウント情報を保存できませんでした")) << told;
    EXPECT_TRUE(Strings::Contains(told, "保存先: " + Device::DataFolder())) << told;
    EXPECT_TRUE(game.AnswerMessage().starts_with("引き継ぎ完了")) << "told only once the player knows";
    EXPECT_EQ(AccessSaveData::Inst()->AccessToken(), "moved-token") << "kept in memory";
    game.Restart();
    EXPECT_EQ(StoredAccount().second, "moved-token") << "saved at the quit";
}

INSTANTIATE_TEST_SUITE_P(SavesJourney, TransferOnAFullDisk, testing::Bool(),
                         [](const auto& info) { return info.param ? "ByPassword" : "ByTheDevicesAccount"; });

struct Unreadable {
    std::string file;
    std::string told;

    friend void PrintTo(const Unreadable& unreadable, std::ostream* out) { *out << unreadable.file; }
};
class UnreadableSaveJourney : public testing::TestWithParam<Unreadable> {};

/// A file of each save that is there and cannot be read, as a run under another user leaves it: the game stops in a
/// window that names it, writes nothing, and plays on where the player was once the file can be read.
TEST_P(UnreadableSaveJourney, StopsTheGameUntilItCanBeReadAndIsNeverWrittenOver) {
    GameJourney game;
    AccessSaveData credentials;
    credentials.SetUUID("kept-uuid");
    credentials.SetAccessToken("kept-token");
    ASSERT_TRUE(credentials.Save() && credentials.Save());
    OfflineSaveData records;
    ASSERT_TRUE(records.Load());
    const int level = records.GetUserData()->Lv() + 4;
    records.GetUserData()->SetLv(level);
    ASSERT_TRUE(records.Save() && records.Save());
    Files::WaitForWrites();
    const std::string folder = Device::DataFolder();
    std::map<std::string, Bytes> before;
    for (const char* name : {"a.d", "a.d2", "o.d", "o.d2", "key"})
        before[name] = *Files::Read(folder + "/" + name);
    const std::string refused = folder + "/" + GetParam().file;
    std::filesystem::permissions(refused, perms::none);
    {
        const PermissionsHold asAPlayer;
        game.Start("Boot");
        // Looked at again with each press, while it still cannot be read.
        for (int look = 0; look < 2; ++look) {
            const std::string told = game.AnswerMessage();
            EXPECT_TRUE(Strings::Contains(told, GetParam().told)) << told;
            EXPECT_TRUE(Strings::Contains(told, refused)) << told;
            EXPECT_TRUE(Strings::Contains(told, "読み込む権限がありません")) << told;
            EXPECT_FALSE(Strings::Contains(told, "permission")) << "the player's words, not the log's: " << told;
        }
        EXPECT_FALSE(game.Root().IsCompletePrepareVersionGet()) << "the game holds";
    }
    game.Screenshot("saves/unreadable-" + GetParam().file);
    for (const auto& [name, contents] : before) {
        std::filesystem::permissions(folder + "/" + name, perms::owner_read | perms::owner_write);
        EXPECT_EQ(Files::Read(folder + "/" + name), contents) << name << " was written over";
    }
    game.AnswerMessage();
    game.WaitForTitle();
    EXPECT_EQ(AccessSaveData::Inst()->UUID(), "kept-uuid");
    game.EnterMenu();
    EXPECT_EQ(game.Root().UserDataMng()->GetUserData()->Lv(), level);
}

INSTANTIATE_TEST_SUITE_P(SavesJourney, UnreadableSaveJourney,
                         testing::Values(Unreadable{"a.d", "アカウント情報を読み込めません"},
                                         Unreadable{"o.d2", "プレイデータを読み込めません"},
                                         Unreadable{"key", "プレイデータを読み込めません"}),
                         [](const auto& info) {
                             return info.index == 0 ? "Credentials" : info.index == 1 ? "RecordsBackup" : "Key";
                         });

TEST(SavesJourney, ASecondGameOnTheSameSavesIsStoppedWhileTheFirstRunsAndStartsOnceItHasDied) {
    GameJourney game;
    const DeviceSetup setup = Device::Setup();
    const std::string folder = setup.dataFolder;
    // The test lets go of the folder for the first game, in a child, and is the second.
    DeviceSetup elsewhere = setup;
    elsewhere.dataFolder += "-elsewhere";
    Device::Install(elsewhere);
    AnotherGame first(setup);
    Device::Install(setup);
    Files::WaitForWrites();
    const std::vector<std::string> files = Files::ListFiles(folder);
    game.Start("Boot");
    game.WaitUntilTouchable("MessageWindow/Buttons/Ok");
    game.Screenshot("saves/already-running");
    const std::string told = game.AnswerMessage();
    EXPECT_TRUE(Strings::Contains(told, "ゲームはすでに起動しています")) << told;
    EXPECT_TRUE(Strings::Contains(told, "保存先: " + folder)) << told;
    EXPECT_FALSE(game.Root().IsCompletePrepareVersionGet()) << "the game holds";
    Files::WaitForWrites();
    EXPECT_EQ(Files::ListFiles(folder), files) << "the second game wrote nothing";

    first.End();
    game.AnswerMessage();
    game.WaitForTitle();
    game.EnterMenu();
    EXPECT_TRUE(OfflineSaveData::Inst()->Save());
}

} // namespace
