#pragma once

#include "character/CharacterEnums.h"
#include "platform/core/Property.h"
#include "quest/QuestDefine.h"

struct EventQuestUISettingDB_Param;

/// What the player is looking at in the quest screens.
class SelectQuest {
public:
    PROPERTY(QuestDefine::eUICategory, Category, QuestDefine::eUICategory::None);
    PROPERTY(int, ChapterID, -1);
    PROPERTY(int, EventType, QuestDefine::NOT_EVENT_TYPE);
    PROPERTY(int, GroupID, -1);
    PROPERTY(int, EventID, -1);
    PROPERTY(int, CharaID, -1);
    PROPERTY(eTitleType, OfferTitleType, eTitleType::None);
    PROPERTY(int, QuestID, -1);
    /// A quest that the list scrolls to without choosing it.
    PROPERTY(int, QuestIDForScrollPosition, -1);

    void Reset() { *this = {}; }
    bool IsInvalid() const;

    /// Keeps the last group and event, as the three below keep the last chapter.
    void SetupChapter(int chapterID, int questID);
    void SetupEvent(int groupID, int eventID, int questID, int eventType);
    void SetupCharacter(int charaID, int questID);
    void SetupOffer(eTitleType titleType, int questID);

    /// Whether some character brings extra drops in the selected event group.
    bool IsExistDropExt() const;
    bool IsExistUISetting() const;
    /// How the screens of the selection look; null for the usual look.
    const EventQuestUISettingDB_Param* GetUISetting(bool useGroup) const;

private:
    void Begin(QuestDefine::eUICategory category, int questID);
};
