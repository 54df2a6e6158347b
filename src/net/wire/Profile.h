#pragma once

#include "net/wire/Array.h"

namespace WWWTypes {

/// The profile and the wallet.
struct Player {
    RECORD(Player);
    int64_t id = 0;
    std::string name;
    std::string comment;
    int age = 0; ///< An eAgeType.
    std::string myCode;
    int currentAchievementId = 0;
    int level = 0;
    int64_t levelExp = 0; ///< Within the current level.
    int64_t totalExp = 0;
    int64_t gold = 0;
    int64_t mirelo = 0; ///< The point currency.
    int64_t unlimitedGem = 0;
    int64_t limitedGem = 0;
    int64_t lotteryTicket = 0;
    int partyCost = 0;
    int64_t stamina = 0;
    int64_t staminaMax = 0;
    DateTime staminaUpdatedAt;
    int recastTime = 0;    ///< Seconds until the next stamina point.
    int recastTimeMax = 0; ///< Seconds that one stamina point takes.
    int64_t mireloLimit = 0;
    int weaponLimit = 0;
    int weaponLimitCount = 0;
    int characterWeaponCount = 0;
    int facilityLimit = 0;
    int facilityLimitCount = 0;
    int roomObjectLimit = 0;
    int roomObjectLimitCount = 0;
    int characterLimit = 0;
    int itemLimit = 0;
    int friendLimit = 0;
    int supportLimit = 0;
    int loginCount = 0;
    int loginDays = 0;
    int continuousDays = 0;
    DateTime lastLoginAt;
    std::string ipAddr;
    std::string userAgent;
};

} // namespace WWWTypes
