/*
 * Shows goods in their frames, with a small component for each kind of goods. Most of them pass
 * their IDs straight to the picture they hold. The item icon also reads the item's master data to
 * decide on stars, ribbon and shine, and the detail icon wraps a cloned item icon and remembers
 * its item for the click.
 */
#include "ui/widgets/icons/ItemIconWithFrame.h"

#include "data/master/DatabaseManager.h"
#include "data/master/tables/ItemListDB.h"
#include "platform/ui/Image.h"
#include "system/GameSystem.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/widgets/OptionalPart.h"
#include "ui/widgets/details/ItemDetailWindow.h"
#include "ui/widgets/marks/GrowthMarks.h"
#include "ui/widgets/marks/ReflectFrameImage.h"
#include "ui/widgets/pictures/GoodsPictures.h"

FIELDS(ItemIconWithFrame, m_Icon, m_RareStar, m_Ribbon, m_Reflection);
REQUIRED(ItemIconWithFrame, m_Icon, m_RareStar);
FIELDS(ItemIconWithDetail, m_IconCloner);
REQUIRED(ItemIconWithDetail, m_IconCloner);
METHODS(ItemIconWithDetail, OnClickCallBack);
FIELDS(PackageIconWithFrame, m_Icon);
FIELDS(OrbIconWithFrame, m_Icon);
FIELDS(RoomObjectIconWithFrame, m_Icon);
FIELDS(TownObjectIconWithFrame, m_Icon);

namespace {

// Takes any of the picture types here through their common ASyncImage handle, and skips a field
// that the template left empty.
void Clear(const Handle<ASyncImage>& picture) {
    if (picture) {
        picture->Destroy();
    }
}

} // namespace

bool ItemIconWithFrame::Apply(int itemID, bool appeal, bool visibleRarity) {
    // No item (-1) hides the ribbon and the shine as well: a cell that showed a featured item and is reused empty
    // would otherwise keep its look.
    const ItemListDB_Param& item = ItemListDB_Ext::GetParam(DatabaseManager::Current().GetItemListDB(), itemID);
    // Both the caller and the item must agree: an item with m_Appeal 1 stays plain when appeal is
    // false.
    const bool isFeatured = itemID != -1 && appeal && item.m_Appeal > 0;
    m_Icon->Apply(itemID);
    m_RareStar->Apply(itemID != -1 && visibleRarity ? item.m_Rare : eRare::None);
    OptionalPart::Show(m_Ribbon, isFeatured);
    if (m_Reflection) {
        m_Reflection->Activate(isFeatured);
    }
    return isFeatured;
}

void ItemIconWithFrame::Destroy() {
    // Only the picture goes. Stars, ribbon and shine stay until the next Apply, and Apply(-1)
    // resets them too.
    Clear(m_Icon);
}

void ItemIconWithFrame::SetEnableRenderItemIcon(bool flg) {
    OptionalPart::Show(m_Icon, flg);
}

void ItemIconWithDetail::Apply(int itemID, bool appeal) {
    m_ItemID = itemID;
    m_IconCloner->GetInst<ItemIconWithFrame>()->Apply(itemID, appeal, true);
}

void ItemIconWithDetail::OnClickCallBack() {
    // Opens the item given to the last Apply.
    GameSystem::Inst()->GetItemDetailWindow()->OpenItem(m_ItemID);
}

void PackageIconWithFrame::Apply(int packageID) {
    m_Icon->Apply(packageID);
}

void PackageIconWithFrame::Destroy() {
    Clear(m_Icon);
}

void PackageIconWithFrame::SetEnableRenderItemIcon(bool flg) {
    OptionalPart::Show(m_Icon, flg);
}

void OrbIconWithFrame::Apply(int orbID) {
    m_Icon->Apply(orbID);
}

void OrbIconWithFrame::Destroy() {
    Clear(m_Icon);
}

void RoomObjectIconWithFrame::Apply(eRoomObjectCategory category, int roomObjectID) {
    m_Icon->Apply(category, roomObjectID);
}

void RoomObjectIconWithFrame::Destroy() {
    Clear(m_Icon);
}

void TownObjectIconWithFrame::Apply(int townObjectID, int lv) {
    m_Icon->Apply(townObjectID, lv);
}

void TownObjectIconWithFrame::Destroy() {
    Clear(m_Icon);
}
