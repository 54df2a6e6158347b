#pragma once

// The TrainingPartyInfoList family: TrainingPartyInfo, one row a slot, and TrainingPartyInfoList.

#include "training/TrainingManager.h"

class CustomButton;
class Image;
class Sprite;
class Text;

/// One slot of the party list: locked below its level, free, running with its time left, or done.
class TrainingPartyInfo : public Component {
    COMPONENT(TrainingPartyInfo, Component);

public:
    using PartyCallback = Callback<int>;

    /// `index` is the slot's place in the list.
    void SetData(const Ref<TrainingManager::SlotData>& data, int index);
    void SetCallbacks(PartyCallback onSelect, PartyCallback onTraining, PartyCallback onComplete);
    void SetLockPanel();
    void ResetPanel();
    void SetComplatePanel();
    void SetSelctinPanel();
    void OnClickPanel();

private:
    void Update() override;
    void OnDestroy() override;
    void ShowOnly(const Handle<Node>& panel);
    bool IsLocked() const;

    Handle<Node> m_SelectionPanel;
    Handle<Node> m_CompletePanel;
    Handle<Node> m_LockPanel;
    Handle<Node> m_Cover;
    Handle<Node> m_CoverSelect;
    Handle<Node> m_InfoPanel;
    Handle<Text> m_textConditionMsg;
    Handle<Image> m_imgText;
    Handle<CustomButton> m_button;
    Handle<Text> m_Timer;
    Handle<Text> m_TrainingName;
    /// The party numbers, by place.
    std::vector<Ref<Sprite>> m_spPartyNo;
    int m_indexNo = -1;
    Ref<TrainingManager::SlotData> m_slotData;
    PartyCallback m_CBSelect;
    PartyCallback m_CBTraining;
    PartyCallback m_CBComplete;
};

/// The party list: one row for each of the player's slots.
class TrainingPartyInfoList : public Component {
    COMPONENT(TrainingPartyInfoList, Component);

public:
    using PartyCallback = TrainingPartyInfo::PartyCallback;

    void Open(PartyCallback CBComplete, PartyCallback CBTraining, PartyCallback CBSelect);
    void ResetPartyList();
    void ResetSelectedParty();

private:
    Handle<Node> m_tfContent;
    Handle<TrainingPartyInfo> m_TrainingPartyInfoTemplate;
    std::vector<Handle<TrainingPartyInfo>> m_partyInfoList;
};
