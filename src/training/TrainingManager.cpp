/*
 * Answers lookups over the player's training slots, the trainings on offer and the last results,
 * and loads the template of the training screen. The request handlers fill the lists; the lookups
 * read them and give null or -1 for a miss. The template is loaded by polling: LoadUITemplate
 * starts it, repeated calls to Update carry it to its end, and ReleaseUI drops the screen, the
 * template and a load still under way.
 */
#include "training/TrainingManager.h"

#include "assets/ABResourceLoader.h"
#include "data/player/UserDataManager.h"
#include "platform/assets/LayoutAsset.h"
#include "training/ui/TrainingUI.h"

using Training::SlotData;

void TrainingManager::ForceResetOnReturnTitle() {
    m_SlotList.clear();
    m_TrainingList.clear();
    m_ResultList.clear();
    m_CompletedList.clear();
    m_RequestBuffer.Clear();
    ReleaseUI();
}

Ref<SlotData> TrainingManager::GetSlotDataFromOrderMngID(int64_t orderMngID) const {
    return FindFirst(m_SlotList, [&](const auto& slot) { return slot->m_OrderMngID == orderMngID; });
}

Ref<SlotData> TrainingManager::GetSlotDataAt(int index) const {
    return HasIndex(m_SlotList, index) ? m_SlotList[index] : nullptr;
}

int TrainingManager::GetSlotListIndexFromID(int slotID) const {
    return FindIndex(m_SlotList, [&](const auto& slot) { return slot->m_ID == slotID; });
}

// The excluded slot is compared by identity. An excludeIndex outside the list makes it null, which
// equals no slot, so the search then covers the whole list.
int TrainingManager::GetTrainingPartyIndexFromMngID(int64_t mngID, int excludeIndex) const {
    const Ref<SlotData> excluded = GetSlotDataAt(excludeIndex);
    return FindIndex(m_SlotList,
                     [&](const auto& slot) { return slot != excluded && slot->checkTrainingMember(mngID); });
}

int TrainingManager::GetTrainingSlotIDFromMngID(int64_t mngID, int excludeSlotId) const {
    const Ref<SlotData> slot =
        GetSlotDataAt(GetTrainingPartyIndexFromMngID(mngID, GetSlotListIndexFromID(excludeSlotId)));
    return slot ? slot->m_ID : -1;
}

std::vector<std::vector<int64_t>> TrainingManager::GetAllSlotCharaIDs(int excludeIndex) const {
    std::vector<std::vector<int64_t>> parties;
    for (const Ref<SlotData>& slot : m_SlotList) {
        // One entry is pushed per slot, so the size of parties is the index of the slot at hand.
        // With excludeIndex 1, the second slot meets a size of 1 and gets five -1 entries even if
        // an order runs in it.
        const bool isBusy = slot->IsOrder() && Count(parties) != excludeIndex;
        parties.push_back(isBusy ? slot->m_CharaMngIDs : std::vector<int64_t>(SLOT_CHARA_MAX, -1));
    }
    return parties;
}

bool TrainingManager::IsExistEmptySlot() const {
    const int playerLv = UserDataManager::Current().GetUserData()->Lv();
    // A slot whose needed level equals the player's level already counts.
    return std::ranges::any_of(m_SlotList,
                               [&](const auto& slot) { return playerLv >= slot->m_NeedPlayerLv && !slot->IsOrder(); });
}

int TrainingManager::GetPreCompCount() const {
    return static_cast<int>(std::ranges::count_if(m_SlotList, [](const auto& slot) { return slot->IsPreComplete(); }));
}

Ref<Training::TrainingData> TrainingManager::GetTrainingData(int trainingID) const {
    return FindFirst(m_TrainingList, [&](const auto& training) { return training->m_TrainingID == trainingID; });
}

Ref<Training::CompletedData> TrainingManager::GetCompletedData(int trainingID) const {
    return FindFirst(m_CompletedList, [&](const auto& completed) { return completed->m_TrainingID == trainingID; });
}

// Walks the results in the same order as GetResultUserCharaDatas; the two lists are handed on
// together after a completion, so keep their orders alike.
std::vector<int> TrainingManager::GetResultBeforeLvs() const {
    std::vector<int> levels;
    for (const Ref<OrderResult>& result : m_ResultList) {
        std::ranges::copy(result->GetBeforeLvs(), std::back_inserter(levels));
    }
    return levels;
}

std::vector<Ref<UserCharacterData>> TrainingManager::GetResultUserCharaDatas() const {
    std::vector<Ref<UserCharacterData>> members;
    for (const Ref<OrderResult>& result : m_ResultList) {
        std::ranges::copy(result->GetUserCharaDatas(), std::back_inserter(members));
    }
    return members;
}

void TrainingManager::LoadUITemplate() {
    if (m_UITemplate || m_LoadingHndl) {
        return;
    }
    if (!m_Loader) {
        m_Loader = MakeRef<ABResourceLoader>();
    }
    // A loader takes nothing new while an earlier release is pending.
    if (!m_Loader->IsCompleteUnloadAll()) {
        m_Loader->Update();
    }
    m_LoadingHndl = m_Loader->Load(UITemplatePath, {CorvelResource::Option::ResourceKeep});
}

void TrainingManager::Update() {
    if (m_Loader) {
        m_Loader->Update();
    }
    if (!m_LoadingHndl || !m_LoadingHndl->IsDone()) {
        return;
    }
    if (m_LoadingHndl->IsError()) {
        m_LoadingHndl->Retry();
        return;
    }
    if (const auto& objects = m_LoadingHndl->Objs(); !objects.empty()) {
        m_UITemplate = AssetAs<LayoutAsset>(objects.front());
    }
    // Dropping the handle ends the polling. If the load brought no objects, m_UITemplate is still
    // null and LoadUITemplate can start over.
    m_LoadingHndl = nullptr;
    m_Loader->UnloadAll();
}

void TrainingManager::ReleaseUI() {
    m_UITemplate = nullptr;
    // The member is emptied before Release runs, so code reached from there finds no screen.
    if (const Handle<TrainingUI> screen = std::exchange(m_TrainingUI, {})) {
        screen->Release();
    }
    // A finished load has already been unloaded by Update. A handle here implies a loader, since
    // LoadUITemplate makes the loader first.
    if (std::exchange(m_LoadingHndl, nullptr)) {
        m_Loader->UnloadAll();
    }
}
