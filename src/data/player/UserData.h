#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Property.h"
#include "platform/core/Reflection.h"

enum class eAgeType { None, Age15, Age16_19, Age20 };

class UserStamina {
    RECORD(UserStamina);

    int64_t GetValue() const { return m_Value; }
    /// Without `isMaxLimit` the value may pass the maximum, as it does after a recovery item.
    void SetValue(int64_t value, bool isMaxLimit);
    int64_t GetValueMax() const { return m_ValueMax; }
    void SetValueMax(int64_t max) { m_ValueMax = max; }
    /// Until the next point.
    float GetRemainSec() const { return m_RemainSec; }
    void SetRemainSec(float sec) { m_RemainSec = sec; }
    /// What one point takes.
    void SetRemainSecMax(float sec) { m_RemainSecMax = sec; }
    bool IsFull() const { return m_Value >= m_ValueMax; }

    /// Regains one point at most; after a long frame the following ones catch up.
    void UpdateStamina(float deltaSec);
    /// Whole seconds, counting the point in progress as not begun.
    TimeSpan GetTimeToCompleteRecoveryForPushNotification() const;

private:
    int64_t m_Value = 0;
    int64_t m_ValueMax = 0;
    float m_RemainSec = 0;
    float m_RemainSecMax = 0;
};

/// The point currency.
class UserMRLPoint {
    RECORD(UserMRLPoint);

    int64_t GetPoint() const { return m_Point; }
    void SetPoint(int64_t value) { m_Point = value; }
    /// May pass the limit.
    void AddPoint(int value) { m_Point += value; }
    int64_t GetLimit() const { return m_Limit; }
    void SetLimit(int64_t value) { m_Limit = value; }

private:
    int64_t m_Point = 0;
    int64_t m_Limit = 1'000'000;
};

/// The player's profile and wallet.
class UserData {
    RECORD(UserData);

    static constexpr int USERNAME_MAX = 10;
    static constexpr int USERCOMMENT_MAX = 31;
    /// Where the comment breaks into its second line.
    static constexpr int USERCOMMENT_RETURN = 15;

    PROPERTY(int64_t, ID, -1);
    PROPERTY(std::string, Name);
    PROPERTY(std::string, Comment);
    PROPERTY(eAgeType, Age);
    PROPERTY(std::string, MyCode);
    /// The achievement shown on the profile.
    PROPERTY(int, AchievementID);
    PROPERTY(int, Lv);
    /// Within the level.
    PROPERTY(int64_t, LvExp);
    PROPERTY(int64_t, Exp);
    PROPERTY(int64_t, Gold);
    PROPERTY(int64_t, UnlimitedGem);
    PROPERTY(int64_t, LimitedGem);
    PROPERTY(int64_t, LotteryTicket);
    PROPERTY(int, PartyCost);
    PROPERTY(UserStamina, Stamina);
    PROPERTY(UserMRLPoint, MRLPoint);
    // Each LimitCount is how often that limit was extended.
    PROPERTY(int, WeaponLimit);
    PROPERTY(int, WeaponLimitCount);
    PROPERTY(int, FacilityLimit);
    PROPERTY(int, FacilityLimitCount);
    PROPERTY(int, RoomObjectLimit);
    PROPERTY(int, RoomObjectLimitCount);
    PROPERTY(int, CharacterLimit);
    PROPERTY(int, ItemLimit);
    PROPERTY(int, FriendLimit);
    PROPERTY(int, SupportLimit);
    PROPERTY(int, LoginCount);
    PROPERTY(DateTime, LastLoginAt);
    PROPERTY(int, LoginDays);
    PROPERTY(int, ContinuousDays);

    int64_t Gem() const { return UnlimitedGem() + LimitedGem(); }
    bool IsShortOfGold(int64_t amount) const { return Gold() < amount; }
    bool IsShortOfGem(int64_t amount) const { return Gem() < amount; }
    bool IsShortOfUnlimitedGem(int64_t amount) const { return UnlimitedGem() < amount; }
    bool IsShortOfMP(int64_t amount) const { return MRLPoint().GetPoint() < amount; }

    /// Once a frame: recovers stamina and counts down to the next refresh of the badges.
    void Update();
};
