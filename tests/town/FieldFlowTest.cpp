/*
 * Plays the town's field as a player would, through FieldMapManager's static calls, and checks
 * both the requests that reach the fake server and the state left on either side. SetUpField wakes
 * the field and registers the build callback, so it comes before the other helpers. From there a
 * test acts, lets Settle drain the runner, and then reads the paths sent since a remembered count,
 * the server's own model in town, and the client's buildings and characters. Facility ids come
 * from the purchases by way of built. The server's clock follows the game's, so moving the game's
 * time moves both.
 */
#include "net/codec/Base64Json.h"
#include "town/FieldFixture.h"
#include "town/ScheduleTimeUtil.h"
#include "town/TownUtility.h"
#include "town/UserTownUtil.h"
#include "town/field/map/FieldMapManager.h"
#include "town/field/net/FldComBuildScript.h"
#include "town/logic/DropItem.h"

using testing::ElementsAre;
using eType = UserScheduleData::eType;

namespace {

constexpr int TRAINING_DUMMY = 30; // a buff facility for fighters, 60 s to build
constexpr int FLOWER_FIELD = 40;   // yields bookmarks every 10 minutes, 300 s to build
constexpr int64_t KOHARU = 8001;   // a fighter
constexpr int PRACTICE = 200;      // a tag that a fighter's buff facility serves
// Both points lie in area 1, so a swap between them stays inside one area.
const int POINT_A = TownUtility::MakeBuildPointID(1, 1);
const int POINT_B = TownUtility::MakeBuildPointID(1, 2);

// Schedule times are written as ticks counted from the Unix epoch, so the epoch is subtracted
// before the ticks are read.
int64_t Ticks(DateTime time) {
    return (time - DateTime::UnixEpoch()).Ticks();
}

/// Asleep until 7, at home until 10, practising 10 to 12, at home until 22, asleep to the end of the day.
std::string PractiseAtTen(DateTime changed) {
    UserScheduleData::Play play;
    const auto day = MakeRef<UserScheduleData::ListPack>();
    // A row holds a kind, a start in seconds after midnight, a length in seconds and a number,
    // which for Town is the tag. Each row starts where the one before it ends: 25'200 + 10'800 =
    // 36'000, ten o'clock. The last ends at 79'200 + 21'600 = 100'800, four the next morning, so
    // the five lengths fill 86'400 s.
    day->m_Table = {{eType::Sleep, 14'400, 10'800, 0},
                    {eType::Room, 25'200, 10'800, 1},
                    {eType::Town, 36'000, 7'200, PRACTICE},
                    {eType::Room, 43'200, 36'000, 1},
                    {eType::Sleep, 79'200, 21'600, 0}};
    day->m_SettingTime = day->m_ChangeStateTime = Ticks(changed);
    play.m_DayListUp[0] = day;
    return Base64Json::Write(play);
}

} // namespace

class FieldFlow : public FieldTest {
protected:
    // Both lambdas read their values when the server calls them, so a test can move the time after
    // construction. The schedule ignores the character id: whoever is asked about gets the same
    // day.
    FieldFlow() {
        const auto koharu = MakeRef<UserCharacterData>();
        koharu->SetMngID(KOHARU);
        koharu->Param()->SetMngID(KOHARU);
        koharu->Param()->SetCharaID(10000);
        koharu->Param()->SetClassType(eClassType::Fighter);
        player.SetUserCharaDatas({koharu});
        town.clock = [this] { return game.ServerTime(); };
        town.schedule = [this](int64_t) { return PractiseAtTen(scheduleChanged); };
    }

    void SetUpField() {
        ASSERT_TRUE(SetUpTown());
        FieldMapManager::CheckWakeUpObject(builder, TownBuilderLink{});
        ASSERT_TRUE(RunUntil([] { return FieldMapManager::IsSetUp(); }));
        // Registered after set-up has finished, so buildings that stood there from the start are
        // not in built and built[0] is the test's first purchase.
        FieldMapManager::EntryBuildCallback(Unowned([this](int point, int objID, int64_t id) {
                                                built.push_back({point, objID, id});
                                            }),
                                            {});
    }

    /// Until the runner has nothing left to send.
    bool Settle() {
        return RunUntil([this] { return !runner->IsWorking(); });
    }

    void Buy(int point, int objID) {
        // The -1 stands where a facility id would go, since there is none before the purchase; the
        // id the server gives arrives through built.
        FieldMapManager::AddTownBuildObject(point, objID, -1);
        ASSERT_TRUE(Settle());
    }

    // Leaves the requests with the runner, so a test must Settle before it reads the character's
    // state.
    void AddKoharu() {
        player.UserFieldChara()->ClearAll(1);
        LineUp({KOHARU});
    }

    /// As the town's icons refresh after the schedule window's change.
    void LineUp(const std::vector<int64_t>& ids) {
        // CheckManageCharaID reports who left and who came to check, and SendComCheck then sends
        // what was gathered. The comparison must therefore run first, and check must live until
        // the send.
        FieldMapManager::MemberComCheck check;
        player.UserFieldChara()->CheckManageCharaID(UserFieldCharaData::CreateSetUpData(ids),
                                                    Bind(&check, &FieldMapManager::MemberComCheck::CallbackEvent));
        check.SendComCheck();
        FieldMapManager::RefreshManageChara({});
    }

    struct Built {
        int point;
        int objID;
        int64_t id;
    };
    // In the order of building, which lets a test that buys twice tell the two ids apart by index.
    std::vector<Built> built;
    // The tests leave this at MORNING, so a day fetched later still claims to have changed at ten.
    DateTime scheduleChanged = MORNING;
};

TEST_F(FieldFlow, ATimedFacilityIsBoughtFinishedWithGemsAndYieldsWhatItMade) {
    SetUpField();
    // The count taken here keeps the set-up's own requests out of what PathsFrom returns.
    const int sent = Count(server.Requests());
    Buy(POINT_A, FLOWER_FIELD);
    EXPECT_THAT(PathsFrom(sent), ElementsAre("player/town_facility/buy_all", "player/town/set"));
    const Value bought = server.Last("player/town_facility/buy_all")["townFacilityBuyStates"].At(0);
    EXPECT_EQ(bought["openState"], 2) << "it waits to be built";
    ASSERT_EQ(built.size(), 1u);
    const int64_t id = built[0].id;
    EXPECT_FALSE(UserTownUtil::GetTownBuildData(id)->m_IsOpen);

    game.SetServerTime(MORNING + TimeSpan::FromSeconds(100));
    RunFrames(1);
    bool isFinished = false;
    // With true the facility is finished for gems, which goes out as gem_level_up. isFinished
    // starts false, so it proves both that the callback ran and that it was given success.
    FieldMapManager::ActiveBuildObject(id, true, Unowned([&](bool ok) { isFinished = ok; }));
    ASSERT_TRUE(Settle()) << testing::PrintToString(PathsFrom(sent));
    EXPECT_TRUE(isFinished);
    // Read before the building was stamped finished: 300 s to build, about 100 s gone.
    EXPECT_NEAR(server.Last("player/town_facility/gem_level_up")["remainingTime"].AsInt(), 200'000, 100);
    EXPECT_EQ(town.FindFacility(id)->level, 1);

    // At one bookmark every 10 minutes, 25 minutes make two whole ones, and the 5 minutes left
    // over yield nothing.
    game.SetServerTime(game.ServerTime() + TimeSpan::FromMinutes(25));
    RunFrames(1);
    CommonLogic::DropItemInfo info;
    const auto building = FieldMapManager::GetBuildState(id);
    ASSERT_TRUE(building->CalcDropItemListNum(info));
    EXPECT_EQ(info.m_CalcNum, 2) << "one every 10 minutes";
    const int64_t goldBefore = player.GetUserData()->Gold();
    Ref<IFldNetComModule> done;
    building->SendDropItemCom(Unowned([&](const Ref<IFldNetComModule>& module) { done = module; }));
    ASSERT_TRUE(Settle());
    // The number of requests is left open, so the sums below scale with it: an answer pays 100
    // gold, and two requests would have to show 200 both in the tally and in the player's gold.
    const int collected = server.CountOf("player/town_facility/item_up");
    ASSERT_GE(collected, 1);
    const auto& tally = done.As<FldComBuildScript>()->GetUpItemState();
    ASSERT_TRUE(tally);
    EXPECT_EQ(tally->SearchCategory(ComItemUpState::eUpCategory::Money, 0)->m_Num, 100 * collected);
    EXPECT_EQ(player.GetUserData()->Gold(), goldBefore + 100 * collected);
    EXPECT_FALSE(building->CalcDropItemListNum(info)) << "nothing more has been made since";
}

// An unknown id must be dropped before anything is queued: no callback, no request, and nothing
// left behind that could be mistaken for the next completion.
TEST_F(FieldFlow, FinishingAFacilityThePlayerHasNoRecordOfDoesNothing) {
    SetUpField();
    const int sent = Count(server.Requests());
    bool isCalled = false;
    FieldMapManager::ActiveBuildObject(987'654, true, Unowned([&](bool) { isCalled = true; }));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(isCalled);
    EXPECT_EQ(Count(server.Requests()), sent);

    // The queue holds nothing of it: the next facility's completion is its own.
    Buy(POINT_A, TRAINING_DUMMY);
    // The flag is reused and takes the result itself, so it turns true only if this facility's own
    // completion reports success.
    FieldMapManager::ActiveBuildObject(built[0].id, false, Unowned([&](bool ok) { isCalled = ok; }));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(isCalled);
}

TEST_F(FieldFlow, SwappingMovesBothAndStoringSendsItsVisitorHome) {
    SetUpField();
    Buy(POINT_A, TRAINING_DUMMY);
    Buy(POINT_B, FLOWER_FIELD);
    const int64_t dummy = built[0].id;
    const int64_t flowers = built[1].id;
    // Only the dummy is opened, because Koharu has to be able to practise in it later; the flower
    // field can be swapped while still unbuilt.
    FieldMapManager::ActiveBuildObject(dummy, false, {});
    ASSERT_TRUE(Settle());

    int sent = Count(server.Requests());
    FieldMapManager::BuildSwapPoint(POINT_A, POINT_B, {});
    ASSERT_TRUE(Settle());
    EXPECT_THAT(PathsFrom(sent), ElementsAre("player/town_facility/build_point/set_all", "player/town/set"));
    // The move is checked twice, in the server's model here and in the client's grid below, since
    // either could be left behind.
    EXPECT_EQ(town.FindFacility(dummy)->point, POINT_B);
    EXPECT_EQ(town.FindFacility(flowers)->point, POINT_A);
    EXPECT_EQ(UserTownUtil::GetTownPointToBuildData(POINT_B)->m_ManageID, dummy);

    AddKoharu();
    ASSERT_TRUE(Settle());
    // A newcomer has no membership yet and goes out with -1.
    EXPECT_EQ(server.Last("player/schedule/add_all")["members"].At(0)["managedPartyMemberId"], -1);
    const auto koharu = FieldMapManager::GetCharaState(KOHARU);
    ASSERT_TRUE(koharu);
    // At MORNING the day's Town row with the tag PRACTICE is running, and the dummy is the
    // facility that serves that tag.
    EXPECT_EQ(koharu->GetStayBuildMngID(), dummy) << "practising at ten in the fighters' facility";
    EXPECT_EQ(koharu->GetStayScene(), eCharaStay::Buf);
    EXPECT_TRUE(FieldMapManager::GetBuildState(dummy)->CheckBuildInChara(KOHARU));
    EXPECT_EQ(FieldMapManager::GetFieldCharaChangeRemainTimeSec(), 3600) << "members are locked for the hour";

    sent = Count(server.Requests());
    bool isStored = false;
    // The point is POINT_B, where the swap put the dummy, not the point it was bought for.
    FieldMapManager::RemoveTownBuildObject(dummy, POINT_B, Unowned([&](bool ok) { isStored = ok; }));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(isStored);
    // Its visitor asks for a new day twice: once sent home, once because the rest of its day lost its building.
    EXPECT_THAT(PathsFrom(sent), ElementsAre("player/town_facility/build_point/set_all", "player/town/set",
                                             "player/schedule/get_all", "player/schedule/get_all"));
    // Storing keeps the facility: the server still has its record, at point -1, while the field no
    // longer has a building for it.
    EXPECT_EQ(town.FindFacility(dummy)->point, -1);
    EXPECT_EQ(server.Last("player/schedule/get_all")["managedCharacterIds"].At(0), KOHARU);
    EXPECT_FALSE(FieldMapManager::GetBuildState(dummy));
}

TEST_F(FieldFlow, ChangingMembersRemovesTheLeaverAddsTheNewcomerAndLocksForTheHour) {
    const auto shion = MakeRef<UserCharacterData>();
    shion->SetMngID(8002);
    shion->Param()->SetCharaID(10300);
    // SetUserCharaDatas takes the full list, so Shion is added to a copy of it; handing over Shion
    // alone would drop Koharu.
    auto owned = player.UserCharaDatas();
    owned.push_back(shion);
    player.SetUserCharaDatas(owned);
    SetUpField();
    AddKoharu();
    ASSERT_TRUE(Settle());
    // Read before the change, because the entry goes with its character. The removal names this
    // membership id and not the character's id.
    const int64_t koharusMembership = player.UserFieldChara()->GetRoomInChara(KOHARU)->ServerManageID();
    // One second past the hour, so the lock from Koharu's arrival has run out; Shion's arrival
    // then starts a new one of 3600 s.
    game.SetServerTime(MORNING.AddHours(1).AddSeconds(1));
    EXPECT_EQ(FieldMapManager::GetFieldCharaChangeRemainTimeSec(), 0);
    const int sent = Count(server.Requests());
    LineUp({8002});
    ASSERT_TRUE(Settle());
    EXPECT_THAT(PathsFrom(sent), ElementsAre("player/field_party/member/remove_all", "player/schedule/add_all"));
    EXPECT_EQ(server.Last("player/field_party/member/remove_all")["managedPartyMemberIds"].At(0), koharusMembership);
    EXPECT_FALSE(FieldMapManager::GetCharaState(KOHARU));
    EXPECT_TRUE(FieldMapManager::GetCharaState(8002)->GetScheduleList());
    EXPECT_EQ(FieldMapManager::GetFieldCharaChangeRemainTimeSec(), 3600);
}

TEST_F(FieldFlow, ALevelUpThatClosesAFacilityAsksAtOnceForTheDaysThatLostIt) {
    SetUpField();
    Buy(POINT_A, TRAINING_DUMMY);
    const int64_t dummy = built[0].id;
    FieldMapManager::ActiveBuildObject(dummy, false, {});
    ASSERT_TRUE(Settle());
    AddKoharu();
    ASSERT_TRUE(Settle());
    // Without a visitor inside, closing the facility would cost nobody a day and the schedule
    // request below would have no cause.
    ASSERT_EQ(FieldMapManager::GetCharaState(KOHARU)->GetStayBuildMngID(), dummy);
    const int sent = Count(server.Requests());
    FieldMapManager::ChangeTownBuildLevelWait(POINT_A, dummy, false, {});
    ASSERT_TRUE(Settle());
    // The two requests may go out in either order, so just their presence and number are checked.
    EXPECT_THAT(PathsFrom(sent),
                testing::UnorderedElementsAre("player/town_facility/open_up", "player/schedule/get_all"));
    EXPECT_EQ(town.FindFacility(dummy)->openState, 4) << "it waits for its next level";
}

TEST_F(FieldFlow, ASegmentsEndAsksOnceAndAgainOnlyWhenTheNextEnds) {
    SetUpField();
    AddKoharu();
    ASSERT_TRUE(Settle());
    const int asked = server.CountOf("player/schedule/get_all");
    // Noon ends the practice: 36'000 + 7'200 = 43'200 s. The second frame runs while the first
    // one's request is unanswered and must not repeat it.
    game.SetServerTime(MORNING.AddHours(2));
    RunFrames(2);
    EXPECT_EQ(server.CountOf("player/schedule/get_all"), asked + 1) << "asked once while its request is out";
    // The answer still says the day changed at ten; the ask at noon counts as the change, so nothing is asked again
    // until the next stretch ends.
    ASSERT_TRUE(Settle());
    RunFrames(30);
    EXPECT_EQ(server.CountOf("player/schedule/get_all"), asked + 1);
    // The stretch at home ends at 43'200 + 36'000 = 79'200 s, ten at night, and the clock is set
    // one second beyond that.
    game.SetServerTime(MORNING.AddHours(12).AddSeconds(1));
    ASSERT_TRUE(Settle());
    RunFrames(30);
    EXPECT_EQ(server.CountOf("player/schedule/get_all"), asked + 2) << "the stretch that ended at ten at night";
}

TEST_F(FieldFlow, ATapCollectsTheCharactersFind) {
    SetUpField();
    AddKoharu();
    ASSERT_TRUE(Settle());
    const auto entry = player.UserFieldChara()->GetRoomInChara(KOHARU);
    // This flag is what gives the tap something to collect; once the answer has cleared it, a
    // second tap returns false.
    entry->m_TouchItemNew = true;
    const auto koharu = FieldMapManager::GetCharaState(KOHARU);
    EXPECT_TRUE(koharu->CalcScheduleChangeTagDrop({}, nullptr));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.CountOf("player/schedule/reap_drop"), 1);
    EXPECT_EQ(player.GetUserData()->Gold(), town.gold) << "the answer's player is copied";
    EXPECT_FALSE(entry->m_TouchItemNew);
    EXPECT_FALSE(koharu->CalcScheduleChangeTagDrop({}, nullptr)) << "nothing is left to find";
}
