/*
 * Exercises the two command scripts, FldComBuildScript and FldComPartyScript, and the deletion
 * modules below the level of the field. Commands are stacked on a script, PlaySend hands it to the
 * runner, and Settle runs frames until the runner is idle. The tests then compare the requests the
 * fake server received with the notes left by the callbacks, which carry the request count at the
 * moment they ran and so fix the order between the two. Where a command refers to a facility or a
 * member, the test enters it in the client's data, in the server's model, or in both.
 */
#include "net/codec/Base64Json.h"
#include "net/wire/Characters.h"
#include "net/wire/Items.h"
#include "net/wire/Profile.h"
#include "town/FieldFixture.h"
#include "town/TownUtility.h"
#include "town/UserTownUtil.h"
#include "town/field/map/FieldMapManager.h"
#include "town/field/net/FldComBuildScript.h"
#include "town/field/net/FldComPartyScript.h"
#include "town/field/net/TownSetUpModules.h"
#include "ui/framework/overlays/ConnectingUI.h"

using testing::ElementsAre;
using eBuild = FldComBuildScript::eCmd;
using eParty = FldComPartyScript::eCmd;

namespace {

/// A runner that does only its own work, without the town's set-up.
class PlainRunner : public IFldNetComManager {
    COMPONENT(PlainRunner, IFldNetComManager);
    // A frame moves the communication on before the modules.
    void Update() override {
        UpCom();
        UpModule();
    }
};

constexpr int FLOWER_FIELD = 40;
const int POINT_A = TownUtility::MakeBuildPointID(1, 1);
const int POINT_B = TownUtility::MakeBuildPointID(1, 2);

} // namespace

FIELDS(PlainRunner);

class FieldScript : public FieldTest {
protected:
    // The comma runs left to right, so plain is already set when AwakeCom is called on it, and the
    // runner is awake before a test sends anything.
    FieldScript() { plain = builder->AddComponent<PlainRunner>(), plain->AwakeCom(); }

    // Waits for this fixture's own runner, the one that plays the scripts here.
    bool Settle() {
        return RunUntil([this] { return !plain->IsWorking(); });
    }

    // The count is taken when the callback runs, not when Note is called: "place@2" means that two
    // requests had reached the server by then.
    Callback<const Ref<IFldNetComModule>&> Note(std::string name) {
        return Unowned([this, name](const Ref<IFldNetComModule>&) {
            notes.push_back(name + "@" + std::to_string(Count(server.Requests())));
        });
    }

    Handle<PlainRunner> plain;
    std::vector<std::string> notes;
};

TEST_F(FieldScript, CodesOfAKindGatherInTheFirstCommandOfThatKindAndTheLastCallbackWins) {
    const auto script = MakeRef<FldComBuildScript>();
    // Gives the purchases a build time, without which the last check on m_IsOpen would have no
    // ground.
    script->m_TimeUp = 1000;
    script->StackSendCmd(eBuild::AddObj, FLOWER_FIELD, 0, POINT_A, Note("first buy"));
    script->StackSendCmd(eBuild::AddBuildIn, -1, FLOWER_FIELD, POINT_A, {});
    script->StackSendCmd(eBuild::AddObj, FLOWER_FIELD, 0, POINT_B, Note("buy"));
    script->StackSendCmd(eBuild::AddBuildIn, -1, FLOWER_FIELD, POINT_B, Note("place"));
    // Two purchases and two placements make two commands, one of each kind, and so one request of
    // each kind. The note "first buy" is replaced by "buy" and is not heard.
    EXPECT_EQ(script->CommandNum(), 2);
    script->PlaySend();
    ASSERT_TRUE(Settle());
    EXPECT_THAT(server.Paths(), ElementsAre("player/town_facility/buy_all", "player/town/set"));
    EXPECT_THAT(notes, ElementsAre("buy@1", "place@2"));
    const UserTownData& grid = *player.GetUserTownData();
    ASSERT_EQ(grid.GetBuildObjectDataNum(), 2);
    // Each placement took the id that the purchase gave the facility of its object and point.
    EXPECT_EQ(grid.GetBuildObjectDataAtBuildPointIndex(POINT_B)->m_ManageID, town.facilities[1].id);
    EXPECT_FALSE(grid.GetBuildObjectDataAt(0)->m_IsOpen) << "bought with a build time, it is under construction";
}

TEST_F(FieldScript, APurchaseIdThatCannotBeReadMakesNoFacilityAndNoPlace) {
    // The ids come back as one text in the order of the purchases, so the unreadable "x" belongs
    // to POINT_A and 5001 to POINT_B.
    server.AnswerOnce("player/town_facility/buy_all", R"({"managedTownFacilityIds": "x,5001"})");
    const auto script = MakeRef<FldComBuildScript>();
    script->StackSendCmd(eBuild::AddObj, FLOWER_FIELD, 0, POINT_A, {});
    script->StackSendCmd(eBuild::AddObj, FLOWER_FIELD, 0, POINT_B, {});
    script->StackSendCmd(eBuild::AddBuildIn, -1, FLOWER_FIELD, POINT_A, {});
    script->StackSendCmd(eBuild::AddBuildIn, -1, FLOWER_FIELD, POINT_B, {});
    script->PlaySend();
    ASSERT_TRUE(Settle());
    // A failed reading must not turn into a facility with id 0. The placement at POINT_A finds no
    // facility and is left out, while the one at POINT_B goes through.
    EXPECT_FALSE(UserTownUtil::GetTownObjData(0));
    EXPECT_TRUE(UserTownUtil::GetTownObjData(5001));
    ASSERT_EQ(player.GetUserTownData()->GetBuildObjectDataNum(), 1);
    EXPECT_EQ(player.GetUserTownData()->GetBuildObjectDataAt(0)->m_ManageID, 5001);
}

TEST_F(FieldScript, AMarkerCommandRunsBetweenTheCommandsAroundIt) {
    const auto empty = MakeRef<FldComBuildScript>();
    EXPECT_FALSE(empty->UpFunc()) << "an empty script ends on its first poll";

    // Facility 70 is entered on both sides, with the same build time of 42, so that the value sent
    // can be traced to the record.
    town.facilities.push_back({70, FLOWER_FIELD, POINT_A, 1, 1, 0, 42});
    UserTownUtil::AddTownObjData(MakeRef<UserTownObjectData>(FLOWER_FIELD, 70));
    UserTownUtil::GetTownObjData(70)->SetBuildTime(42);
    const auto script = MakeRef<FldComBuildScript>();
    script->StackSendCmd(eBuild::StoreObjState, 70, 0, -1, Note("stored"));
    // The marker sends nothing, so the count stays at 1 while its callback still waits its turn
    // between the other two.
    script->StackSendCmd(eBuild::CallEvt, 0, 0, 0, Note("between"));
    script->StackSendCmd(eBuild::ChangeBuild, 0, 0, 0, Note("grid"));
    script->PlaySend();
    ASSERT_TRUE(Settle());
    EXPECT_THAT(notes, ElementsAre("stored@1", "between@1", "grid@2"));
    const Value sent = server.Last("player/town_facility/build_point/set_all")["townFacilitySetStates"].At(0);
    EXPECT_EQ(sent["buildPointIndex"], -1);
    EXPECT_EQ(sent["buildTime"], 42) << "with no time stamp, its own build time";
    EXPECT_EQ(script->GetBuildUpNum(), 0) << "the store is no place";
}

TEST_F(FieldScript, ARecordGoneBeforeItsCommandIsSentIsLeftOutAndTheScriptGoesOn) {
    constexpr int64_t GONE = 99;
    town.facilities.push_back({70, FLOWER_FIELD, POINT_A, 1, 1, 0, 0});
    UserTownUtil::AddTownObjData(MakeRef<UserTownObjectData>(FLOWER_FIELD, 70));
    const auto build = MakeRef<FldComBuildScript>();
    // Shares a command with the store of facility 70, so the request goes out with one state
    // instead of two. The commands further down name the lost record alone and send nothing, yet
    // their callbacks run in turn, all at count 1.
    build->StackSendCmd(eBuild::StoreObjState, GONE, 0, -1, {});
    build->StackSendCmd(eBuild::StoreObjState, 70, 0, -1, Note("stored"));
    build->StackSendCmd(eBuild::LevelUpBuild, GONE, 0, 0, Note("level"));
    build->StackSendCmd(eBuild::GemLevelUpBuild, GONE, 1, 0, Note("gems"));
    build->StackSendCmd(eBuild::LevelUpWait, GONE, 0, 0, Note("wait"));
    build->StackSendCmd(eBuild::ObjStateChg, GONE, FLOWER_FIELD, POINT_B, Note("moved"));
    build->StackSendCmd(eBuild::ChangeBuild, 0, 0, 0, Note("grid"));
    build->PlaySend();
    ASSERT_TRUE(Settle());
    EXPECT_THAT(server.Paths(), ElementsAre("player/town_facility/build_point/set_all", "player/town/set"));
    EXPECT_EQ(server.Last("player/town_facility/build_point/set_all")["townFacilitySetStates"].Size(), 1u);
    EXPECT_THAT(notes, ElementsAre("stored@1", "level@1", "gems@1", "wait@1", "moved@1", "grid@2"));
    EXPECT_EQ(build->GetBuildUpNum(), 0) << "no building for a facility that is gone";

    // The server's list is not cleared along with the notes, so the party script's requests start
    // from index 2 and its single request is the third.
    notes.clear();
    player.UserFieldChara()->AddRoomInChara(1, 10000, 1, 0);
    const DateTime lastAdded = game.LastAddMemberServerTime();
    const auto party = MakeRef<FldComPartyScript>();
    party->StackSendCmd(eParty::ChangeState, GONE, Note("state"));
    // This second key gives the command a member that exists; without it the state change would
    // send nothing, as the three commands after it do.
    party->StackSendCmd(eParty::ChangeState, 1, {});
    party->StackSendCmd(eParty::ChangeSchedule, GONE, Note("schedule"));
    party->StackSendCmd(eParty::TouchItemNew, GONE, Note("reap"));
    party->StackSendCmd(eParty::AddMemberNew, GONE, Note("added"));
    party->PlaySend();
    ASSERT_TRUE(Settle());
    // Commands whose characters have all left send nothing; an addition of nobody starts no hour's lock.
    EXPECT_THAT(PathsFrom(2), ElementsAre("player/field_party/member/set_all"));
    EXPECT_EQ(server.Last("player/field_party/member/set_all")["fieldPartyMembers"].Size(), 1u);
    EXPECT_THAT(notes, ElementsAre("state@3", "schedule@3", "reap@3", "added@3"));
    EXPECT_EQ(game.LastAddMemberServerTime(), lastAdded);
}

TEST_F(FieldScript, CollectingThreeKeysSendsThreeInOrderAndTalliesThemAsOne) {
    for (const int64_t id : {71, 72, 73}) {
        town.facilities.push_back({id, FLOWER_FIELD, 0, 1, 1, 0, 0});
    }
    const auto script = MakeRef<FldComBuildScript>();
    for (const int64_t id : {71, 72, 73}) {
        script->StackSendCmd(eBuild::ItemUp, id, 3, 1, {});
    }
    town.reward = -100;
    // The player starts with the same gold as the server, so an answer differs from it by the
    // reward alone. Three rewards of -100 then tally to -300, which also shows that a loss keeps
    // its sign.
    player.GetUserData()->SetGold(town.gold);
    script->PlaySend();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.CountOf("player/town_facility/item_up"), 3);
    // Index 2 is the third request, so the facilities were collected in the order they were
    // stacked.
    EXPECT_EQ(server.Requests()[2].parameters["managedTownFacilityId"], 73);
    EXPECT_EQ(script->GetUpItemState()->SearchCategory(ComItemUpState::eUpCategory::Money, 0)->m_Num, -300);
}

TEST_F(FieldScript, KeysOfAPartyKindGatherAndCollectingAlwaysMakesItsOwnCommand) {
    for (const int64_t id : {1, 2, 3}) {
        player.UserFieldChara()->AddRoomInChara(id, 10000, 1, Count(notes));
    }
    const auto script = MakeRef<FldComPartyScript>();
    // Here the first callback stays and a later one is ignored, the reverse of the build script,
    // where the last one wins.
    script->StackSendCmd(eParty::GetSchedule, 1, Note("fetched"));
    script->StackSendCmd(eParty::GetSchedule, 2, Note("not kept"));
    script->StackSendCmd(eParty::GetSchedule, 3, {});
    script->StackSendCmd(eParty::TouchItemNew, 1, {});
    script->StackSendCmd(eParty::TouchItemNew, 2, {});
    // Max adds no command: the three schedule fetches make one, and the two collections make one
    // each.
    script->StackSendCmd(eParty::Max, 2, {});
    EXPECT_EQ(script->CommandNum(), 3);
    script->PlaySend();
    ASSERT_TRUE(Settle());
    EXPECT_THAT(server.Paths(),
                ElementsAre("player/schedule/get_all", "player/schedule/reap_drop", "player/schedule/reap_drop"));
    EXPECT_EQ(server.Last("player/schedule/get_all")["managedCharacterIds"].Size(), 3u);
    EXPECT_THAT(notes, ElementsAre("fetched@1"));

    const auto empty = MakeRef<FldComPartyScript>();
    // Unlike the build script, which ends on its first poll, this one reports itself busy once
    // before it is done.
    EXPECT_TRUE(empty->UpFunc());
    EXPECT_FALSE(empty->UpFunc()) << "an empty script reports done on its second poll";
}

TEST_F(FieldScript, FetchingSchedulesShowsNoConnectingIndicatorWhileAddingMembersDoes) {
    player.UserFieldChara()->AddRoomInChara(1, 10000, 1, 0);
    // Held answers keep the request under way, so the indicator can be looked at in the middle.
    // For the same reason frames are run by number here, as Settle would have to wait for an
    // answer that is not coming.
    server.SetHeld(true);
    const auto fetch = MakeRef<FldComPartyScript>();
    fetch->StackSendCmd(eParty::GetSchedule, 1, {});
    fetch->PlaySend();
    RunFrames(3);
    ASSERT_EQ(server.CountOf("player/schedule/get_all"), 1);
    EXPECT_FALSE(game.ConnectingIcon()->IsOpenConnecting()) << "a fetch goes on behind the screen";
    server.SetHeld(false);
    ASSERT_TRUE(Settle());

    // The same steps with a request that does show the indicator, which proves that the check
    // above could have failed.
    server.SetHeld(true);
    const auto add = MakeRef<FldComPartyScript>();
    add->StackSendCmd(eParty::AddMemberNew, 1, {});
    add->PlaySend();
    RunFrames(3);
    ASSERT_EQ(server.CountOf("player/schedule/add_all"), 1);
    EXPECT_TRUE(game.ConnectingIcon()->IsOpenConnecting());
    server.SetHeld(false);
    ASSERT_TRUE(Settle());
}

TEST_F(FieldScript, ATallyRecordsAnItemNeverHeldWithItsWholeAmount) {
    ComItemUpState tally;
    // With no items on record the old amount counts as zero, so the gain is the whole 3, and the
    // item is entered in the player's data as well.
    player.SetUserItemDatas({});
    tally.CalcPlayerItemNewParam(std::vector{MakeRef<WWWTypes::PlayerItemSummary>(1000, 3)});
    ASSERT_EQ(player.UserItemDatas().size(), 1u);
    EXPECT_EQ(player.UserItemDatas()[0]->ItemNum(), 3);
    EXPECT_EQ(tally.SearchCategory(ComItemUpState::eUpCategory::Item, 1000)->m_Num, 3);
}

TEST_F(FieldScript, DeletingEverythingGoesOneRequestAtATimeTownsFirst) {
    town.towns = {{900, ""}, {901, ""}};
    town.facilities = {{70, FLOWER_FIELD, 0, 1, 1, 0, 0}};
    town.members = {{11, 1, 1, 0, 0}, {12, 2, 1, 1, 0}, {13, 3, 1, 2, 0}};
    server.Answer("player/town/remove");
    server.Answer("player/town_facility/remove");
    // The listing returns just membership ids, which is all that the removal after it has to send.
    server.Answer("player/field_party/member/get_all",
                  R"({"fieldPartyMembers": [{"managedPartyMemberId": 11}, {"managedPartyMemberId": 12},
                                            {"managedPartyMemberId": 13}]})");
    // The temporary reference ends with the statement, so it is the runner's side that keeps the
    // module alive through its several requests.
    MakeRef<TownComAllDelete>()->PlaySend();
    MakeRef<FldPartyComAllDelete>()->PlaySend();
    ASSERT_TRUE(Settle());
    // The two deletions run side by side and their requests may mix, so the order is left open.
    // Towns go out one to a request, hence two removals for 900 and 901, while the three members
    // go in a single one.
    EXPECT_THAT(server.Paths(), testing::UnorderedElementsAre(
                                    "player/town/get_all", "player/field_party/member/get_all", "player/town/remove",
                                    "player/town/remove", "player/town_facility/get_all",
                                    "player/field_party/member/remove_all", "player/town_facility/remove"));
    EXPECT_EQ(server.Last("player/town/remove")["managedTownId"], 901);
    EXPECT_EQ(server.Last("player/field_party/member/remove_all")["managedPartyMemberIds"].Size(), 3u);
    EXPECT_TRUE(town.members.empty());
}
