/*
 * Prepares the global parameters and the quest selection for a scene change and returns the scene
 * to go to. The callers make the change themselves. For an event the way can lead through a movie
 * and a story before the quest scene, and each stop is stored with the one that follows it. When
 * the movie ends, its callback records the event as played.
 */
#include "system/GameStateUtility.h"

#include "data/master/DatabaseManager.h"
#include "data/save/LocalSaveData.h"
#include "quest/model/QuestManager.h"
#include "quest/model/QuestUtility.h"
#include "quest/tables/QuestADVTriggerDB.h"
#include "story/tables/ADVListDB.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"

namespace GameStateUtility {
namespace {

using eQuestStartMode = GameGlobalParameter::eQuestStartMode;

// GameSystem must exist by now, since its instance is dereferenced unchecked.
GameGlobalParameter& Global() {
    return *GameSystem::Inst()->GlobalParam();
}

/// The quest scene will start on whatever the caller puts into this selection.
SelectQuest& BeginSelection() {
    // Set together with the reset, so that an old selection is not mixed with the new one; the
    // caller must fill it before the scene starts.
    Global().SetQuestStartMode(eQuestStartMode::NotTop);
    SelectQuest& selection = GameSystem::Inst()->QuestMng()->GetSelectQuest();
    selection.Reset();
    return selection;
}

} // namespace

eSceneID SetupQuestTransitFromEventType(SelectQuest& selectQuest, int eventType) {
    selectQuest.Reset();
    // Top is the fallback for an event type that is not available.
    Global().SetQuestStartMode(eQuestStartMode::Top);
    if (QuestUtility::IsAvailableEventType(eventType)) {
        selectQuest.SetupEvent(-1, -1, -1, eventType);
        Global().SetQuestStartMode(eQuestStartMode::NotTop);
    }
    return SetupQuestTransit(selectQuest);
}

eSceneID SetupQuestTransit(const SelectQuest& selectQuest) {
    // Cleared before the early returns, so it is off whichever scene is chosen.
    Global().SetIsNextQuestStart(false);
    const int eventType = selectQuest.EventType();
    if (!QuestUtility::IsAvailableEventType(eventType)) {
        return eSceneID::Quest;
    }
    if (const auto period = GameSystem::Inst()->QuestMng()->GetEventQuestPeriod(eventType);
        period && period->IsLossTime()) {
        return eSceneID::Quest;
    }

    const int advID = QuestUtility::CheckQuestADVTrigger(eQuestADVTriggerType::EventQuestType, eventType);
    // The route is built from its end. With story 12 and a movie, the story is set to lead to
    // Quest here, and the movie below to lead to ADV.
    const eSceneID afterMovie = advID != -1 ? SetupQuestToAdvTransit(advID, false) : eSceneID::Quest;
    const std::string movie = QuestUtility::CheckQuestOPTrigger(eventType);
    if (movie.empty()) {
        return afterMovie;
    }
    // The event type travels as text: 7 becomes "7" and is parsed back by the callback.
    Global().SetMoviePlayParam(movie, afterMovie, Unowned(&MoviePlayEndCallback), {std::to_string(eventType)});
    // Needed when there is a movie but no story, since only the story's setup has set it so far.
    Global().SetQuestStartMode(eQuestStartMode::NotTop);
    return eSceneID::MoviePlay;
}

eSceneID SetupCharaQuestTransit() {
    BeginSelection().SetupCharacter(-1, -1);
    return eSceneID::Quest;
}

eSceneID SetupOfferQuestTransit(eTitleType titleType, int questID) {
    BeginSelection().SetupOffer(titleType, questID);
    return eSceneID::Quest;
}

eSceneID SetupChapterQuestTransit(int chapterID) {
    BeginSelection().SetupChapter(chapterID, -1);
    return eSceneID::Quest;
}

eSceneID SetupQuestToAdvTransit(int advID, bool isAdvOnlyQuest) {
    Global().SetQuestStartMode(eQuestStartMode::NotTop);
    // An ID of -1 keeps the story already stored, while the next scene and the flag are still
    // replaced.
    Global().SetAdvParam(advID != -1 ? advID : Global().AdvID(), eSceneID::Quest, isAdvOnlyQuest);
    return eSceneID::ADV;
}

eSceneID GetSceneFromADVID(int advID) {
    const ADVListDB_Param& story = ADVListDB_Ext::GetParam(DatabaseManager::Current().GetADVListDB(), advID);
    // A comic needs an empty script name as well as a group name; with both names filled, or both
    // empty, the answer is ADV.
    return story.m_ScriptName.empty() && !story.m_ComicGroupName.empty() ? eSceneID::Comic : eSceneID::ADV;
}

void MoviePlayEndCallback(const std::vector<std::string>& params) {
    // Without a first text that parses as a number, nothing is recorded or saved.
    const std::optional<int> eventType = params.empty() ? std::nullopt : Strings::ParseInt(params.front());
    if (!eventType) {
        return;
    }
    LocalSaveData& settings = *LocalSaveData::Inst();
    // A replayed movie must not add its event type twice.
    if (!Contains(settings.playedEventOpList(), *eventType)) {
        settings.playedEventOpList().push_back(*eventType);
    }
    settings.Save();
}

} // namespace GameStateUtility
