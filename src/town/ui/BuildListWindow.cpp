/*
 * Runs the windows in which the player picks a building category and then a facility. The list
 * window asks TownBuildList for its contents, polls it in Update, turns the items into scroll
 * entries and only then opens its frame. A cell draws its entry and fires the entry's events,
 * which come back to the list window. Either window stores its answer before it closes, so the
 * caller reads the chosen button, and for the list also the ids, afterwards. In the town's
 * tutorial the windows also steer the shared message's arrow and the raised touch target.
 */
#include "town/ui/BuildListWindow.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "platform/ui/RectUtility.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/ScrollRect.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "system/tutorial/TutorialMessage.h"
#include "town/UserTownObjectData.h"
#include "town/UserTownUtil.h"
#include "town/tables/TownObjectListDB.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/CustomWindow.h"
#include "ui/framework/UIUtility.h"
#include "ui/widgets/list/ScrollViewBase.h"
#include "ui/widgets/pictures/GoodsPictures.h"
#include "ui/widgets/text/TextField.h"

FIELDS(BuildTopWindow, m_TutorialTarget);
METHODS(BuildTopWindow, OnButtonCallBack, OnCancelButtonCallBack);
FIELDS(TownBuildSelectItem, m_Icon, m_HaveNumTextObj, m_NameTextObj, m_BuildObj, m_BuildButton, m_CostGoldObj,
       m_CostGoldTextObj, m_CostMPObj, m_CostMPTextObj, m_StoreObj, m_textBuildLv, m_PlacementButton, m_SellButton,
       m_TutorialTarget);
METHODS(TownBuildSelectItem, OnClickBuildCallBack, OnClickPlacementCallBack, OnClickSellCallBack);
FIELDS(BuildListWindow, m_Scroll, m_TitleTextObj, m_HeaderText, m_StockNum);
METHODS(BuildListWindow, OnBackButtonCallBack, OnCancelButtonCallBack);

namespace {

bool IsTownTutorial() {
    return GameSystem::Inst()->TutorialMng()->IsTownTutorial();
}

/// In the town's tutorial the screen darkens and the arrow points at the one control to touch.
void PointTutorialAt(const Handle<TutorialTarget>& target) {
    const Handle<TutorialMessage>& message = GameSystem::Inst()->GetTutorialMessage();
    if (message) {
        message->SetEnableDark(true, 1, true);
        message->SetEnableArrow(true);
        message->SetArrowDirection(TutorialMessage::eArrowDirection::LeftTop);
        if (target) {
            // At the control's middle, wherever the layout pins it.
            message->SetArrowPosition(RectUtility::WorldCentre(target->GetNode()));
        }
    }
    // The target is raised even when there is no message to carry the arrow.
    if (target) {
        target->SetEnable(true);
    }
}

void SetText(const Handle<Text>& text, const std::string& value) {
    // The handles come from the layout, so an unset one is skipped instead of being followed.
    if (text) {
        text->SetText(value);
    }
}

void Show(const Handle<Node>& node, bool flag) {
    if (node) {
        node->SetActive(flag);
    }
}

const TownObjectListDB_Param& ObjectRow(int objID) {
    return TownObjectListDB_Ext::GetParam(DatabaseManager::Current().TownObjListDB(), objID);
}

} // namespace

// ---- The category window

void BuildTopWindow::Open() {
    UIGroup::Open();
    if (IsTownTutorial()) {
        PointTutorialAt(m_TutorialTarget);
    }
}

void BuildTopWindow::OnButtonCallBack(int buttonIdx) {
    // The index has to follow the order of eButton: 0 is Area, 1 is Product, 3 is Have.
    m_SelectButton = static_cast<eButton>(buttonIdx);
    Close();
}

void BuildTopWindow::OnCancelButtonCallBack() {
    m_SelectButton = eButton::Cancel;
    Close();
}

void BuildTopWindow::Close() {
    // The tile that the tutorial raised over its cover is let down as the window answers, as the list's build button
    // and the confirmation's yes are: left raised, it would stand above every cover and window for the rest of the
    // visit. Each opening in the tutorial raises it again.
    if (m_TutorialTarget) {
        m_TutorialTarget->SetEnable(false);
    }
    UIGroup::Close();
}

// ---- The cell

TownBuildSelectItemData* TownBuildSelectItem::Entry() const {
    // Gives null for a cell without data or with another kind of entry, so callers test it before
    // use.
    return dynamic_cast<TownBuildSelectItemData*>(m_Data.Get());
}

void TownBuildSelectItem::ApplyData() {
    ScrollItemIcon::ApplyData();
    const TownBuildSelectItemData* entry = Entry();
    if (!entry) {
        return;
    }
    const TownObjectListDB_Param& row = ObjectRow(entry->m_ObjID);
    SetText(m_NameTextObj, row.m_ObjName);
    SetText(m_HaveNumTextObj, Format("{0}/{1}", entry->m_PlaceNum, row.m_MaxNum));
    // Both blocks are set on each fill, so a cell that is given another entry does not keep the
    // block of the former one.
    Show(m_BuildObj, !entry->m_IsStore);
    Show(m_StoreObj, entry->m_IsStore);
    if (entry->m_IsStore) {
        const Ref<UserTownObjectData> stored = UserTownUtil::GetTownObjData(entry->m_ObjMngID);
        if (m_Icon) {
            // The icon takes its level from the player's stored object, and level 1 if that object
            // is no longer found.
            m_Icon->Apply(entry->m_ObjID, stored ? stored->Lv() : 1);
        }
        SetText(m_textBuildLv, DatabaseManager::Current().GetTextCommon(eText_CommonDB::TownBuildSelectItemBuildLv) +
                                   Format("{0}", entry->m_BuildLv));
        // No tutorial arrow for a stored facility: the cell's tutorial target is its build button, in the block
        // hidden here, and the tutorial darkens every button but Product, so the warehouse never opens in it.
        return;
    }
    if (m_Icon) {
        m_Icon->Apply(entry->m_ObjID, 1);
    }
    Show(m_CostGoldObj, true);
    // The points' cost is hidden when it is 0, while the gold cost is shown even then.
    Show(m_CostMPObj, entry->m_CostMP > 0);
    SetText(m_CostGoldTextObj, UIUtility::GetNeedGoldString(entry->m_Cost));
    SetText(m_CostMPTextObj, UIUtility::GetNeedMPString(entry->m_CostMP));
    const bool isTutorial = IsTownTutorial();
    // With a maximum of 3, a facility placed twice can still be built if the gold suffices; placed
    // three times, its button is off and the count turns red.
    if (entry->m_PlaceNum < row.m_MaxNum) {
        // Only the gold decides here; the confirmation window also asks for the points.
        if (m_BuildButton) {
            m_BuildButton->SetInteractable(
                !GameSystem::Inst()->UserDataMng()->GetUserData()->IsShortOfGold(entry->m_Cost));
        }
    } else {
        if (m_BuildButton) {
            m_BuildButton->SetInteractable(false);
        }
        SetText(m_HaveNumTextObj, Format("<color=red>{0}</color>/{1}", entry->m_PlaceNum, row.m_MaxNum));
    }
    // This has to follow the checks on gold and count, because it overrides them: the tutorial
    // cannot go on unless its button can be pressed.
    if (isTutorial) {
        if (m_BuildButton) {
            m_BuildButton->SetInteractable(true);
        }
        PointTutorialAt(m_TutorialTarget);
    }
}

void TownBuildSelectItem::OnClickBuildCallBack() {
    TownBuildSelectItemData* entry = Entry();
    if (!entry) {
        return;
    }
    if (IsTownTutorial()) {
        // The target is let down and the arrow hidden before the answer goes out, since answering
        // closes the list.
        if (m_TutorialTarget) {
            m_TutorialTarget->SetEnable(false);
        }
        if (const Handle<TutorialMessage>& message = GameSystem::Inst()->GetTutorialMessage()) {
            message->SetEnableArrow(false);
        }
    }
    // Ends in the list window's OnClickBuildCallBack, which Apply bound to this entry.
    entry->OnClickBuild(entry->m_ObjID);
}

void TownBuildSelectItem::OnClickPlacementCallBack() {
    if (TownBuildSelectItemData* entry = Entry()) {
        // A stored facility is named by its managed id, as the object id tells only its kind.
        entry->OnClickPlacement(entry->m_ObjMngID);
    }
}

void TownBuildSelectItem::OnClickSellCallBack() {
    if (TownBuildSelectItemData* entry = Entry()) {
        entry->OnClickSell(entry->m_ObjMngID);
    }
}

// ---- The list window

void BuildListWindow::Setup() {
    if (m_Scroll) {
        m_Scroll->Setup();
    }
}

void BuildListWindow::Open(TownBuildList::eCategory category) {
    m_Category = category;
    // Only starts the list; Update waits until it is available.
    m_TownBuildList.Open(category);
    GetNode()->SetActive(true);
    if (m_TitleTextObj) {
        using enum eText_CommonDB;
        const DatabaseManager& db = DatabaseManager::Current();
        const auto texts = [&](eText_CommonDB title, eText_CommonDB header) {
            SetText(m_TitleTextObj, db.GetTextCommon(title));
            SetText(m_HeaderText, db.GetTextCommon(header));
        };
        switch (category) {
        case TownBuildList::eCategory::Product: texts(TownMenuProductTitle, TownMenuProductMessage); break;
        case TownBuildList::eCategory::Buff: texts(TownMenuBuffTitle, TownMenuBuffMessage); break;
        case TownBuildList::eCategory::Have: texts(TownMenuWarehouseTitle, TownMenuWarehouseMessage); break;
        case TownBuildList::eCategory::Area: break;
        }
    }
    if (m_StockNum) {
        // The stock count against the player's limit belongs to the warehouse alone, so it is
        // hidden for the other categories.
        m_StockNum->GetNode()->SetActive(IsHaveList());
        if (IsHaveList()) {
            const int limit = GameSystem::Inst()->UserDataMng()->GetUserData()->FacilityLimit();
            m_StockNum->SetValue(UIUtility::ItemHaveNumToString(UserTownUtil::GetTownObjStockNum()) + "/" +
                                 UIUtility::ItemHaveNumToString(limit));
        }
    }
    PrepareStart();
    // Sends Update back to polling. The flag starts out true, so a window that was not opened yet
    // does not poll.
    m_IsDonePrepare = false;
    if (m_Scroll) {
        if (const auto scrollRect = m_Scroll->GetComponentInChildren<ScrollRect>(Inactive::Include)) {
            // The list stands still in the tutorial, so the button being pointed at cannot be
            // scrolled away.
            scrollRect->SetVertical(!IsTownTutorial());
        }
    }
}

void BuildListWindow::Update() {
    UIGroup::Update();
    if (m_IsDonePrepare) {
        KeepTutorialArrowOnTarget();
        return;
    }
    // The list is advanced once per frame until it is available, and nothing is shown before that.
    if (!m_TownBuildList.IsAvailable()) {
        m_TownBuildList.UpdateOpen();
        return;
    }
    Apply();
    m_IsDonePrepare = true;
    // The base version is named on purpose: this class's own Open() would call Open(m_Category)
    // and start the loading over again.
    UIGroup::Open();
    // The frame copies its title once, as it is first built; a list opened again in another category retitles it.
    if (Window() && m_TitleTextObj) {
        Window()->SetTitle(m_TitleTextObj->GetText());
    }
}

void BuildListWindow::KeepTutorialArrowOnTarget() {
    // The cell that the arrow was put on as it was filled is laid out and moved with the window afterwards.
    const Handle<TutorialMessage>& message = GameSystem::Inst()->GetTutorialMessage();
    // Moves the arrow only while the window is idle and the arrow is showing, so an arrow hidden
    // by the build button stays hidden.
    if (!IsTownTutorial() || !IsIdle() || !message || !message->GetEnableArrow()) {
        return;
    }
    // The first enabled target under this window gets the arrow, and the search ends there.
    for (const Handle<TutorialTarget>& target : GetNode()->GetComponentsInChildren<TutorialTarget>()) {
        if (target->GetEnable()) {
            message->SetArrowPosition(RectUtility::WorldCentre(target->GetNode()));
            return;
        }
    }
}

void BuildListWindow::Apply() {
    if (!m_Scroll) {
        return;
    }
    // Entries of an earlier opening are dropped first, or they would stay in front of the new
    // ones.
    m_Scroll->RemoveAllData();
    for (int i = 0; i < m_TownBuildList.GetItemNum(); ++i) {
        const TownBuildList::TownObj& obj = *m_TownBuildList.GetItem(i);
        const auto entry = MakeRef<TownBuildSelectItemData>();
        entry->m_ObjID = obj.objID;
        entry->m_ObjMngID = obj.mngID;
        entry->m_PlaceNum = obj.buildNum;
        entry->m_Cost = obj.cost;
        entry->m_CostMP = obj.costMP;
        // The whole list is of one sort, so the category decides for each entry whether its cell
        // shows the stored or the shop block.
        entry->m_IsStore = IsHaveList();
        entry->m_BuildLv = obj.lv;
        // The entries are new on each call, so each handler is bound once per entry.
        entry->OnClickBuild += Bind(this, &BuildListWindow::OnClickBuildCallBack);
        entry->OnClickPlacement += Bind(this, &BuildListWindow::OnClickPlacementCallBack);
        entry->OnClickSell += Bind(this, &BuildListWindow::OnClickSellCallBack);
        m_Scroll->AddItem(entry);
    }
}

void BuildListWindow::Answer(eButton button, int objID, int64_t objMngID) {
    // Button and ids are set before closing, so whoever sees the window closed finds a complete
    // answer. Both ids are overwritten, which keeps one from an earlier choice from lingering.
    m_SelectButton = button;
    SetSelect(objID, objMngID);
    Close();
}

void BuildListWindow::OnClickBuildCallBack(int objID) {
    // A facility still to be built has no managed id yet, hence -1.
    Answer(eButton::Build, objID, -1);
}

void BuildListWindow::OnClickPlacementCallBack(int64_t objMngID) {
    const Ref<UserTownObjectData> stored = UserTownUtil::GetTownObjData(objMngID);
    // The object id is looked up from the stored object. If that is gone, the answer carries -1
    // with the managed id.
    Answer(eButton::Placement, stored ? stored->ObjID() : -1, objMngID);
}

void BuildListWindow::OnClickSellCallBack(int64_t objMngID) {
    // A sale passes just the managed id; SelectObjID reads -1 after it.
    Answer(eButton::Sell, -1, objMngID);
}

void BuildListWindow::OnBackButtonCallBack() {
    // Back and Cancel both clear the ids and differ only in the button that the caller reads.
    Answer(eButton::Back, -1, -1);
}

void BuildListWindow::OnCancelButtonCallBack() {
    Answer(eButton::Cancel, -1, -1);
}
