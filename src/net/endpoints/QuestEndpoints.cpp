/*
 * Supplies the field lists for the quest and chapter records; the chapter GetAll has no
 * parameters, so only its answer is listed.
 */
#include "net/endpoints/QuestEndpoints.h"

namespace QuestRequestTypes {
FIELDS(Getall, type);
} // namespace QuestRequestTypes

namespace QuestResponseTypes {
FIELDS(Getall, quests, eventQuests);
} // namespace QuestResponseTypes

namespace QuestChapterRequestTypes {
FIELDS(Get, chapterId);
} // namespace QuestChapterRequestTypes

namespace QuestChapterResponseTypes {
FIELDS(Get, chapters);
FIELDS(GetAll, chapters, newDispEndAt);
} // namespace QuestChapterResponseTypes
