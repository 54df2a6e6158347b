/*
 * Plays the forest map from the categories: clearings that open and are reported as read, people
 * who stand about, dragging and zooming, a tap into a clearing's quests and back, and a map that
 * cannot be loaded. ForestWorld builds the served quest list by editing the shared text, and
 * OpenTheMap serves it, enters the map and closes the help page. The map reference that OpenTheMap
 * returns stays usable until the player goes back to the categories, where the map is thrown away.
 */
#include "platform/input/InputFeed.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "quest/map/QuestLandMarkUI.h"
#include "quest/map/QuestMapHandler.h"
#include "quest/map/QuestMapSDChara.h"
#include "quest/map/QuestMapScene.h"
#include "quest/model/QuestManager.h"
#include "quest/scene/QuestMain.h"
#include "support/Finger.h"
#include "support/GameJourney.h"
#include "support/QuestWorld.h"
#include "ui/framework/overlays/GlobalUI.h"

#include <regex>

namespace {

using testing::HasSubstr;

constexpr const char* CATEGORIES = "Quest_QuestCategorySelectUI";
constexpr const char* QUESTS = "Quest_QuestSelectUI";
constexpr const char* READ = "player/quest/read";

/// The forest map with three clearings: the entrance, read before, and two that open on this visit. The deepest
/// holds the map's main quest, not cleared yet.
std::string ForestWorld(bool isBridgeCleared = false) {
    std::string quests = QuestWorld::QUESTS;
    const std::string entrance = R"({"eventQuest": {"id": 40, "eventType": 3, "groupId": 400)";
    const size_t from = quests.find(entrance);
    // The entrance's entry runs over more than one line, so its closing isRead is looked for from
    // the first line's end onward. The new entries go in right behind that brace, which is why
    // their text starts with a comma.
    const size_t to = quests.find("\n", from);
    const std::string more = R"(,
    {"eventQuest": {"id": 41, "eventType": 3, "groupId": 401, "groupName": "小川の橋", "mapFlg": 1, "startAt": "2024-04-01", "endAt": "2024-04-20", "exTitle": -1, "exName": -1, "exRarity": -1, "tradeGroupId": -1, "chestId": -1,
                    "quest": {"id": 5000041, "category": 1, "name": "小川の橋", "stamina": 8, "typeIconId": -1, "section": -1, "advId1": -1, "exId2": -1}}, "clearRank": CLEAR},
    {"eventQuest": {"id": 42, "eventType": 3, "groupId": 402, "groupName": "木漏れ日の広場", "mapFlg": 1, "startAt": "2024-04-01", "endAt": "2024-04-20", "exTitle": -1, "exName": -1, "exRarity": -1, "tradeGroupId": -1, "chestId": -1,
                    "quest": {"id": 5000042, "category": 1, "name": "木漏れ日の広場", "stamina": 8, "typeIconId": -1, "section": -1, "mainFlg": 1, "advId1": -1, "exId2": -1}}})";
    const size_t entryEnd = quests.find("\"isRead\": 1}", to) + std::string("\"isRead\": 1}").size();
    // The replacement is case-sensitive, so it fills in the CLEAR placeholder and leaves the
    // clearRank key alone. The bridge gets rank 2 when cleared and 0 when not; the deepest
    // clearing has no rank in either case.
    quests.insert(entryEnd, std::regex_replace(more, std::regex("CLEAR"), isBridgeCleared ? "2" : "0"));
    const std::string period = R"({"groupId": 400, "startAt": "2024-04-01", "endAt": "2024-04-20", "unlocked": true})";
    std::string periods = period;
    for (const int clearing : {1, 2}) {
        // Doubled braces come out as single ones, and {0} is put in at three places. For clearing
        // 1 this gives group 401, quest 5000041 and event quest 41, the same ids as in the entry
        // inserted above; a clearing's two records have to agree.
        periods += Format(R"(, {{"groupId": 40{0}, "startAt": "2024-04-01", "endAt": "2024-04-20", "unlocked": true,
            "eventQuestPeriodGroupQuests": [{{"questId": 500004{0}, "eventQuestId": 4{0}, "startAt": "2024-04-01",
                                              "endAt": "2024-04-20", "unlocked": true}}]}})",
                          clearing);
    }
    return quests.replace(quests.find(period), period.size(), periods);
}

void TakeTheQuestShortCut(GameJourney& game) {
    const Handle<GlobalUI> header = game.Root().GetGlobalUI();
    game.WaitUntil("the header to settle", [&] { return header->IsWait(); });
    header->StartShortCut(GlobalUI::eShortCutButton::Quest);
}

QuestMain& Scene() {
    // The node is looked up at each call and used without a check, so this may be called only once
    // the quest scene is up. OpenTheMap makes sure of that by waiting for the categories first.
    return *Node::FindInWorld("QuestMain")->GetComponent<QuestMain>();
}

/// Opens the forest map from the categories and waits until it takes taps.
QuestMapHandler& OpenTheMap(GameJourney& game, bool isBridgeCleared = false) {
    game.Server().Answer(QuestWorld::QUEST_LIST, ForestWorld(isBridgeCleared));
    game.Server().Answer(QuestWorld::CHAPTER_LIST, QuestWorld::CHAPTERS);
    game.Server().Answer(READ);
    game.StartToMenu();
    TakeTheQuestShortCut(game);
    game.WaitUntilTouchable(std::string(CATEGORIES) + "/Row/Cell[1]");
    game.Tap(std::string(CATEGORIES) + "/Row/Cell[1]");
    // The map appears some time after the tap, so the reference below is taken only once the
    // handler exists.
    game.WaitUntil("the map", [&] { return static_cast<bool>(Scene().QuestMapHndl()); });
    QuestMapHandler& map = *Scene().QuestMapHndl();
    game.WaitUntil("the map to take taps", [&] { return map.IsIdle() && map.Controller().IsControllable(); });
    // The first visit opens the forest's help page over the map.
    game.WaitUntilTouchable(std::string(QUESTS) + "/Web/Sheet/Close");
    game.Tap(std::string(QUESTS) + "/Web/Sheet/Close");
    // The sheet lies over the map; a test that tapped a clearing before it was gone could hit the
    // sheet instead.
    game.WaitUntil("the help to close", [&] { return !game.Shows(std::string(QUESTS) + "/Web/Sheet"); });
    return map;
}

TEST(QuestMapJourney, TheUnreadClearingsOpenInTurnAndAreToldOnce) {
    GameJourney game;
    QuestMapHandler& map = OpenTheMap(game);
    ASSERT_EQ(map.PointDatas().size(), 3u);
    // Both new clearings were told together, in the order they opened.
    ASSERT_EQ(game.Server().CountOf(READ), 1);
    // One request carries both groups. Its order is part of the check: 401 is the bridge and 402
    // the deepest clearing, as they stand in the served list.
    const Value sent = game.Server().Last(READ)["readGroups"];
    ASSERT_EQ(sent.Items().size(), 2u);
    EXPECT_EQ(sent.Items()[0]["groupId"].AsInt(), 401);
    EXPECT_EQ(sent.Items()[1]["groupId"].AsInt(), 402);
    EXPECT_EQ(sent.Items()[1]["eventType"].AsInt(), 3);
    EXPECT_TRUE(map.OpenedIDs().empty());
    // Only the deepest clearing holds a main quest not cleared; nothing was chosen, so the last one is current.
    EXPECT_FALSE(map.PointDatas()[1].m_ui->IsNew());
    EXPECT_TRUE(map.PointDatas()[2].m_ui->IsNew());
    EXPECT_TRUE(map.PointDatas()[2].m_ui->IsCurrent());
    EXPECT_TRUE(game.ShowsText("木漏れ日の広場"));
    EXPECT_TRUE(game.Get<Text>(ByText("木漏れ日の広場"))->IsServed()) << "the clearing's name";
    // The default layout: こはる and しおん stand about; なぎ comes after the bridge's quest.
    EXPECT_EQ(map.SdDatas().size(), 2u);
    game.RunSeconds(1);
    game.Screenshot("quest/map");
}

TEST(QuestMapJourney, OnceTheBridgeIsClearedAThirdPersonStandsThere) {
    GameJourney game;
    QuestMapHandler& map = OpenTheMap(game, true);
    // The bridge is served with clearRank 2 here, which adds one person to the two of the default
    // layout, at the end of the list.
    ASSERT_EQ(map.SdDatas().size(), 3u);
    EXPECT_EQ(map.SdDatas()[2].m_ui->CharaID(), 10400);
    EXPECT_EQ(map.PointDatas()[1].m_ui->IsNew(), false);
}

TEST(QuestMapJourney, DragAndPinchKeepTheViewOnTheMap) {
    GameJourney game;
    QuestMapHandler& map = OpenTheMap(game);
    const Camera& camera = *map.Controller().Camera();
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 5.4f);
    // Zooming in comes first because the whole map fills the view at size 5.4 and leaves no room
    // to drag.
    InputFeed::TurnWheel(8, {667, 375});
    game.RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), QuestMapController::ORTHOGRAPHICSIZE_MIN) << "zoomed in to the closest";
    // Right and down, far past the map's edge: the map follows the finger, and the view stops at the corner.
    Finger finger;
    finger.Press({400, 500});
    // Twenty moves add up to 1200 to the right and 600 down. The camera goes against the finger,
    // so it ends at the smallest x and the largest y of its range.
    for (int i = 0; i < 20; ++i) {
        finger.MoveBy({60, -30});
    }
    finger.Release();
    game.RunSeconds(1);
    const Rect range = map.Controller().MoveRange();
    const Vector3 at = camera.GetNode()->LocalPosition();
    // The two limits keep the view's proportions: 2.2 × 16 / 9 = 3.9111.
    EXPECT_NEAR(range.Max().x, 3.9111f, 1e-3f) << "the view of 16:9 between the side bars";
    EXPECT_NEAR(range.Max().y, 2.2f, 1e-3f);
    EXPECT_NEAR(at.x, range.Min().x, 1e-3f);
    EXPECT_NEAR(at.y, range.Max().y, 1e-3f);
    InputFeed::TurnWheel(-20, {667, 375});
    game.RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 5.4f) << "zoomed out to the whole map, and no further";
    // The camera was left in a corner by the drag, so x back at 0 shows that zooming out also
    // brings the position back inside the smaller range.
    EXPECT_NEAR(camera.GetNode()->LocalPosition().x, 0, 1e-3f);
}

TEST(QuestMapJourney, ATapOpensAClearingsQuestsAndBackShowsTheMapAsItWas) {
    GameJourney game;
    QuestMapHandler& map = OpenTheMap(game);
    // A press held too long is no tap.
    game.Hold(map.PointDatas()[1].m_QuestMapObj, 0.7f);
    game.RunSeconds(0.5f);
    // A group of -1 means that nothing has been chosen, so the long press neither picked the
    // clearing nor took the map's control away.
    EXPECT_EQ(game.Root().QuestMng()->GetSelectQuest().GroupID(), -1);
    EXPECT_TRUE(map.Controller().IsControllable());
    game.Tap(map.PointDatas()[1].m_QuestMapObj);
    game.WaitUntilTouchable(std::string(QUESTS) + "/Cell[0]");
    EXPECT_EQ(game.Root().QuestMng()->GetSelectQuest().GroupID(), 401);
    EXPECT_EQ(game.TextOf(std::string(QUESTS) + "/Body/Title[0]"), "小川の橋");
    EXPECT_TRUE(game.Get<Text>(std::string(QUESTS) + "/Body/Title[0]")->IsServed()) << "the name of the server's list";

    game.Tap("Header/Back");
    // This wait already reads the map through the reference taken before the quests were opened,
    // so it counts on the map being kept behind them.
    game.WaitUntil("the map to take taps", [&] { return map.Controller().IsControllable(); });
    EXPECT_EQ(Scene().QuestMapHndl().Get(), &map) << "the same map, not built again";
    EXPECT_EQ(game.Server().CountOf(READ), 1) << "nothing more to tell";
    // The current mark has moved from the last clearing, its place when nothing was chosen, to the
    // one whose quests were opened.
    EXPECT_TRUE(map.PointDatas()[1].m_ui->IsCurrent());
    EXPECT_FALSE(map.PointDatas()[2].m_ui->IsCurrent());

    game.Tap("Header/Back");
    game.WaitUntilTouchable(std::string(CATEGORIES) + "/Row/Cell[1]");
    EXPECT_FALSE(Scene().QuestMapHndl()) << "the categories throw the map away";
}

TEST(QuestMapJourney, AMapThatCannotBeLoadedEndsAtTheTitle) {
    GameJourney game;
    // The writer's pages marked as a map, which has no bundle.
    std::string quests = QuestWorld::QUESTS;
    const std::string pages = R"("groupId": 300, "groupName": "作家の頁　一",)";
    // The flag alone turns group 300 into a map. The rest of its entry stays as served, so what
    // fails is the loading of the map and not the quest list.
    quests.replace(quests.find(pages), pages.size(), std::string(pages) + R"( "mapFlg": 1,)");
    game.Server().Answer(QuestWorld::QUEST_LIST, quests);
    game.Server().Answer(QuestWorld::CHAPTER_LIST, QuestWorld::CHAPTERS);
    game.StartToMenu();
    TakeTheQuestShortCut(game);
    game.WaitUntilTouchable(std::string(CATEGORIES) + "/Row/Cell[0]");
    // The fourth cell lies further along the row, so the row is dragged to the left until the cell
    // can be tapped.
    game.ScrollTo(std::string(CATEGORIES) + "/Row", std::string(CATEGORIES) + "/Row/Cell[3]", {-300, 0});
    game.Tap(std::string(CATEGORIES) + "/Row/Cell[3]");
    EXPECT_THAT(game.AnswerMessage(), HasSubstr("通信エラー"));
    game.WaitForTitle();
}

} // namespace
