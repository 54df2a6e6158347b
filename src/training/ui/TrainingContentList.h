#pragma once

// The TrainingContentList family: TrainingContentData, TrainingContent and TrainingContentList.

#include "training/TrainingManager.h"
#include "ui/widgets/list/ScrollItemIcon.h"

class Image;
class ScrollViewBase;
class Sprite;
class TabGroup;
class TemplateCloner;
class Text;

/// A training of the list.
class TrainingContentData : public ScrollItemData {
public:
    TrainingContentData(Ref<TrainingManager::TrainingData> training, Callback<int> onClick)
        : data(std::move(training)), m_CBOnclickPanel(std::move(onClick)) {}

    void OnClickItemCallBack() override { m_CBOnclickPanel(data->m_TrainingID); }

    Ref<TrainingManager::TrainingData> data;
    Callback<int> m_CBOnclickPanel;
};

/// A training's row: name, duration, cost, whether it was cleared, and what it may give.
class TrainingContent : public ScrollItemIcon {
    COMPONENT(TrainingContent, ScrollItemIcon);

public:
    // Places in m_spCrown and m_spCostIcon.
    static constexpr int TRAINING_CLEAR = 0;
    static constexpr int TRAINING_NOTCLEAR = 1;
    static constexpr int TRAINING_COST_GOLD = 0;
    static constexpr int TRAINING_COST_MRL = 1;

    void ApplyData() override;
    void OnClickPanel(const Handle<ScrollItemIcon>& icon) { OnClickCallBack(); }

private:
    static void ShowPicture(const Handle<Image>& image, const std::vector<Ref<Sprite>>& sprites, int index);

    Handle<Text> m_txtTrainingTitle;
    Handle<Text> m_txtCost;
    Handle<Image> m_imgCostIcon;
    std::vector<Ref<Sprite>> m_spCostIcon;
    Handle<Text> m_txtTimer;
    Handle<Image> m_imgCrown;
    std::vector<Ref<Sprite>> m_spCrown;
    /// More rewards than icons.
    Handle<Image> m_imgMore;
    std::vector<Handle<TemplateCloner>> m_dropItemIconCloner;
    int m_TrainingID = -1;
};

/// The trainings on offer for one party, under a tab for each cost. Each slot remembers its tab and how far each tab
/// was scrolled.
class TrainingContentList : public Component {
    COMPONENT(TrainingContentList, Component);

public:
    using eCostType = TrainingDefine::eCostType;

    void SetTab();
    void SetData();
    void Open(int index, Callback<int> OnClickCallback);
    void ChangeTab(eCostType type);
    void SetList(eCostType type);
    void CallbackChangeTab(int type);
    void ListClear();
    void SetScrollValue(float value);
    void SetScrollPosFromTrainingID(int trainingID);
    int SelectedPartyIndex() const { return m_SelectedPartyIndex; }

private:
    void LateUpdate() override;
    Ref<TrainingManager::SlotData> SelectedSlot() const;

    Handle<TrainingContent> m_TrainingContentTemplate;
    Handle<TabGroup> m_TabGroup;
    Handle<ScrollViewBase> m_ScrollView;
    Handle<Node> m_tfContent;
    Handle<Text> m_txtValueGold;
    Handle<Text> m_txtValueMRLPoint;
    Callback<int> m_CBOnclickPanel;
    int m_SelectedPartyIndex = -1;
    float m_bufScrollValue = 0;
};
