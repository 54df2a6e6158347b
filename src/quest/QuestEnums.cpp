#include "quest/QuestEnums.h"

#include "platform/core/Reflection.h"

ENUM(eQuestCategory, None, Chapter1, Event, Chara, Offer, Chapter2);
