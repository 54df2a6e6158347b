/*
 * Times a frame of a quest list that scrolls through one long chapter. A local answer source
 * prepares two JSON replies when it is constructed and gives them to the quest manager's requests,
 * so no real network takes part. With both lists in, the benchmark loads the select screen,
 * chooses the chapter, opens the list and passes it to MeasureListScroll. The answer source must
 * be in place before the requests go out, and the chapter is chosen before the screen's Setup.
 */
#include "Allocations.h"
#include "Launch.h"
#include "ListFrames.h"
#include "net/AnswerSource.h"
#include "net/CorvelwwwParam.h"
#include "net/NetworkQueueManager.h"
#include "platform/render/DrawList.h"
#include "platform/ui/controls/ScrollRect.h"
#include "quest/model/QuestManager.h"
#include "quest/scene/select/QuestSelectUI.h"
#include "system/GameSystem.h"
#include "system/scene/SceneDefine.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/UIUtility.h"
#include "ui/widgets/list/ScrollViewBase.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int CHAPTER = 1;
constexpr int FIRST_QUEST = 1100010;
constexpr int MEASURED_FRAMES = 600;

/// The quest list and the chapter list of one long chapter, every quest of it cleared, so that the list shows all.
class LongChapterServer : public AnswerSource {
public:
    explicit LongChapterServer(int quests) {
        std::string list, ids;
        for (int i = 0; i < quests; ++i) {
            // Ids go up in tens: with 60 quests they run from 1100010 to 1100600. The chapter's
            // questIds are built from the same ids, which ties the two answers together.
            const int id = FIRST_QUEST + i * 10;
            // Doubled braces are fmt's way to write one literal brace. The separating comma goes
            // in front of each entry but the first, so the array has no trailing comma.
            list += fmt::format(R"({}{{"quest": {{"id": {}, "category": 0, "name": "長い道 {}", "stamina": 5,
                "typeIconId": -1, "section": -1, "advId1": -1, "exId2": -1}}, "clearRank": 3}})",
                                i == 0 ? "" : ",", id, i + 1);
            ids += fmt::format("{}{}", i == 0 ? "" : ",", id);
        }
        m_Quests = fmt::format(R"({{"serverTime": "2024-04-10T12:00:00", "quests": [{}]}})", list);
        m_Chapters = fmt::format(R"({{"serverTime": "2024-04-10T12:00:00", "chapters": [{{"id": {}, "name": "長い章",
            "questIds": [{}], "trialQuestId": -1, "collectQuestId": -1}}]}})",
                                 CHAPTER, ids);
        // The queue is handed the address of this object, so the object has to stay where it is
        // until the destructor clears that address.
        NetworkQueueManager::SetAnswerSource(this);
    }
    ~LongChapterServer() { NetworkQueueManager::SetAnswerSource(nullptr); }
    // A copy's destructor would clear the answer source while the first object was still in use.
    LongChapterServer(const LongChapterServer&) = delete;
    LongChapterServer& operator=(const LongChapterServer&) = delete;

    void OnQueued(CorvelwwwParam& /*param*/) override {}
    // Every request is answered at once. A path other than the two lists gets an empty body and
    // the Unknown system error.
    bool TryAnswer(CorvelwwwParam& param) override {
        const bool isQuests = param.GetPath() == "player/quest/get_all";
        const bool isChapters = param.GetPath() == "quest_chapter/get_all";
        param.SetResponseJson(isQuests ? m_Quests : isChapters ? m_Chapters : "");
        param.SetSystemError(isQuests || isChapters ? CorvelwwwParam::eSystemError::None
                                                    : CorvelwwwParam::eSystemError::Unknown);
        return true;
    }

private:
    std::string m_Quests;
    std::string m_Chapters;
};

/// A frame of the quest list of a long chapter scrolled to and fro, up to the draw list. The aim is under 1 ms of game
/// code; the argument is the number of quests.
void QuestListScroll(benchmark::State& state) {
    StartGame();
    LongChapterServer server(static_cast<int>(state.range(0)));
    QuestManager& quests = *GameSystem::Inst()->QuestMng();
    int answers = 0;
    quests.Request_QuestGetAll(Unowned([&] { ++answers; }), false);
    quests.Request_QuestChapterGetAll(Unowned([&] { ++answers; }), false);
    // The callbacks write to a local by reference; the wait holds until both have counted, so
    // neither list is missing when the screen is set up.
    RunUntil("the quests", [&] { return answers == 2; });
    LoadQuestCameraScene();

    SceneLoader& loader = *SceneLoader::Inst();
    loader.AdditiveChildSceneAsync(eChildSceneID::QuestSelectUI);
    RunUntil("the quest list's screen",
             [&] { return loader.IsCompleteAdditiveChildScene(eChildSceneID::QuestSelectUI); });
    loader.ActivationChildScene(eChildSceneID::QuestSelectUI);
    Handle<QuestSelectUI> screen;
    RunUntil("the quest list", [&] {
        // The handle stays empty until the screen's component can be found, hence the repeated
        // lookup.
        screen = UIUtility::GetMenuComponent<QuestSelectUI>(
            SceneDefine::GetSceneInfo(eChildSceneID::QuestSelectUI).m_SceneName);
        return static_cast<bool>(screen);
    });
    quests.GetSelectQuest().SetupChapter(CHAPTER, -1);
    screen->Setup();
    screen->PlayIn();
    // The screen's opening plays for under two seconds.
    int frames = 0;
    // The counter turns the condition true on its 61st check.
    RunUntil("the list to open", [&] { return ++frames > 60; });

    const Handle<ScrollViewBase> list = screen->GetComponentInChildren<ScrollViewBase>();
    MeasureListScroll(state, list, state.range(0), "the list does not hold and scroll every quest of the chapter");
    World::Reset();
}
BENCHMARK(QuestListScroll)->Arg(60)->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMillisecond);

} // namespace
