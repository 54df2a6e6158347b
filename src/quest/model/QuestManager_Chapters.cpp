/*
 * Answers questions about the story chapters from m_ChapterDatas, where an entry is one chapter
 * with a slot per difficulty that may be empty. The part of a chapter and its place in the
 * sequence are read from its Normal slot, and the order of m_ChapterDatas serves as the order of
 * play. Progress is worked out anew on each call by combining that list with the quest data, so
 * both must have been loaded first; before that the lookups give null, -1 or a default. The last
 * two methods hand the outcome of a finished quest to the global parameters.
 */
#include "quest/model/QuestManager.h"

#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"

namespace {

/// Empty for a chapter that the server lists only at other difficulties; such a chapter is in no part.
const Ref<ChapterData>& Normal(const ChapterSlots& chapter) {
    return chapter[ToInt(QuestDefine::eDifficulty::Normal)];
}

/// The chapters of the first part have no picture for the cleared state.
bool HasClearAnimation(int part) {
    return part != QuestDefine::PART_1;
}

} // namespace

QuestDefine::eDifficulty QuestManager::GetLastOpenDifficulty(int chapterId) const {
    return m_LastOpenDifficulty.ValueOr(chapterId, eDifficulty::Normal);
}

void QuestManager::SetLastOpenDifficulty(int chapterId, eDifficulty lastDifficulty) {
    m_LastOpenDifficulty[chapterId] = lastDifficulty;
}

int QuestManager::GetLastPlayedChapterQuestId(int part) const {
    return HasIndex(m_LastPlayedChapterQuestIds, part) ? m_LastPlayedChapterQuestIds[part] : -1;
}

int QuestManager::GetPlayedOpenChapterId(int part) const {
    return HasIndex(m_PlayedOpenChapterIds, part) ? m_PlayedOpenChapterIds[part] : -1;
}

// A part outside the list is ignored and the list does not grow. The list itself comes from the
// answer to Request_QuestGetAll, and the next such answer replaces what is set here.
void QuestManager::SetPlayedOpenChapterId(int part, int chapterId) {
    if (HasIndex(m_PlayedOpenChapterIds, part)) {
        m_PlayedOpenChapterIds[part] = chapterId;
    }
}

// Filters a copy, so the manager's own list keeps its chapters. Whatever is returned has a filled
// Normal slot, which is why callers dereference Normal(...) without a check.
std::vector<ChapterSlots> QuestManager::GetChapterList(int part) const {
    std::vector<ChapterSlots> chapters = m_ChapterDatas;
    std::erase_if(chapters, [&](const auto& chapter) { return !Normal(chapter) || Normal(chapter)->m_Part != part; });
    return chapters;
}

// Parts come in the order in which they first appear among the chapters, not sorted by number.
std::vector<int> QuestManager::GetPartList() const {
    std::vector<int> parts;
    for (const ChapterSlots& chapter : m_ChapterDatas) {
        if (Normal(chapter) && !Contains(parts, Normal(chapter)->m_Part)) {
            parts.push_back(Normal(chapter)->m_Part);
        }
    }
    return parts;
}

// An unknown chapter, or one without a Normal slot, counts as belonging to the first part.
int QuestManager::ChapterIdToPart(int chapterId) const {
    const Ref<ChapterData> chapter = GetChapterData(chapterId, eDifficulty::Normal);
    return chapter ? chapter->m_Part : QuestDefine::PART_1;
}

// Looks at every slot and not just Normal, so a chapter listed only at another difficulty is found
// too.
std::optional<ChapterSlots> QuestManager::GetChapterDatas(int chapterID) const {
    for (const ChapterSlots& chapter : m_ChapterDatas) {
        if (std::ranges::any_of(chapter, [&](const auto& slot) { return slot && slot->m_ChapterID == chapterID; })) {
            return chapter;
        }
    }
    return std::nullopt;
}

// Null has three causes: an unknown chapter, a difficulty outside the slots, or a slot the server
// did not fill.
Ref<ChapterData> QuestManager::GetChapterData(int chapterID, eDifficulty difficulty) const {
    const std::optional<ChapterSlots> chapter = GetChapterDatas(chapterID);
    return chapter && HasIndex(*chapter, difficulty) ? (*chapter)[ToInt(difficulty)] : nullptr;
}

// Trial and collect quests are kept apart from m_QuestIDs, so they are tested separately. The
// result also tells the difficulty, since the slot that holds the quest is returned.
Ref<ChapterData> QuestManager::GetChapterDataFromQuestID(int questID) const {
    for (const ChapterSlots& chapter : m_ChapterDatas) {
        for (const Ref<ChapterData>& slot : chapter) {
            if (slot && (Contains(slot->m_QuestIDs, questID) || slot->IsTrialOrCollect(questID))) {
                return slot;
            }
        }
    }
    return nullptr;
}

// The search stays within the part, so the last chapter of a part has no successor: with chapters
// 1, 2 and 3 in a part, 2 gives 3 and 3 gives -1.
int QuestManager::GetNextChapterID(int chapterID) const {
    const std::vector<ChapterSlots> chapters = GetChapterList(ChapterIdToPart(chapterID));
    const int index =
        FindIndex(chapters, [&](const auto& chapter) { return Normal(chapter)->m_ChapterID == chapterID; });
    return index >= 0 && HasIndex(chapters, index + 1) ? Normal(chapters[index + 1])->m_ChapterID : -1;
}

bool QuestManager::IsExistTrialAndCollect(const ChapterData& chapterData) const {
    return chapterData.m_TrialQuestID != -1 && chapterData.m_CollectQuestID != -1;
}

bool QuestManager::CheckChapterCleared(const ChapterData& chapterData) const {
    // all_of is true for an empty list, so without the first test a chapter that has no quests
    // would count as cleared.
    return !chapterData.m_QuestIDs.empty() && !chapterData.m_IsComingSoon &&
           std::ranges::all_of(chapterData.m_QuestIDs, [&](int questID) { return IsClearQuest(questID); });
}

bool QuestManager::IsClearChapterDifficulty(int chapterID, eDifficulty difficulty) const {
    const Ref<ChapterData> chapter = GetChapterData(chapterID, difficulty);
    return chapter && std::ranges::none_of(chapter->m_QuestIDs, [&](int questID) { return IsOpenQuest(questID); });
}

int QuestManager::CalcChapterClearRatio(int chapterID, eDifficulty difficulty) const {
    const Ref<ChapterData> chapter = GetChapterData(chapterID, difficulty);
    // Besides the missing chapter, this keeps the division below from having a zero divisor.
    if (!chapter || chapter->m_QuestIDs.empty()) {
        return 0;
    }
    int stars = 0;
    for (const int questID : chapter->m_QuestIDs) {
        // A quest without data adds no stars but still counts in the maximum, so it lowers the
        // ratio.
        if (const Ref<QuestData> quest = GetQuestData(questID)) {
            stars += ToInt(quest->m_ClearRank);
        }
    }
    const int allStars = ToInt(QuestDefine::eClearRank::StarMax) * Count(chapter->m_QuestIDs);
    // The fraction is cut off, not rounded. If StarMax were 3, two quests with 5 stars together
    // would give 5 / 6 * 100 = 83, and 100 needs every star.
    return TruncToInt(static_cast<float>(stars) / static_cast<float>(allStars) * 100);
}

// Walks the part in order and moves on while the chapter reached is cleared and the following one
// is not coming soon. With 1 and 2 cleared and 3 not, the result is 3; if 3 is coming soon, it is
// 2. The first chapter is taken without any test, so null means that the part has no chapters.
Ref<ChapterData> QuestManager::GetLastChapterData(int part) const {
    Ref<ChapterData> reached;
    for (const ChapterSlots& chapter : GetChapterList(part)) {
        if (reached && (!CheckChapterCleared(*reached) || Normal(chapter)->m_IsComingSoon)) {
            break;
        }
        reached = Normal(chapter);
    }
    return reached;
}

// Gives the first quest not yet cleared in the chapter reached, or its last quest when all are
// cleared. A quest without data ends the walk at the one before it, or at -1 if it is the first.
int QuestManager::GetLastChapterQuestId(int part) const {
    const Ref<ChapterData> chapter = GetLastChapterData(part);
    if (!chapter) {
        return -1;
    }
    int reached = -1;
    for (const int questID : chapter->m_QuestIDs) {
        const Ref<QuestData> quest = GetQuestData(questID);
        if (!quest) {
            break;
        }
        reached = questID;
        if (!quest->IsCleared()) {
            break;
        }
    }
    return reached;
}

/// After a chapter's last quest comes the next chapter at the same difficulty. -1 when nothing follows.
int QuestManager::GetQuestAfter(const ChapterData& chapter, int questID) const {
    // Trial and collect quests stand outside the numbered sequence: the trial leads to the collect
    // quest if there is one, and nothing follows the collect quest.
    if (questID == chapter.m_TrialQuestID && chapter.m_CollectQuestID != -1) {
        return chapter.m_CollectQuestID;
    }
    const int index = IndexOf(chapter.m_QuestIDs, questID);
    if (index < 0) {
        return -1;
    }
    if (HasIndex(chapter.m_QuestIDs, index + 1)) {
        return chapter.m_QuestIDs[index + 1];
    }
    const Ref<ChapterData> next = GetChapterData(GetNextChapterID(chapter.m_ChapterID), chapter.m_Difficulty);
    return next && !next->m_QuestIDs.empty() ? next->m_QuestIDs.front() : -1;
}

// Prefers to continue from the last played quest. If no chapter holds that quest, the position is
// derived from the cleared quests instead.
int QuestManager::GetFirstViewChapterQuestID(int part) const {
    const int lastPlayed = GetLastPlayedChapterQuestId(part);
    const Ref<ChapterData> chapter = GetChapterDataFromQuestID(lastPlayed);
    if (!chapter) {
        return GetLastChapterQuestId(part);
    }
    const int next = GetQuestAfter(*chapter, lastPlayed);
    // The following quest may still be locked or not exist, in which case the view stays on the
    // quest just played.
    return IsOpenQuest(next) ? next : lastPlayed;
}

bool QuestManager::IsNextComingSoon(int chapterID, eDifficulty difficulty) const {
    const Ref<ChapterData> next = GetChapterData(GetNextChapterID(chapterID), difficulty);
    return next && next->m_IsComingSoon;
}

// Higher difficulties are left out, so an uncleared quest there does not mark the part as new.
bool QuestManager::IsExistNewChapterQuest(int part) const {
    return std::ranges::any_of(m_QuestList, [&](const auto& quest) {
        if (!quest->IsChapterQuest() || quest->IsCleared()) {
            return false;
        }
        const Ref<ChapterData> chapter = GetChapterDataFromQuestID(quest->m_Param.m_ID);
        return chapter && chapter->m_Difficulty == eDifficulty::Normal && chapter->m_Part == part;
    });
}

bool QuestManager::CheckPlayOpenChapter(int part) const {
    const Ref<ChapterData> chapter = GetLastChapterData(part);
    // The first chapter of a part does not count as newly opened. A chapter was found, so the list
    // has an element and front() is valid.
    if (!chapter || chapter == Normal(GetChapterList(part).front())) {
        return false;
    }
    if (const int played = GetPlayedOpenChapterId(part); played != -1) {
        // Relies on chapter ids rising along the part. If 3 is recorded and 4 is reached, the
        // answer is true; once SetPlayedOpenChapterId stores 4, it is false.
        return played < chapter->m_ChapterID;
    }
    // Nothing is recorded for this part yet, so whether the chapter's first quest is open decides.
    return !chapter->m_QuestIDs.empty() && IsOpenQuest(chapter->m_QuestIDs.front());
}

void QuestManager::SetComingSoonTrigger(bool isFirstClear, int lastPlayedQuestID) const {
    const Ref<ChapterData> chapter = GetChapterDataFromQuestID(lastPlayedQuestID);
    if (!isFirstClear || !chapter || chapter->IsTrialOrCollect(lastPlayedQuestID)) {
        return;
    }
    // The player hears it once: at the first difficulty to be cleared.
    for (int slot = 0; slot < QuestDefine::DIFFICULTY_NUM; ++slot) {
        const auto difficulty = static_cast<eDifficulty>(slot);
        // Both sides must agree for each slot: the difficulty just played has to report clear and
        // the others must not. One mismatch ends the method without setting the trigger.
        if (IsClearChapterDifficulty(chapter->m_ChapterID, difficulty) != (difficulty == chapter->m_Difficulty)) {
            return;
        }
    }
    if (IsNextComingSoon(chapter->m_ChapterID, chapter->m_Difficulty)) {
        GameSystem::Inst()->GlobalParam()->SetComingSoonTrigger(true);
    }
}

void QuestManager::SetClearAnimChapter(bool isFirstClear, int lastPlayedQuestId) const {
    const Ref<ChapterData> chapter = GetChapterDataFromQuestID(lastPlayedQuestId);
    const bool isCelebrated = isFirstClear && chapter && chapter->m_Difficulty == eDifficulty::Normal &&
                              HasClearAnimation(chapter->m_Part) && !chapter->IsTrialOrCollect(lastPlayedQuestId) &&
                              CheckChapterCleared(*chapter);
    // Written on every call, so that -1 replaces the id left by an earlier quest.
    GameSystem::Inst()->GlobalParam()->SetClearAnimChapterId(isCelebrated ? chapter->m_ChapterID : -1);
}
