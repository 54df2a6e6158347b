/*
 * Runs the window of a work's main offers, from the list through one offer's detail to the button
 * that ends it. SetupParam has to come before Open, since it names the work whose offers Open
 * reads from the offer manager and stores the callbacks. A click on a cell leads by way of
 * OnClickItem to ShowDetail, which keeps the offer and shows the one button that fits its state.
 * The closing buttons record their id and close; OnFinishFinalize then passes that id and the kept
 * offer to the owner. The reward button reports through its own callback and leaves the window
 * open.
 */
#include "goals/offer/OfferWindow.h"

#include "assets/sound/SoundIds.h"
#include "assets/sound/VoiceController.h"
#include "character/tables/TitleListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "goals/OfferManager.h"
#include "goals/offer/OfferStateIcon.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/CustomButton.h"
#include "ui/widgets/list/ScrollViewBase.h"
#include "ui/widgets/pictures/GuidePictures.h"

FIELDS(MainOfferCaption, m_Index, m_Title, m_ClientName);
REQUIRED(MainOfferCaption, m_Index, m_Title, m_ClientName);
FIELDS(OfferPointCounter, m_Point, m_Remaining);
REQUIRED(OfferPointCounter, m_Point, m_Remaining);
FIELDS(MainOfferDetailField, m_StateIcon, m_Caption, m_FlavorText, m_ConditionText);
REQUIRED(MainOfferDetailField, m_StateIcon, m_Caption, m_FlavorText, m_ConditionText);
FIELDS(MainOfferListItemIcon, m_Icon, m_Caption, m_OfferPointCounter, m_LockOnText, m_LockOnObject, m_LockOffObject);
REQUIRED(MainOfferListItemIcon, m_Icon, m_Caption, m_OfferPointCounter, m_LockOnText, m_LockOnObject, m_LockOffObject);
FIELDS(OfferWindow, m_BackGround, m_NpcIllust, m_Scroll, m_DetailRoot, m_DetailField, m_TransitQuestButtonText,
       m_RewardItemButtonText, m_TransitQuestButton, m_OrderButton, m_CompleteButton);
REQUIRED(OfferWindow, m_Scroll, m_DetailRoot, m_DetailField, m_TransitQuestButton, m_OrderButton, m_CompleteButton);
METHODS(OfferWindow, OnClickTransitQuestButton, OnClickOrderButton, OnClickCompleteButton, OnClickRewardButton, Back);

namespace {

using eOfferState = OfferDefine::eState;

const DatabaseManager& Db() {
    return *GameSystem::Inst()->DbMng();
}

/// The guide's line as the list opens.
constexpr std::string_view OPEN_VOICE = "voice_210";

} // namespace

// ---- The parts

void MainOfferCaption::Apply(int index, const std::string& title, const std::string& clientName) {
    m_Index->SetText(Db().GetTextCommon(eText_CommonDB::OfferCaptionIndex, index));
    m_Title->SetServedText(title);
    m_ClientName->SetServedText(Db().GetTextCommon(eText_CommonDB::OfferCaptionClientName, clientName));
}

void OfferPointCounter::Apply(int point) {
    m_Point->SetText(Db().GetTextCommon(eText_CommonDB::OfferRemainingPointLabel));
    m_Remaining->SetText(ToText(point, "#,0"));
}

void MainOfferDetailField::Apply(const OfferData& offer) {
    m_StateIcon->Apply(offer.m_State);
    m_Caption->Apply(offer.m_Lv, offer.m_Title, offer.m_ClientName);
    m_FlavorText->SetServedText(offer.m_Body);
    // Only an offer not yet ordered gets the separate wording; the other states, Completed
    // included, share the second one. Both are filled with the quest's name.
    const auto condition = offer.m_State == eOfferState::Occurred ? eText_CommonDB::OfferClearConditionOccurred
                                                                  : eText_CommonDB::OfferClearCondition;
    m_ConditionText->SetServedText(Db().GetTextCommon(condition, offer.m_TransitQuestName));
}

void MainOfferDetailField::Destroy() {
    if (m_StateIcon) {
        m_StateIcon->Destroy();
    }
}

// ---- The cell

void MainOfferListItemIcon::ApplyData() {
    const auto entry = m_Data.As<MainOfferListItemData>();
    // Without an entry of this type the cell's own widgets are left as they are and only the base
    // class runs.
    if (!entry) {
        ScrollItemIcon::ApplyData();
        return;
    }
    m_Icon->Apply(entry->m_State);
    const bool isDark = entry->m_State == eOfferState::Nothing;
    if (isDark) {
        // Both branches write the caption, the lock text and the counter, so that a cell given a
        // new entry keeps nothing from the one before.
        m_Caption->Apply(0, "", "");
        const auto& work = TitleListDB_Ext::GetParam(Db().GetTitleListDB(), entry->m_TitleType);
        m_LockOnText->SetText(Db().GetTextCommon(eText_CommonDB::OfferCaptionLockText, work.m_DisplayName));
        m_OfferPointCounter->Apply(entry->m_RemainingPoint);
    } else {
        m_Caption->Apply(entry->m_Level, entry->m_Title, entry->m_ClientName);
        m_LockOnText->SetText("");
        m_OfferPointCounter->Apply(0);
    }
    m_LockOnObject->SetActive(isDark);
    m_LockOffObject->SetActive(!isDark);
    ScrollItemIcon::ApplyData();
}

void MainOfferListItemIcon::Destroy() {
    ScrollItemIcon::Destroy();
    m_Icon->Destroy();
}

// ---- The window

void OfferWindow::Setup() {
    m_Scroll->Setup();
}

void OfferWindow::SetupParam(const Ref<Sprite>& bgSprite, eTitleType titleType,
                             Callback<eButtonID, int64_t> finishFinalizeCallback,
                             Callback<int64_t> rewardWindowButtonCallback) {
    // The background, the illustration and the two button texts are not among the required fields,
    // hence the checks here and in Destroy.
    if (m_BackGround) {
        m_BackGround->SetSprite(bgSprite);
    }
    if (m_NpcIllust) {
        m_NpcIllust->Apply(eNpc::Build);
    }
    m_TitleType = titleType;
    m_FinishFinalizeCallback = std::move(finishFinalizeCallback);
    m_RewardWindowButtonCallback = std::move(rewardWindowButtonCallback);
    if (m_TransitQuestButtonText) {
        m_TransitQuestButtonText->SetText(Db().GetTextCommon(eText_CommonDB::OfferTransitQuestButton));
    }
    if (m_RewardItemButtonText) {
        m_RewardItemButtonText->SetText(Db().GetTextCommon(eText_CommonDB::OfferRewardItemButton));
    }
}

void OfferWindow::Open() {
    const GameSystem& game = *GameSystem::Inst();
    const Ref<MainOffer> group = game.OfferMng()->GetMainOffer(m_TitleType);
    // Returning here leaves the mode, the list and the kept offer as they were, and the base Open
    // is not reached.
    if (!group) {
        return;
    }
    m_Mode = eMode::List;
    m_LastSelectedIndex = 0;
    // Cleared so that a window closed without a choice reports None and -1, and not the result of
    // its previous opening.
    m_ButtonID = eButtonID::None;
    m_OfferData = nullptr;
    ShowList(0);
    m_Scroll->RemoveAllData();
    // Counts only the entries added, so that it matches the position in the scroll list. With
    // Main, MainRepeat, Main the two cells get 0 and 1, not 0 and 2; Back scrolls by this index.
    int added = 0;
    for (const Ref<OfferData>& offer : group->m_Datas) {
        if (offer->m_Category != OfferDefine::eCategory::Main) {
            continue;
        }
        // The missing points are held at 0: 1200 points towards a goal of 1000 give 0, not -200.
        m_Scroll->AddItem(MakeRef<MainOfferListItemData>(
            added++, m_TitleType, offer->m_Lv, offer->m_Title, offer->m_ClientName, offer->m_State,
            std::max(0, offer->m_MaxPoint - offer->m_Point), offer->m_MngID, Bind(this, &OfferWindow::OnClickItem)));
    }
    UIGroup::Open();
    game.VoiceCtrl()->Request(eSoundCueSheetDB::Voice_Original_003, std::string(OPEN_VOICE), true);
}

void OfferWindow::ShowList(int scrollIndex) {
    m_Scroll->GetNode()->SetActive(true);
    m_DetailRoot->SetActive(false);
    m_Scroll->SetScrollValueFromIdx(scrollIndex);
}

void OfferWindow::OnClickItem(int64_t mngId, int index) {
    // Remembered so that Back returns the list to the cell that was clicked.
    m_LastSelectedIndex = index;
    ShowDetail(mngId);
}

void OfferWindow::ShowDetail(int64_t mngId) {
    const Ref<OfferData> offer = GameSystem::Inst()->OfferMng()->GetMainOfferData(m_TitleType, mngId);
    // The offer is looked up afresh by its id. If it is no longer there, nothing has been changed
    // yet and the list stays up.
    if (!offer) {
        return;
    }
    m_OfferData = offer;
    m_Mode = eMode::Detail;
    m_Scroll->GetNode()->SetActive(false);
    m_DetailRoot->SetActive(true);
    m_DetailField->Apply(*offer);
    // All three are hidden first, because the previous offer may have left a different one
    // showing; the switch then turns on exactly one.
    for (const auto& button : {m_TransitQuestButton, m_OrderButton, m_CompleteButton}) {
        button->GetNode()->SetActive(false);
    }
    switch (offer->m_State) {
    case eOfferState::WIP_Reach: m_CompleteButton->GetNode()->SetActive(true); break;
    case eOfferState::Occurred: m_OrderButton->GetNode()->SetActive(true); break;
    // WIP, Completed and Nothing all lead to the quest button; OnClickTransitQuestButton tells
    // Completed apart.
    default: m_TransitQuestButton->GetNode()->SetActive(true); break;
    }
}

void OfferWindow::Back() {
    // m_OfferData is kept, so closing from the list still reports the offer last looked at.
    m_Mode = eMode::List;
    ShowList(m_LastSelectedIndex);
}

void OfferWindow::CloseBy(eButtonID button) {
    // Set before closing, because OnFinishFinalize reads it to tell the owner what was chosen.
    m_ButtonID = button;
    Close();
}

void OfferWindow::OnClickTransitQuestButton() {
    // Only a completed offer asks for confirmation before leaving for the quest. Any answer but
    // yes leaves the window open and m_ButtonID unchanged.
    if (!m_OfferData || m_OfferData->m_State != eOfferState::Completed) {
        CloseBy(eButtonID::TransitQuest);
        return;
    }
    GameSystem::Inst()->CmnMsgWindow()->Open(
        CommonMessageWindow::eType::YES_NO, Db().GetTextCommon(eText_CommonDB::OfferTransitQuestWindowTitle),
        Db().GetTextCommon(eText_CommonDB::OfferTransitQuestWindowMessage), "", Bind(this, [this](int answer) {
            if (answer == CommonMessageWindow::ANSWER_YES) {
                CloseBy(eButtonID::TransitQuest);
            }
        }));
}

void OfferWindow::OnClickOrderButton() {
    CloseBy(eButtonID::OfferOrder);
}

void OfferWindow::OnClickCompleteButton() {
    CloseBy(eButtonID::OfferComplete);
}

void OfferWindow::OnClickRewardButton() {
    // Until a detail has been shown since Open there is no offer whose rewards could be asked for.
    if (!m_OfferData) {
        return;
    }
    m_ButtonID = eButtonID::RewardWindow;
    m_RewardWindowButtonCallback(m_OfferData->m_MngID);
}

void OfferWindow::OnFinishFinalize() {
    // The owner hears the result before the base class finishes. The id is -1 if no detail was
    // shown since Open.
    m_FinishFinalizeCallback(m_ButtonID, m_OfferData ? m_OfferData->m_MngID : -1);
    UIGroup::OnFinishFinalize();
}

void OfferWindow::Destroy() {
    if (m_BackGround) {
        m_BackGround->SetSprite(nullptr);
    }
    // Dropping the callbacks releases whatever they hold; SetupParam has to set them again before
    // the window is next used.
    m_FinishFinalizeCallback = {};
    m_RewardWindowButtonCallback = {};
    if (m_NpcIllust) {
        m_NpcIllust->Destroy();
    }
    if (m_Scroll) {
        m_Scroll->Destroy();
    }
}

void OfferWindow::OnDestroy() {
    // The window's own parts are let go before the base class tears down. Destroy may already have
    // been called by then, which its checks on the handles allow for.
    Destroy();
    UIGroup::OnDestroy();
}
