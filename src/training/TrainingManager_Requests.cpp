/*
 * Sends the four training requests and turns their answers into the manager's lists and results. A
 * request keeps its callback in an event and, except for GetList, first stacks the slots that it
 * does not touch in m_RequestBuffer. On success the handler updates the player's data, rebuilds
 * the lists from the answer, puts the stacked slots back and then calls the caller. Order,
 * Complete and Cancel share the one buffer, so it describes the latest of these requests.
 */
#include "training/TrainingManager.h"

#include "data/player/UserDataManager.h"
#include "growth/CharaQuestUnlock.h"
#include "net/ReportResult.h"
#include "net/convert/Converters.h"
#include "net/endpoints/TrainingEndpoints.h"
#include "system/GameSystem.h"

using TrainingDefine::eCancelResult;
using TrainingDefine::eCompleteResult;
using TrainingDefine::eOrderResult;
using WWWTypes::ResultCode;

namespace {

/// An omitted array leaves the list as it was.
template <class Wire, class Record>
void Refill(const WWWTypes::Records<Wire>& src, std::vector<Ref<Record>>& dest) {
    if (!src) {
        return;
    }
    // An array that is there but empty gets this far and empties the list.
    dest.clear();
    for (const auto& record : WWWTypes::Present(src)) {
        dest.push_back(MakeRef<Record>(Training::wwwConvert(*record)));
    }
}

// Copies just what the reward itself carries. SetResults adds the training ID and the party, which
// come from the slots.
Ref<Training::OrderResult> ToResult(const WWWTypes::TrainingCompleteReward& reward) {
    const auto result = MakeRef<Training::OrderResult>();
    result->m_slotID = reward.slotId;
    result->m_RewardCharaExp = reward.rewardCharaExp;
    result->m_RewardFriendship = reward.rewardFriendship;
    result->m_RewardGold = reward.rewardGold;
    result->m_RewardMRLPoint = reward.rewardMRLPoint;
    result->m_RewardFirstGem = reward.firstGem;
    for (const auto& item : WWWTypes::Present(reward.trainingRewardItems)) {
        result->m_RewardItemDatas.push_back({item->itemId, item->itemAmount, item->rareDisp == 1});
    }
    return result;
}

} // namespace

// Stores references to the slot objects, not copies, so a party edited while the request is under
// way is kept too. Take slots 11, 12 and 13 with an order for 12: places 0 and 2 are stored, and
// after the answer those two get their old objects back while place 1 keeps the fresh one.
void TrainingManager::RequestDataBuffer::StackSlotDataList(const std::vector<Ref<SlotData>>& slotList,
                                                           const std::vector<int>& excludeSlotIDs) {
    m_dicSlotData.Clear();
    for (int index = 0; index < Count(slotList); ++index) {
        if (!Contains(excludeSlotIDs, slotList[index]->m_ID)) {
            m_dicSlotData.Add(index, slotList[index]);
        }
    }
}

void TrainingManager::RequestDataBuffer::Copy2SlotDataList(std::vector<Ref<SlotData>>& slotList) const {
    for (const auto& [index, slot] : m_dicSlotData) {
        // Slots are matched by place, not by ID, so the answer has to list them in the same order
        // as before. A stored place beyond the end of a shorter list is dropped.
        if (HasIndex(slotList, index)) {
            slotList[index] = slot;
        }
    }
}

void TrainingManager::SetLists(const WWWTypes::Records<WWWTypes::TrainingSlotInfo>& slots,
                               const WWWTypes::Records<WWWTypes::TrainingInfo>& trainings) {
    Refill(slots, m_SlotList);
    Refill(trainings, m_TrainingList);
}

void TrainingManager::SetTouchedSlots(const WWWTypes::Records<WWWTypes::TrainingSlotInfo>& slots,
                                      const WWWTypes::Records<WWWTypes::TrainingInfo>& trainings) {
    SetLists(slots, trainings);
    // This has to follow SetLists, which replaces the slot objects with new ones that know nothing
    // of edited parties or scroll positions.
    m_RequestBuffer.Copy2SlotDataList(m_SlotList);
    m_RequestBuffer.Clear();
}

bool TrainingManager::Request_GetList(Callback<> onResponse, bool isOpenConnectingIcon) {
    APIUtility::SetCaller(m_OnResponse_GetList, std::move(onResponse));
    APIUtility::Request(TrainingRequest::GetList({}, Bind(this, &TrainingManager::OnResponse_GetList)),
                        isOpenConnectingIcon);
    return true;
}

void TrainingManager::OnResponse_GetList(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = TrainingResponse::GetList(wwwParam);
    if (!APIUtility::IsSuccessElseRetry(wwwParam, response)) {
        return;
    }
    SetLists(response->slotInfo, response->trainingInfo);
    // Counted from the list just set, so the notice agrees with the new slots.
    UserDataManager::Current().SetNoticeTrainingCount(GetPreCompCount());
    // The event is emptied before it is called, so a callback that sends the same request again
    // can register a new caller without losing it. The other handlers end in the same way.
    std::exchange(m_OnResponse_GetList, {})();
}

bool TrainingManager::Request_Order(const std::vector<TrainingRequestData>& requestDataList,
                                    Callback<eOrderResult, const std::string&> onResponse, bool isOpenConnectingIcon) {
    std::vector<Ref<WWWTypes::TrainingOrderParam>> orders;
    std::vector<int> slotIDs;
    for (const TrainingRequestData& order : requestDataList) {
        orders.push_back(order.ConvertData());
        slotIDs.push_back(order.slotId);
    }
    // The ordered slots are left out because the answer's version of them must win.
    m_RequestBuffer.StackSlotDataList(m_SlotList, slotIDs);
    APIUtility::SetCaller(m_OnResponse_Order, std::move(onResponse));
    APIUtility::Request(
        TrainingRequest::Orders({.trainingOrderParams = orders}, Bind(this, &TrainingManager::OnResponse_Order)),
        isOpenConnectingIcon);
    return true;
}

void TrainingManager::OnResponse_Order(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = TrainingResponse::Orders(wwwParam);
    // The screen checked the cost, so the wallet that it saw is out of date.
    if (response &&
        (response->GetResult() == ResultCode::GOLD_IS_SHORT || response->GetResult() == ResultCode::MIRELO_IS_SHORT)) {
        // This path returns with the slot lists, the buffer and the waiting callback untouched.
        APIUtility::ShowErrorWindowTitle(wwwParam, ResultExtension::ToMessageString(response->GetResult()));
        return;
    }
    // On a refusal the handler stops before the lists change, and the buffer stays filled.
    if (!APIUtility::IsSuccessElseReport(wwwParam, response, m_OnResponse_Order,
                                         {{ResultCode::TRAINING_OUT_OF_PERIOD, eOrderResult::OutOfPeriod}})) {
        return;
    }
    APIUtility::wwwToUserData(response->player, UserDataManager::Current().GetUserData());
    SetTouchedSlots(response->slotInfo, response->trainingInfo);
    std::exchange(m_OnResponse_Order, {})(eOrderResult::Success, "");
}

bool TrainingManager::Request_Complete(const std::vector<TrainingCompleteData>& dataList,
                                       Callback<eCompleteResult, const std::string&> onResponse,
                                       bool isOpenConnectingIcon) {
    std::vector<Ref<WWWTypes::TrainingCompleteParam>> orders;
    std::vector<int> slotIDs;
    // The list describes the request being sent, so the names of the previous completion go now,
    // before the answer is known.
    m_CompletedList.clear();
    for (const TrainingCompleteData& order : dataList) {
        orders.push_back(order.ConvertData());
        // The name is taken while the slot still holds the order. An order ID that no slot has is
        // still sent, but it adds no name and no slot to leave out of the buffer.
        if (const Ref<SlotData> slot = GetSlotDataFromOrderMngID(order.orderId)) {
            const TrainingData& training = slot->m_TrainingData;
            m_CompletedList.push_back(
                MakeRef<CompletedData>(CompletedData{training.m_TrainingID, training.m_TrainingName}));
            slotIDs.push_back(slot->m_ID);
        }
    }
    m_RequestBuffer.StackSlotDataList(m_SlotList, slotIDs);
    APIUtility::SetCaller(m_OnResponse_Complete, std::move(onResponse));
    APIUtility::Request(TrainingRequest::Completes({.trainingCompleteParams = orders},
                                                   Bind(this, &TrainingManager::OnResponse_Complete)),
                        isOpenConnectingIcon);
    return true;
}

void TrainingManager::OnResponse_Complete(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = TrainingResponse::Completes(wwwParam);
    if (!APIUtility::IsSuccessElseReport(wwwParam, response, m_OnResponse_Complete,
                                         {{ResultCode::TRAINING_ALREADY_COMPLETED, eCompleteResult::AlreadyCompleted},
                                          {ResultCode::TRAINING_COMPLETE_TIME_ERROR, eCompleteResult::TimeError}})) {
        return;
    }
    UserDataManager& player = UserDataManager::Current();
    // Read before the player's data is overwritten below; afterwards the balance would already
    // include the reward.
    const int64_t pointsBefore = player.GetUserData()->MRLPoint().GetPoint();
    APIUtility::wwwToUserData(response->player, player.GetUserData());
    APIUtility::wwwToUserData(response->itemSummary, player.UserItemDatas());

    // Remembers which training ran in which slot, because SetTouchedSlots replaces the completed
    // slots. Both the scroll targets and the results need it.
    OrderedMap<int, int> trainingOfSlot;
    for (const Ref<SlotData>& slot : m_SlotList) {
        trainingOfSlot.Add(slot->m_ID, slot->m_TrainingData.m_TrainingID);
    }
    SetTouchedSlots(response->slotInfo, response->trainingInfo);
    for (const Ref<SlotData>& slot : m_SlotList) {
        int& scrollTo = slot->m_scrlPosBuf.m_oldTrainingID;
        // A slot ID that was not in the old list keeps the value it has.
        scrollTo = trainingOfSlot.ValueOr(slot->m_ID, scrollTo);
    }
    player.SetNoticeTrainingCount(GetPreCompCount());
    // Has to run after the slots are replaced, as it looks up the parties in m_SlotList, and
    // before the sums below, which read m_ResultList.
    SetResults(*response, trainingOfSlot);

    int64_t pointsWon = 0;
    for (const Ref<OrderResult>& result : m_ResultList) {
        pointsWon += result->m_RewardMRLPoint;
    }
    // With a limit of 1000, 950 points before and 80 won, the room is 50 and 30 points are over. A
    // balance already above the limit gives a room of 0, so the whole win counts as over; a win
    // that fits gives 0.
    const int64_t room = std::max<int64_t>(0, player.GetUserData()->MRLPoint().GetLimit() - pointsBefore);
    m_ResultOverMRLPoint = std::max<int64_t>(0, pointsWon - room);

    // Compares levels from before the completion with the characters as they are now, so it needs
    // SetResults to have finished.
    GameSystem::Inst()->GetCharaQuestUnlock()->CheckAndStackUnlock_CharaLvUp(GetResultBeforeLvs(),
                                                                             GetResultUserCharaDatas());
    std::exchange(m_OnResponse_Complete, {})(eCompleteResult::Success, "");
}

// Builds the results in three steps whose order matters: record each member's state, replace the
// player's characters and friendships, then read the new state and work out the gains. Recording
// after the replacement would make every gain zero.
void TrainingManager::SetResults(const TrainingResponseTypes::Completes& response,
                                 const OrderedMap<int, int>& trainingOfSlot) {
    m_ResultList.clear();
    // The first slot of each id, as GetSlotData finds it, without a walk over the slots for each reward.
    std::unordered_map<int, Ref<SlotData>> slotOfID;
    for (const Ref<SlotData>& slot : m_SlotList) {
        slotOfID.emplace(slot->m_ID, slot);
    }
    for (const auto& reward : WWWTypes::Present(response.trainingCompleteRewards)) {
        const Ref<OrderResult>& result = m_ResultList.emplace_back(ToResult(*reward));
        result->m_trainingID = trainingOfSlot.ValueOr(reward->slotId);
        // A reward whose slot is not in the list still becomes a result, but with no members.
        if (const auto slot = slotOfID.find(reward->slotId); slot != slotOfID.end()) {
            std::ranges::transform(slot->second->m_CharaMngIDs, std::back_inserter(result->m_CharaDatas),
                                   &OrderResult::CharaData::Before);
        }
    }
    UserDataManager& player = UserDataManager::Current();
    // From here on the old levels and experience exist only in the records that Before made.
    APIUtility::wwwToUserData(response.managedCharacters, player.UserCharaDatas());
    APIUtility::wwwToUserData(response.managedNamedTypes, player.UserNamedDatas());
    for (const Ref<OrderResult>& result : m_ResultList) {
        std::ranges::for_each(result->m_CharaDatas, &OrderResult::CharaData::TakeAfter);
    }
}

bool TrainingManager::Request_Cancel(int64_t orderMngID, Callback<eCancelResult, const std::string&> onResponse,
                                     bool isOpenConnectingIcon) {
    const Ref<SlotData> slot = GetSlotDataFromOrderMngID(orderMngID);
    // An order that no slot holds leaves nothing out, so the whole current list is stacked.
    m_RequestBuffer.StackSlotDataList(m_SlotList, slot ? std::vector{slot->m_ID} : std::vector<int>());
    // The handler receives just the answer, so the order's ID waits here for it.
    m_RequestBuffer.m_cancelMngID = orderMngID;
    APIUtility::SetCaller(m_OnResponse_Cancel, std::move(onResponse));
    APIUtility::Request(
        TrainingRequest::Cancel({.orderId = orderMngID}, Bind(this, &TrainingManager::OnResponse_Cancel)),
        isOpenConnectingIcon);
    return true;
}

void TrainingManager::OnResponse_Cancel(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = TrainingResponse::Cancel(wwwParam);
    if (!APIUtility::IsSuccessElseReport(wwwParam, response, m_OnResponse_Cancel,
                                         {{ResultCode::TRAINING_ALREADY_COMPLETED, eCancelResult::AlreadyCompleted}})) {
        return;
    }
    APIUtility::wwwToUserData(response->player, UserDataManager::Current().GetUserData());
    // Looked up before SetTouchedSlots, which replaces the slot and also clears m_cancelMngID. The
    // reference keeps the old slot alive after it has left the list.
    const Ref<SlotData> cancelled = GetSlotDataFromOrderMngID(m_RequestBuffer.m_cancelMngID);
    SetTouchedSlots(response->slotInfo, response->trainingInfo);
    // The slot's new object is found by ID and takes over the cancelled training, so that the list
    // of trainings scrolls back to it.
    if (const Ref<SlotData> freed = cancelled ? GetSlotData(cancelled->m_ID) : nullptr) {
        freed->m_scrlPosBuf.m_oldTrainingID = cancelled->m_TrainingData.m_TrainingID;
    }
    std::exchange(m_OnResponse_Cancel, {})(eCancelResult::Success, "");
}
