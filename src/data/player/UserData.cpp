/*
 * Recovers stamina over time and counts down to the badge refresh, both driven by
 * UserData::Update, and lists the reflected fields of the profile.
 */
#include "data/player/UserData.h"

#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"

FIELDS(UserStamina, m_Value, m_ValueMax, m_RemainSec, m_RemainSecMax);
FIELDS(UserMRLPoint, m_Point, m_Limit);
FIELDS(UserData, ID_, Name_, Comment_, Age_, MyCode_, AchievementID_, Lv_, LvExp_, Exp_, Gold_, UnlimitedGem_,
       LimitedGem_, LotteryTicket_, PartyCost_, Stamina_, MRLPoint_, WeaponLimit_, WeaponLimitCount_, FacilityLimit_,
       FacilityLimitCount_, RoomObjectLimit_, RoomObjectLimitCount_, CharacterLimit_, ItemLimit_, FriendLimit_,
       SupportLimit_, LoginCount_, LastLoginAt_, LoginDays_, ContinuousDays_);
ENUM(eAgeType, None, Age15, Age16_19, Age20);

void UserStamina::SetValue(int64_t value, bool isMaxLimit) {
    m_Value = isMaxLimit ? std::min(value, m_ValueMax) : value;
}

void UserStamina::UpdateStamina(float deltaSec) {
    if (IsFull()) {
        m_RemainSec = 0;
        return;
    }
    m_RemainSec -= deltaSec;
    if (m_RemainSec > 0)
        return;
    ++m_Value;
    // Added, not assigned, so that the overshoot counts toward the next point: with 1 second left,
    // a step of 3 and a period of 10, the timer goes to -2 and then to 8.
    m_RemainSec += m_RemainSecMax;
}

TimeSpan UserStamina::GetTimeToCompleteRecoveryForPushNotification() const {
    if (IsFull())
        return {};
    // At 300 seconds a point, 7 of 10 gives 3 * 300 = 900 seconds.
    return TimeSpan::FromSeconds(TruncToInt(m_RemainSecMax * static_cast<float>(m_ValueMax - m_Value)));
}

void UserData::Update() {
    // Runs before the early return, so stamina recovers without a GameSystem. It takes unscaled
    // time, while the badge countdown follows the time scale.
    Stamina().UpdateStamina(Time::UnscaledDelta());
    if (!GameSystem::Inst())
        return;
    // A reference, so the subtraction below changes the shared parameter itself.
    float& untilBadgeRefresh = GameSystem::Inst()->GlobalParam()->RefreshBadgeTimeSec();
    if (untilBadgeRefresh > 0)
        untilBadgeRefresh -= Time::Delta();
}
