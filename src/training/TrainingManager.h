#pragma once

#include "net/wire/Array.h"
#include "training/TrainingRecords.h"

class ABResourceLoader;
class ABResourceObjectHandler;
class CorvelwwwParam;
class LayoutAsset;
class TrainingUI;
namespace TrainingResponseTypes {
struct Completes;
}

/// The player's training slots, the trainings on offer, and what the last completion gave.
class TrainingManager : public Tracked {
public:
    using SlotData = Training::SlotData;
    using TrainingData = Training::TrainingData;
    using RewardItemData = Training::RewardItemData;
    using TrainingRequestData = Training::TrainingRequestData;
    using TrainingCompleteData = Training::TrainingCompleteData;
    using CompletedData = Training::CompletedData;
    using OrderResult = Training::OrderResult;

    static constexpr int SLOT_CHARA_MAX = Training::SLOT_CHARA_MAX;
    static constexpr const char* UITemplatePath = "template/ui/trainingui.cuast";

    void Update();
    void ForceResetOnReturnTitle();

    // The slots. A slot's place in the list is its party index.
    const std::vector<Ref<SlotData>>& GetSlotList() const { return m_SlotList; }
    Ref<SlotData> GetSlotData(int slotID) const { return GetSlotDataAt(GetSlotListIndexFromID(slotID)); }
    Ref<SlotData> GetSlotDataFromOrderMngID(int64_t orderMngID) const;
    Ref<SlotData> GetSlotDataAt(int index) const;
    int GetSlotListIndexFromID(int slotID) const;
    // Where that character's person trains; -1 for nowhere.
    int GetTrainingPartyIndexFromMngID(int64_t mngID, int excludeIndex) const;
    int GetTrainingSlotIDFromMngID(int64_t mngID, int excludeSlotId) const;
    /// The members of each slot; all -1 for a free one and for the excluded one.
    std::vector<std::vector<int64_t>> GetAllSlotCharaIDs(int excludeIndex) const;
    bool IsExistCompleteSlot() const { return GetPreCompCount() > 0; }
    /// Slots above the player's level do not count.
    bool IsExistEmptySlot() const;
    int GetPreCompCount() const;

    const std::vector<Ref<TrainingData>>& GetTrainingList() const { return m_TrainingList; }
    Ref<TrainingData> GetTrainingData(int trainingID) const;

    // The last completion.
    Ref<CompletedData> GetCompletedData(int trainingID) const;
    int GetResultCount() const { return Count(m_ResultList); }
    Ref<OrderResult> GetResult(int index) const {
        return HasIndex(m_ResultList, index) ? m_ResultList[index] : nullptr;
    }
    /// The points that did not fit under the player's limit.
    int64_t GetResultOverMRLPoint() const { return m_ResultOverMRLPoint; }
    std::vector<int> GetResultBeforeLvs() const;
    std::vector<Ref<UserCharacterData>> GetResultUserCharaDatas() const;

    // A caller hears once. A refusal that its results do not name opens the retry window.
    bool Request_GetList(Callback<> onResponse, bool isOpenConnectingIcon);
    bool Request_Order(const std::vector<TrainingRequestData>& requestDataList,
                       Callback<TrainingDefine::eOrderResult, const std::string&> onResponse,
                       bool isOpenConnectingIcon);
    bool Request_Complete(const std::vector<TrainingCompleteData>& dataList,
                          Callback<TrainingDefine::eCompleteResult, const std::string&> onResponse,
                          bool isOpenConnectingIcon);
    bool Request_Cancel(int64_t orderMngID, Callback<TrainingDefine::eCancelResult, const std::string&> onResponse,
                        bool isOpenConnectingIcon);

    // The training screen, and the template that it is made from.
    const Handle<TrainingUI>& GetTrainingUI() const { return m_TrainingUI; }
    void SetTrainingUI(Handle<TrainingUI> screen) { m_TrainingUI = std::move(screen); }
    void LoadUITemplate();
    bool IsLoadedUITemplate() const { return m_UITemplate != nullptr; }
    const Ref<LayoutAsset>& GetUITemplate() const { return m_UITemplate; }
    void ReleaseUI();

private:
    /// Carries the slots that a request does not touch across its answer, with their edited parties.
    struct RequestDataBuffer {
        void StackSlotDataList(const std::vector<Ref<SlotData>>& slotList, const std::vector<int>& excludeSlotIDs);
        void Copy2SlotDataList(std::vector<Ref<SlotData>>& slotList) const;
        void Clear() { *this = {}; }

        /// By place in the list.
        OrderedMap<int, Ref<SlotData>> m_dicSlotData;
        int64_t m_cancelMngID = -1;
    };

    void OnResponse_GetList(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_Order(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_Complete(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_Cancel(const Ref<CorvelwwwParam>& wwwParam);
    void SetLists(const WWWTypes::Records<WWWTypes::TrainingSlotInfo>& slots,
                  const WWWTypes::Records<WWWTypes::TrainingInfo>& trainings);
    /// SetLists, but the slots in the buffer stay as they are. It empties the buffer.
    void SetTouchedSlots(const WWWTypes::Records<WWWTypes::TrainingSlotInfo>& slots,
                         const WWWTypes::Records<WWWTypes::TrainingInfo>& trainings);
    void SetResults(const TrainingResponseTypes::Completes& response, const OrderedMap<int, int>& trainingOfSlot);

    Handle<TrainingUI> m_TrainingUI;
    Ref<LayoutAsset> m_UITemplate;
    Ref<ABResourceLoader> m_Loader;
    Ref<ABResourceObjectHandler> m_LoadingHndl;
    std::vector<Ref<SlotData>> m_SlotList;
    std::vector<Ref<TrainingData>> m_TrainingList;
    std::vector<Ref<CompletedData>> m_CompletedList;
    RequestDataBuffer m_RequestBuffer;
    std::vector<Ref<OrderResult>> m_ResultList;
    int64_t m_ResultOverMRLPoint = 0;
    Event<> m_OnResponse_GetList;
    Event<TrainingDefine::eOrderResult, const std::string&> m_OnResponse_Order;
    Event<TrainingDefine::eCompleteResult, const std::string&> m_OnResponse_Complete;
    Event<TrainingDefine::eCancelResult, const std::string&> m_OnResponse_Cancel;
};
