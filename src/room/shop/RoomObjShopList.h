#pragma once

// The RoomObjShopList family: RoomObjShopList, the furniture shop's offer with the sale of stored pieces; and
// RoomObjHaveList, the player's stored pieces. Both are the lists of the furniture list window.

#include "room/RoomListFilter.h"

class CorvelwwwParam;
class UserRoomObjectData;

class RoomObjShopList : public Tracked, public Shareable {
public:
    /// Fetches the offer unless it is at hand.
    void Open();
    bool UpdateOpen() const { return m_IsOpen && m_IsAvailable; }
    bool IsAvailable() const { return m_IsAvailable; }
    /// The server refused the offer since the last Open.
    bool IsFailed() const { return m_IsFailed; }
    /// The next Open fetches the offer again.
    void MarkRefresh();

    void Request_GetList();
    void OnResponse_GetList(const Ref<CorvelwwwParam>& param);

    /// None while the offer is not at hand, or when it does not sell that piece.
    Ref<RoomShopObjData> GetItem(eRoomObjectCategory category, int id) const;
    Ref<RoomShopObjData> GetItemAt(int index) const;
    int GetItemNum() const { return m_IsAvailable ? Count(m_ObjList) : 0; }
    const std::vector<Ref<RoomShopObjData>>& GetFilteredItemList() const { return m_FilteredObjList; }
    Ref<RoomShopObjData> GetFilteredItem(int index) const;
    int GetFilteredItemNum() const { return m_IsAvailable ? Count(m_FilteredObjList) : 0; }
    void ClearFilter();
    void DoFilter(eRoomObjectCategory category);
    int GetSimulateFilteredItemNum(eRoomObjectCategory category) const;
    int GetSimulateFilteredAllItemNum() const;
    /// Featured first, then those on sale, then by sort id (negatives last) and id.
    static bool Comp(const RoomShopObjData& x, const RoomShopObjData& y);
    /// Copies the whole offer into the record that outlives the scene.
    void BufferingObjList();

    /// Sells `objNum` stored pieces of the kind; `onResponse` hears a success, `onRefused` a refusal.
    void ExecuteSale(eRoomObjectCategory category, int objID, int objNum, Callback<> onResponse,
                     Callback<> onRefused = {});

private:
    void OnResponse_Sale(const Ref<CorvelwwwParam>& param);

    bool m_IsAvailable = false;
    bool m_IsOpen = false;
    bool m_IsFailed = false;
    std::vector<Ref<RoomShopObjData>> m_ObjList;
    std::vector<Ref<RoomShopObjData>> m_FilteredObjList;
    Ref<UserRoomObjectData> m_SaleObjData;
    std::vector<int64_t> m_SaleMngIDList;
    Callback<> m_OnResponseSale;
    Callback<> m_OnRefusedSale;
};

class RoomObjHaveList {
public:
    void Open(bool useFilter);
    /// Builds the list once it is open; false when there was nothing to do.
    bool UpdateOpen();
    bool IsAvailable() const { return m_IsAvailable; }
    void ClearFilter();
    void DoFilter(eRoomObjectCategory category);
    Ref<RoomObj> GetItem(int index) const;
    int GetItemNum() const { return m_IsAvailable ? Count(m_ObjList) : 0; }
    Ref<RoomObj> GetFilteredItem(int index) const;
    int GetFilteredItemNum() const { return m_IsAvailable ? Count(m_FilteredObjList) : 0; }
    int GetSimulateFilteredItemNum(eRoomObjectCategory category) const;
    int GetSimulateFilteredAllItemNum() const;
    /// By sort id (negatives last), then id.
    static bool Comp(const RoomObj& x, const RoomObj& y);
    /// Copies the whole list into the record that outlives the scene.
    void BufferingObjList();

private:
    bool m_IsAvailable = false;
    bool m_IsOpen = false;
    bool m_flgUseFilter = false;
    std::vector<Ref<RoomObj>> m_ObjList;
    std::vector<Ref<RoomObj>> m_FilteredObjList;
};
