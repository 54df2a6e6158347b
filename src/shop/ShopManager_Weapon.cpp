/*
 * Runs the weapon workshop: making, upgrading, evolving, selling and raising skills. Making hands
 * its caller every raw answer, while the other four turn the answer into a small result enum. On
 * success these four store the new data, then take the caller out of its event and call it, so it
 * hears once and sees the new state. Upgrade, evolution and skill raise share ApplyWork for the
 * weapon and the items.
 */
#include "shop/ShopManager.h"

#include "data/player/UserDataManager.h"
#include "growth/CharaQuestUnlock.h"
#include "net/ReportResult.h"
#include "net/convert/Converters.h"
#include "net/endpoints/WeaponEndpoints.h"
#include "system/GameSystem.h"

using ShopDefine::eWeaponEvolutionResult;
using ShopDefine::eWeaponSaleResult;
using ShopDefine::eWeaponSkillLvUPResult;
using ShopDefine::eWeaponUpgradeResult;
using WWWTypes::ResultCode;

namespace {

/// Stores the weapon that was worked on, and what is left of the materials.
void ApplyWork(const Ref<WWWTypes::PlayerWeapon>& weapon, const WWWTypes::Records<WWWTypes::PlayerItemSummary>& items) {
    UserDataManager& player = UserDataManager::Current();
    // Skipped if the answer has no weapon or the player does not hold it. A held weapon is updated
    // in place, and the items below are stored in either case.
    if (const Ref<UserWeaponData> owned = weapon ? player.GetUserWpnData(weapon->managedWeaponId) : nullptr) {
        APIUtility::wwwToUserData(weapon, owned);
    }
    APIUtility::wwwToUserData(items, player.UserItemDatas());
}

} // namespace

bool ShopManager::Request_WeaponMake(int recipeID, AnswerCallback<PlayerResponseTypes::Weaponmake> onResponse) {
    APIUtility::SetCaller(m_OnResponse_WeaponMake, std::move(onResponse));
    APIUtility::RequestWithIndicator(
        PlayerRequest::Weaponmake({.recipeId = recipeID}, Bind(this, &ShopManager::OnResponse_WeaponMake)));
    return true;
}

void ShopManager::OnResponse_WeaponMake(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = PlayerResponse::Weaponmake(wwwParam);
    if (response && response->IsSuccess()) {
        UserDataManager& player = UserDataManager::Current();
        APIUtility::wwwToUserData(response->player, player.GetUserData());
        APIUtility::wwwToUserData(response->managedWeapons, player.UserWeaponDatas());
        APIUtility::wwwToUserData(response->itemSummary, player.UserItemDatas());
    }
    m_OnResponse_WeaponMake(wwwParam, response);
}

bool ShopManager::Request_WeaponUpgrade(int64_t weaponMngID, const std::vector<std::pair<int, int>>& items,
                                        Callback<eWeaponUpgradeResult, const std::string&> onResponse) {
    std::vector<int> itemIDs;
    std::vector<int> amounts;
    for (const auto& [itemID, amount] : items) {
        // Filled places move to the front: (5, 2), (-1, 0), (7, 1) become ids 5, 7, 0 and amounts
        // 2, 1, 0 after the resize.
        if (itemID != -1) {
            itemIDs.push_back(itemID);
            amounts.push_back(amount);
        }
    }
    // The server is sent every place, the empty ones last and as zeros.
    itemIDs.resize(items.size());
    // Neither list can be longer than items, so resizing adds zeros and cuts nothing off.
    amounts.resize(items.size());

    APIUtility::SetCaller(m_OnResponse_WeaponUpgrade, std::move(onResponse));
    APIUtility::RequestWithIndicator(
        PlayerRequest::Weaponupgrade({weaponMngID, APIUtility::ArrayToStr(itemIDs), APIUtility::ArrayToStr(amounts)},
                                     Bind(this, &ShopManager::OnResponse_WeaponUpgrade)));
    return true;
}

void ShopManager::OnResponse_WeaponUpgrade(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = PlayerResponse::Weaponupgrade(wwwParam);
    // The table holds the refusals the caller is told of. After a false return nothing may be
    // stored; past this check the response is used without a null test.
    if (!APIUtility::IsSuccessElseReport(wwwParam, response, m_OnResponse_WeaponUpgrade,
                                         {{ResultCode::WEAPON_UPGRADE_LIMIT, eWeaponUpgradeResult::UpgradeLimit},
                                          {ResultCode::GOLD_IS_SHORT, eWeaponUpgradeResult::GoldIsShort},
                                          {ResultCode::ITEM_IS_SHORT, eWeaponUpgradeResult::ItemIsShort}})) {
        return;
    }
    // Only the gold is taken from this answer, not a whole player record as in a sale.
    UserDataManager::Current().GetUserData()->SetGold(response->gold);
    ApplyWork(response->managedWeapon, response->itemSummary);
    // Set before the caller is called, as it may ask for WeaponUpgradeSuccessType(). The value
    // stays until the next successful upgrade.
    m_WeaponUpgradeSuccessType = response->successType;
    // The event is emptied before the call, so a caller that starts another upgrade from inside it
    // does not lose its new callback.
    std::exchange(m_OnResponse_WeaponUpgrade, {})(eWeaponUpgradeResult::Success, "");
}

bool ShopManager::Request_WeaponEvolution(int64_t weaponMngID, int recipeID,
                                          Callback<eWeaponEvolutionResult, const std::string&> onResponse) {
    APIUtility::SetCaller(m_OnResponse_WeaponEvolution, std::move(onResponse));
    APIUtility::RequestWithIndicator(
        PlayerRequest::Weaponevolution({weaponMngID, recipeID}, Bind(this, &ShopManager::OnResponse_WeaponEvolution)));
    return true;
}

void ShopManager::OnResponse_WeaponEvolution(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = PlayerResponse::Weaponevolution(wwwParam);
    if (!APIUtility::IsSuccessElseReport(wwwParam, response, m_OnResponse_WeaponEvolution,
                                         {{ResultCode::GOLD_IS_SHORT, eWeaponEvolutionResult::GoldIsShort},
                                          {ResultCode::ITEM_IS_SHORT, eWeaponEvolutionResult::ItemIsShort}})) {
        return;
    }
    UserDataManager::Current().GetUserData()->SetGold(response->gold);
    ApplyWork(response->managedWeapon, response->itemSummary);
    // Runs after ApplyWork, so the check finds the weapon's new data in place. Without a weapon in
    // the answer it is skipped, but the caller still hears Success.
    if (const auto& weapon = response->managedWeapon) {
        GameSystem::Inst()->GetCharaQuestUnlock()->CheckAndStackUnlock_WeaponEvolution(weapon->managedWeaponId);
    }
    std::exchange(m_OnResponse_WeaponEvolution, {})(eWeaponEvolutionResult::Success, "");
}

bool ShopManager::Request_WeaponSale(const std::vector<int64_t>& weaponMngIDs,
                                     Callback<eWeaponSaleResult, const std::string&> onResponse) {
    APIUtility::SetCaller(m_OnResponse_WeaponSale, std::move(onResponse));
    APIUtility::RequestWithIndicator(PlayerRequest::Weaponsale(
        {.managedWeaponId = APIUtility::ArrayToStr(weaponMngIDs)}, Bind(this, &ShopManager::OnResponse_WeaponSale)));
    return true;
}

void ShopManager::OnResponse_WeaponSale(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = PlayerResponse::Weaponsale(wwwParam);
    // A sale names no refusals, which is why eWeaponSaleResult has just Success. On failure the
    // caller is not called here and stays in its event.
    if (!APIUtility::IsSuccessElseRetry(wwwParam, response)) {
        return;
    }
    UserDataManager& player = UserDataManager::Current();
    APIUtility::wwwToUserData(response->player, player.GetUserData());
    APIUtility::wwwToUserData(response->managedWeapons, player.UserWeaponDatas());
    std::exchange(m_OnResponse_WeaponSale, {})(eWeaponSaleResult::Success, "");
}

// Ids and amounts are matched by position and passed on as they are, without the joining and
// padding of an upgrade.
bool ShopManager::Request_WeaponSkillLvUP(int64_t weaponMngID, const std::vector<int>& itemIDs,
                                          const std::vector<int>& itemAmounts,
                                          Callback<eWeaponSkillLvUPResult, const std::string&> onResponse) {
    APIUtility::SetCaller(m_OnResponse_WeaponSkillLvUP, std::move(onResponse));
    APIUtility::RequestWithIndicator(PlayerRequest::Weaponskillup(
        {weaponMngID, itemIDs, itemAmounts}, Bind(this, &ShopManager::OnResponse_WeaponSkillLvUP)));
    return true;
}

void ShopManager::OnResponse_WeaponSkillLvUP(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = PlayerResponse::Weaponskillup(wwwParam);
    // The screen does not offer a skill at its maximum, so its records are out of date.
    if (response && response->GetResult() == ResultCode::WEAPON_SKILL_UP_LIMIT) {
        // The caller is dropped unheard, because the error window takes over from its screen.
        m_OnResponse_WeaponSkillLvUP.Clear();
        APIUtility::ShowErrorWindowTitle(wwwParam, ResultExtension::ToMessageString(response->GetResult()));
        return;
    }
    // The skill limit has to be handled before this check: the table does not name it, so it would
    // open the retry window like any other refusal.
    if (!APIUtility::IsSuccessElseReport(wwwParam, response, m_OnResponse_WeaponSkillLvUP,
                                         {{ResultCode::ITEM_IS_SHORT, eWeaponSkillLvUPResult::ItemIsShort}})) {
        return;
    }
    ApplyWork(response->managedWeapon, response->itemSummary);
    std::exchange(m_OnResponse_WeaponSkillLvUP, {})(eWeaponSkillLvUPResult::Success, "");
}
