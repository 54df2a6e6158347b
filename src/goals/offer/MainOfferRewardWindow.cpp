/*
 * Shows what an offer pays out: an orb, a room object, a scrolling list of items and an amount of
 * gold. Setup prepares the list, and SetupParam then fills the sections from the offer's rewards.
 * The orb and the room object each switch between a reward view and a blank one with a text of its
 * own. A tip may follow once the opening animation has ended, and the end of the closing animation
 * releases the icons and the list.
 */
#include "goals/offer/MainOfferRewardWindow.h"

#include "battle/result/ResultRewards.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/TutorialIds.h"
#include "goals/OfferUtility.h"
#include "party/tables/MasterOrbListDB.h"
#include "platform/ui/Text.h"
#include "room/tables/RoomObjectListDB.h"
#include "room/tables/RoomObjectListUtil.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "ui/framework/UIUtility.h"
#include "ui/widgets/list/ScrollViewBase.h"
#include "ui/widgets/pictures/GoodsPictures.h"

FIELDS(MainOfferRewardWindow, m_OrbReward, m_OrbBlank, m_OrbBlankText, m_OrbIcon, m_OrbText, m_RoomItemReward,
       m_RoomItemBlank, m_RoomItemBlankText, m_RoomItemIcon, m_RoomItemText, m_ScrollItem, m_GoldText);
REQUIRED(MainOfferRewardWindow, m_OrbReward, m_OrbBlank, m_OrbBlankText, m_OrbIcon, m_OrbText, m_RoomItemReward,
         m_RoomItemBlank, m_RoomItemBlankText, m_RoomItemIcon, m_RoomItemText, m_ScrollItem, m_GoldText);
METHODS(MainOfferRewardWindow, OnClickCloseButton);

namespace {

/// The names of the room object categories follow one another from the first.
constexpr int ROOM_OBJECT_CATEGORY_TEXT = static_cast<int>(eText_CommonDB::RoomObjectCategoryDesk);

const DatabaseManager& Db() {
    return *GameSystem::Inst()->DbMng();
}

} // namespace

void MainOfferRewardWindow::Setup() {
    m_ScrollItem->Setup();
}

void MainOfferRewardWindow::SetupParam(const OfferData& offer, bool requestTips) {
    // Only kept here; OnFinishPlayIn reads it after the window has opened.
    m_RequestTips = requestTips;
    SetupOrb(offer.m_Rewards);
    SetupRoomObject(offer.m_Rewards);
    // The loop below adds rows one by one, so the rows of an earlier call have to go first.
    m_ScrollItem->RemoveAllData();
    for (const RewardSet& item : OfferUtility::GetRewardItems(offer.m_Rewards)) {
        m_ScrollItem->AddItem(MakeRef<ResultItemScrollItemData>(item.m_ID, item.m_Amount, 0, false, nullptr));
    }
    m_GoldText->SetText(UIUtility::GoldValueToString(OfferUtility::GetRewardGold(offer.m_Rewards)));
}

void MainOfferRewardWindow::SetupOrb(const std::vector<RewardSet>& rewards) {
    using enum eText_CommonDB;
    int orbLv = -1;
    // The id is returned and the level comes back through orbLv. An id of -1 means no orb, and the
    // early return below keeps it away from the table lookup.
    const int orbID = OfferUtility::GetRewardMasterOrb(rewards, orbLv);
    const bool hasOrb = orbID != -1;
    m_OrbReward->SetActive(hasOrb);
    m_OrbBlank->SetActive(!hasOrb);
    if (!hasOrb) {
        m_OrbBlankText->SetText(Db().GetTextCommon(OfferRewardWindowNoReward));
        m_OrbIcon->Destroy();
        return;
    }
    m_OrbIcon->Apply(orbID);
    const MasterOrbListDB_Param& orb = MasterOrbListDB_Ext::GetParam(Db().GetMasterOrbListDB(), orbID);
    std::string text = orb.m_Name;
    // From level 2 the text speaks of growth and carries the level; level 1 or below speaks of
    // getting the orb.
    text +=
        orbLv > 1 ? Db().GetTextCommon(OfferRewardWindowGrowOrb, orbLv) : Db().GetTextCommon(OfferRewardWindowGetOrb);
    // A skill is named only if the level is itself listed in m_SkillAvailableLvs, and its number
    // is the position plus one. With levels 1, 5 and 10, level 5 is found at index 1 and reads as
    // skill 2, while level 6 adds nothing.
    if (const int skill = IndexOf(orb.m_SkillAvailableLvs, orbLv); skill >= 0) {
        text += Db().GetTextCommon(OfferRewardWindowAvailableOrbSkill, skill + 1);
    }
    m_OrbText->SetText(text);
}

void MainOfferRewardWindow::SetupRoomObject(const std::vector<RewardSet>& rewards) {
    using enum eText_CommonDB;
    const int accessKey = OfferUtility::GetRewardAllowRoomObject(rewards);
    const bool hasObject = accessKey != -1;
    m_RoomItemReward->SetActive(hasObject);
    m_RoomItemBlank->SetActive(!hasObject);
    if (!hasObject) {
        m_RoomItemBlankText->SetText(Db().GetTextCommon(OfferRewardWindowNoRewardRoomObj));
        m_RoomItemIcon->Destroy();
        return;
    }
    const RoomObjectListDB_Param& object = RoomObjectListUtil::GetAccessKeyToObjectParam(accessKey);
    m_RoomItemIcon->Apply(object.m_Category, object.m_ID);
    // Counts on the category values starting at 0 and keeping the order of the text ids: value 0
    // gives the desk's text, value 2 the second one after it.
    const auto category = static_cast<eText_CommonDB>(ROOM_OBJECT_CATEGORY_TEXT + static_cast<int>(object.m_Category));
    m_RoomItemText->SetText(
        Db().GetTextCommon(OfferRewardWindowRoomObjectTitleFormat, Db().GetTextCommon(category), object.m_Name) +
        Db().GetTextCommon(OfferRewardWindowRoomObjectNewLineup));
}

void MainOfferRewardWindow::OnFinishPlayIn() {
    UIGroup::OnFinishPlayIn();
    // The flag is not cleared, so it is the tutorial manager that keeps the tip from coming again.
    if (m_RequestTips) {
        GameSystem::Inst()->TutorialMng()->OpenTipsWindowIfNotOccurred(eTutorialTipsListDB::ContentRoom_004);
    }
}

// Contents are released here and not when closing starts, so they stay in place during the
// animation.
void MainOfferRewardWindow::OnFinishPlayOut() {
    UIGroup::OnFinishPlayOut();
    Destroy();
}

// Can run twice, after the closing animation and again from OnDestroy, when the children may
// already be gone; hence the test of each handle.
void MainOfferRewardWindow::Destroy() {
    if (m_OrbIcon) {
        m_OrbIcon->Destroy();
    }
    if (m_RoomItemIcon) {
        m_RoomItemIcon->Destroy();
    }
    if (m_ScrollItem) {
        m_ScrollItem->Destroy();
    }
}

void MainOfferRewardWindow::OnDestroy() {
    Destroy();
    UIGroup::OnDestroy();
}
