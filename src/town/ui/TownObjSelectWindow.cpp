/*
 * Lays out the menu for the object at a touched build point and records which button was pressed.
 * Open finds the object and hands over to a layout by category; the layouts, the level-up button
 * and Update then look the object up again through the shown point, which must therefore be set
 * first. A touch elsewhere while the menu is visible is kept in reserve: the menu closes, and
 * OnFinishFinalize opens it at the reserved point.
 */
#include "town/ui/TownObjSelectWindow.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "goals/OfferData.h"
#include "goals/OfferManager.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "town/TownUtility.h"
#include "town/UserTownData.h"
#include "town/UserTownUtil.h"
#include "town/tables/TownObjectListDB.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"

FIELDS(TownObjSelectWindow, m_NameTextObj, m_Room, m_Schedule, m_Info, m_LvUp, m_Quick, m_Store, m_Move, m_Swap,
       m_LevelUpButton, m_BuffStoreButton, m_BuffMoveButton, m_RoomInButton);
METHODS(TownObjSelectWindow, OnClickRoomInButtonCallBack, OnClickScheduleButtonCallBack, OnClickInfoButtonCallBack,
        OnClickLevelUpButtonCallBack, OnClickQuickButtonCallBack, OnClickStoreButtonCallBack, OnClickMoveButtonCallBack,
        OnClickSwapButtonCallBack);

namespace {

// Looked up anew on each call instead of being kept, so callers see the current record. The result
// is null without town data, and callers must test it.
Ref<UserTownData::BuildObjectData> PlacedAt(int point) {
    const auto& town = GameSystem::Inst()->UserDataMng()->GetUserTownData();
    return town ? town->GetBuildObjectDataAtBuildPointIndex(point) : nullptr;
}

void Enable(const Handle<CustomButton>& button, bool flag) {
    if (button) {
        button->SetInteractable(flag);
    }
}

} // namespace

void TownObjSelectWindow::Open(int buildPointIdx) {
    // Cleared even when the same point is touched again, so an earlier choice is not read a second
    // time.
    m_SelectButton = eButton::None;
    if (buildPointIdx == m_SelectBuildPointIdx) {
        return;
    }
    // The closing animation must end before the contents change. If the menu is already closing, a
    // further touch only replaces the reserved point, so the last one wins.
    if (!IsDonePlayOut()) {
        if (IsOpenOrIn()) {
            Close();
        }
        // Must follow Close, which resets the reserve to -1 and would otherwise lose this point.
        m_ReservePointIdx = buildPointIdx;
        return;
    }
    m_ReservePointIdx = -1;
    const auto placed = PlacedAt(buildPointIdx);
    if (!placed) {
        // Nothing stands there, so nothing opens and no point is shown: a touch there once something is built
        // opens the window, rather than counting as the point already shown.
        m_SelectBuildPointIdx = -1;
        return;
    }
    // Set before any layout runs, since OpenContents, OpenBuff and SetUpBuildLevelButton find the
    // object through it.
    m_SelectBuildPointIdx = buildPointIdx;
    const DatabaseManager& db = DatabaseManager::Current();
    // Name and category are taken from the content building, while the level is that of the placed
    // object itself.
    const int contentID = TownUtility::CalcAreaToContentID(placed->m_ObjID);
    const TownObjectListDB_Param& row = TownObjectListDB_Ext::GetParam(db.TownObjListDB(), contentID);
    if (m_NameTextObj) {
        m_NameTextObj->SetText(db.GetTextCommon(eText_CommonDB::TownSelectMenuObjName, row.m_ObjName, placed->m_Lv));
    }
    switch (row.m_Category) {
    case eTownObjectCategory::Room: OpenRoom(); break;
    case eTownObjectCategory::Item:
    case eTownObjectCategory::Money:
    case eTownObjectCategory::Buf: OpenBuff(); break;
    case eTownObjectCategory::Area:
    case eTownObjectCategory::Contents: OpenContents(ToInt(row.m_TitleType)); break;
    case eTownObjectCategory::Menu:
        if (m_NameTextObj) {
            // Replaces the text set above, which includes a level, with the bare name.
            m_NameTextObj->SetText(row.m_ObjName);
        }
        OpenMenu();
        break;
    default: break;
    }
}

void TownObjSelectWindow::ShowBlocks(std::array<bool, 8> shown) {
    // The order here is the meaning of the flags passed by each layout, so a block moved or added
    // here has to be moved or added in every one of those lists.
    const std::array<Handle<Node>, 8> blocks = {m_Room, m_Schedule, m_Info, m_LvUp, m_Quick, m_Store, m_Move, m_Swap};
    for (size_t i = 0; i < blocks.size(); ++i) {
        if (blocks[i]) {
            blocks[i]->SetActive(shown[i]);
        }
    }
}

void TownObjSelectWindow::OpenRoom() {
    GetNode()->SetActive(true);
    m_Mode = eMode::Room;
    ShowBlocks({true, true, false, true, false, false, false, false});
    Enable(m_RoomInButton, true);
    if (m_RoomInButton) {
        // Undoes what OpenContents may have set on the same button the last time the menu was
        // shown.
        m_RoomInButton->SetEnableInputOnNotInteractable(false);
    }
    SetUpBuildLevelButton();
    UIGroup::Open();
}

void TownObjSelectWindow::OpenContents(int titleType) {
    GetNode()->SetActive(true);
    m_Mode = eMode::Contents;
    const Ref<OfferTitleData> title = GameSystem::Inst()->OfferMng()->GetTitle(titleType);
    // Being released makes the entry block visible, and being unlocked makes its button usable. A
    // title that is not found gives neither.
    ShowBlocks({title && title->m_IsReleased, false, true, true, false, false, true, true});
    Enable(m_RoomInButton, title && title->m_IsUnlocked);
    // A locked work's button still answers a touch, so that the town can tell why it stays shut.
    if (m_RoomInButton && title) {
        m_RoomInButton->SetEnableInputOnNotInteractable(true);
    }
    const auto placed = PlacedAt(m_SelectBuildPointIdx);
    Enable(m_BuffMoveButton, placed && placed->m_IsOpen);
    SetUpBuildLevelButton();
    UIGroup::Open();
}

void TownObjSelectWindow::OpenBuff() {
    GetNode()->SetActive(true);
    const auto placed = PlacedAt(m_SelectBuildPointIdx);
    // Until building is finished the speed-up block stands where level-up would be, and store and
    // move are visible but disabled.
    const bool finished = placed && placed->m_IsOpen;
    m_Mode = finished ? eMode::BuffOpen : eMode::BuffClose;
    ShowBlocks({false, false, true, finished, !finished, true, true, false});
    if (finished) {
        SetUpBuildLevelButton();
    }
    Enable(m_BuffStoreButton, finished);
    Enable(m_BuffMoveButton, finished);
    const int limit = GameSystem::Inst()->UserDataMng()->GetUserData()->FacilityLimit();
    // Comes after the button was enabled above, so that a full stock overrides a finished
    // building: with a limit of 20 and 20 stored, storing is refused.
    if (UserTownUtil::GetTownObjStockNum() >= limit) {
        Enable(m_BuffStoreButton, false);
    }
    UIGroup::Open();
}

void TownObjSelectWindow::OpenMenu() {
    GetNode()->SetActive(true);
    // Shares the Contents mode, so readers of Mode() cannot tell this layout from a content
    // building's.
    m_Mode = eMode::Contents;
    ShowBlocks({true, false, false, false, false, false, false, false});
    Enable(m_RoomInButton, true);
    if (m_RoomInButton) {
        m_RoomInButton->SetEnableInputOnNotInteractable(false);
    }
    SetUpBuildLevelButton();
    UIGroup::Open();
}

void TownObjSelectWindow::SetUpBuildLevelButton() {
    const Handle<Node> maxIcon = m_LvUp ? UIUtility::FindHrcTransform(m_LvUp, "MaxIcon") : Handle<Node>();
    const auto placed = PlacedAt(m_SelectBuildPointIdx);
    // A missing object counts as below the limit, which leaves the button enabled and the icon
    // hidden.
    const bool atMax = placed && placed->isLimitLevelUp();
    Enable(m_LevelUpButton, !atMax);
    if (maxIcon) {
        maxIcon->SetActive(atMax);
    }
}

// Forgets the choice as well as the points, so the choice has to be read before closing. Resetting
// the shown point also lets a touch on the same object open the menu again.
void TownObjSelectWindow::Close() {
    m_SelectBuildPointIdx = -1;
    m_ReservePointIdx = -1;
    m_SelectButton = eButton::None;
    UIGroup::Close();
}

void TownObjSelectWindow::OnFinishFinalize() {
    UIGroup::OnFinishFinalize();
    if (m_ReservePointIdx != -1) {
        // Open clears the reserve itself once it goes through, so the menu is reopened once for
        // each reserved touch.
        Open(m_ReservePointIdx);
    }
}

void TownObjSelectWindow::Update() {
    UIGroup::Update();
    // Watches a building in progress while its menu is open. The mode is not changed here, so the
    // event is raised on every idle update from the moment less than one second remains until the
    // menu closes or is laid out anew.
    if (IsIdle() && m_Mode == eMode::BuffClose) {
        if (const auto placed = PlacedAt(m_SelectBuildPointIdx);
            placed && UserTownUtil::GetRemainingTime(placed->m_ManageID, -1) < 1) {
            m_OnComplete();
        }
    }
}
