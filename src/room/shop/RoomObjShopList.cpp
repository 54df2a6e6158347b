/*
 * Fills and filters the two lists of the furniture window, and sells stored pieces. The shop's
 * offer comes from the server and is joined with the furniture table; the stored pieces come from
 * the player's own data. Both then take the same path: sort `m_ObjList`, copy it to the backup
 * record, raise `m_IsAvailable` and derive `m_FilteredObjList`. The lookups give nothing until
 * that flag is up, so a caller opens a list and polls. A sale keeps its record, piece ids and
 * callbacks in members from the request to the answer.
 */
#include "room/shop/RoomObjShopList.h"

#include "assets/sound/SoundIds.h"
#include "assets/sound/SoundManager.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserDataManager.h"
#include "net/APIUtility.h"
#include "net/CorvelwwwParam.h"
#include "net/NetworkQueueManager.h"
#include "net/ResultCode.h"
#include "net/endpoints/RoomEndpoints.h"
#include "room/RoomObjListBackupParam.h"
#include "room/UserRoomObjectData.h"
#include "room/UserRoomUtil.h"
#include "room/tables/RoomObjectListDB.h"
#include "room/tables/RoomObjectListUtil.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "town/field/net/FieldNetUtil.h"
#include "ui/framework/overlays/ConnectingUI.h"

namespace {

bool IsRoomTutorial() {
    const auto game = GameSystem::Inst();
    return game && game->TutorialMng()->IsRoomTutorial();
}

// Null while there is no game; the buffering methods then skip their copy.
RoomObjListBackupParam* Backup() {
    const auto game = GameSystem::Inst();
    return game ? game->GetRoomObjListBackupParam().Get() : nullptr;
}

void OpenConnecting() {
    const auto game = GameSystem::Inst();
    if (game && game->ConnectingIcon()) {
        game->ConnectingIcon()->Open();
    }
}

/// Sort ids of 0 or more come first, the smaller first; then the smaller id.
template <class Entry>
bool BySort(const Entry& x, const Entry& y) {
    // Sort ids 3, -1, 0 and -5 come out as 0, 3, -5, -1: the sign is settled first, then the plain
    // comparison holds within either group. Entries equal in both fields compare false both ways,
    // as a sort needs.
    if ((x.sortID >= 0) != (y.sortID >= 0)) {
        return x.sortID >= 0;
    }
    if (x.sortID != y.sortID) {
        return x.sortID < y.sortID;
    }
    return x.id < y.id;
}

// An index outside the list, or a list not yet available, gives an empty Ref, so callers may pass
// an index unchecked.
template <class Entry>
Ref<Entry> At(bool available, const std::vector<Ref<Entry>>& list, int index) {
    return available && index >= 0 && index < Count(list) ? list[size_t(index)] : nullptr;
}

// The list comes in by value: erasing works on a copy, and the caller's full list keeps its
// entries for the next category.
template <class Entry>
std::vector<Ref<Entry>> OfCategory(std::vector<Ref<Entry>> list, eRoomObjectCategory category) {
    std::erase_if(list, [&](const Ref<Entry>& e) { return e->category != category; });
    return list;
}

} // namespace

// ---- The shop's offer

void RoomObjShopList::Open() {
    // A refusal counts for one opening. Clearing it here lets the screen try again instead of
    // turning back at once.
    m_IsOpen = true;
    m_IsFailed = false;
    if (!m_IsAvailable) {
        Request_GetList();
    }
}

// Lowering the flag is what makes the next Open send a request. Until the answer comes, the
// lookups give nothing and the counts are 0.
void RoomObjShopList::MarkRefresh() {
    m_IsAvailable = false;
    m_ObjList.clear();
    m_FilteredObjList.clear();
}

void RoomObjShopList::Request_GetList() {
    const Ref<RoomObjShopList> self = RefTo(this);
    NetworkQueueManager::Request(
        RoomObjectRequest::GetList(RoomObjectRequestTypes::GetList{},
                                   Unowned([self](const Ref<CorvelwwwParam>& p) { self->OnResponse_GetList(p); })));
    OpenConnecting();
}

// The answer is read with no dialog of its own, because a refusal is shown here and noted in
// `m_IsFailed`, which the shop screen polls in order to leave.
void RoomObjShopList::OnResponse_GetList(const Ref<CorvelwwwParam>& param) {
    const auto response = RoomObjectResponse::GetList(param, ResponseCommon::DialogType::None);
    if (!response) {
        return;
    }
    if (!response->IsSuccess()) {
        m_IsFailed = true;
        APIUtility::ShowErrorWindowOk(ResultExtension::ToMessageString(response->GetResult()));
        return;
    }
    m_ObjList.clear();
    m_FilteredObjList.clear();
    // Read once for the whole answer. In the tutorial, rows with `m_Tutorial` 0 are left out and
    // the others cost 0.
    const bool tutorial = IsRoomTutorial();
    const auto game = GameSystem::Inst();
    const DateTime now = game ? game->ServerTime() : DateTime();
    // The rows of each access key in the table's order, taken once: a search of the whole table for each piece on
    // offer would cost the frame the pieces times the rows.
    std::unordered_map<int, std::vector<const RoomObjectListDB_Param*>> rowsByKey;
    for (const RoomObjectListDB_Param& row : DatabaseManager::Current().GetRoomObjectListDB().m_Params) {
        rowsByKey[row.m_DBAccessID].push_back(&row);
    }
    for (const auto& offered : WWWTypes::Present(response->roomObjects)) {
        const auto rows = rowsByKey.find(offered->id);
        if (rows == rowsByKey.end()) {
            continue;
        }
        // Rows can share an access key, so one offered piece may make several entries, all with
        // the server's price.
        for (const RoomObjectListDB_Param* listed : rows->second) {
            const RoomObjectListDB_Param& row = *listed;
            if (tutorial && row.m_Tutorial == 0) {
                continue;
            }
            auto entry = MakeRef<RoomShopObjData>();
            entry->category = row.m_Category;
            entry->id = row.m_ID;
            entry->cost = tutorial ? 0 : offered->buyAmount;
            entry->isPickup = row.m_PickUp == 1;
            entry->sortID = row.m_Sort;
            // Both ends are exclusive: with a sale from 10:00 to 12:00, an answer handled at
            // exactly 10:00 or 12:00 gives no sale. The result stays with the entry until the
            // offer is fetched again.
            entry->sale = offered->bargainFlag == 1 && now > offered->bargainStartAt && now < offered->bargainEndAt;
            // The tutorial's piece stays free even while it is on sale.
            if (entry->sale && !tutorial) {
                entry->cost = offered->bargainBuyAmount;
            }
            m_ObjList.push_back(entry);
        }
    }
    // Stable, so entries that Comp holds equal keep the order of the offer.
    std::ranges::stable_sort(m_ObjList, [](const auto& x, const auto& y) { return Comp(*x, *y); });
    BufferingObjList();
    m_IsAvailable = true;
    ClearFilter();
}

// A featured piece comes before one that is merely on sale, whatever their sort ids; a piece that
// is both leads the featured ones.
bool RoomObjShopList::Comp(const RoomShopObjData& x, const RoomShopObjData& y) {
    if (x.isPickup != y.isPickup) {
        return x.isPickup;
    }
    if (x.sale != y.sale) {
        return x.sale;
    }
    return BySort(x, y);
}

// Searches the full list, so the tab or filter on show cannot hide a piece from the confirmation
// that looks it up.
Ref<RoomShopObjData> RoomObjShopList::GetItem(eRoomObjectCategory category, int id) const {
    if (!m_IsAvailable) {
        return {};
    }
    for (const auto& entry : m_ObjList) {
        if (entry->category == category && entry->id == id) {
            return entry;
        }
    }
    return {};
}

Ref<RoomShopObjData> RoomObjShopList::GetItemAt(int index) const {
    return At(m_IsAvailable, m_ObjList, index);
}

Ref<RoomShopObjData> RoomObjShopList::GetFilteredItem(int index) const {
    return At(m_IsAvailable, m_FilteredObjList, index);
}

// Drops the category alone: the entries still go through `DoFilterShopList`, as they do in
// DoFilter.
void RoomObjShopList::ClearFilter() {
    m_FilteredObjList = RoomUtility::DoFilterShopList(m_ObjList);
}

void RoomObjShopList::DoFilter(eRoomObjectCategory category) {
    m_FilteredObjList = RoomUtility::DoFilterShopList(OfCategory(m_ObjList, category));
}

// Counts what DoFilter would leave without touching the list on show; the window uses it to decide
// which tabs can be chosen.
int RoomObjShopList::GetSimulateFilteredItemNum(eRoomObjectCategory category) const {
    return Count(RoomUtility::DoFilterShopList(OfCategory(m_ObjList, category)));
}

int RoomObjShopList::GetSimulateFilteredAllItemNum() const {
    return Count(RoomUtility::DoFilterShopList(m_ObjList));
}

// ---- The sale of stored pieces

void RoomObjShopList::ExecuteSale(eRoomObjectCategory category, int objID, int objNum, Callback<> onResponse,
                                  Callback<> onRefused) {
    // The members hold one sale at a time. Starting another before the answer would replace the
    // ids and callbacks that OnResponse_Sale works with.
    m_OnResponseSale = std::move(onResponse);
    m_OnRefusedSale = std::move(onRefused);
    m_SaleObjData = UserRoomUtil::GetUserRoomObjData(category, objID);
    m_SaleMngIDList.clear();
    if (m_SaleObjData) {
        // Takes unlinked pieces in the record's order. With `objNum` 2 and pieces A (linked), B, C
        // and D, A is passed over and B and C are sold; if fewer are unlinked, fewer go.
        for (const auto& piece : m_SaleObjData->Pieces()) {
            if (Count(m_SaleMngIDList) >= objNum) {
                break;
            }
            if (!piece->m_LinkUse) {
                m_SaleMngIDList.push_back(piece->m_ManageID);
            }
        }
    }
    const Ref<RoomObjShopList> self = RefTo(this);
    NetworkQueueManager::Request(RoomObjectRequest::Sale(
        RoomObjectRequestTypes::Sale{.managedRoomObjectId = APIUtility::ArrayToStr(m_SaleMngIDList)},
        Unowned([self](const Ref<CorvelwwwParam>& p) { self->OnResponse_Sale(p); })));
    OpenConnecting();
}

void RoomObjShopList::OnResponse_Sale(const Ref<CorvelwwwParam>& param) {
    const auto response = RoomObjectResponse::Sale(param, ResponseCommon::DialogType::None);
    if (!response) {
        return;
    }
    // A refusal leaves the stored record as it was, so there is nothing to undo before the caller
    // hears of it.
    if (!response->IsSuccess()) {
        APIUtility::ShowErrorWindowOk(ResultExtension::ToMessageString(response->GetResult()));
        if (m_OnRefusedSale) {
            m_OnRefusedSale();
        }
        return;
    }
    FieldNetUtil::CopyPlayer(response->player);
    if (m_SaleObjData) {
        for (const int64_t id : m_SaleMngIDList) {
            m_SaleObjData->ReleaseLinkMngID(id);
        }
        // A kind with no piece left is no longer owned.
        if (m_SaleObjData->RawHaveNum() == 0) {
            auto list = UserDataManager::Current().UserRoomObjDatas();
            std::erase(list, m_SaleObjData);
            UserDataManager::Current().SetUserRoomObjDatas(std::move(list));
        }
    }
    if (const auto game = GameSystem::Inst()) {
        game->SoundMng()->PlaySE(eSoundSeListDB::SYS_SELL);
    }
    // Called last, so that the callback can build a list from the record as the sale left it.
    if (m_OnResponseSale) {
        m_OnResponseSale();
    }
}

// ---- The stored pieces

void RoomObjHaveList::Open(bool useFilter) {
    // Dropping the old result at each opening makes the list follow the player's current pieces.
    // The building itself waits for the next UpdateOpen.
    m_IsAvailable = false;
    m_IsOpen = true;
    m_flgUseFilter = useFilter;
}

bool RoomObjHaveList::UpdateOpen() {
    if (!m_IsOpen || m_IsAvailable) {
        return false;
    }
    m_ObjList.clear();
    for (const auto& owned : UserDataManager::Current().UserRoomObjDatas()) {
        // The test is on what remains, not on what is owned, so a kind can be absent here while
        // the player still has pieces of it.
        if (owned->RemainNum() <= 0) {
            continue;
        }
        auto entry = MakeRef<RoomObj>();
        entry->category = owned->ObjCategory();
        entry->id = owned->ObjID();
        entry->sortID = RoomObjectListUtil::GetObjectParam(owned->ObjCategory(), owned->ObjID()).m_Sort;
        m_ObjList.push_back(entry);
    }
    std::ranges::stable_sort(m_ObjList, [](const auto& x, const auto& y) { return Comp(*x, *y); });
    BufferingObjList();
    m_IsAvailable = true;
    ClearFilter();
    return true;
}

bool RoomObjHaveList::Comp(const RoomObj& x, const RoomObj& y) {
    return BySort(x, y);
}

void RoomObjHaveList::ClearFilter() {
    m_FilteredObjList = m_flgUseFilter ? RoomUtility::DoFilterHaveList(m_ObjList) : m_ObjList;
}

// The window opens the bedding choice with the filter off, and there the category alone decides.
void RoomObjHaveList::DoFilter(eRoomObjectCategory category) {
    auto list = OfCategory(m_ObjList, category);
    m_FilteredObjList = m_flgUseFilter ? RoomUtility::DoFilterHaveList(std::move(list)) : std::move(list);
}

Ref<RoomObj> RoomObjHaveList::GetItem(int index) const {
    return At(m_IsAvailable, m_ObjList, index);
}

Ref<RoomObj> RoomObjHaveList::GetFilteredItem(int index) const {
    return At(m_IsAvailable, m_FilteredObjList, index);
}

// Applies the filter whatever `m_flgUseFilter` says, so the number agrees with DoFilter after an
// opening with the filter on.
int RoomObjHaveList::GetSimulateFilteredItemNum(eRoomObjectCategory category) const {
    return Count(RoomUtility::DoFilterHaveList(OfCategory(m_ObjList, category)));
}

int RoomObjHaveList::GetSimulateFilteredAllItemNum() const {
    return Count(RoomUtility::DoFilterHaveList(m_ObjList));
}

void RoomObjShopList::BufferingObjList() {
    if (auto* backup = Backup()) {
        backup->SetRoomObjShopList(m_ObjList);
    }
}

void RoomObjHaveList::BufferingObjList() {
    if (auto* backup = Backup()) {
        backup->SetRoomObjHaveList(m_ObjList);
    }
}
