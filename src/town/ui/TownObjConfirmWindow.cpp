/*
 * Drives three windows about a town facility: a confirmation with modes for building, placing,
 * finishing quickly, levelling up and selling, an information window, and one that sets a building
 * beside its replacement. For the confirmation, a Setup method records the mode and ids, hides all
 * the blocks, shows and fills the ones it needs and decides whether yes can be pressed. The click
 * handlers store the answer and close the window. Nothing here spends or changes what the player
 * owns, so acting on the answer is the caller's part.
 */
#include "town/ui/TownObjConfirmWindow.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "platform/ui/RectUtility.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "system/tutorial/TutorialMessage.h"
#include "town/TownUtility.h"
#include "town/UserTownData.h"
#include "town/UserTownObjectData.h"
#include "town/UserTownUtil.h"
#include "town/tables/TownObjectLevelUpDB.h"
#include "town/tables/TownObjectListDB.h"
#include "town/ui/TownObjInfo.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"
#include "ui/widgets/pictures/GoodsPictures.h"

FIELDS(TownLvupCondition, m_ConditionText, m_CostTimeText, m_CostGoldText, m_HaveGoldText, m_CostMPText, m_HaveMPText);
FIELDS(TownObjConfirmWindow, m_Title, m_ConfirmText, m_CostTimeText, m_CostGoldText, m_CostHaveGoldText, m_CostMPText,
       m_CostHaveMPText, m_SellGoldText, m_SellHaveGoldText, m_SellMPText, m_SellHaveMPText, m_RemainTimeText,
       m_CostGemText, m_HaveGemText, m_ObjInfo, m_LvCondition, m_YesButton, m_TutorialTarget, m_BuildInfoTitle,
       m_SellInfoTitle, m_CostTimeObj, m_CostGold, m_CostMP, m_SellGold, m_SellMP, m_CostRemainTime, m_CostGem, m_LvUp);
METHODS(TownObjConfirmWindow, OnClickYesCallBack, OnClickNoCallBack);
FIELDS(TownObjStateWindow, m_ObjInfo);
METHODS(TownObjStateWindow, OnClickCloseButtonCallBack, OnBackButtonCallBack, OnCancelButtonCallBack);
FIELDS(TownObjChangeWindow, m_BaseIcon, m_TargetIcon, m_BaseName, m_TargetName);
REQUIRED(TownObjChangeWindow, m_BaseIcon, m_TargetIcon, m_BaseName, m_TargetName);
METHODS(TownObjChangeWindow, OnClickYesButtonCallBack, OnClickNoButtonCallBack);

namespace {

using Condition = TownDefine::eTownLevelUpConditionCategory;

// Dereferences the whole chain, so the game system and the user data must exist before a caller
// gets here.
const UserData& Player() {
    return *GameSystem::Inst()->UserDataMng()->GetUserData();
}

// A text that is not bound in the layout is passed over, so callers need no checks of their own;
// Show does the same for nodes.
void SetText(const Handle<Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

void Show(const Handle<Node>& node, bool flag) {
    if (node) {
        node->SetActive(flag);
    }
}

// Takes milliseconds and drops the part below a second: 59999 becomes 59.
std::string BuildTime(int64_t ms) {
    return UIUtility::GetBuildTimeString(ms / 1000);
}

bool IsTownTutorial() {
    return GameSystem::Inst()->TutorialMng()->IsTownTutorial();
}

} // namespace

// ---- The level-up's requirements

bool TownLvupCondition::Apply(int objID, int afterLv) {
    const int gold = TownUtility::GetTownObjectLevelUpConfirm(objID, afterLv, Condition::Gold);
    const int points = TownUtility::GetTownObjectLevelUpConfirm(objID, afterLv, Condition::Mirelo);
    // The time is looked up by the level being left, the costs by the level being reached: for an
    // afterLv of 3 this passes 2. SetupBuild follows the same rule with 0 and 1.
    const int64_t time = UserTownUtil::GetBuildUpTime(objID, afterLv - 1);
    const int userLv = TownUtility::GetTownObjectLevelUpConfirm(objID, afterLv, Condition::UserLv);
    const UserData& player = Player();
    const DatabaseManager& db = DatabaseManager::Current();
    // A required level below 1 means there is no requirement to show.
    if (userLv < 1) {
        SetText(m_ConditionText, db.GetTextCommon(eText_CommonDB::TownBuildLevelUpConditionNone));
    } else {
        const std::string text = db.GetTextCommon(eText_CommonDB::TownBuildLevelUpConditionUserLv, userLv);
        // The text turns red under the same comparison that makes the last line refuse the
        // level-up.
        SetText(m_ConditionText, player.Lv() < userLv ? "<color=red>" + text + "</color>" : text);
    }
    SetText(m_CostTimeText, BuildTime(time));
    SetText(m_CostGoldText, UIUtility::GetNeedGoldString(gold));
    SetText(m_HaveGoldText, UIUtility::GoldValueToString(player.Gold()));
    SetText(m_CostMPText, UIUtility::GetNeedMPString(points));
    SetText(m_HaveMPText, UIUtility::MPValueToString(player.MRLPoint().GetPoint()));
    // Tested after the texts are filled, so the player can see what is missing even when the
    // answer is no.
    if (player.IsShortOfGold(gold) || player.IsShortOfMP(points)) {
        return false;
    }
    // Reaching the required level is enough: with 10 required, a player at level 10 passes and one
    // at 9 does not.
    return player.Lv() >= userLv;
}

// ---- The confirmation

void TownObjConfirmWindow::HideAllObj() {
    // The window is reused between modes, so a block left out of this list would stay visible from
    // an earlier setup. A new block has to be added here as well.
    for (const Handle<Node>& block : {m_BuildInfoTitle, m_SellInfoTitle, m_CostTimeObj, m_CostGold, m_CostMP,
                                      m_SellGold, m_SellMP, m_CostRemainTime, m_CostGem, m_LvUp}) {
        Show(block, false);
    }
}

void TownObjConfirmWindow::SetTexts(eText_CommonDB title, eText_CommonDB question) {
    const DatabaseManager& db = DatabaseManager::Current();
    SetText(m_Title, db.GetTextCommon(title));
    SetText(m_ConfirmText, db.GetTextCommon(question));
}

void TownObjConfirmWindow::EnableYes(bool flag) {
    if (m_YesButton) {
        m_YesButton->SetInteractable(flag);
    }
}

// Sets up the purchase of a facility or the placing of a content building. The flag comes from the
// caller and makes the build free, whatever the tutorial manager says.
void TownObjConfirmWindow::SetupBuild(int objID, bool tutorial) {
    m_Mode = eMode::Build;
    m_ObjID = objID;
    const DatabaseManager& db = DatabaseManager::Current();
    const bool isContent =
        TownObjectListDB_Ext::GetParam(db.TownObjListDB(), objID).m_Category == eTownObjectCategory::Contents;
    // Only a content building may already have a copy with the player. With one, the panel shows
    // that copy through its management id; with -1 it shows the plain object at level 1.
    m_MngID = isContent ? UserTownUtil::GetStoreTownObj(objID) : -1;
    if (m_ObjInfo) {
        m_MngID != -1 ? m_ObjInfo->Apply(m_MngID) : m_ObjInfo->Apply(objID, 1);
    }
    HideAllObj();
    using enum eText_CommonDB;
    isContent ? SetTexts(TownConfirmContentPlacementTitle, TownConfirmContentPlacementText)
              : SetTexts(TownConfirmBuildTitle, TownConfirmBuildText);
    // The same level 1 costs, and the same free tutorial, as the entries of
    // TownBuildList::ListUpShop.
    const int gold = tutorial ? 0 : TownUtility::GetTownObjectLevelUpConfirm(objID, 1, Condition::Gold);
    const int points = tutorial ? 0 : TownUtility::GetTownObjectLevelUpConfirm(objID, 1, Condition::Mirelo);
    // Level 0 stands for not yet built, so this is the time to reach level 1.
    const int64_t time = UserTownUtil::GetBuildUpTime(objID, 0);
    const UserData& player = Player();
    Show(m_BuildInfoTitle, true);
    Show(m_CostTimeObj, true);
    SetText(m_CostTimeText, BuildTime(time));
    // A cost of 0 hides its block instead of showing a zero: with 500 gold and no points, only the
    // gold block appears.
    Show(m_CostGold, gold > 0);
    if (gold > 0) {
        SetText(m_CostGoldText, UIUtility::GetNeedGoldString(gold));
        SetText(m_CostHaveGoldText, UIUtility::GoldValueToString(player.Gold()));
    }
    Show(m_CostMP, points > 0);
    if (points > 0) {
        SetText(m_CostMPText, UIUtility::GetNeedMPString(points));
        SetText(m_CostHaveMPText, UIUtility::MPValueToString(player.MRLPoint().GetPoint()));
    }
    // Both currencies have to suffice; being short of either one locks yes.
    EnableYes(!player.IsShortOfGold(gold) && !player.IsShortOfMP(points));
    // Comes after the check above, so that in the tutorial yes is open regardless of its result.
    // OnClickYesCallBack turns the darkening and the target off again.
    if (tutorial) {
        if (const Handle<TutorialMessage>& message = GameSystem::Inst()->GetTutorialMessage()) {
            message->SetEnableDark(true, 1, true);
        }
        EnableYes(true);
        if (m_TutorialTarget) {
            m_TutorialTarget->SetEnable(true);
        }
    }
}

void TownObjConfirmWindow::SetupPlacement(int64_t mngID) {
    m_Mode = eMode::Placement;
    m_MngID = mngID;
    // When the management id finds nothing, the object id keeps its earlier value.
    if (const Ref<UserTownObjectData> stored = UserTownUtil::GetTownObjData(mngID)) {
        m_ObjID = stored->ObjID();
    }
    if (m_ObjInfo) {
        m_ObjInfo->Apply(mngID);
    }
    HideAllObj();
    SetTexts(eText_CommonDB::TownConfirmPlacementTitle, eText_CommonDB::TownConfirmPlacementText);
    // This mode asks for no payment, so there is nothing to check and no cost block to show.
    EnableYes(true);
}

void TownObjConfirmWindow::SetupSwapArea(int objID) {
    // Shares its mode with SetupPlacement, so the mode alone does not tell a swap from a
    // placement.
    m_Mode = eMode::Placement;
    m_ObjID = objID;
    // The management id of the window stays as it was: only the panel shows the player's copy.
    const int64_t copy = UserTownUtil::GetStoreTownObj(objID);
    // Shows the player's copy with its own level where there is one, otherwise the plain object at
    // level 1.
    if (m_ObjInfo) {
        copy != -1 ? m_ObjInfo->Apply(copy) : m_ObjInfo->Apply(objID, 1);
    }
    HideAllObj();
    SetTexts(eText_CommonDB::TownConfirmContentSwapTitle, eText_CommonDB::TownConfirmContentSwapText);
    EnableYes(true);
}

void TownObjConfirmWindow::SetupQuick(int64_t mngID) {
    m_Mode = eMode::Quick;
    m_MngID = mngID;
    if (m_ObjInfo) {
        m_ObjInfo->Apply(mngID);
    }
    HideAllObj();
    SetTexts(eText_CommonDB::TownConfirmQuickTitle, eText_CommonDB::TownConfirmQuickText);
    Show(m_BuildInfoTitle, true);
    Show(m_CostRemainTime, true);
    Show(m_CostGem, true);
    const int gems = UserTownUtil::GetRemainingUseGem(mngID);
    const UserData& player = Player();
    SetText(m_RemainTimeText, BuildTime(UserTownUtil::GetRemainingTime(mngID, -1)));
    SetText(m_CostGemText, UIUtility::GetNeedGemString(gems));
    SetText(m_HaveGemText, UIUtility::GemValueToString(player.Gem()));
    // Gems are the only price in this mode, so they alone decide whether yes is open.
    EnableYes(!player.IsShortOfGem(gems));
}

void TownObjConfirmWindow::SetupLevelUp(int64_t mngID) {
    m_Mode = eMode::Levelup;
    m_MngID = mngID;
    const Ref<UserTownObjectData> owned = UserTownUtil::GetTownObjData(mngID);
    // A facility that is not found is shown as level 1, and the last line of this method then
    // keeps yes locked.
    const int lv = owned ? owned->Lv() : 1;
    if (owned) {
        m_ObjID = owned->ObjID();
    }
    if (m_ObjInfo) {
        m_ObjInfo->ApplyLvUp(mngID, lv, lv + 1);
    }
    HideAllObj();
    SetTexts(eText_CommonDB::TownConfirmLvupTitle, eText_CommonDB::TownConfirmLvupText);
    Show(m_LvUp, true);
    // The call to Apply does two jobs: it fills the requirement texts and returns whether they are
    // met. It asks for the level after the present one, so a facility at level 2 is checked for 3.
    // Without the requirement panel or the facility the call is skipped and yes stays locked.
    EnableYes(m_LvCondition && owned && m_LvCondition->Apply(owned->ObjID(), lv + 1));
}

void TownObjConfirmWindow::SetupSell(int64_t mngID) {
    m_Mode = eMode::Sell;
    m_MngID = mngID;
    const Ref<UserTownObjectData> owned = UserTownUtil::GetTownObjData(mngID);
    if (owned) {
        m_ObjID = owned->ObjID();
    }
    if (m_ObjInfo) {
        m_ObjInfo->Apply(mngID);
    }
    HideAllObj();
    SetTexts(eText_CommonDB::TownConfirmSellTitle, eText_CommonDB::TownConfirmSellText);
    Show(m_SellInfoTitle, true);
    Show(m_SellGold, true);
    Show(m_SellMP, true);
    // The sale price belongs to the facility's present level. When the facility is not found, the
    // table's Zero row stands in, so the texts below still have a row to read.
    const TownObjectLevelUpDB_Param& level =
        owned ? TownObjectLevelUpDB_Ext::GetParamByObjID(DatabaseManager::Current().TownObjLvUpDB(), owned->ObjID(),
                                                         owned->Lv())
              : DatabaseManager::Current().TownObjLvUpDB().Zero();
    const UserData& player = Player();
    SetText(m_SellGoldText, UIUtility::GoldValueToString(level.m_SaleGoldAmount, false));
    SetText(m_SellHaveGoldText, UIUtility::GoldValueToString(player.Gold()));
    SetText(m_SellMPText, UIUtility::MPValueToString(level.m_SaleMireloAmount, false));
    SetText(m_SellHaveMPText, UIUtility::MPValueToString(player.MRLPoint().GetPoint()));
    EnableYes(true);
}

void TownObjConfirmWindow::Update() {
    UIGroup::Update();
    // The arrow waits until the window is idle, so that the button is measured where it comes to
    // rest and not during the opening animation.
    if (IsTownTutorial() && IsIdle()) {
        const Handle<TutorialMessage>& message = GameSystem::Inst()->GetTutorialMessage();
        // Once the arrow is shown this test fails, so its direction and position are set once and
        // not every frame.
        if (message && !message->GetEnableArrow() && m_YesButton) {
            message->SetEnableArrow(true);
            message->SetArrowDirection(TutorialMessage::eArrowDirection::LeftTop);
            // At the button's middle: the layout pins it by a corner.
            message->SetArrowPosition(RectUtility::WorldCentre(m_YesButton->GetNode()));
        }
    }
    // The remaining time runs on while the window is open, so its text is renewed each frame; the
    // other modes show no running time.
    if (m_Mode == eMode::Quick && m_MngID != -1) {
        SetText(m_RemainTimeText, BuildTime(UserTownUtil::GetRemainingTime(m_MngID, -1)));
    }
}

void TownObjConfirmWindow::OnClickYesCallBack() {
    // Takes down the arrow, the darkening and the target set up for the tutorial, so they do not
    // outlast the window.
    if (IsTownTutorial()) {
        if (const Handle<TutorialMessage>& message = GameSystem::Inst()->GetTutorialMessage()) {
            message->SetEnableArrow(false);
            message->SetEnableDark(false);
        }
        if (m_TutorialTarget) {
            m_TutorialTarget->SetEnable(false);
        }
    }
    // Stored before Close, so the answer is in place for whatever reacts to the closing.
    m_Button = eButton::Yes;
    Close();
}

void TownObjConfirmWindow::OnClickNoCallBack() {
    m_Button = eButton::No;
    Close();
}

// ---- The information window

void TownObjStateWindow::Open(int64_t mngID) {
    // Stored before Apply, which reads the id from the member and not from a parameter.
    m_ObjMngID = mngID;
    // The panel's content needs the game's data, so before that is available the window opens with
    // the panel as it was.
    if (GameSystem::Inst() && GameSystem::Inst()->IsAvailable()) {
        Apply();
    }
    UIGroup::Open();
}

void TownObjStateWindow::Apply() {
    if (m_ObjInfo) {
        m_ObjInfo->Apply(m_ObjMngID);
    }
}

// ---- The change window

void TownObjChangeWindow::Open(int64_t basemngID, int targetobjID) {
    // The two sides are named differently: the base is one particular building, given by its
    // management id, the target only a kind, given by its object id. Apply therefore looks up the
    // base in the town first.
    m_BaseObjMngID = basemngID;
    m_TargetObjID = targetobjID;
    if (GameSystem::Inst() && GameSystem::Inst()->IsAvailable()) {
        Apply();
    }
    UIGroup::Open();
}

void TownObjChangeWindow::Apply() {
    const DatabaseManager& db = DatabaseManager::Current();
    const auto& town = GameSystem::Inst()->UserDataMng()->GetUserTownData();
    // Null when there is no town data or no building with this id; the base's name and icon are
    // then left as they were.
    const auto placed = town ? town->GetBuildObjectDataAtBuildMngID(m_BaseObjMngID) : nullptr;
    const auto nameOf = [&](int objID) {
        // An area's id is turned into its content id to find the name, while the icons below take
        // the id unconverted.
        return TownObjectListDB_Ext::GetParam(db.TownObjListDB(), TownUtility::CalcAreaToContentID(objID)).m_ObjName;
    };
    if (placed) {
        SetText(m_BaseName, nameOf(placed->m_ObjID));
        if (m_BaseIcon) {
            // Both icons are drawn at level 1, whatever level the standing building has, so the
            // pair compares the kinds and not the levels.
            m_BaseIcon->Apply(placed->m_ObjID, 1);
        }
    }
    SetText(m_TargetName, nameOf(m_TargetObjID));
    if (m_TargetIcon) {
        m_TargetIcon->Apply(m_TargetObjID, 1);
    }
}

void TownObjChangeWindow::OnClickYesButtonCallBack() {
    // As in the confirmation, the answer has to be in place before the window starts to close.
    m_SelectButton = eButton::Yes;
    Close();
}

void TownObjChangeWindow::OnClickNoButtonCallBack() {
    m_SelectButton = eButton::No;
    Close();
}
