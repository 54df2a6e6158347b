/*
 * Fills the cells of the two content room lists, one for main offers and one for sub offers.
 * ApplyData runs the base class's step, takes the work from the list entry and passes it to the
 * shared ShowTitle, which shows the open work or the reason why it is locked. The details of an
 * open work follow: the offer status in one list, the state and three counts in the other. Sub
 * offer numbers go through CountOf, so that state, attention mark and text agree on whether new
 * offers count.
 */
#include "ui/framework/overlays/header/GlobalContentRoomCells.h"

#include "character/tables/TitleListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserDataManager.h"
#include "goals/offer/OfferTitleDataStatus.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/widgets/pictures/BannerPictures.h"

FIELDS(ContentRoomCell, m_TransitButton, m_UnlockedObj, m_TitleIcon, m_AttentionObj, m_LockedText);
FIELDS(GlobalContentRoomScrollItem, m_OfferStatusCloner);
FIELDS(GlobalSubOfferScrollItem, m_StateIcon, m_SpriteNothing, m_SpriteOccurred, m_SpriteWIP, m_SpriteWIPReach,
       m_StateDescript, m_CountText);

namespace {

using OfferDefine::eState;

// Can be called only while GameSystem exists.
const DatabaseManager& Db() {
    return *GameSystem::Inst()->DbMng();
}

// Without the unlock item, Occurred gives 0 whatever the title holds, while offers under way still
// count. A state without a case gives 0 too.
int CountOf(const OfferTitleData& title, eState state) {
    switch (state) {
    case eState::Occurred: return GlobalSubOfferScrollItem::HaveItem() ? title.m_SubOfferOccurredCount : 0;
    case eState::WIP: return title.m_SubOfferWipCount;
    case eState::WIP_Reach: return title.m_SubOfferWipReachCount;
    default: return 0;
    }
}

} // namespace

Ref<OfferTitleData> ContentRoomCell::GetTitleData() const {
    const auto entry = m_Data.As<ItemData>();
    return entry ? entry->m_TitleData : nullptr;
}

// The switches are written for both cases, so a cell that is applied again does not keep the look
// of the work before. The title icon is applied only for an open work.
void ContentRoomCell::ShowTitle(const OfferTitleData& title, bool isOpen, bool isAttention, eText_CommonDB lockedText) {
    m_TransitButton->SetInteractable(isOpen);
    m_UnlockedObj->SetActive(isOpen);
    m_LockedText->GetNode()->SetActive(!isOpen);
    m_AttentionObj->SetActive(isAttention);
    if (isOpen) {
        m_LockedText->SetText("");
        m_TitleIcon->Apply(title.m_TitleType);
        return;
    }
    // The work's name is put into the locked text, so each list can pass a sentence of its own.
    const auto& work = TitleListDB_Ext::GetParam(Db().GetTitleListDB(), title.m_TitleType);
    m_LockedText->SetText(Db().GetTextCommon(lockedText, work.m_DisplayName));
}

void ContentRoomCell::Destroy() {
    ScrollItemIcon::Destroy();
    // The base class does not know this icon. The scroll's UnloadAll relies on this call to give
    // it back.
    m_TitleIcon->Destroy();
}

void GlobalContentRoomScrollItem::ApplyData() {
    ScrollItemIcon::ApplyData();
    const auto title = GetTitleData();
    // Without an entry the cell stays as the base class left it.
    if (!title) {
        return;
    }
    ShowTitle(*title, title->m_IsUnlocked, title->IsAttention(), eText_CommonDB::ContentRoomListLockedText);
    if (title->m_IsUnlocked) {
        m_OfferStatusCloner->GetInst<OfferTitleDataStatus>()->Apply(title);
    }
}

bool GlobalSubOfferScrollItem::HaveItem() {
    return GameSystem::Inst()->UserDataMng()->GetItemNum(OfferDefine::SUBOFFER_UNLOCK_ITEM_ID) > 0;
}

// The order of the list is the order of urgency. With 2 Occurred, 3 WIP and no WIP_Reach the
// result is Occurred, or WIP if the player lacks the item.
eState GlobalSubOfferScrollItem::GetSubOfferState(const OfferTitleData& titleData) {
    for (const eState state : {eState::WIP_Reach, eState::Occurred, eState::WIP}) {
        if (CountOf(titleData, state) > 0) {
            return state;
        }
    }
    return eState::Nothing;
}

// 999 is still written as it is; from 1000 on the text is the count-stop form of "999".
std::string GlobalSubOfferScrollItem::GetSubOfferCount(const OfferTitleData& titleData, eState state) {
    const int count = CountOf(titleData, state);
    return count > SUBOFFER_COUNTSTOP ? UIUtility::GetCountStopString(std::to_string(SUBOFFER_COUNTSTOP))
                                      : std::to_string(count);
}

void GlobalSubOfferScrollItem::ApplyData() {
    using enum eText_CommonDB;
    ScrollItemIcon::ApplyData();
    const auto title = GetTitleData();
    if (!title) {
        return;
    }
    // An unlocked work that has no sub offers is shown as locked in this list.
    const bool isOpen = title->m_IsUnlocked && title->m_IsExistSubOffer;
    // WIP is left out, as such offers alone do not raise the attention mark.
    const int pressing = CountOf(*title, eState::Occurred) + CountOf(*title, eState::WIP_Reach);
    ShowTitle(*title, isOpen, isOpen && pressing > 0, SubOfferLockedText);
    if (!isOpen) {
        return;
    }
    switch (GetSubOfferState(*title)) {
    case eState::Occurred: ShowState(m_SpriteOccurred, SubOfferStatusDescript_Occurred); break;
    case eState::WIP: ShowState(m_SpriteWIP, SubOfferStatusDescript_WIP); break;
    case eState::WIP_Reach: ShowState(m_SpriteWIPReach, SubOfferStatusDescript_WIPReach); break;
    default: ShowState(m_SpriteNothing, SubOfferStatusDescript_Nothing); break;
    }
    // The order Occurred, WIP, WIP_Reach has to match the places in the text. Without the item the
    // first number reads 0.
    m_CountText->SetText(Db().GetTextCommon(SubOfferPointValue, GetSubOfferCount(*title, eState::Occurred),
                                            GetSubOfferCount(*title, eState::WIP),
                                            GetSubOfferCount(*title, eState::WIP_Reach)));
}

void GlobalSubOfferScrollItem::ShowState(const Ref<Sprite>& icon, eText_CommonDB description) {
    m_StateIcon->SetSprite(icon);
    m_StateDescript->SetText(Db().GetTextCommon(description));
}
