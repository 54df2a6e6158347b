/*
 * Shows one item, package or currency at a time. Each Apply method sets the icon first, then
 * passes the name, an amount already turned into text and the description to ShowWords. Items and
 * packages take their words from their table rows, currencies from the present type's name and the
 * common texts. The name and description texts are optional, but the icon cloner has to be wired.
 */
#include "ui/widgets/details/ItemDetailDisplay.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/tables/ItemListDB.h"
#include "shop/tables/PackageItemListDB.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/widgets/OptionalPart.h"
#include "ui/widgets/icons/VariableIconWithFrame.h"

FIELDS(ItemDetailDisplay, m_VariableIconCloner, m_NameText, m_DetailText);
REQUIRED(ItemDetailDisplay, m_VariableIconCloner);

Handle<VariableIconWithFrame> ItemDetailDisplay::Icon() const {
    return m_VariableIconCloner->GetInst<VariableIconWithFrame>();
}

// The amount arrives as text because each kind formats its own. An amount of "3" turns "Potion"
// into "Potionx3"; an empty one leaves the name alone.
void ItemDetailDisplay::ShowWords(const std::string& name, const std::string& amount, std::string_view detail) {
    OptionalPart::Write(m_NameText, amount.empty() ? name : name + "x" + amount);
    OptionalPart::Write(m_DetailText, detail);
}

void ItemDetailDisplay::ApplyItem(int itemID, int count) {
    const ItemListDB_Param& item = ItemListDB_Ext::GetParam(DatabaseManager::Current().GetItemListDB(), itemID);
    Icon()->ApplyItem(itemID, false, true);
    // A single item goes without its count, and so does the -1 that a caller passes when there is
    // no count to tell.
    ShowWords(item.m_Name, count > 1 ? ToText(count) : "", item.m_DetailText);
}

void ItemDetailDisplay::ApplyPackage(int packageID, int count) {
    const auto& package = PackageItemListDB_Ext::GetParam(DatabaseManager::Current().GetPackageItemListDB(), packageID);
    Icon()->ApplyPackageItem(packageID);
    ShowWords(package.name, count > 1 ? ToText(count) : "", package.detail);
}

void ItemDetailDisplay::ApplyGold(int64_t amount) {
    Icon()->ApplyGold();
    // An amount of 0 or less, such as the -1 from ItemDetailWindow, keeps the number off the name.
    ShowWords(UIUtility::GetPresentTypeToName(ePresentType::Gold, -1),
              amount > 0 ? UIUtility::GoldValueToString(amount, false) : "",
              DatabaseManager::Current().GetTextCommon(eText_CommonDB::GoldDetail));
}

void ItemDetailDisplay::ApplyMirelo(int64_t amount) {
    Icon()->ApplyMirelo();
    ShowWords(UIUtility::GetPresentTypeToName(ePresentType::MRLPoint, -1),
              amount > 0 ? UIUtility::MPValueToString(amount, false) : "",
              DatabaseManager::Current().GetTextCommon(eText_CommonDB::MPDetail));
}

void ItemDetailDisplay::ApplyGem(int64_t amount) {
    Icon()->ApplyGem();
    ShowWords(UIUtility::GetPresentTypeToName(ePresentType::LimitedGem, -1),
              amount > 0 ? UIUtility::GemValueToString(amount, false) : "", "");
}

void ItemDetailDisplay::SetActive(bool flag) {
    GetNode()->SetActive(flag);
    OptionalPart::Show(m_VariableIconCloner, flag);
}
