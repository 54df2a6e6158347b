#pragma once

#include "character/CharacterEnums.h"
#include "goals/AchievementDefine.h"
#include "net/wire/Array.h"

class CorvelwwwParam;

namespace WWWTypes {
struct PlayerAchievement;
}

/// A badge that the player can earn and show on the profile.
struct AchievementData {
    int m_ID = 0;
    /// `None` for one that belongs to no work.
    eTitleType m_TitleType = eTitleType::None;
    /// Earned.
    bool m_IsEnable = false;
    /// Earned, and not looked at yet.
    bool m_IsNew = false;
    std::string m_Desc;
};

/// The player's achievements, grouped by work. A refusal opens the retry window, and the caller hears of the answer
/// that succeeds.
class AchievementManager : public Tracked {
public:
    using AchievementData = ::AchievementData;

    /// The groups in display order, `None` first.
    const std::vector<eTitleType>& GetTitles() const { return m_SortedTitleTypes; }
    std::vector<Ref<AchievementData>>
    GetAchievements(eTitleType titleType,
                    AchievementDefine::eFilterType filterType = AchievementDefine::eFilterType::All) const;
    Ref<AchievementData> GetAchievementData(int id) const;
    bool IsNew(eTitleType titleType) const;
    bool IsAnyNew() const;

    /// There are no achievements until it is answered.
    void Request_GetAll(Callback<> onResponse, bool isOpenConnectingIcon);
    /// Chooses the one that the profile shows.
    void Request_Set(int id, Callback<> onResponse, bool isOpenConnectingIcon);
    /// Reports the groups that the player has looked at. When none of them has anything new, it calls back at once.
    void Request_Shown(const std::vector<eTitleType>& titleTypes, Callback<> onResponse, bool isOpenConnectingIcon);

    void SetAchievementsFromWWWType(const WWWTypes::Records<WWWTypes::PlayerAchievement>& src);
    void ForceResetOnReturnTitle();

private:
    void OnResponse_GetAll(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_Set(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_Shown(const Ref<CorvelwwwParam>& wwwParam);

    std::vector<Ref<AchievementData>> m_Achievements;
    std::vector<eTitleType> m_SortedTitleTypes;
    Callback<> m_OnResponse_ShownAll;
    Callback<> m_OnResponse_GetAll;
    Callback<> m_OnResponse_Set;
    std::vector<int> m_RequestedShownTitleTypes;
};
