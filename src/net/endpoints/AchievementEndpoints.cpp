/*
 * Lists the fields of the title requests and answers that have any of their own.
 */
#include "net/endpoints/AchievementEndpoints.h"

namespace AchievementRequestTypes {
FIELDS(Set, achievementId);
FIELDS(Shown, titleTypes);
} // namespace AchievementRequestTypes

namespace AchievementResponseTypes {
FIELDS(Getall, achievements);
FIELDS(Set, player);
} // namespace AchievementResponseTypes
