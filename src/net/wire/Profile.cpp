/*
 * Names the members of the one profile record, wallet, limits and login counts included, in the
 * order of the header; a new member of Player has to be added here as well.
 */
#include "net/wire/Profile.h"

namespace WWWTypes {

FIELDS(Player, id, name, comment, age, myCode, currentAchievementId, level, levelExp, totalExp, gold, mirelo,
       unlimitedGem, limitedGem, lotteryTicket, partyCost, stamina, staminaMax, staminaUpdatedAt, recastTime,
       recastTimeMax, mireloLimit, weaponLimit, weaponLimitCount, characterWeaponCount, facilityLimit,
       facilityLimitCount, roomObjectLimit, roomObjectLimitCount, characterLimit, itemLimit, friendLimit, supportLimit,
       loginCount, loginDays, continuousDays, lastLoginAt, ipAddr, userAgent);

} // namespace WWWTypes
