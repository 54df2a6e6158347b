/*
 * Builds the switch rows from the notification controller's flags and writes each turn of a switch
 * straight back to it. Setup calls Save before the rows exist; the back button returns to that
 * state, while Decide only raises an event for the screen's owner. The row data is shared between
 * m_DataList and the widgets, so a row changed in the list shows once its widget is applied again.
 */
#include "menu/notification/MenuNotificationUI.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "menu/notification/MenuNoticeItem.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"
#include "ui/widgets/list/ScrollViewBase.h"

FIELDS(MenuNotificationUI, m_Scroll, m_AllItem, m_BackButton);
REQUIRED(MenuNotificationUI, m_Scroll, m_AllItem);
METHODS(MenuNotificationUI, OnDecideButtonCallBack);

namespace {

using ePush = NotificationController::ePush;

NotificationController& Switches() {
    return *GameSystem::Inst()->NotificationCtrl();
}

} // namespace

Ref<MenuNoticeItemData> MenuNotificationUI::MakeRow(ePush push, bool interactable) {
    // The push's number is the offset, so the title ids must follow MenuNotificationAll in the
    // order of ePush.
    const auto title = static_cast<eText_CommonDB>(ToInt(eText_CommonDB::MenuNotificationAll) + ToInt(push));
    auto row = MakeRef<MenuNoticeItemData>(push, GameSystem::Inst()->DbMng()->GetTextCommon(title),
                                           Switches().GetPushFlag(push), interactable);
    row->OnSwitch += Bind(this, &MenuNotificationUI::OnClickToggleButtonCallBack);
    m_DataList.push_back(row);
    return row;
}

void MenuNotificationUI::Setup() {
    m_Scroll->Setup();
    Switches().Save();
    m_DataList.clear();
    m_AllItem->SetItemData(MakeRow(ePush::ForUIFlag, true));
    const bool allOn = Switches().GetPushFlag(ePush::ForUIFlag);
    for (const ePush push : {ePush::InfoFromMng, ePush::StaminaFull}) {
        m_Scroll->AddItem(MakeRow(push, allOn));
    }
    m_Scroll->Refresh();
}

void MenuNotificationUI::OnClickToggleButtonCallBack(ePush push, bool flg) {
    Switches().SetPushFlag(push, flg);
    if (push == ePush::ForUIFlag) {
        // Row 0 is the switch for all, which Setup makes first; the others take its state and are
        // locked while it is off.
        for (const Ref<MenuNoticeItemData>& row : std::span(m_DataList).subspan(1)) {
            row->m_Flag = flg;
            row->m_Interactable = flg;
            Switches().SetPushFlag(row->m_Push, flg);
        }
        // This row is not in the scroll, so ForceApply below does not reach it.
        m_AllItem->Apply();
    }
    m_Scroll->ForceApply();
}

void MenuNotificationUI::Update() {
    MenuScreen::Update();
    if (m_Step == eStep::Idle) {
        UIUtility::UpdateAndroidBackKey(m_BackButton);
    }
}

void MenuNotificationUI::OnBackButtonCallBack() {
    Switches().RestoreFromSave();
    PlayOut();
}
