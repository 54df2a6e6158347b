/*
 * Fills the panel of a package from the master tables, and a row for each of its contents.
 * PackageDetailDisplay::Apply looks the package up, destroys the old rows, clones the row template
 * once per content and hands the clone its content. The row keeps a copy of that content, chooses
 * by kind how to fill its icon and texts, and later answers a click from the same copy, so a row
 * needs its Apply before a click has something to open.
 */
#include "shop/store/PackageDetailDisplay.h"

#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/tables/ItemListDB.h"
#include "platform/ui/Text.h"
#include "room/tables/RoomObjectListDB.h"
#include "room/tables/RoomObjectListUtil.h"
#include "shop/tables/PackageItemListDB.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/widgets/OptionalPart.h"
#include "ui/widgets/details/ItemDetailWindow.h"
#include "ui/widgets/icons/VariableIconWithFrame.h"
#include "weapon/tables/WeaponListDB.h"

FIELDS(ShopPackageContentDetail, m_IconCloner, m_txtItemValue, m_txtItemName);
REQUIRED(ShopPackageContentDetail, m_IconCloner, m_txtItemValue, m_txtItemName);
METHODS(ShopPackageContentDetail, OnClick);
FIELDS(PackageDetailDisplay, m_VariableIconCloner, m_NameText, m_ListParent, m_ContentTemplate, m_DetailText);
REQUIRED(PackageDetailDisplay, m_VariableIconCloner, m_NameText, m_ListParent, m_ContentTemplate, m_DetailText);

// The content is stored first because the helpers and HasDetail read m_data, not the parameter.
// For a kind without a case the icon and the texts stay, but the stored content and the button's
// input still change.
void ShopPackageContentDetail::Apply(const PackageItemContentsDB_Param& param) {
    m_data = param;
    switch (param.itemType) {
    case ePresentType::Chara: ApplyChara(); break;
    case ePresentType::Item: ApplyItem(); break;
    case ePresentType::Weapon: ApplyWeapon(); break;
    case ePresentType::RoomObject: ApplyRoomObj(); break;
    case ePresentType::MRLPoint: ApplyMRLPoint(); break;
    case ePresentType::Gold: ApplyGold(); break;
    default: break;
    }
    // A row may come without a button. HasDetail looks at the content stored above, so a row
    // applied again gets the input state of its new kind.
    if (m_Button) {
        m_Button->SetIsEnableInput(HasDetail());
    }
}

void ShopPackageContentDetail::ApplyChara() {
    Icon().ApplyChara(m_data.itemId);
    Write(CharacterListDB_Ext::GetParam(DatabaseManager::Current().CharaListDB(), m_data.itemId).m_Name,
          UIUtility::ItemHaveNumToString(m_data.itemAmount));
}

void ShopPackageContentDetail::ApplyItem() {
    Icon().ApplyItem(m_data.itemId);
    Write(ItemListDB_Ext::GetParam(DatabaseManager::Current().GetItemListDB(), m_data.itemId).m_Name,
          UIUtility::ItemHaveNumToString(m_data.itemAmount));
}

void ShopPackageContentDetail::ApplyWeapon() {
    Icon().ApplyWeapon(m_data.itemId);
    Write(WeaponListDB_Ext::GetParam(DatabaseManager::Current().GetWeaponListDB(), m_data.itemId).m_WeaponName,
          UIUtility::ItemHaveNumToString(m_data.itemAmount));
}

void ShopPackageContentDetail::ApplyRoomObj() {
    Icon().ApplyRoomObject(m_data.itemId);
    Write(RoomObjectListUtil::GetAccessKeyToObjectParam(m_data.itemId).m_Name,
          UIUtility::ItemHaveNumToString(m_data.itemAmount));
}

// The points are named by a common text instead of a table entry, so just the amount of the
// content is used and its itemId is ignored. Gold works the same way with its own number format.
void ShopPackageContentDetail::ApplyMRLPoint() {
    Icon().ApplyMirelo();
    Write(DatabaseManager::Current().GetTextCommon(eText_CommonDB::MireloPoint),
          UIUtility::MPValueToString(m_data.itemAmount));
}

void ShopPackageContentDetail::ApplyGold() {
    Icon().ApplyGold();
    Write(DatabaseManager::Current().GetTextCommon(eText_CommonDB::Gold),
          UIUtility::MoneyValueToString(m_data.itemAmount));
}

// The kind is tested here too, so a click that still arrives for a character, a weapon or a room
// object opens nothing.
void ShopPackageContentDetail::OnClick() {
    if (HasDetail()) {
        GameSystem::Inst()->GetItemDetailWindow()->OpenPresent(m_data.itemType, m_data.itemId);
    }
}

VariableIconWithFrame& ShopPackageContentDetail::Icon() const {
    return *m_IconCloner->GetInst<VariableIconWithFrame>();
}

void ShopPackageContentDetail::Write(std::string_view name, std::string_view amount) {
    m_txtItemName->SetText(name);
    m_txtItemValue->SetText(amount);
}

// One test serves both the button's input and the click, which keeps the two in step. A further
// kind with a detail window has to be added here.
bool ShopPackageContentDetail::HasDetail() const {
    const ePresentType type = m_data.itemType;
    return type == ePresentType::Item || type == ePresentType::MRLPoint || type == ePresentType::Gold;
}

void PackageDetailDisplay::Apply(int itemID) {
    const DatabaseManager& db = DatabaseManager::Current();
    const PackageItemListDB_Param& package = PackageItemListDB_Ext::GetParam(db.GetPackageItemListDB(), itemID);
    m_VariableIconCloner->GetInst<VariableIconWithFrame>()->ApplyPackageItem(itemID);
    m_NameText->SetText(package.name);
    m_DetailText->SetText(package.detail);

    // Every child of the list parent goes, not just rows made here, so the template must not be
    // placed under it: it is cloned right below.
    for (const Handle<Node>& row : m_ListParent->Children()) {
        row->Destroy();
    }
    // Contents are found by the packageID of the entry looked up above, not by the itemID passed
    // in.
    for (const auto& content :
         PackageItemContentsDB_Ext::GetPackageContents(db.GetPackageItemContentsDB(), package.packageID)) {
        const auto row = Instantiate(m_ContentTemplate, m_ListParent);
        // A clone may start as inactive as its template, so it is switched on explicitly.
        row->GetNode()->SetActive(true);
        row->Apply(content);
    }
}

void PackageDetailDisplay::SetActive(bool active) {
    GetNode()->SetActive(active);
    OptionalPart::Show(m_VariableIconCloner, active);
}
