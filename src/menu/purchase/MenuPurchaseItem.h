/*
 * Declares a purchase's data and the row that displays it, kept apart so that the data can exist
 * without a row.
 */
#pragma once

#include "ui/widgets/list/ScrollItemIcon.h"

class Text;
namespace Store {
struct PurchaseLog;
}

/// One purchase of the player's history.
struct MenuPurchaseItemData : ScrollItemData {
    // Copies the fields, so the log entry need not outlive this object.
    explicit MenuPurchaseItemData(const Store::PurchaseLog& log);

    DateTime m_Date;
    int64_t m_Price = 0;
    std::string m_ProductName;
    /// When what was bought stops running.
    std::optional<DateTime> m_ExpiredAt;
};

class MenuPurchaseItem : public ScrollItemIcon {
    COMPONENT(MenuPurchaseItem, ScrollItemIcon);

public:
    void ApplyData() override;

private:
    Handle<Text> m_Date;
    Handle<Text> m_ProductName;
    Handle<Text> m_Price;
    Handle<Text> m_ExpiredAt;
};
