/*
 * Fills the window for one sub offer and reports the player's decision on it. SetupParam writes
 * every text from the offer, hands the reward list to ShowReward, then lets the offer's state
 * choose the question and, through ShowButtons, the buttons under it. It also keeps the offer's ID
 * and the callback, which OnClickDecideButton uses later, so SetupParam has to run before the
 * window can take a decision.
 */
#include "goals/offer/SubOfferDetailWindow.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/tables/ItemListDB.h"
#include "data/player/UserDataManager.h"
#include "goals/OfferUtility.h"
#include "platform/ui/Text.h"
#include "room/tables/RoomObjectListDB.h"
#include "room/tables/RoomObjectListUtil.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"
#include "ui/widgets/icons/VariableIconWithFrame.h"

FIELDS(SubOfferDetailWindow, m_NumberText, m_Title, m_ConditionText, m_RewardIcon, m_RewardText, m_RewardBlankText,
       m_ConfirmText, m_DecideButton, m_CancelButton, m_CloseButton);
REQUIRED(SubOfferDetailWindow, m_NumberText, m_Title, m_ConditionText, m_RewardIcon, m_RewardText, m_RewardBlankText,
         m_ConfirmText, m_DecideButton, m_CancelButton, m_CloseButton);
METHODS(SubOfferDetailWindow, OnClickDecideButton, OnClickCancelButton, OnClickCloseButton);

namespace {

using eOfferState = OfferDefine::eState;

const DatabaseManager& Db() {
    return *GameSystem::Inst()->DbMng();
}

/// What the player holds, and what is left after an order; a shortage in red.
std::string CountText(int held) {
    // Both branches show the count after one item is spent. With 3 held the texts carry 3 and 2;
    // with 1 held the second is still a plain 0; with 0 held it is -1 and goes through
    // GetNotEnoughString.
    const std::string after =
        held >= 1 ? UIUtility::ItemHaveNumToString(held - 1) : UIUtility::GetNotEnoughString(ToText(held - 1));
    return Db().GetTextCommon(eText_CommonDB::SubOfferDetailWindowItemCount, UIUtility::ItemHaveNumToString(held),
                              after);
}

} // namespace

void SubOfferDetailWindow::SetupParam(const OfferData& offer, Callback<int64_t> onClickDecideButtonCallback) {
    using enum eText_CommonDB;
    // Only the ID is kept, not the offer, so a later change of the offer's state shows here only
    // after another SetupParam.
    m_CharaOfferMngID = offer.m_MngID;
    m_OnClickDecideButtonCallback = std::move(onClickDecideButtonCallback);
    m_NumberText->SetText(OfferUtility::SubOfferCreateString_Index(offer));
    m_Title->SetText(OfferUtility::SubOfferCreateString_Title(offer));
    m_ConditionText->SetText(OfferUtility::SubOfferCreateString_ClearCondition(offer));
    ShowReward(offer.m_Rewards);

    // Read once, so that the question, the count and the buttons below agree with each other.
    const int held = GameSystem::Inst()->UserDataMng()->GetItemNum(OfferDefine::SUBOFFER_UNLOCK_ITEM_ID);
    const std::string& itemName =
        ItemListDB_Ext::GetParam(Db().GetItemListDB(), OfferDefine::SUBOFFER_UNLOCK_ITEM_ID).m_Name;
    switch (offer.m_State) {
    // Taking the order needs one unlock item. With none held the text changes to the one that asks
    // for the item, and only the close button is left.
    case eOfferState::Occurred:
        m_ConfirmText->SetText(
            Db().GetTextCommon(held >= 1 ? SubOfferDetailWindowConfirmUseItem : SubOfferDetailWindowConfirmNeedItem,
                               itemName, CountText(held)));
        ShowButtons(held >= 1);
        break;
    case eOfferState::WIP:
        m_ConfirmText->SetText(OfferUtility::SubOfferCreateString_WIP(offer));
        ShowButtons(false);
        break;
    // The goal is reached, so there is a decision again, but no item count is shown or tested. The
    // decide button sends the same callback as for an order, with nothing but the ID to tell the
    // two apart.
    case eOfferState::WIP_Reach:
        m_ConfirmText->SetText(Db().GetTextCommon(SubOfferDetailWindowConfirmWIPReach));
        ShowButtons(true);
        break;
    case eOfferState::Completed:
        m_ConfirmText->SetText(Db().GetTextCommon(SubOfferDetailWindowConfirmCompleted));
        ShowButtons(false);
        break;
    // Any other state clears the question, so that the text of an offer shown earlier does not
    // stay.
    default:
        m_ConfirmText->SetText("");
        ShowButtons(false);
        break;
    }
}

void SubOfferDetailWindow::ShowReward(const std::vector<RewardSet>& rewards) {
    using enum eText_CommonDB;
    // The return also guards front() below, which must not be called on an empty vector.
    if (rewards.empty()) {
        m_RewardIcon->Destroy();
        m_RewardText->SetText("");
        m_RewardBlankText->SetText(Db().GetTextCommon(SubOfferDetailWindowMessageNoReward));
        return;
    }
    const RewardSet& reward = rewards.front();
    // Clears the message that an earlier offer without rewards may have left.
    m_RewardBlankText->SetText("");
    // A title's name is the server's, as its offer gives it; the other rewards are named by the game's tables.
    m_RewardText->SetServed(reward.m_Type == ePresentType::Achievement);
    switch (reward.m_Type) {
    case ePresentType::Achievement:
        m_RewardText->SetText(
            Db().GetTextCommon(SubOfferDetailWindowMessageAchievement, reward.m_Name, reward.m_Amount));
        m_RewardIcon->ApplyAchievement();
        break;
    // Here m_ID is an access key: it is looked up for the object's name, and the icon gets the
    // same key under the RoomObject type. The amount is not shown.
    case ePresentType::AllowRoomObject:
        m_RewardText->SetText(Db().GetTextCommon(SubOfferDetailWindowMessageRoomObj,
                                                 RoomObjectListUtil::GetAccessKeyToObjectParam(reward.m_ID).m_Name));
        m_RewardIcon->ApplyPresent(ePresentType::RoomObject, reward.m_ID);
        break;
    case ePresentType::Item:
        m_RewardText->SetText(Db().GetTextCommon(SubOfferDetailWindowMessageItem,
                                                 ItemListDB_Ext::GetParam(Db().GetItemListDB(), reward.m_ID).m_Name,
                                                 reward.m_Amount));
        m_RewardIcon->ApplyPresent(ePresentType::Item, reward.m_ID);
        break;
    default:
        // A kind that the window does not show leaves neither the last offer's text nor its picture behind.
        m_RewardText->SetText("");
        m_RewardIcon->DestroyAllIcon();
        break;
    }
}

// Decide and cancel go together and close is their opposite, so the player has either a choice or
// a plain way out, not both.
void SubOfferDetailWindow::ShowButtons(bool decide) {
    m_DecideButton->GetNode()->SetActive(decide);
    m_CancelButton->GetNode()->SetActive(decide);
    m_CloseButton->GetNode()->SetActive(!decide);
}

// Before SetupParam the ID is -1 and no callback has been stored.
void SubOfferDetailWindow::OnClickDecideButton() {
    m_OnClickDecideButtonCallback(m_CharaOfferMngID);
}
