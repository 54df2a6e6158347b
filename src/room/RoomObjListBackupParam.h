/*
 * Remembers the tab, the scroll position and the loaded entries of the furniture list, so that a
 * screen can put them back. Tab and scroll are kept for each mode, while the entries are kept in
 * one list for the shop and one for owned furniture. The parts can be cleared separately.
 */
#pragma once

struct RoomObj;
struct RoomShopObjData;

/// Where the player left the furniture list, for each of its modes. It outlives the scenes.
class RoomObjListBackupParam {
public:
    // Max is no mode but the size of the arrays below; passing it to a getter or setter makes at()
    // throw.
    enum class eMode { Have, HaveBedding, Shop, Max };

    int GetTabIdx(eMode mode) const { return m_TabIdx.at(ToInt(mode)); }
    void SetTabIdx(eMode mode, int index) { m_TabIdx.at(ToInt(mode)) = index; }
    /// 0 is the top.
    float GetScrollRate(eMode mode) const { return m_ScrollRate.at(ToInt(mode)); }
    void SetScrollRate(eMode mode, float rate) { m_ScrollRate.at(ToInt(mode)) = rate; }
    const std::vector<Ref<RoomShopObjData>>& RoomObjShopList() const { return m_RoomObjShopList; }
    void SetRoomObjShopList(std::vector<Ref<RoomShopObjData>> list) { m_RoomObjShopList = std::move(list); }
    const std::vector<Ref<RoomObj>>& RoomObjHaveList() const { return m_RoomObjHaveList; }
    void SetRoomObjHaveList(std::vector<Ref<RoomObj>> list) { m_RoomObjHaveList = std::move(list); }

    void ClearScroll() { m_ScrollRate = {}; }
    void ClearTab() { m_TabIdx = {}; }
    // Drops this object's references to the entries but leaves tabs and scroll positions as they
    // are.
    void ClearTmpDataList() {
        m_RoomObjShopList.clear();
        m_RoomObjHaveList.clear();
    }
    // Assigning a fresh object resets every field, including ones added later.
    void Clear() { *this = {}; }

private:
    std::array<float, ToInt(eMode::Max)> m_ScrollRate{};
    std::array<int, ToInt(eMode::Max)> m_TabIdx{};
    std::vector<Ref<RoomShopObjData>> m_RoomObjShopList;
    std::vector<Ref<RoomObj>> m_RoomObjHaveList;
};
