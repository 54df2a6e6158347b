/*
 * Fills a notice that leftover draw points were converted into an item, with the points and the
 * item count, and passes the closing click on through OnClickClose.
 */
#include "gacha/select/GachaDrawPointExchangedWindow.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/tables/ItemListDB.h"
#include "gacha/GachaDefine.h"
#include "gacha/GachaLayoutParts.h"
#include "platform/ui/Text.h"
#include "ui/framework/UIUtility.h"

FIELDS(GachaDrawPointExchangedWindow, m_TitleText, m_Message, m_WarningText, m_CloseButtonText);
METHODS(GachaDrawPointExchangedWindow, OnClickCloseButton);

namespace {

using GachaLayoutParts::SetActive;
using GachaLayoutParts::SetText;

using Common = eText_CommonDB;
constexpr int MESSAGE_LINES = 4;

} // namespace

void GachaDrawPointExchangedWindow::Setup(int drawPt, int itemNum) {
    const DatabaseManager& db = DatabaseManager::Current();
    const std::string& item =
        ItemListDB_Ext::GetParam(db.GetItemListDB(), GachaDefine::DRAW_POINT_CONVERT_ITEM_ID).m_Name;
    SetText(m_TitleText, db.GetTextCommon(Common::GachaPointExchangedTitle));
    // The order matters: each entry goes to the text field with the same index, so the points
    // belong to the second field and the item count to the fourth.
    const std::array<std::string, MESSAGE_LINES> lines{
        db.GetTextCommon(Common::GachaPointExchangedMessage, item),
        db.GetTextCommon(Common::GachaPointExchangedExplan_00, UIUtility::DrawPointValueToString(drawPt, true)),
        db.GetTextCommon(Common::GachaPointExchangedExplan_01),
        db.GetTextCommon(Common::GachaPointExchangedExplan_02, item, UIUtility::ItemHaveNumToString(itemNum, true)),
    };
    // Stops at the shorter of the two: three text fields show the first three lines, and fields
    // beyond the fourth are left untouched.
    for (int i = 0; i < MESSAGE_LINES && i < Count(m_Message); ++i) {
        SetText(m_Message[i], lines[i]);
    }
    SetText(m_WarningText, db.GetTextCommon(Common::GachaPointExchangedWarning));
    SetText(m_CloseButtonText, db.GetTextCommon(Common::CommonOK));
}

// Listeners on OnClickClose are called after the window has been asked to close.
void GachaDrawPointExchangedWindow::OnClickCloseButton() {
    Close();
    OnClickClose();
}
