#include "data/master/tables/WebDataListDB.h"
#include "data/player/UserDataManager.h"
#include "data/save/AccessSaveData.h"
#include "data/save/LocalSaveData.h"
#include "net/APIUtility.h"
#include "net/AnswerReader.h"
#include "net/CorvelWWW.h"
#include "net/INetComHandle.h"
#include "net/NetworkQueueManager.h"
#include "net/VersionGetAPI.h"
#include "net/convert/GeneralFlagAPI.h"
#include "net/convert/InformationAPI.h"
#include "net/convert/WWWComUtil.h"
#include "net/endpoints/GachaEndpoints.h"
#include "net/endpoints/RoomEndpoints.h"
#include "platform/core/Json.h"
#include "platform/scene/Scene.h"
#include "support/GameRoot.h"
#include "support/Journey.h"
#include "support/LargeAnswers.h"
#include "support/ScriptedServer.h"
#include "support/TestDevice.h"
#include "support/TestTables.h"
#include "system/GameGlobalParameter.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/overlays/ConnectingUI.h"

namespace {

using ResponseCommon::DialogType;
using testing::ElementsAre;
using testing::IsEmpty;
using WWWTypes::ResultCode;

struct TestRoomSet : INetComHandle {
    RECORD(TestRoomSet, INetComHandle);
    TestRoomSet() : INetComHandle("player/room/set", POST, RoomResponseTypes::Set::StaticType()) {}
    int64_t managedRoomId = 5;
    int floorId = 2;
};

FIELDS(TestRoomSet, managedRoomId, floorId);

class ServerAnswers : public testing::Test {
protected:
    static Ref<CommonResponse> Receive(std::string json, DialogType dialog = DialogType::None,
                                       const ResponseCommon::ResultCodes& acceptable = {}) {
        const auto param = GachaRequest::Fix({});
        param->SetStatus(CorvelwwwParam::eStatus::Done);
        param->SetResponseJson(std::move(json));
        return GachaResponse::Fix(param, dialog, acceptable);
    }

    static void AwaitAnswers() { ASSERT_TRUE(RunUntil(NetworkQueueManager::IsIdle)); }

    /// "title|text" of each queued message.
    std::vector<std::string> Windows() const {
        std::vector<std::string> windows;
        for (const auto& message : game.CmnMsgWindow()->WindowList()) {
            windows.push_back(message.m_TitleText + "|" + message.m_Text);
        }
        return windows;
    }

    void PressOk() {
        player.Tap("MessageWindow/Ok");
        RunSeconds(1);
    }

    Journey player;
    GameSystem& game = StartGameRoot();
};

TEST_F(ServerAnswers, EachCodeShowsItsWindowOrReachesTheCaller) {
    using enum DialogType;
    const struct {
        const char* answer;
        DialogType dialog;
        /// Null when the caller gets the response.
        const char* window;
    } cases[] = {
        {R"({"resultCode": 0})", Title, nullptr},
        {R"({"resultCode": 2})", None, nullptr},
        {R"({"resultCode": 441})", Retry, nullptr},
        {R"({"resultCode": 2})", Ok, "通信エラー|申請中アプリバージョン"},
        {R"({"resultCode": 442})", Retry, "通信エラー|所持アイテムが不足しています。\nリトライします。"},
        {R"({"resultCode": 12345})", Title, "通信エラー|通信エラーが発生しました。\n12345\nタイトルに戻ります。"},
        {"", None, "通信エラー|通信エラーが発生しました。\nタイトルに戻ります。"},
        {R"({"resultCode": 10})", None,
         "メンテナンス中|現在メンテナンス中です。\nメンテナンス完了までお待ちください。"},
        {R"({"resultCode": 20})", None, "通信エラー|この機能は現在使用できません。\nタイトルに戻ります。"},
        {R"({"resultCode": 30})", None, "データの更新|データ更新が必要です。\nタイトルに戻ります。"},
        {R"({"resultCode": 105})", None, "通信エラー|サーバーが混雑しております。\nリトライします。"},
        {R"({"resultCode": 107})", None, "通信エラー|通信は処理済みです。\nデータ更新のためタイトルに戻ります。"},
    };
    for (const auto& [answer, dialog, window] : cases) {
        const size_t before = Windows().size();
        EXPECT_EQ(Receive(answer, dialog, {ResultCode::GOLD_IS_SHORT}) != nullptr, window == nullptr) << answer;
        ASSERT_EQ(Windows().size(), before + (window ? 1 : 0)) << answer;
        if (window) {
            EXPECT_EQ(Windows().back(), window);
        }
    }
}

TEST_F(ServerAnswers, AnUnfinishedRequestIsLeftAlone) {
    game.ConnectingIcon()->Open();
    RunSeconds(1);
    EXPECT_FALSE(GachaResponse::Fix(GachaRequest::Fix({})));
    RunSeconds(1);
    EXPECT_TRUE(game.ConnectingIcon()->IsOpenConnecting());
    EXPECT_THAT(Windows(), IsEmpty());
}

TEST_F(ServerAnswers, MaintenanceIsAnnouncedOnceInTheServersWords) {
    Receive(R"({"resultCode": 10, "message": "15時まで<br>お待ちください。"})");
    Receive(R"({"resultCode": 10})");
    EXPECT_THAT(Windows(), ElementsAre("メンテナンス中|15時まで\nお待ちください。"));
    EXPECT_TRUE(game.CmnMsgWindow()->WindowList().front().m_IsServed) << "the server's words shown as served text";
}

TEST_F(ServerAnswers, WithoutAServerARequestEndsAtTheTitleAndNeverCallsBack) {
    GeneralFlagAPI api;
    api.Request_GeneralFlagSave({}, "1", Unowned([] { ADD_FAILURE(); }));
    EXPECT_THAT(Windows(), ElementsAre("通信エラー|通信エラーが発生しました。\nタイトルに戻ります。"));

    RunSeconds(1);
    player.Screenshot("communication-error");
    Scenes::Define("Title",
                   []() -> Result<std::vector<Handle<Node>>> { return std::vector{Node::CreateDormant("NewTitle")}; });
    PressOk();
    EXPECT_TRUE(game.GlobalParam()->IsRequestedReturnTitle());
    EXPECT_TRUE(Node::FindInWorld("NewTitle"));
}

TEST_F(ServerAnswers, TheHeaderSetsTheClockAndTheBadgeOnlyWhenItHasThem) {
    Receive(R"({"serverTime": "2025-01-02T03:04:05", "newAchievementCount": 4})");
    Receive(R"({"newAchievementCount": -1})");
    Receive(R"({"resultCode": 441, "newAchievementCount": 9})");
    EXPECT_EQ(game.ServerTime(), DateTime(2025, 1, 2, 3, 4, 5));
    EXPECT_EQ(game.UserDataMng()->NoticeAchievementCount(), 4);
}

TEST_F(ServerAnswers, AnOutdatedAppOpensTheStoreOnceAndStaysBlocked) {
    Receive(R"({"resultCode": 1})");
    PressOk();
    PressOk();
    EXPECT_THAT(TestDevice::Get().openedAddresses, ElementsAre(testing::StartsWith("https://")));
    EXPECT_THAT(Windows(), ElementsAre(testing::StartsWith("アプリの更新|")));
}

TEST_F(ServerAnswers, TheStoreOpensOnlyAWebAddress) {
    const CapturedLog log;
    for (const char* address :
         {"file:///etc/passwd", "intent://player:secret@store.example/app?token=secret#key=secret",
          "https://store.example/tsudoi"}) {
        const TestTables db({MakeTable<WebDataListDB>("WebDataList", {{1013, address}})});
        APIUtility::OpenStore();
    }
    EXPECT_THAT(TestDevice::Get().openedAddresses, ElementsAre("https://store.example/tsudoi"));
    EXPECT_TRUE(log.Has("file:///etc/passwd"));
    EXPECT_TRUE(log.Has("intent://store.example/app")) << log.Text();
    EXPECT_FALSE(log.Has("secret")) << "a refused address is logged as every address is, without what it carries";
}

TEST_F(ServerAnswers, ADeletedPlayerLosesTheSavedCredentials) {
    AccessSaveData::Inst()->SetUUID("device");
    AccessSaveData::Inst()->Save();
    Receive(R"({"resultCode": 206})");
    AccessSaveData::Inst()->Load();
    EXPECT_TRUE(APIUtility::IsNeedSignup());
}

TEST_F(ServerAnswers, ABusyServerOrALostAnswerIsRetriedUntilItSucceeds) {
    ScriptedServer server;
    server.RefuseOnce("player/general_flag_save", ResultCode::DB_ERROR);
    server.FailOnce("player/general_flag_save");
    server.Answer("player/general_flag_save");
    int calls = 0;
    GeneralFlagAPI api;
    api.Request_GeneralFlagSave(eGeneralFlagType::LastPlayedChapterIdPart2, "3", Unowned([&] { ++calls; }));
    AwaitAnswers();
    PressOk();
    EXPECT_THAT(Windows(), ElementsAre("通信エラー|通信エラーが発生しました。\nリトライします。"));
    PressOk();

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(server.Requests().size(), 3u);
    EXPECT_EQ(Json::Write(server.Last("player/general_flag_save")), R"({"type":12,"data":"3"})");
}

TEST_F(ServerAnswers, AnAnswerPastItsBoundsIsBrokenAndEndsAtTheTitle) {
    const struct {
        std::string answer;
        const char* reason;
    } cases[] = {
        {AnswerOfZeros(AnswerReader::MAX_VALUES), "it holds more than 200000 values"},
        {AnswerOfZeros(AnswerReader::MAX_BYTES / 2), "it is longer than 4194304 bytes"},
    };
    for (const auto& [answer, reason] : cases) {
        ScriptedServer server;
        const CapturedLog log;
        server.Answer("player/general_flag_save", answer);
        GeneralFlagAPI api;
        api.Request_GeneralFlagSave({}, "1", Unowned([] { ADD_FAILURE(); }));
        AwaitAnswers();
        EXPECT_TRUE(log.Has(reason)) << log.Text();
    }
    const std::string toTitle = "通信エラー|通信エラーが発生しました。\nタイトルに戻ります。";
    EXPECT_THAT(Windows(), ElementsAre(toTitle, toTitle));
}

TEST_F(ServerAnswers, AFieldBuiltRequestSurvivesItsRunnerThroughARetry) {
    ScriptedServer server;
    server.RefuseOnce("player/room/set", ResultCode::ROOM_LIMIT);
    server.Answer("player/room/set", R"({"managedRoomId": 8})");
    int64_t roomId = 0;
    auto handle = MakeRef<TestRoomSet>();
    handle->SetCallback(Unowned(
        [&](const Ref<INetComHandle>& done) { roomId = done->GetResponse<RoomResponseTypes::Set>()->managedRoomId; }));
    handle->CreateComParam();
    EXPECT_FALSE(handle->IsComEnd());
    ASSERT_TRUE(RunUntil([&] { return handle->IsComEnd(); }));
    const Weak<TestRoomSet> watched = std::exchange(handle, {});
    PressOk();

    EXPECT_EQ(roomId, 8);
    EXPECT_EQ(Json::Write(server.Last("player/room/set")), R"({"managedRoomId":5,"floorId":2})");
    EXPECT_FALSE(watched);
}

TEST_F(ServerAnswers, AFieldBuiltRequestGivesUpAtTheThirdRefusal) {
    ScriptedServer server;
    server.Answer("player/room/set", R"({"resultCode": 307})");
    MakeRef<TestRoomSet>()->CreateComParam();
    AwaitAnswers();
    PressOk();
    PressOk();
    EXPECT_THAT(Windows(), ElementsAre("通信エラー|ルームの所持上限に達しています。\nタイトルに戻ります。"));
}

TEST_F(ServerAnswers, AFieldBuiltAnswerThatDoesNotFitItsTypeIsUnreadable) {
    ScriptedServer server;
    server.Answer("player/room/set", R"({"resultCode": 0, "managedRoomId": "eight"})");
    auto handle = MakeRef<TestRoomSet>();
    handle->SetCallback(Unowned([](const Ref<INetComHandle>&) { ADD_FAILURE(); }));
    handle->CreateComParam();
    AwaitAnswers();
    EXPECT_THAT(Windows(), ElementsAre("通信エラー|通信エラーが発生しました。\nタイトルに戻ります。"));
    EXPECT_FALSE(handle->GetResponse());
}

TEST_F(ServerAnswers, RequestsThatNobodyReadsShowNothing) {
    int calls = 0;
    CorvelWWW::HttpHeaderCommon()["X-VELKA-AB"] = "1";
    VersionGetAPI version;
    version.Request_VersionGet(Unowned([&] { ++calls; }));
    InformationAPI::Request_Read(3);

    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(CorvelWWW::HttpHeaderCommon().Contains("X-VELKA-AB"));
    EXPECT_THAT(Windows(), IsEmpty());
}

TEST_F(ServerAnswers, ASecondVersionRequestReplacesTheFirstCallersAction) {
    ScriptedServer server;
    server.Answer("app/version/get", R"({"abVer": 2})");
    std::string calls;
    VersionGetAPI version;
    version.Request_VersionGet(Unowned([&] { calls += "first "; }));
    version.Request_VersionGet(Unowned([&] { calls += "second "; }));
    AwaitAnswers();
    EXPECT_EQ(server.CountOf("app/version/get"), 2);
    EXPECT_EQ(calls, "second ") << "the first answer runs the action stored then and clears it; the second, none";
}

TEST_F(ServerAnswers, OnlyUnplayedGachaMoviesAreQueued) {
    LocalSaveData::Inst()->playedGachaAdvertiseList() = {1};
    WWWComUtil::SetPlayedGachaAdvertiseList(*ResponseCommon::Deserialize<GachaResponseTypes::GetAll>(
        R"({"gachas": [{"gacha": {"id": 1, "mvName": "a"}}, {"gacha": {"id": 2}}, {}, {"gacha": {"id": 3, "mvName": "c"}}]})"));
    ASSERT_EQ(game.GetUnplayedGachaAdvertiseNum(), 1);
    EXPECT_EQ(game.GetUnplayedGachaAdvertiseAt(0)->m_MovieName, "c");
}

} // namespace
