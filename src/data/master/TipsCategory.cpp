/*
 * Lists the enumerators of eTipsCategory for reflection, None included.
 */
#include "data/master/TipsCategory.h"

#include "platform/core/Reflection.h"

ENUM(eTipsCategory, None, Common, Battle, Town, Room);
