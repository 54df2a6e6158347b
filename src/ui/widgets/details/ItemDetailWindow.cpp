/*
 * Opens the window for one item or currency and has ItemDetailDisplay fill it. Every way in passes
 * through OpenPanel, which opens the group and decides whether the part with the owned number
 * shows; only items have it.
 */
#include "ui/widgets/details/ItemDetailWindow.h"

#include "data/player/UserDataManager.h"
#include "ui/framework/UIUtility.h"
#include "ui/widgets/OptionalPart.h"
#include "ui/widgets/details/ItemDetailDisplay.h"

FIELDS(ItemDetailWindow, m_Detail, m_objHaveNum, m_HaveNumText);
REQUIRED(ItemDetailWindow, m_Detail);

void ItemDetailWindow::OpenPanel(bool showsHaveNum) {
    Open();
    OptionalPart::Show(m_objHaveNum, showsHaveNum);
}

void ItemDetailWindow::OpenItem(int itemID) {
    OpenPanel(true);
    // The -1 keeps a count off the name, since the owned number has a text of its own.
    m_Detail->ApplyItem(itemID, -1);
    OptionalPart::Write(m_HaveNumText,
                        UIUtility::ItemHaveNumToString(UserDataManager::Current().GetItemNum(itemID), true));
}

void ItemDetailWindow::OpenGold() {
    OpenPanel(false);
    m_Detail->ApplyGold(-1);
}

void ItemDetailWindow::OpenMP() {
    OpenPanel(false);
    m_Detail->ApplyMirelo(-1);
}

void ItemDetailWindow::OpenGem() {
    OpenPanel(false);
    m_Detail->ApplyGem(-1);
}

void ItemDetailWindow::OpenPresent(ePresentType presentType, int id) {
    switch (presentType) {
    case ePresentType::Item: return OpenItem(id);
    case ePresentType::MRLPoint: return OpenMP();
    case ePresentType::Gold: return OpenGold();
    // Both kinds of gem share one description, and the id matters only for items.
    case ePresentType::UnlimitedGem:
    case ePresentType::LimitedGem: return OpenGem();
    default: return;
    }
}
