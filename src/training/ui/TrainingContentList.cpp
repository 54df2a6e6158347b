/*
 * Lists the trainings of one currency per tab and remembers tab and scroll position in the
 * selected party's slot. Open stores the party and the click callback but builds no rows; that
 * happens in SetList, reached through ChangeTab or a tab click. SetList restores the saved
 * position, and LateUpdate writes it back as the player scrolls. Each row is a TrainingContent
 * that fills itself from its TrainingContentData.
 */
#include "training/ui/TrainingContentList.h"

#include "data/player/UserDataManager.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/framework/select/TabGroup.h"
#include "ui/widgets/icons/ItemIconWithFrame.h"
#include "ui/widgets/list/ScrollViewBase.h"

FIELDS(TrainingContent, m_txtTrainingTitle, m_txtCost, m_imgCostIcon, m_spCostIcon, m_txtTimer, m_imgCrown, m_spCrown,
       m_imgMore, m_dropItemIconCloner);
REQUIRED(TrainingContent, m_txtTrainingTitle, m_txtCost, m_imgCostIcon, m_txtTimer, m_imgCrown, m_imgMore);
FIELDS(TrainingContentList, m_TrainingContentTemplate, m_TabGroup, m_ScrollView, m_tfContent, m_txtValueGold,
       m_txtValueMRLPoint);
REQUIRED(TrainingContentList, m_TabGroup, m_ScrollView, m_txtValueGold, m_txtValueMRLPoint);

namespace {

using TrainingDefine::eCostType;

TrainingManager& Manager() {
    return *GameSystem::Inst()->TrainingMng();
}

const UserData& Player() {
    return *UserDataManager::Current().GetUserData();
}

} // namespace

void TrainingContent::ShowPicture(const Handle<Image>& image, const std::vector<Ref<Sprite>>& sprites, int index) {
    // A missing picture leaves the image empty.
    image->SetSprite(HasIndex(sprites, index) ? sprites[index] : nullptr);
}

void TrainingContent::ApplyData() {
    ScrollItemIcon::ApplyData();
    // The row gets its data through the base class, so the type is checked, and a row without a
    // training is left as it is.
    const auto* entry = dynamic_cast<const TrainingContentData*>(m_Data.Get());
    if (!entry || !entry->data) {
        return;
    }
    const TrainingManager::TrainingData& training = *entry->data;
    m_TrainingID = training.m_TrainingID;
    m_txtTrainingTitle->SetServedText(training.m_TrainingName);
    m_txtTimer->SetText(training.GetClearTimeToString());
    // The TRAINING_ constants are indices into the sprite lists, so the order of the sprites in
    // the layout matters.
    ShowPicture(m_imgCrown, m_spCrown, training.m_IsClear ? TRAINING_CLEAR : TRAINING_NOTCLEAR);
    if (training.m_CostType == eCostType::MRLPoint) {
        ShowPicture(m_imgCostIcon, m_spCostIcon, TRAINING_COST_MRL);
        const std::string cost = UIUtility::MPValueToString(training.m_Cost, false);
        m_txtCost->SetText(Player().IsShortOfMP(training.m_Cost) ? UIUtility::GetNotEnoughString(cost) : cost);
    } else {
        // Every cost type other than MRLPoint is shown as gold.
        ShowPicture(m_imgCostIcon, m_spCostIcon, TRAINING_COST_GOLD);
        const std::string cost = UIUtility::GoldValueToString(training.m_Cost, false);
        m_txtCost->SetText(Player().IsShortOfGold(training.m_Cost) ? UIUtility::GetNotEnoughString(cost) : cost);
    }
    const auto& rewards = training.m_RewardItems;
    // Goes through the icons, not the rewards, so that leftover icons are hidden. With 3 icons and
    // 5 rewards, three are shown and m_imgMore tells that there are more.
    for (int place = 0; place < Count(m_dropItemIconCloner); ++place) {
        const Handle<ItemIconWithFrame> icon = m_dropItemIconCloner[place]->GetInst<ItemIconWithFrame>();
        const bool isShown = place < Count(rewards);
        m_dropItemIconCloner[place]->GetNode()->SetActive(isShown);
        icon->Apply(isShown ? rewards[place].m_ItemID : -1, false, true);
    }
    m_imgMore->GetNode()->SetActive(Count(rewards) > Count(m_dropItemIconCloner));
}

void TrainingContentList::SetTab() {
    // The tabs fit their icons.
    m_TabGroup->Setup(0);
    m_TabGroup->OnChangeIdx() += Bind(this, &TrainingContentList::CallbackChangeTab);
}

void TrainingContentList::SetData() {
    m_ScrollView->Setup();
    m_txtValueGold->SetText(UIUtility::GoldValueToString(Player().Gold(), true));
    m_txtValueMRLPoint->SetText(UIUtility::MPValueToString(Player().MRLPoint().GetPoint(), true));
}

void TrainingContentList::Open(int index, Callback<int> OnClickCallback) {
    m_SelectedPartyIndex = index;
    // Must be set before the list is built, because SetList hands the callback to each row as it
    // creates it.
    m_CBOnclickPanel = std::move(OnClickCallback);
    SetData();
}

Ref<TrainingManager::SlotData> TrainingContentList::SelectedSlot() const {
    return Manager().GetSlotDataAt(m_SelectedPartyIndex);
}

void TrainingContentList::CallbackChangeTab(int type) {
    if (const auto slot = SelectedSlot()) {
        slot->m_scrlPosBuf.m_buffTab = static_cast<eCostType>(type);
    }
    SetList(static_cast<eCostType>(type));
}

void TrainingContentList::ChangeTab(eCostType type) {
    if (const auto slot = SelectedSlot()) {
        slot->m_scrlPosBuf.m_buffTab = type;
    }
    // If the tab is already selected there is no change to report, so the list is built directly.
    // Otherwise the tab group's change event leads to CallbackChangeTab, which builds it.
    if (ToInt(type) == m_TabGroup->SelectIdx()) {
        SetList(type);
        return;
    }
    m_TabGroup->ChangeIdx(ToInt(type));
}

void TrainingContentList::SetList(eCostType type) {
    m_ScrollView->RemoveAll();
    for (const auto& training : Manager().GetTrainingList()) {
        if (training->m_CostType == type) {
            m_ScrollView->AddItem(MakeRef<TrainingContentData>(training, m_CBOnclickPanel));
        }
    }
    const auto slot = SelectedSlot();
    // The two branches yield a temporary array that the reference keeps alive, so this is a copy
    // to read from. Without a slot both positions are 0.
    const auto& positions = slot ? slot->m_scrlPosBuf.m_scrollPos : std::array<float, 2>{};
    SetScrollValue(HasIndex(positions, ToInt(type)) ? positions[ToInt(type)] : 0);
}

void TrainingContentList::LateUpdate() {
    const float value = m_ScrollView->GetScrollValue();
    const auto slot = SelectedSlot();
    // Writes only when the value differs from the last one stored. Without a slot m_bufScrollValue
    // stays unchanged too, so the value is still saved once a slot is there.
    if (value == m_bufScrollValue || !slot) {
        return;
    }
    auto& positions = slot->m_scrlPosBuf.m_scrollPos;
    if (const int tab = m_TabGroup->SelectIdx(); HasIndex(positions, tab)) {
        positions[tab] = value;
    }
    m_bufScrollValue = value;
}

void TrainingContentList::SetScrollPosFromTrainingID(int trainingID) {
    const auto slot = SelectedSlot();
    const auto training = Manager().GetTrainingData(trainingID);
    if (!slot || !training) {
        // Without a slot or a known training, the list falls back to the top of the gold tab.
        ChangeTab(eCostType::Gold);
        m_ScrollView->SetScrollValueFromIdx(0);
        return;
    }
    const eCostType type = training->m_CostType;
    slot->m_scrlPosBuf.m_buffTab = type;
    // The tab comes first: building its list sets the saved scroll position, which would undo a
    // jump made earlier.
    ChangeTab(type);
    // Counts only trainings with the same cost type, as the tab shows no others. For gold,
    // MRLPoint, gold, the third training is row 1. The order must match the one in SetList.
    int row = 0;
    for (const auto& each : Manager().GetTrainingList()) {
        if (each->m_CostType != type) {
            continue;
        }
        if (each->m_TrainingID == trainingID) {
            break;
        }
        ++row;
    }
    m_ScrollView->SetScrollValueFromIdx(row);
    if (auto& positions = slot->m_scrlPosBuf.m_scrollPos; HasIndex(positions, ToInt(type))) {
        // Saved at once, so that a rebuild of the list returns to this row without waiting for
        // LateUpdate.
        positions[ToInt(type)] = m_ScrollView->GetScrollValue();
    }
}

void TrainingContentList::ListClear() {
    m_ScrollView->RemoveAll();
}

void TrainingContentList::SetScrollValue(float value) {
    m_ScrollView->SetScrollValue(value);
}
