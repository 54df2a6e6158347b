/*
 * Runs logins and the requests around them against a scripted server, which gives prepared answers
 * and records what it was asked. The effects are then read from the player's data, the saved
 * files, the server time and the test device's notifications. Most tests log in through the login
 * manager, while the last fixture starts the root object and lets it log in by itself. An answer
 * or refusal has to be registered before the request that meets it, and time has to pass before
 * its effects are read.
 */
#include "support/ServedGame.h"

#include "data/player/UserAdvData.h"
#include "data/player/UserDataManager.h"
#include "data/save/LocalSaveData.h"
#include "net/APIUtility.h"
#include "net/endpoints/AccountEndpoints.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/device/SettingsStore.h"
#include "platform/scene/Scene.h"
#include "support/ServedAccount.h"
#include "support/TestContent.h"
#include "support/TestDevice.h"
#include "system/NotificationController.h"
#include "system/TutorialManager.h"
#include "system/notification/LocalNotificationService.h"
#include "system/notification/PushNotificationController.h"
#include "system/notification/PushNotificationService.h"
#include "system/session/LoginManager.h"

namespace {

using WWWTypes::ResultCode;

class SessionTest : public ServedGame {
protected:
    // Stores an account first, so that the login has one to present, then lets a second pass for
    // the requests and their answers. A failed ASSERT here leaves only this method, and the
    // calling test goes on.
    void LogIn() {
        ASSERT_TRUE(AccessSaveData::Inst()->SaveAccount("old-uuid", "old-token"));
        ServeAccount(server);
        ASSERT_TRUE(session.Request_Login(false, {}, {}));
        RunSeconds(1);
    }

    // Taken from the root that the base class has already started when this member is initialised.
    LoginManager& session = *game.GetLoginManager();
};

TEST_F(SessionTest, TheAccountIsSavedAtALoginOnlyWhenItsCodeChanged) {
    LogIn();
    EXPECT_EQ(AccessSaveData::Inst()->MyCode(), "HIKARI77");
    // A separate object filled from the file, so that the stored code is compared and not the one
    // in memory.
    AccessSaveData stored;
    ASSERT_TRUE(stored.Load());
    EXPECT_EQ(stored.MyCode(), "HIKARI77");

    // The same code again: the file is left as it is.
    ASSERT_TRUE(Files::Remove(stored.SaveFile()));
    // The file was removed just before, so a save during this login would bring it back.
    ASSERT_TRUE(session.Request_Login(false, {}, {}));
    RunSeconds(1);
    // Proves that the second login did fetch the player again. Otherwise the missing file would
    // say nothing about saving.
    EXPECT_EQ(server.CountOf("player/get_all"), 2);
    EXPECT_FALSE(Files::Exists(stored.SaveFile()));
}

TEST_F(SessionTest, TheNextTitleCallChosenAtALoginReachesTheSettingsFile) {
    LogIn();
    const LocalSaveData& settings = *LocalSaveData::Inst();
    // The file is read into a second object and compared with the settings in use, which would
    // differ if the choice had stayed in memory.
    LocalSaveData stored;
    ASSERT_TRUE(stored.Load());
    EXPECT_EQ(stored.GetTitleCallCharacterCueSheetIndex(), settings.GetTitleCallCharacterCueSheetIndex());
    EXPECT_EQ(stored.GetTitleCallCharacterNamedListIndex(), settings.GetTitleCallCharacterNamedListIndex());
    EXPECT_EQ(stored.GetTitleCallCharacterIdForSelector(), settings.GetTitleCallCharacterIdForSelector());
    // A sum of -2 is what two indexes of -1 give. Ruling it out keeps the comparisons above from
    // passing without a choice.
    EXPECT_NE(settings.GetTitleCallCharacterCueSheetIndex() + settings.GetTitleCallCharacterNamedListIndex(), -2);
}

TEST_F(SessionTest, TheLoginBonusIsAskedForOnceADay) {
    // The answer is timed two seconds before midnight, which lets the test reach the next day by
    // running three seconds. Its bonuses are mixed in type and order to show how they are sorted
    // out.
    server.Answer("player/login_bonus/get", R"({"serverTime": "2024-04-10T23:59:58", "mirelo": 90, "gainMirelo": 15,
        "regularPremium": [{"premiumName": "パス", "premiumRewards": [{"itemId": 3, "itemAmount": 2}]}],
        "bonuses": [{"type": 1, "bonusId": 11}, {"type": 2, "dayIndex": 100},
                    {"type": 0, "bonusId": 1, "bonusDays": [{"bonusItems": [{"objId": 5, "amount": 30}]}]},
                    {"type": 0, "bonusId": 2}, {"type": 1, "bonusId": 12}]})");
    EXPECT_TRUE(session.IsLoginBonusCall());
    session.Request_LoginBonus(Counted(), true);
    WaitForAnswer();

    EXPECT_EQ(calls, 1);
    // Two entries have type 0, and the first, which has days, is the normal bonus. The events are
    // those of type 1 in the answer's order, so index 1 is bonus 12.
    EXPECT_EQ(session.GetLoginBonusNormal()->m_Days.at(0).m_Presents.at(0).m_Amount, 30);
    EXPECT_EQ(session.GetLoginBonusEvents().at(1)->m_ID, 12);
    EXPECT_EQ(session.GetLoginBonusTotal()->m_Day, 100);
    EXPECT_EQ(session.GetLoginPremiumPresents().at(0).m_RewardSets.at(0).m_Amount, 2);
    // The 90 in the answer is already the new balance, and the gain of 15 is not added to it.
    EXPECT_EQ(player.GetUserData()->MRLPoint().GetPoint(), 90);
    EXPECT_FALSE(session.IsLoginBonusCall());
    // Goes from 23:59:58 past midnight, after which the bonus may be asked for again.
    RunSeconds(3);
    EXPECT_TRUE(session.IsLoginBonusCall());

    APIUtility::ReturnTitle(false);
    EXPECT_FALSE(session.IsAvailableLoginBonus());
    EXPECT_FALSE(session.IsAvailableAcquiredSupportMRLPoint());
}

TEST_F(SessionTest, AnHourOfSilenceCorrectsStaminaOnlyWhileLoggedIn) {
    const auto passAnHour = [this] {
        // One frame of 3601 seconds passes the hour in a single step, where frames of the usual
        // length would take 108,000.
        World::RunFrame(3601);
        WaitForAnswer();
    };
    passAnHour();
    // Before a login the hour passes without a request.
    EXPECT_TRUE(server.Requests().empty());
    game.SetServerTime(game.ServerTime());

    LogIn();
    // Only the first check is refused. It leaves the maximum at the login's 20 and opens no
    // message window, and the next attempt waits for the next hour, hence two requests after two
    // hours.
    server.RefuseOnce("player/resume/get", ResultCode::DB_ERROR);
    server.Answer("player/resume/get", R"({"serverTime": "2024-05-01T09:00:00", "stamina": 26, "staminaMax": 21})");
    passAnHour();
    EXPECT_EQ(player.GetUserData()->Stamina().GetValueMax(), 20);
    passAnHour();
    EXPECT_EQ(server.CountOf("player/resume/get"), 2);
    // Stamina above its maximum is kept as sent: 26 with a maximum of 21.
    EXPECT_EQ(player.GetUserData()->Stamina().GetValue(), 26);
    EXPECT_EQ(game.ServerTime().Month(), 5);
    EXPECT_FALSE(game.CmnMsgWindow()->IsActive());
    // An answer without a time leaves the clock running where it was.
    server.Answer("player/resume/get", R"({"stamina": 27, "staminaMax": 21})");
    passAnHour();
    EXPECT_EQ(player.GetUserData()->Stamina().GetValue(), 27);
    EXPECT_EQ(game.ServerTime().Year(), 2024);
}

TEST_F(SessionTest, AMachineThatWasSuspendedAsksForTheServersClockAsAPhoneBroughtBackDoes) {
    LogIn();
    game.SetServerTime(DateTime(2024, 4, 10, 12));
    // Adds to the time the device has slept, not to the frame's length, and then runs one ordinary
    // frame in which the game can notice it.
    const auto sleep = [this](std::chrono::milliseconds asleep) {
        TestDevice::Get().asleep += asleep;
        RunFrames(1);
        WaitForAnswer();
    };
    // A moment between two frames is no suspend.
    sleep(std::chrono::milliseconds(900));
    EXPECT_EQ(server.CountOf("player/resume/get"), 0);

    server.Answer("player/resume/get",
                  R"({"serverTime": "2024-04-10T20:00:00+09:00", "stamina": 26, "staminaMax": 21})");
    // Eight hours from noon make 20:00, the time in the answer, whose offset of nine hours is that
    // of the tests' clock.
    sleep(std::chrono::hours(8));
    EXPECT_EQ(server.CountOf("player/resume/get"), 1);
    EXPECT_EQ(game.ServerTime().Hour(), 20);
    EXPECT_EQ(player.GetUserData()->Stamina().GetValue(), 26);
    // The hour's check counts from the answer.
    World::RunFrame(3500);
    // 3500 seconds fall short of an hour, so the count stays at 1 as long as the answer above
    // restarted the hour.
    WaitForAnswer();
    EXPECT_EQ(server.CountOf("player/resume/get"), 1);
}

TEST_F(SessionTest, TheStoriesReadAreReplacedByTheAnswersListButKeptWhenItLeavesItOut) {
    LogIn();
    const auto isRead = [this] { return player.GetUserAdvData()->IsOccurredAdv(1000001); };
    EXPECT_TRUE(isRead());
    // Replaces only the answer with the player's data. The others registered by LogIn stay in use
    // for the new login.
    const auto logInWith = [this](const char* answer) {
        server.Answer("player/get_all", answer);
        ASSERT_TRUE(session.Request_Login(false, {}, {}));
        RunSeconds(1);
    };
    // A list that is left out means no change, while an empty one means that no story has been
    // read. Treating the two alike would either wipe the record here or keep it below.
    logInWith(R"({"player": {"id": 7, "name": "ひかり", "myCode": "HIKARI77"}})");
    EXPECT_TRUE(isRead()) << "an answer without the list";
    logInWith(R"({"player": {"id": 7, "name": "ひかり", "myCode": "HIKARI77"}, "advIds": []})");
    EXPECT_FALSE(isRead()) << "an empty list";
    // One request from LogIn and one from each of the two logins after it.
    EXPECT_EQ(server.CountOf("player/get_all"), 3);
}

TEST_F(SessionTest, OnlyARegisteredDeviceIsToldOfFullStamina) {
    // References to the device's own record and to the service, so that later changes show through
    // them without being fetched again.
    const auto& scheduled = TestDevice::Get().notifications.scheduled;
    const auto& push = PushNotificationService::Instance();
    game.RegisterPushNotificationService(Counted());
    // The first token is refused, so the device does not count as registered and the login after
    // it schedules nothing.
    server.RefuseOnce("player/push_token/set", ResultCode::DB_ERROR);
    push->PushRegister("token");
    LogIn();
    EXPECT_TRUE(scheduled.empty());

    server.Answer("player/push_token/set");
    push->PushRegister("token");
    LogIn();
    // Two tokens were sent but the callback ran once: the refused attempt does not report.
    EXPECT_EQ(calls, 1);
    // The notice is due when stamina is full: 15 points at 300 seconds each make 4,500 seconds, or
    // 4,500,000 milliseconds.
    EXPECT_EQ(scheduled.at(NotificationController::ID_StaminaFull).delayMilliseconds, 15 * 300 * 1000);

    game.NotificationCtrl()->CancelAll();
    EXPECT_TRUE(scheduled.empty());
}

TEST_F(SessionTest, SwitchingTheStaminaNoticeOffCancelsIt) {
    NotificationController& choices = *game.NotificationCtrl();
    choices.SetPushFlagsAll(true);
    EXPECT_FALSE(choices.IsDirty());
    // Saves the state with every flag on, so that the one change below is what marks the choices
    // as changed.
    choices.Save();
    choices.SetPushFlag(NotificationController::ePush::StaminaFull, false);
    EXPECT_TRUE(choices.IsDirty());

    server.Answer("player/push_notification/set");
    choices.Request_SetPushNotification(Counted());
    WaitForAnswer();
    const Value sent = server.Last("player/push_notification/set");
    // The stamina notice travels as flag2. The other two are sent as well and stay on.
    EXPECT_TRUE(sent["flag1"] == 1 && sent["flag2"] == 0 && sent["flag3"] == 1);
    EXPECT_EQ(calls, 1);
    // Exactly one notification is cancelled, the one just switched off.
    EXPECT_EQ(TestDevice::Get().notifications.cancelled, std::vector{NotificationController::ID_StaminaFull});
}

TEST_F(SessionTest, TheRefreshAfterTheFirstGachaRetriesARefusedStep) {
    const std::vector<std::string> steps{"player/battle_party/get_all", "player/field_party/member/get_all",
                                         "player/favorite_member/get_all"};
    for (const std::string& path : steps) {
        server.Answer(path);
    }
    // Only the middle step is refused, and only once. It therefore appears twice in the recorded
    // paths, while the first step is not repeated and the last one waits for its success.
    server.RefuseOnce(steps[1], ResultCode::PLAYER_ALREADY_EXISTS);
    game.TutorialMng()->Request_UpdateAfterTutorialGacha(Counted());
    // The refusal brings up a message, and the retry follows once it has been answered.
    AnswerMessage();
    EXPECT_EQ(server.Paths(), (std::vector{steps[0], steps[1], steps[1], steps[2]}));
    EXPECT_EQ(calls, 1);
}

TEST_F(SessionTest, TheTownTutorialFollowsTheTipsSeen) {
    using enum eTownTutorialStep;
    // The missing tips decide the step. Without 2000 it is FirstTips; with 2000 but not 2003,
    // BuildContent; with those two alone, AfterContentTips; with only 2002 missing, BuildWeapon.
    // Once all four are seen nothing is left.
    const std::pair<std::vector<int>, eTownTutorialStep> cases[] = {{{2001, 2002, 2003}, FirstTips},
                                                                    {{2000, 2001, 2002}, BuildContent},
                                                                    {{2000, 2003}, AfterContentTips},
                                                                    {{2000, 2001, 2003}, BuildWeapon},
                                                                    {{2000, 2001, 2002, 2003}, None}};
    for (const auto& [seen, step] : cases) {
        game.TutorialMng()->SetTipsIDs(seen);
        EXPECT_EQ(game.TutorialMng()->CalcTownTutorialStep(), step);
    }
}

TEST(ScheduledNotificationsTest, OnlyAListOfIdsIsReadBackFromTheSettings) {
    // Pairs of stored text and the ids that should be cancelled. A quoted number, an object and a
    // list that is cut short yield no ids instead of an error.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"[100, 7]", {100, 7}}, {"", {}}, {"\"100\"", {}}, {R"({"$type": "Shell", "run": "rm"})", {}}, {"[100", {}}};
    for (const auto& [stored, cancelled] : cases) {
        Device::Settings().SetString(ScheduledNotifications::PREFS_KEY, stored);
        // The device's record carries over from case to case, so it is emptied before each.
        TestDevice::Get().notifications.cancelled.clear();
        LocalNotificationService::CancellAll();
        EXPECT_EQ(TestDevice::Get().notifications.cancelled, cancelled) << stored;
    }
    // The fraction is cut off and not rounded: 90.9 seconds become 90,000 milliseconds.
    const auto ninetySeconds = TimeSpan::FromSeconds(90.9);
    LocalNotificationController::SimpleNotification(5, ninetySeconds, "", "", "", "", Color::White());
    EXPECT_EQ(TestDevice::Get().notifications.scheduled.at(5).delayMilliseconds, 90'000);
}

TEST(PushNotificationControllerTest, TheLogKeepsTheRegistrationIdToItself) {
    TestDevice::Configure(R"({"push.projectNumber": "1"})");
    const auto controller = Node::Create("Push")->AddComponent<PushNotificationController>();
    controller->RegisterDevice();
    EXPECT_EQ(TestDevice::Get().notifications.endpoints.size(), 1);
    EXPECT_TRUE(Strings::Contains(controller->GetLog(), "Your registration Id"));
    controller->UnregisterDevice();
    EXPECT_TRUE(TestDevice::Get().notifications.endpoints.empty());
    // Looks for the id's value after an equals sign. The label checked above may stand in the log,
    // but not the value.
    EXPECT_FALSE(Strings::Contains(controller->GetLog(), "= " + TestDevice::Get().notifications.registrationId));
}

/// The root object in a scene other than the title, where it prepares itself and logs in.
class SelfStartTest : public testing::Test {
protected:
    // Puts the account, the content and the answers in place before the root is instantiated,
    // because its own start reads them. The first login gets `result`, and the method tells
    // whether the root became available within 200 frames.
    bool StartAfterLoginAnswers(ResultCode result) {
        StoreAccount();
        InstallTestContent();
        ServeAccount(server);
        server.RefuseOnce("player/login", result);
        Resources::Load<LayoutAsset>("test/GameRoot")->Instantiate({});
        return RunUntil([] { return GameSystem::Inst()->IsAvailable(); }, 200);
    }

    ScriptedServer server;
};

TEST_F(SelfStartTest, AnUnknownAccountSignsUpAnew) {
    ASSERT_TRUE(StartAfterLoginAnswers(ResultCode::UUID_NOT_FOUND));
    EXPECT_EQ(server.Last("player/signup")["name"], "FULLOPEN");
    // The token from the sign-up replaces the stored one, and the start then goes on to its last
    // request, the missions.
    EXPECT_EQ(StoredAccount().second, "new-token");
    EXPECT_EQ(server.Paths().back(), "player/mission/get_all");
}

TEST_F(SelfStartTest, AnyOtherRefusalKeepsTheAccount) {
    // False means that the 200 frames ran out: the start stops at the refusal and does not trade
    // the stored account for a new one.
    EXPECT_FALSE(StartAfterLoginAnswers(ResultCode::INVALID_AUTH_VOIDED));
    EXPECT_EQ(server.CountOf("player/signup"), 0);
    EXPECT_EQ(StoredAccount().first, "old-uuid");
}

} // namespace
