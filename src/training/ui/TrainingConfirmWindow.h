#pragma once

#include "training/TrainingManager.h"
#include "ui/framework/UIGroup.h"

class CustomButton;
class Text;

/// Asks before a running training is cancelled or completed for gems, and before a restart of which some trainings
/// cannot be paid. The answer is 0 for yes and 1 for no.
class TrainingConfirmWindow : public UIGroup {
    COMPONENT(TrainingConfirmWindow, UIGroup);

public:
    enum class eWindowType { Type_RetireConfirm, Type_ReStartConfirm, Type_SkipConfirm };
    using RequestList = std::vector<TrainingManager::TrainingRequestData>;

    void SetDataRetire(int index, Callback<int> callback);
    void SetDataSkip(int index, Callback<int> callback);
    /// Lists `outRequestList`, which cannot be paid; a yes orders `requestList`.
    void SetDataReStart(const RequestList& outRequestList, const RequestList& requestList,
                        Callback<int, const RequestList&> callback, int64_t gold, int64_t MRLPoint);
    void OnClickYesButton() { Answer(0); }
    void OnClickNoButton() { Answer(1); }
    eWindowType WindowType() const { return m_windowType; }

private:
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;
    /// The party, the training and its time left; false without a slot.
    bool SetSlot(int index);
    void ShowArea(const Handle<Node>& area);
    void Answer(int answer);

    Handle<Node> m_goSelectedSlotData;
    Handle<Node> m_goViewAreaRetire;
    Handle<Node> m_goViewAreaRestart;
    Handle<Node> m_goViewAreaSkip;
    Handle<CustomButton> m_btnYes;
    Handle<CustomButton> m_btnNo;
    Handle<Text> m_txtTitle;
    Handle<Text> m_txtPartyName;
    Handle<Text> m_txtTrainingName;
    Handle<Text> m_txtEndAt;
    std::vector<Handle<Node>> m_goPartyList;
    std::vector<Handle<Text>> m_txtPartyNameList;
    std::vector<Handle<Text>> m_txtTrainingNameList;
    Handle<Text> m_txtGold;
    Handle<Text> m_txtMRLPoint;
    Handle<Text> m_txtGemBefore;
    Handle<Text> m_txtGemAfter;
    eWindowType m_windowType = eWindowType::Type_RetireConfirm;
    Callback<int> m_CBOnClickRetireWindowBtn;
    Callback<int, const RequestList&> m_CBOnClickReStartWindowBtn;
    Callback<int> m_CBOnClickSkipWindowBtn;
    Ref<TrainingManager::SlotData> m_slotData;
    RequestList m_RequestTrainingData;
};
