/*
 * Registers the enumerators of two quest enums with reflection.
 */
#include "quest/QuestEnums.h"

#include "quest/QuestDefine.h"

#include "platform/core/Reflection.h"

ENUM(eQuestCategory, None, Chapter1, Event, Chara, Offer, Chapter2);
ENUM(QuestDefine::eDifficulty, Normal, Hard, Star, Num);
