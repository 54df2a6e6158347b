/*
 * Collects the entries of a build list in two steps. Open only notes the category and marks the
 * list unavailable; UpdateOpen, called repeatedly until it returns true, fills it once the game is
 * available. The entries are either the player's facilities that do not stand on the grid or the
 * shop's rows that pass the category and tutorial filters, sorted by sort key. Until the list is
 * available, GetItem gives null and the count is 0, so entries of an earlier opening are not seen.
 */
#include "town/ui/TownBuildList.h"

#include "data/master/DatabaseManager.h"
#include "data/player/UserDataManager.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "town/TownUtility.h"
#include "town/UserTownData.h"
#include "town/UserTownObjectData.h"
#include "town/UserTownUtil.h"
#include "town/tables/TownObjectListDB.h"
#include "town/tables/TownShopListDB.h"

namespace {

using Condition = TownDefine::eTownLevelUpConditionCategory;

// Decides which shop rows a list takes; Product joins two categories, items and money. Have takes
// none, because ListUpHave fills it from the player's own facilities.
bool PassesListFilter(TownBuildList::eCategory list, eTownObjectCategory category) {
    switch (list) {
    case TownBuildList::eCategory::Area: return category == eTownObjectCategory::Contents;
    case TownBuildList::eCategory::Product:
        return category == eTownObjectCategory::Item || category == eTownObjectCategory::Money;
    case TownBuildList::eCategory::Buff: return category == eTownObjectCategory::Buf;
    case TownBuildList::eCategory::Have: return false;
    }
    return false;
}

/// In the town's tutorial a build step offers only its own facilities.
bool PassesTutorial(eTownTutorialStep step, const TownObjectListDB_Param& row) {
    switch (step) {
    case eTownTutorialStep::BuildMoney: return row.m_Category == eTownObjectCategory::Money && row.m_Tutorial != 0;
    case eTownTutorialStep::BuildWeapon: return row.m_Category == eTownObjectCategory::Item && row.m_Tutorial != 0;
    default: return true;
    }
}

int OwnedNum(int objID) {
    const auto& town = GameSystem::Inst()->UserDataMng()->GetUserTownData();
    // Counts as none while the town's data is not there.
    return town ? town->GetStoreDataNum(objID) : 0;
}

} // namespace

void TownBuildList::Open(eCategory category) {
    m_Category = category;
    // Opening the same category again also forces a rebuild, so costs and counts are fresh.
    m_IsAvailable = false;
    m_IsOpen = true;
}

bool TownBuildList::UpdateOpen() {
    if (!m_IsOpen) {
        return false;
    }
    // Later polls end here and do not collect the entries again.
    if (m_IsAvailable) {
        return true;
    }
    const auto game = GameSystem::Inst();
    // Nothing has changed yet, so the caller can simply ask again next frame.
    if (!game || !game->IsAvailable()) {
        return false;
    }
    m_ObjList.clear();
    if (m_Category == eCategory::Have) {
        ListUpHave();
    } else {
        // Borrowed for ListUpShop only and cleared below, so the pointer is not kept between
        // openings.
        m_ShopListDB = &DatabaseManager::Current().GetTownShopListDB();
        ListUpShop();
    }
    // Stable, so entries with equal keys keep the order they were collected in: two copies of one
    // facility stay in the player's order.
    std::ranges::stable_sort(m_ObjList,
                             [](const TownObj& a, const TownObj& b) { return CompareTownBuildSort(a, b) < 0; });
    m_ShopListDB = nullptr;
    m_IsAvailable = true;
    return true;
}

void TownBuildList::ListUpHave() {
    const UserDataManager& player = *GameSystem::Inst()->UserDataMng();
    const TownObjectListDB& objects = DatabaseManager::Current().TownObjListDB();
    const auto& town = player.GetUserTownData();
    // The facilities standing on the grid, taken once: a player may hold thousands, and a search of the grid for
    // each would keep the list's opening frame waiting for the square of the count.
    std::unordered_set<int64_t> built;
    if (town) {
        for (const auto& building : town->Buildings()) {
            built.insert(building->m_ManageID);
        }
    }
    for (const Ref<UserTownObjectData>& facility : player.UserTownObjDatas()) {
        const eTownObjectCategory category = TownObjectListDB_Ext::GetParam(objects, facility->ObjID()).m_Category;
        if (category == eTownObjectCategory::Area || category == eTownObjectCategory::Contents) {
            continue;
        }
        // Matched by management id, not by object id, so a stored copy is listed even while
        // another of the same kind stands in the town.
        if (built.contains(facility->m_ManageID)) {
            continue;
        }
        // Sorted by object id here, while the shop's entries use the table's sort key. The costs
        // keep their default of 0.
        m_ObjList.push_back({.objID = facility->ObjID(),
                             .sortID = facility->ObjID(),
                             .mngID = facility->m_ManageID,
                             .lv = facility->Lv(),
                             .buildNum = OwnedNum(facility->ObjID())});
    }
}

void TownBuildList::ListUpShop() {
    const TownObjectListDB& objects = DatabaseManager::Current().TownObjListDB();
    const TutorialManager& tutorial = *GameSystem::Inst()->TutorialMng();
    const bool isTutorial = tutorial.IsTownTutorial();
    for (const TownShopListDB_Param& shop : m_ShopListDB->m_Params) {
        const TownObjectListDB_Param& row = TownObjectListDB_Ext::GetParam(objects, shop.m_ID);
        if (!PassesListFilter(m_Category, row.m_Category) || !PassesTutorial(tutorial.GetTownTutorialStep(), row)) {
            continue;
        }
        const int objID = shop.m_ID;
        // Only Area entries look up a copy the player already holds; the others carry -1. The
        // costs are those of reaching level 1, and both are 0 in the tutorial, as in
        // TownObjConfirmWindow::SetupBuild.
        m_ObjList.push_back({
            .objID = objID,
            .sortID = row.m_sortID,
            .mngID = m_Category == eCategory::Area ? UserTownUtil::GetStoreTownObj(objID) : -1,
            .cost = isTutorial ? 0 : TownUtility::GetTownObjectLevelUpConfirm(objID, 1, Condition::Gold),
            .costMP = isTutorial ? 0 : TownUtility::GetTownObjectLevelUpConfirm(objID, 1, Condition::Mirelo),
            .lv = 1,
            .buildNum = OwnedNum(objID),
        });
    }
}

const TownBuildList::TownObj* TownBuildList::GetItem(int idx) const {
    // The pointer leads into the vector, so it holds only until the next rebuild. An index out of
    // range gives null.
    return m_IsAvailable && HasIndex(m_ObjList, idx) ? &m_ObjList[size_t(idx)] : nullptr;
}

int TownBuildList::CompareTownBuildSort(const TownObj& a, const TownObj& b) {
    // Compared rather than subtracted, so keys far apart cannot overflow.
    return a.sortID > b.sortID ? 1 : a.sortID < b.sortID ? -1 : 0;
}
