/*
 * Fetches the chests on offer, the prizes of one step, and the results of a draw or reset, and
 * keeps the last answers for the screens to read. Each request first stores the caller's callback
 * in the member for its kind, then sends; the matching handler updates the stored data and only
 * then takes the callback out and calls it. A draw or reset refreshes its chest inside the fetched
 * list, so the list has to be loaded first for the new stock to show. A draw also writes the
 * player's items, weapons, room objects and present count.
 */
#include "shop/Chest.h"

#include "data/player/UserDataManager.h"
#include "net/ReportResult.h"
#include "net/convert/Converters.h"
#include "net/endpoints/ChestEndpoints.h"

using ChestDefine::eReturnChestDraw;
using ChestDefine::eReturnChestGetList;
using ChestDefine::eReturnChestGetProgress;
using ChestDefine::eReturnChestReset;
using WWWTypes::ResultCode;

namespace {

// Serves both the prizes that come with a chest and those of a requested step, so the two lists
// have the same shape. The braces fill ChestContent by position, so their order must follow its
// declaration.
std::vector<Chest::ChestContent> ToContents(const WWWTypes::Records<WWWTypes::ChestPrize>& prizes) {
    std::vector<Chest::ChestContent> contents;
    for (const auto& prize : WWWTypes::Present(prizes)) {
        contents.push_back({static_cast<ePresentType>(prize->rewardType), prize->rewardId, prize->rewardAmount,
                            prize->resetTarget != 0, prize->currentStock, prize->maxStock});
    }
    return contents;
}

// Picks out the refusals that the caller of a draw handles itself. Any other code, success
// included, gives an empty optional and is left to the general check.
std::optional<eReturnChestDraw> ToDrawRefusal(ResultCode code) {
    switch (code) {
    case ResultCode::CHEST_OUT_OF_PERIOD: return eReturnChestDraw::ChestOutOfPeriod;
    case ResultCode::CHEST_EMPTY_REWARD: return eReturnChestDraw::ChestEmptyReward;
    case ResultCode::ITEM_IS_SHORT: return eReturnChestDraw::ItemIsShort;
    default: return std::nullopt;
    }
}

} // namespace

// The server's steps become chest numbers here: currentStep 2 of maxStep 5 is chest 2 of 5. The
// contents come from resetChestPrizes and are separate from the step contents that Chest itself
// holds.
Chest::ChestData::ChestData(const WWWTypes::ChestInfo& src)
    : m_ID(src.id), m_Name(src.name), m_BannerName(src.bannerName), m_BGBaseName(src.bgName),
      m_EventType(src.eventType), m_TradeGroupID(src.tradeGroupId), m_StartAt(src.startAt), m_EndAt(src.endAt),
      m_DispStartAt(src.dispStartAt), m_DispEndAt(src.dispEndAt), m_CostItemId(src.costItemId),
      m_CostItemAmount(src.costItemAmount), m_TutorialTipsId(src.tutorialTipsId), m_EnableReset(src.enableReset != 0),
      m_CurrentStock(src.currentStock), m_TotalStock(src.totalStock), m_CurrentChest(src.currentStep),
      m_MaxChest(src.maxStep), m_ChestContents(ToContents(src.resetChestPrizes)) {}

// Look the chest up again after a draw or reset: the list entry is then a new object, and a Ref
// taken earlier still shows the old stock.
Ref<Chest::ChestData> Chest::GetChestData(int chestID) const {
    return FindFirst(m_ChestList, [&](const auto& chest) { return chest->m_ID == chestID; });
}

// If several chests share a trade group, the first in list order is returned.
Ref<Chest::ChestData> Chest::GetChestDataTradeGroupID(int tradeGroupID) const {
    return FindFirst(m_ChestList, [&](const auto& chest) { return chest->m_TradeGroupID == tradeGroupID; });
}

void Chest::ForceResetOnReturnTitle() {
    m_ChestList.clear();
    m_Results.clear();
    m_OnResponse_ChestGetAll.Clear();
    m_OnResponse_ChestGetProgress.Clear();
    m_OnResponse_ChestDraw.Clear();
    m_OnResponse_ChestReset.Clear();
}

// Swaps the entry in place, so the list keeps its order; a chest that is not in the list is not
// added. The null test inside the predicate makes a missing chest match nothing, which also keeps
// the dereference below from being reached.
void Chest::ReplaceChest(const Ref<WWWTypes::ChestInfo>& chest) {
    const int index = FindIndex(m_ChestList, [&](const auto& known) { return chest && known->m_ID == chest->id; });
    if (index >= 0) {
        m_ChestList[index] = MakeRef<ChestData>(*chest);
    }
}

// The return value is true whatever the server later answers; the outcome arrives through the
// callback.
bool Chest::Request_ChestGetAll(Callback<eReturnChestGetList, const std::string&> onResponse) {
    APIUtility::SetCaller(m_OnResponse_ChestGetAll, std::move(onResponse));
    APIUtility::RequestWithIndicator(ChestRequest::GetAll({}, Bind(this, &Chest::OnResponse_ChestGetAll)));
    return true;
}

void Chest::OnResponse_ChestGetAll(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = ChestResponse::GetAll(wwwParam);
    if (!response) {
        return;
    }
    // On failure the old list stays and the callback remains stored, so a later successful answer
    // can still reach the caller.
    if (!response->IsSuccess()) {
        APIUtility::ShowErrorWindowRetry(wwwParam, EnumName(response->GetResult()));
        return;
    }
    // Rebuilt rather than merged, so chests missing from the new answer disappear.
    m_ChestList.clear();
    for (const auto& chest : WWWTypes::Present(response->chests)) {
        m_ChestList.push_back(MakeRef<ChestData>(*chest));
    }
    // Emptying the member before the call lets the callback start another request of this kind
    // without its new callback being wiped afterwards.
    std::exchange(m_OnResponse_ChestGetAll, {})(eReturnChestGetList::Success, "");
}

bool Chest::Request_ChestGetProgress(int chestId, int step,
                                     Callback<eReturnChestGetProgress, const std::string&> onResponse) {
    APIUtility::SetCaller(m_OnResponse_ChestGetProgress, std::move(onResponse));
    APIUtility::RequestWithIndicator(
        ChestRequest::GetStep({.chestId = chestId, .step = step}, Bind(this, &Chest::OnResponse_ChestGetProgress)));
    return true;
}

void Chest::OnResponse_ChestGetProgress(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = ChestResponse::GetStep(wwwParam);
    if (!APIUtility::IsSuccessElseReport(wwwParam, response, m_OnResponse_ChestGetProgress,
                                         {{ResultCode::CHEST_OUT_OF_PERIOD, eReturnChestGetProgress::OutOfPeriod}})) {
        return;
    }
    // Holds one step at a time: the next successful answer overwrites it, whichever chest it was
    // for.
    m_ChestContents = ToContents(response->prizes);
    std::exchange(m_OnResponse_ChestGetProgress, {})(eReturnChestGetProgress::Success, "");
}

bool Chest::Request_ChestDraw(int chestID, int drowNum,
                              Callback<eReturnChestDraw, int, const std::string&> onResponse) {
    APIUtility::SetCaller(m_OnResponse_ChestDraw, std::move(onResponse));
    APIUtility::RequestWithIndicator(
        ChestRequest::Draw({.chestId = chestID, .count = drowNum}, Bind(this, &Chest::OnResponse_ChestPlay)));
    return true;
}

void Chest::OnResponse_ChestPlay(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = ChestResponse::Draw(wwwParam);
    // Tested before the general check, so that these codes reach the caller with a message and a
    // present count of 0. A null response yields no refusal and falls through to that check.
    if (const auto refusal = response ? ToDrawRefusal(response->GetResult()) : std::nullopt) {
        std::exchange(m_OnResponse_ChestDraw, {})(*refusal, 0, ResultExtension::ToMessageString(response->GetResult()));
        return;
    }
    if (!APIUtility::IsSuccessElseRetry(wwwParam, response)) {
        return;
    }
    ReplaceChest(response->chest);
    // Holds the latest successful draw only; a refused draw returns earlier and leaves the
    // previous results.
    m_Results.clear();
    for (const auto& prize : WWWTypes::Present(response->prizeResults)) {
        m_Results.push_back({static_cast<ePresentType>(prize->rewardType), prize->rewardId, prize->rewardAmount,
                             prize->resetTarget != 0});
    }
    UserDataManager& player = UserDataManager::Current();
    APIUtility::wwwToUserData(response->player, player.GetUserData());
    APIUtility::wwwToUserData(response->itemSummary, player.UserItemDatas());
    APIUtility::AddNewRoomObj(response->managedRoomObjects);
    APIUtility::wwwToUserData(response->managedWeapons, player.UserWeaponDatas());
    // The answer carries an increase, not a total: with 3 presents noticed and 2 added, the count
    // becomes 5. The callback receives the 2.
    player.SetNoticePresentCount(player.NoticePresentCount() + response->addPresentAmount);
    std::exchange(m_OnResponse_ChestDraw, {})(eReturnChestDraw::Success, response->addPresentAmount, "");
}

bool Chest::Request_ChestReset(int chestID, Callback<eReturnChestReset, const std::string&> onResponse) {
    APIUtility::SetCaller(m_OnResponse_ChestReset, std::move(onResponse));
    APIUtility::RequestWithIndicator(
        ChestRequest::Reset({.chestId = chestID}, Bind(this, &Chest::OnResponse_ChestReset)));
    return true;
}

void Chest::OnResponse_ChestReset(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = ChestResponse::Reset(wwwParam);
    if (!response) {
        return;
    }
    const ResultCode code = response->GetResult();
    // Shared by the three outcomes the caller is told about; the message is empty on success.
    const auto report = [&](eReturnChestReset result) {
        std::exchange(m_OnResponse_ChestReset, {})(result,
                                                   response->IsSuccess() ? "" : ResultExtension::ToMessageString(code));
    };
    switch (code) {
    case ResultCode::SUCCESS:
        // Replaced before reporting, so that a caller looking the chest up in its callback finds
        // the state after the reset.
        ReplaceChest(response->chest);
        report(eReturnChestReset::Success);
        break;
    case ResultCode::CHEST_CAN_NOT_RESET: report(eReturnChestReset::CanNotReset); break;
    case ResultCode::CHEST_OUT_OF_PERIOD: report(eReturnChestReset::OutOfPeriod); break;
    // Other codes open the error window and leave the callback stored.
    default: APIUtility::ShowErrorWindowRetry(wwwParam, EnumName(code));
    }
}
