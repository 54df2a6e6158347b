/*
 * Registers two marker components, neither of which has fields to fill.
 */
#include "goals/AchievementContent.h"

FIELDS(AchievementContent);
FIELDS(AchievementTitleContent);
