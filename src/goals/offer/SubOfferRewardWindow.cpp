/*
 * Shows what a completed sub offer gave. Setup sets the title, takes the icon out of the cloner
 * and then fills subtitle, icon and message from the first reward alone, or clears the message and
 * icon when the list is empty. Rewards after the first are not shown.
 */
#include "goals/offer/SubOfferRewardWindow.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/tables/ItemListDB.h"
#include "platform/ui/Text.h"
#include "room/tables/RoomObjectListDB.h"
#include "room/tables/RoomObjectListUtil.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/widgets/icons/VariableIconWithFrame.h"

FIELDS(SubOfferRewardWindow, m_SubTitle, m_Cloner, m_Message, m_DecideButton);
// m_DecideButton is left out here; the code of this window does not touch it.
REQUIRED(SubOfferRewardWindow, m_SubTitle, m_Cloner, m_Message);
METHODS(SubOfferRewardWindow, OnClickDecideButton);

void SubOfferRewardWindow::Setup(const std::vector<RewardSet>& rewards) {
    using enum eText_CommonDB;
    const DatabaseManager& db = *GameSystem::Inst()->DbMng();
    // The title text is tested before use, so a window without one still shows its reward.
    if (m_WindowStatus.m_TitleText) {
        m_WindowStatus.m_TitleText->SetText(db.GetTextCommon(SubOfferRewardTitle));
    }
    // Fetched before the test for an empty list, because both paths need it: one to clear it, the
    // other to fill it.
    const Handle<VariableIconWithFrame> icon = m_Cloner->GetInst<VariableIconWithFrame>();
    if (rewards.empty()) {
        m_SubTitle->SetText(db.GetTextCommon(SubOfferRewardSubTitleNoReward));
        icon->Destroy();
        m_Message->SetText("");
        return;
    }
    m_SubTitle->SetText(db.GetTextCommon(SubOfferRewardSubTitle));
    const RewardSet& reward = rewards.front();
    switch (reward.m_Type) {
    case ePresentType::Achievement:
        icon->ApplyAchievement();
        // The title's name, as the server's offer gives it.
        m_Message->SetServedText(db.GetTextCommon(SubOfferRewardAchievement, reward.m_Name));
        break;
    // The reward's ID is an access key, not the object's own ID. The icon therefore takes the
    // category and ID from the object found, and the braces give that reference a scope inside the
    // switch.
    case ePresentType::AllowRoomObject: {
        const RoomObjectListDB_Param& object = RoomObjectListUtil::GetAccessKeyToObjectParam(reward.m_ID);
        icon->ApplyRoomObject(object.m_Category, object.m_ID);
        m_Message->SetText(db.GetTextCommon(SubOfferRewardRoomObj, object.m_Name));
        break;
    }
    case ePresentType::Item:
        icon->ApplyItem(reward.m_ID, false, true);
        m_Message->SetText(db.GetTextCommon(
            SubOfferRewardItem, ItemListDB_Ext::GetParam(db.GetItemListDB(), reward.m_ID).m_Name, reward.m_Amount));
        break;
    default:
        // A kind that the window does not show leaves neither the last reward's text nor its picture behind.
        icon->DestroyAllIcon();
        m_Message->SetText("");
        break;
    }
}
