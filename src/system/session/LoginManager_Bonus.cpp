/*
 * Fetches the day's login bonus and sorts the answer into the normal sheet, the event sheets, the
 * reward for total days and the presents of premium passes. The response handler clears the
 * previous bonus, lets ReadLoginBonus fill in the new one and then calls back. Reading also
 * updates the player's points and records the time and count of the success, from which
 * IsLoginBonusCall decides whether to ask again.
 */
#include "system/session/LoginManager.h"

#include "data/player/UserDataManager.h"
#include "goals/mission/MissionManager.h"
#include "net/APIUtility.h"
#include "net/endpoints/AccountEndpoints.h"
#include "system/GameSystem.h"

namespace {

// These are compared with the type in the server's answer, so they cannot be renumbered here
// alone.
constexpr int SHEET_NORMAL = 0;
constexpr int SHEET_EVENT = 1;
constexpr int SHEET_TOTAL = 2;

Ref<LoginBonus> ToSheet(const WWWTypes::Bonus& bonus) {
    const auto sheet = MakeRef<LoginBonus>(LoginBonus{bonus.bonusId, bonus.imageId, bonus.dayIndex, {}});
    for (const auto& day : WWWTypes::Present(bonus.bonusDays)) {
        // The reference points into m_Days and holds only until the next day is added, so a day's
        // items are filled in before the loop moves on.
        auto& presents = sheet->m_Days.emplace_back(LoginBonusDay{day->iconId, {}}).m_Presents;
        for (const auto& item : WWWTypes::Present(day->bonusItems)) {
            presents.push_back({static_cast<ePresentType>(item->type), item->objId, item->amount});
        }
    }
    return sheet;
}

// For a total sheet the day index is the number of days reached, and only the first entry's
// presents count: index 30 with one entry of two items gives day 30 and those two presents.
// Without entries the day is kept and the presents stay empty.
Ref<LoginBonusTotal> ToTotal(const LoginBonus& sheet) {
    const auto total = MakeRef<LoginBonusTotal>();
    total->m_Day = sheet.m_DayIndex;
    if (!sheet.m_Days.empty()) {
        total->m_Presents = sheet.m_Days.front().m_Presents;
    }
    return total;
}

LoginPremiumPresent ToPresent(const WWWTypes::RegularPremium& pass) {
    LoginPremiumPresent present{pass.premiumName, {}};
    for (const auto& reward : WWWTypes::Present(pass.premiumRewards)) {
        present.m_RewardSets.push_back(
            {static_cast<ePresentType>(reward->contentType), reward->itemId, reward->itemAmount});
    }
    return present;
}

} // namespace

bool LoginManager::IsLoginBonusCall() const {
    const DateTime now = GameSystem::Inst()->ServerTime();
    // The count comes first because the stored time means nothing before a success. After a
    // success on 5 March, another call that day gives false; 6 March differs by day and 5 April by
    // month, so both give true.
    return m_LoginBonusSuccessCount <= 0 || now.Day() != m_LoginBonusSuccessTime.Day() ||
           now.Month() != m_LoginBonusSuccessTime.Month();
}

bool LoginManager::IsAvailableLoginBonus() const {
    // Premium presents and support points do not count here; they have getters of their own.
    return m_LoginBonusNormal || !m_LoginBonusEvents.empty() || m_LoginBonusTotal;
}

void LoginManager::Request_LoginBonus(Callback<> onResponse, bool isConnectingIcon) {
    m_OnResponse_LoginBonus = std::move(onResponse);
    APIUtility::Request(PlayerRequest::Loginbonus({}, Bind(this, &LoginManager::OnResponse_LoginBonus)),
                        isConnectingIcon);
}

void LoginManager::OnResponse_LoginBonus(const Ref<CorvelwwwParam>& request) {
    const auto response = PlayerResponse::Loginbonus(request);
    if (APIUtility::IsSuccessElseRetry(request, response)) {
        // Cleared only once a new answer is there, and before it is read: events are appended and
        // a normal or total sheet already set is kept, so leftovers would mix with the new bonus.
        ClearLoginBonus();
        ReadLoginBonus(*response);
        m_OnResponse_LoginBonus();
    }
}

void LoginManager::ClearLoginBonus() {
    m_LoginBonusNormal = nullptr;
    m_LoginBonusEvents.clear();
    m_LoginBonusTotal = nullptr;
    m_LoginPremiumPresents.clear();
}

void LoginManager::ReadLoginBonus(const PlayerResponseTypes::Loginbonus& answer) {
    const GameSystem& game = *GameSystem::Inst();
    // The answer's figure replaces the player's points instead of being added to them; the gain
    // from support is kept separately.
    game.UserDataMng()->GetUserData()->MRLPoint().SetPoint(answer.mirelo);
    m_AcquiredSupportMRLPoint = answer.gainMirelo;
    for (const auto& pass : WWWTypes::Present(answer.regularPremium)) {
        m_LoginPremiumPresents.push_back(ToPresent(*pass));
    }
    // The clock has just been set by this answer, if it told the time.
    m_LoginBonusSuccessTime = game.ServerTime();
    ++m_LoginBonusSuccessCount;

    if (!answer.bonuses.empty()) {
        game.MissionMng()->UnlockAction(eXlsMissionSeg::System, eXlsMissionSystemFuncType::ContinutiyLogin);
    }
    for (const auto& bonus : WWWTypes::Present(answer.bonuses)) {
        // The first normal and the first total sheet win, while events pile up. Types 0, 1, 1, 0,
        // 2 give one normal sheet, two events and a total; the second 0 matches no branch and is
        // dropped.
        if (bonus->type == SHEET_NORMAL && !m_LoginBonusNormal) {
            m_LoginBonusNormal = ToSheet(*bonus);
        } else if (bonus->type == SHEET_EVENT) {
            m_LoginBonusEvents.push_back(ToSheet(*bonus));
        } else if (bonus->type == SHEET_TOTAL && !m_LoginBonusTotal) {
            m_LoginBonusTotal = ToTotal(*ToSheet(*bonus));
        }
    }
}
