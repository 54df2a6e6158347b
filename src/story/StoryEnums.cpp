#include "story/StoryEnums.h"

#include "platform/core/Reflection.h"

ENUM(eADVCategory, None, Story, Event, Chara, Cross, Weapon, Other, Writer, Num);
ENUM(eADVLibraryCategory, None, Story, Event, Writer, Num);
