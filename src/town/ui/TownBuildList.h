#pragma once

class TownShopListDB;

/// The entries of a build list: the facilities of the shop list that fit its category, with their costs and counts,
/// or the player's stored facilities. They are collected, filtered and sorted once an opening.
class TownBuildList {
public:
    enum class eCategory { Area, Product, Buff, Have };

    struct TownObj {
        int objID = 0;
        int sortID = 0;
        int64_t mngID = -1;
        int cost = 0;
        int costMP = 0;
        int lv = 0;
        int buildNum = 0;
    };

    /// The entries are built again on the next update.
    void Open(eCategory category);
    /// Builds the entries once opened; true once they are there.
    bool UpdateOpen();
    bool IsAvailable() const { return m_IsAvailable; }
    eCategory Category() const { return m_Category; }
    const TownObj* GetItem(int idx) const;
    int GetItemNum() const { return m_IsAvailable ? Count(m_ObjList) : 0; }
    /// By sort key, ascending.
    static int CompareTownBuildSort(const TownObj& a, const TownObj& b);

private:
    void ListUpHave();
    void ListUpShop();

    bool m_IsAvailable = false;
    bool m_IsOpen = false;
    std::vector<TownObj> m_ObjList;
    const TownShopListDB* m_ShopListDB = nullptr;
    eCategory m_Category = eCategory::Area;
};
