/*
 * Shows one reward window at a time for RewardPlayer. ApplyDisplayData sets the heading, hands out
 * panels from a fixed row to the rewards present, and sizes the window to match. PlayIn then
 * starts the animations, and Update moves the step on when they and the main group have finished:
 * In to Idle, Out to End. Input is enabled only in Idle.
 */
#include "ui/framework/overlays/reward/RewardUI.h"

#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "net/wire/Quests.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/reward/RewardPanel.h"

FIELDS(RewardUI, m_AnimUIPlayerArray, m_MainGroup, m_TitleText, m_DetailText, m_NoteText, m_RewardPanels, m_WindowRect,
       m_CloseButton);
METHODS(RewardUI, OnCloseButtonCallBack);

namespace {

const DatabaseManager& Db() {
    return *GameSystem::Inst()->DbMng();
}

std::string Nicknames(const Ref<RewardPlayer::ADVReward>& reward) {
    std::vector<std::string> names;
    // A null reward gives no names, and so an empty string.
    for (const eCharaNamedType person : reward ? reward->m_NamedList : std::vector<eCharaNamedType>()) {
        names.push_back(NamedListDB_Ext::GetParam(Db().GetNamedListDB(), person).m_NickName);
    }
    return Strings::Join(names, "、");
}

} // namespace

void RewardUI::ApplyDisplayData(const RewardPlayer::DisplayData& displayData) {
    // The height is read once, while it is still below zero here. A later reading could include
    // the extension for a note, and the window would grow with each reward.
    if (m_DefaultHeight < 0) {
        m_DefaultHeight = m_WindowRect->SizeDelta().y;
    }
    ApplyHeading(displayData);
    // The window is used again for the next reward, so panels from the last one must be hidden and
    // the counter set back before any is taken.
    for (const auto& panel : m_RewardPanels) {
        panel->GetNode()->SetActive(false);
    }
    m_ShownPanelNum = 0;
    const auto noted = displayData.m_Reward ? ApplyQuestReward(*displayData.m_Reward) : std::vector<std::string>();
    const int storyGems = displayData.m_ADVReward ? displayData.m_ADVReward->m_AdvGem : 0;
    const int trainingGems = displayData.m_TrainingReward ? displayData.m_TrainingReward->m_TrainingGem : 0;
    // Each source with gems takes its own panel, and one with zero takes none.
    for (const int gems : {storyGems, trainingGems}) {
        if (const auto panel = TakePanel(gems > 0)) {
            panel->ApplyGem(gems);
        }
    }

    const std::string kinds = Strings::Join(noted, Db().GetTextCommon(eText_CommonDB::RewardNoteSeparate));
    m_NoteText->SetText(noted.empty() ? "" : Db().GetTextCommon(eText_CommonDB::RewardNote, kinds));
    // The table is indexed from one panel up: 3 panels use entry 2. It needs an entry for each
    // possible number of panels. With none shown, the width stays as it is.
    const float width = m_ShownPanelNum > 0 ? WINDOW_WIDTH.at(m_ShownPanelNum - 1) : m_WindowRect->SizeDelta().x;
    m_WindowRect->SetSizeDelta({width, m_DefaultHeight + (noted.empty() ? 0 : WINDOW_HEIGHT_EXTEND)});
}

void RewardUI::ApplyHeading(const RewardPlayer::DisplayData& displayData) {
    const auto show = [this](eText_CommonDB title, const std::string& detail) {
        m_TitleText->SetText(Db().GetTextCommon(title));
        // What was cleared, or the training's name, as the server's lists give them.
        m_DetailText->SetServedText(detail);
    };
    using enum RewardPlayer::eRewardType;
    switch (displayData.m_RewardType) {
    case FirstClear: show(eText_CommonDB::RewardFirstClear, displayData.m_Text); break;
    case GroupClear: show(eText_CommonDB::RewardGroupClear, displayData.m_Text); break;
    case Complete: show(eText_CommonDB::RewardCompleteClear, displayData.m_Text); break;
    case Training: show(eText_CommonDB::RewardTraining, displayData.m_Text); break;
    case ADV:
        show(eText_CommonDB::RewardADV,
             Db().GetTextCommon(eText_CommonDB::RewardADVMessage, Nicknames(displayData.m_ADVReward)));
        break;
    // Leaves the heading texts as they were.
    case None: break;
    }
}

// Fills panels in a fixed order: gold, gems, items, room object, weapon. Returns the names of the
// kinds that the note below must mention, which are room objects and weapons only.
std::vector<std::string> RewardUI::ApplyQuestReward(const WWWTypes::QuestReward& reward) {
    if (const auto panel = TakePanel(reward.gold > 0)) {
        panel->ApplyGold(reward.gold);
    }
    if (const auto panel = TakePanel(reward.gem > 0)) {
        panel->ApplyGem(reward.gem);
    }
    for (const auto& [itemID, amount] : {std::pair(reward.itemId1, reward.amount1),
                                         {reward.itemId2, reward.amount2},
                                         {reward.itemId3, reward.amount3}}) {
        // An ID of -1 marks an unused item slot.
        if (const auto panel = TakePanel(itemID != -1)) {
            panel->ApplyItem(itemID, amount);
        }
    }
    std::vector<std::string> noted;
    if (const auto panel = TakePanel(reward.roomObjectId != -1 && reward.roomObjectAmount > 0)) {
        panel->ApplyRoomObj(reward.roomObjectId, reward.roomObjectAmount);
        // Added only when a panel was taken, so the note never mentions something that is not on
        // show.
        noted.push_back(Db().GetTextCommon(eText_CommonDB::CommonType_RoomObject));
    }
    if (const auto panel = TakePanel(reward.weaponId != -1 && reward.weaponAmount > 0)) {
        panel->ApplyWeapon(reward.weaponId, reward.weaponAmount);
        noted.push_back(Db().GetTextCommon(eText_CommonDB::CommonType_Weapon));
    }
    return noted;
}

Handle<RewardPanel> RewardUI::TakePanel(bool isWanted) {
    // Gives an empty handle for an absent reward and also when the panels have run out, so callers
    // must test the result.
    if (!isWanted || m_ShownPanelNum >= Count(m_RewardPanels)) {
        return {};
    }
    // The counter is both the next free index and the number shown: at 2 it takes the third panel
    // and becomes 3.
    const auto& panel = m_RewardPanels[m_ShownPanelNum++];
    panel->GetNode()->SetActive(true);
    return panel;
}

void RewardUI::PlayIn() {
    // Comes first, so that the node is active before the animations start.
    ChangeStep(eStep::In);
    for (const auto& anim : m_AnimUIPlayerArray) {
        anim->PlayIn();
    }
    m_MainGroup->Open();
}

void RewardUI::PlayOut() {
    ChangeStep(eStep::Out);
    for (const auto& anim : m_AnimUIPlayerArray) {
        anim->PlayOut();
    }
    m_MainGroup->Close();
}

void RewardUI::ChangeStep(eStep step) {
    m_Step = step;
    // End keeps the node active; only Hide switches it off.
    GetNode()->SetActive(step != eStep::Hide);
    if (step == eStep::Idle) {
        m_MainGroup->SetEnableInput(true);
    }
    SetEnableInput(step == eStep::Idle);
}

bool RewardUI::IsAnyAnimIn(int state) const {
    return std::ranges::any_of(m_AnimUIPlayerArray, [&](const auto& anim) { return anim->State() == state; });
}

void RewardUI::Update() {
    // Both the animations and the group must be done, as either may take longer. One animation
    // still in its state holds the step back.
    if (m_Step == eStep::In && !IsAnyAnimIn(AnimUIPlayer::STATE_IN) && m_MainGroup->IsDonePlayIn()) {
        ChangeStep(eStep::Idle);
    } else if (m_Step == eStep::Out && !IsAnyAnimIn(AnimUIPlayer::STATE_OUT) && m_MainGroup->IsDonePlayOut()) {
        ChangeStep(eStep::End);
    } else if (m_Step == eStep::Idle) {
        // The back key is handled only here, so it has no effect through this window while it is
        // moving in or out.
        UIUtility::UpdateAndroidBackKey(m_CloseButton);
    }
}
