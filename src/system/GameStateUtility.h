#pragma once

#include "system/scene/SceneDefine.h"

class SelectQuest;
enum class eTitleType;

/// Each Setup prepares GameGlobalParameter for a jump and gives the scene to load.
namespace GameStateUtility {

/// To the event, or to the top of the quest scene for -1.
eSceneID SetupQuestTransitFromEventType(SelectQuest& selectQuest, int eventType);
/// To the quest scene, by way of the selected event's opening movie and story while those are unseen.
eSceneID SetupQuestTransit(const SelectQuest& selectQuest);
eSceneID SetupCharaQuestTransit();
eSceneID SetupOfferQuestTransit(eTitleType titleType, int questID);
eSceneID SetupChapterQuestTransit(int chapterID);
/// To a story that leads back to the quest scene. -1 keeps the story that is set.
eSceneID SetupQuestToAdvTransit(int advID, bool isAdvOnlyQuest);

/// The story scene, or the comic scene for a story that is only a comic.
eSceneID GetSceneFromADVID(int advID);

/// Notes that the opening of the event type in the first text has been played.
void MoviePlayEndCallback(const std::vector<std::string>& params);

} // namespace GameStateUtility
