#include "ui/framework/overlays/header/GlobalContentRoomWindow.h"

#include "assets/sprites/SpriteManager.h"
#include "character/tables/TitleListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "goals/OfferManager.h"
#include "system/GameSystem.h"
#include "ui/framework/overlays/header/GlobalContentRoomCells.h"
#include "ui/framework/select/TabGroup.h"
#include "ui/widgets/marks/Badge.h"

FIELDS(GlobalContentRoomScroll);
FIELDS(GlobalContentRoomWindow, m_MainOfferObj, m_SubOfferObj, m_TabGroup, m_BadgeTemplate, m_MainOfferScroll,
       m_SubOfferScroll);

namespace {

/// The released works in their table's order, those with `comesFirst` ahead of the others; works of the same order
/// keep the order in which the offer service gave them.
std::vector<Ref<OfferTitleData>> ReleasedTitles(bool OfferTitleData::*comesFirst) {
    const GameSystem& game = *GameSystem::Inst();
    auto titles = game.OfferMng()->GetTitles();
    std::erase_if(titles, [](const auto& title) { return !title->m_IsReleased; });
    std::ranges::stable_sort(titles, {}, [&](const Ref<OfferTitleData>& title) {
        const int order = TitleListDB_Ext::GetParam(game.DbMng()->GetTitleListDB(), title->m_TitleType).m_Order;
        return std::pair(!(*title.*comesFirst), order);
    });
    return titles;
}

} // namespace

void GlobalContentRoomScroll::UnloadAll() {
    for (const auto& item : m_ActiveDispItemList) {
        item->m_ItemIconObject->Destroy();
    }
    GameSystem::Inst()->SpriteMng()->ForceSetCacheClearFlg(SpriteManager::eSpriteType::TitleIcon);
}

void GlobalContentRoomWindow::Setup(Callback<const Ref<OfferTitleData>&> onClick) {
    m_OnClick = std::move(onClick);
    // The header sets the window up each time it shows the list. The lists, the tabs and their one subscription are
    // made once, and the tab that the player last chose stays chosen; a later call only takes the new callback.
    if (!m_Badges.empty()) {
        return;
    }
    m_MainOfferScroll->Setup();
    m_SubOfferScroll->Setup();
    const DatabaseManager& db = *GameSystem::Inst()->DbMng();
    m_TabGroup->Setup({db.GetTextCommon(eText_CommonDB::ContentRoomListTabMain),
                       db.GetTextCommon(eText_CommonDB::ContentRoomListTabSub)},
                      -1);
    m_TabGroup->OnChangeIdx() += Bind(this, &GlobalContentRoomWindow::CallbackChangeTab);
    for (int i = 0; i < m_TabGroup->GetButtonNum(); ++i) {
        const auto badge = Instantiate(m_BadgeTemplate, m_TabGroup->GetButton(i)->RectTransform());
        badge->GetNode()->SetAnchoredPosition({CONTENTROOMLIST_BADGE_POS_X, CONTENTROOMLIST_BADGE_POS_Y});
        // A badge shows nothing until it is given a count, whatever its template shows.
        badge->Apply(0);
        m_Badges.push_back(badge);
    }
    m_Mode = eMode::MainOffer;
}

void GlobalContentRoomWindow::ApplyList(eMode mode) {
    m_Mode = mode;
    const bool isSub = mode == eMode::SubOffer;
    m_MainOfferObj->SetActive(!isSub);
    m_SubOfferObj->SetActive(isSub);
    m_TabGroup->ChangeIdx(ToInt(mode));
    ScrollViewBase& list = *(isSub ? m_SubOfferScroll : m_MainOfferScroll);
    list.RemoveAllData();
    for (const auto& title :
         ReleasedTitles(isSub ? &OfferTitleData::m_IsExistSubOffer : &OfferTitleData::m_IsUnlocked)) {
        list.AddItem(MakeRef<ContentRoomItemData>(title, m_OnClick));
    }
}

void GlobalContentRoomWindow::Unload() {
    m_MainOfferScroll->UnloadAll();
    m_SubOfferScroll->UnloadAll();
}

void GlobalContentRoomWindow::SetBadgeValue(int main, int sub) {
    if (!m_Badges.empty()) {
        m_Badges[ToInt(eMode::MainOffer)]->Apply(main);
        m_Badges[ToInt(eMode::SubOffer)]->Apply(sub);
    }
}
