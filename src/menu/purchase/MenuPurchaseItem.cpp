/*
 * Turns one logged purchase into the texts of a list row: date, name, price and, while it still
 * runs, the expiry date. The data object copies what it needs from the log entry, and ApplyData
 * reads that copy through m_Data.
 */
#include "menu/purchase/MenuPurchaseItem.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "platform/ui/Text.h"
#include "shop/store/StoreRecords.h"
#include "system/GameSystem.h"
#include "ui/framework/UIUtility.h"

FIELDS(MenuPurchaseItem, m_Date, m_ProductName, m_Price, m_ExpiredAt);
REQUIRED(MenuPurchaseItem, m_Date, m_ProductName, m_Price, m_ExpiredAt);

MenuPurchaseItemData::MenuPurchaseItemData(const Store::PurchaseLog& log)
    : m_Date(log.m_Date), m_Price(log.m_Price), m_ProductName(log.m_Name), m_ExpiredAt(log.m_ExpirationAt) {}

void MenuPurchaseItem::ApplyData() {
    ScrollItemIcon::ApplyData();
    const auto& purchase = *m_Data.As<MenuPurchaseItemData>();
    const DatabaseManager& db = DatabaseManager::Current();
    m_Date->SetText(Format("{0:yyyy/MM/dd}", purchase.m_Date));
    // The product's name, as the server's purchase history gives it.
    m_ProductName->SetServedText(purchase.m_ProductName);
    m_Price->SetText(db.GetTextCommon(eText_CommonDB::GemShopAmount, UIUtility::MoneyValueToString(purchase.m_Price)));
    // A purchase without an expiry never counts as running. The comparison is to the moment,
    // although only the day is printed: an expiry at 12:00 shows at 12:00 exactly and no longer
    // just after.
    const bool isRunning = purchase.m_ExpiredAt && GameSystem::Inst()->ServerTime() <= *purchase.m_ExpiredAt;
    m_ExpiredAt->SetText(isRunning ? db.GetTextCommon(eText_CommonDB::MenuPurchaseHistoryExpiredAt,
                                                      Format("{0:yyyy/MM/dd}", *purchase.m_ExpiredAt))
                                   : "");
    // Set both ways, so a row given another purchase does not keep the previous one's state.
    m_ExpiredAt->GetNode()->SetActive(isRunning);
}
