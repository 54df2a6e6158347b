/*
 * Keeps the player's achievements in one flat list, which the queries filter by work and by state.
 * Each request stores its callback, and the matching OnResponse method calls it after a successful
 * answer; on a failure it returns early and leaves the callback stored for the retry. GetAll
 * replaces the list and rebuilds the group order, Set updates only the player data, and Shown
 * clears the new marks locally. There is one callback per kind of request, so a second request of
 * a kind replaces the first one's.
 */
#include "goals/AchievementManager.h"

#include "character/tables/TitleListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserDataManager.h"
#include "net/APIUtility.h"
#include "net/convert/Converters.h"
#include "net/endpoints/AchievementEndpoints.h"

namespace {

using AchievementDefine::eFilterType;

// None filters nothing, just like All: both reach the default case.
bool Passes(const AchievementData& achievement, eFilterType filterType) {
    switch (filterType) {
    case eFilterType::Acquired: return achievement.m_IsEnable;
    case eFilterType::Unacquired: return !achievement.m_IsEnable;
    default: return true;
    }
}

} // namespace

std::vector<Ref<AchievementData>> AchievementManager::GetAchievements(eTitleType titleType,
                                                                      eFilterType filterType) const {
    std::vector<Ref<AchievementData>> group;
    std::ranges::copy_if(m_Achievements, std::back_inserter(group), [&](const Ref<AchievementData>& achievement) {
        return achievement->m_TitleType == titleType && Passes(*achievement, filterType);
    });
    return group;
}

Ref<AchievementData> AchievementManager::GetAchievementData(int id) const {
    return FindFirst(m_Achievements, [&](const Ref<AchievementData>& achievement) { return achievement->m_ID == id; });
}

bool AchievementManager::IsNew(eTitleType titleType) const {
    return std::ranges::any_of(GetAchievements(titleType), &AchievementData::m_IsNew);
}

bool AchievementManager::IsAnyNew() const {
    return std::ranges::any_of(m_Achievements, &AchievementData::m_IsNew);
}

void AchievementManager::SetAchievementsFromWWWType(const WWWTypes::Records<WWWTypes::PlayerAchievement>& src) {
    m_Achievements.clear();
    for (const Ref<WWWTypes::PlayerAchievement>& sent : WWWTypes::Present(src)) {
        // The flags arrive as numbers, and only 1 counts as true.
        m_Achievements.push_back(
            MakeRef<AchievementData>(AchievementData{sent->id, static_cast<eTitleType>(sent->titleType),
                                                     sent->enable == 1, sent->isNew == 1, sent->description}));
    }
    // A work that the title table lacks has no name to show, so it gets no group.
    m_SortedTitleTypes = TitleListDB_Ext::CalcSortedTitleID(DatabaseManager::Current().GetTitleListDB());
    // Put in front so that achievements without a work come first. The filter below removes it
    // again when there are none.
    m_SortedTitleTypes.insert(m_SortedTitleTypes.begin(), eTitleType::None);
    std::unordered_set<eTitleType> held;
    for (const Ref<AchievementData>& achievement : m_Achievements) {
        held.insert(achievement->m_TitleType);
    }
    // Keeps the display order while dropping empty groups: None, A, B, C becomes None, B when only
    // those two have achievements.
    std::erase_if(m_SortedTitleTypes, [&](eTitleType titleType) { return !held.contains(titleType); });
}

void AchievementManager::Request_GetAll(Callback<> onResponse, bool isOpenConnectingIcon) {
    m_OnResponse_GetAll = std::move(onResponse);
    // The old entries go before the answer arrives, while the group list keeps its former content
    // until then. A group read in between is therefore empty.
    m_Achievements.clear();
    APIUtility::Request(AchievementRequest::Getall({}, Bind(this, &AchievementManager::OnResponse_GetAll)),
                        isOpenConnectingIcon);
}

void AchievementManager::OnResponse_GetAll(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = AchievementResponse::Getall(wwwParam);
    if (!APIUtility::IsSuccessElseRetry(wwwParam, response)) {
        return;
    }
    SetAchievementsFromWWWType(response->achievements);
    // The member is emptied before the callback runs, so the callback can start another GetAll
    // without having its new callback wiped afterwards.
    std::exchange(m_OnResponse_GetAll, {})();
}

void AchievementManager::Request_Set(int id, Callback<> onResponse, bool isOpenConnectingIcon) {
    m_OnResponse_Set = std::move(onResponse);
    APIUtility::Request(AchievementRequest::Set({.achievementId = id}, Bind(this, &AchievementManager::OnResponse_Set)),
                        isOpenConnectingIcon);
}

void AchievementManager::OnResponse_Set(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = AchievementResponse::Set(wwwParam);
    if (!APIUtility::IsSuccessElseRetry(wwwParam, response)) {
        return;
    }
    // Done before the callback, so that the caller already finds the new player data.
    APIUtility::wwwToUserData(response->player, UserDataManager::Current().GetUserData());
    std::exchange(m_OnResponse_Set, {})();
}

void AchievementManager::Request_Shown(const std::vector<eTitleType>& titleTypes, Callback<> onResponse,
                                       bool isOpenConnectingIcon) {
    std::vector<int> withNews;
    for (const eTitleType titleType : titleTypes) {
        // Drops groups without news as well as repeats: for 3, 3, 5 with news only in 3, just 3 is
        // sent.
        if (IsNew(titleType) && !Contains(withNews, ToInt(titleType))) {
            withNews.push_back(ToInt(titleType));
        }
    }
    if (withNews.empty()) {
        onResponse();
        return;
    }
    m_OnResponse_ShownAll = std::move(onResponse);
    // Kept for OnResponse_Shown, which takes the groups to clear from here and not from the
    // answer.
    m_RequestedShownTitleTypes = withNews;
    APIUtility::Request(
        AchievementRequest::Shown({.titleTypes = withNews}, Bind(this, &AchievementManager::OnResponse_Shown)),
        isOpenConnectingIcon);
}

void AchievementManager::OnResponse_Shown(const Ref<CorvelwwwParam>& wwwParam) {
    if (!APIUtility::IsSuccessElseRetry(wwwParam, AchievementResponse::Shown(wwwParam))) {
        return;
    }
    for (const Ref<AchievementData>& achievement : m_Achievements) {
        if (Contains(m_RequestedShownTitleTypes, ToInt(achievement->m_TitleType))) {
            achievement->m_IsNew = false;
        }
    }
    m_RequestedShownTitleTypes.clear();
    std::exchange(m_OnResponse_ShownAll, {})();
}

// Drops the callbacks too, so that a caller from before the return to the title is not called
// later. The group order stays until the next list is set.
void AchievementManager::ForceResetOnReturnTitle() {
    m_Achievements.clear();
    m_OnResponse_ShownAll = {};
    m_OnResponse_GetAll = {};
    m_OnResponse_Set = {};
    m_RequestedShownTitleTypes.clear();
}
