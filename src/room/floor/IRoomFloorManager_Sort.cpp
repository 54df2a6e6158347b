#include "room/floor/IRoomFloorManager.h"

#include <bit>
#include <bitset>

#include "room/grid/RoomBlockData.h"
#include "room/object/IRoomObjectControll.h"

namespace {

/// Layer positions a floor group apart.
constexpr int LAYER_POS_GROUP = 400;
constexpr int ORDER_STEP = 10;
constexpr float LAYER_POS_STEP = 3;
constexpr int COMP_KEY_SPAN = 100;

} // namespace

void IRoomFloorManager::RoomSortObject::UpdateIsoBounds() {
    m_Key = RoomIso::CalcBlockKey(*m_Block);
    m_NameVert = RoomIso::GetIsoNamedSpaceVerts(*m_Block);
    m_Vert = RoomIso::GetIsoVerts(*m_Block);
    RoomIso::UpdateIsoBounds(m_Box, *m_Block);
}

void IRoomFloorManager::SetUpList(int size) {
    m_List.assign(std::max(0, size), {});
    m_EntryNum = 0;
}

void IRoomFloorManager::AttachSortObject(const Handle<IRoomObjectControll>& obj, int compkey, bool isChara) {
    if (!obj) {
        return;
    }
    if (m_EntryNum >= int(m_List.size())) {
        m_List.resize(m_List.size() + SORT_LIST_STEP);
    }
    auto entry = MakeRef<RoomSortObject>();
    entry->m_Block = obj->BlockData();
    entry->m_Object = obj;
    entry->UpdateIsoBounds();
    m_List[m_EntryNum] = entry;
    entry->m_CompKey = isChara ? compkey : AssignCompKeyIndex(compkey);
    obj->SetBaseColor(m_BasePer);
    ++m_EntryNum;
}

int IRoomFloorManager::AssignCompKeyIndex(int base) const {
    // The keys held are gathered in one pass rather than the list searched for each key of the span: a room that
    // swaps its furniture's looks at nightfall attaches hundreds of pieces to a list of hundreds.
    std::bitset<COMP_KEY_SPAN> held;
    for (const auto& entry : m_List) {
        if (entry && entry->m_CompKey >= base && entry->m_CompKey < base + COMP_KEY_SPAN) {
            held.set(size_t(entry->m_CompKey - base));
        }
    }
    for (int key = 0; key < COMP_KEY_SPAN; ++key) {
        if (!held.test(size_t(key))) {
            return base + key;
        }
    }
    return -1;
}

void IRoomFloorManager::DetachObject(const IRoomObjectControll* obj) {
    for (int i = 0; i < m_EntryNum; ++i) {
        if (m_List[i]->m_Object.Get() != obj) {
            continue;
        }
        for (int k = i; k + 1 < m_EntryNum; ++k) {
            m_List[k] = m_List[k + 1];
        }
        m_List[--m_EntryNum] = {};
        return;
    }
}

Handle<IRoomObjectControll> IRoomFloorManager::GetObject(int i) const {
    return i >= 0 && i < m_EntryNum ? m_List[i]->m_Object : Handle<IRoomObjectControll>();
}

const IRoomFloorManager::RoomSortObject* IRoomFloorManager::GetSortEntry(int i) const {
    return i >= 0 && i < m_EntryNum ? m_List[i].Get() : nullptr;
}

int IRoomFloorManager::GetFreeNum() const {
    int count = 0;
    for (int i = 0; i < m_EntryNum; ++i) {
        const auto& obj = m_List[i]->m_Object;
        count += obj && obj->IsAction();
    }
    return count;
}

Handle<IRoomObjectControll> IRoomFloorManager::GetFreeObject(const IRoomObjectControll*, int index) const {
    if (index < 0) {
        for (int i = 0; i < m_EntryNum; ++i) {
            const auto& obj = m_List[i]->m_Object;
            if (obj && obj->IsAction()) {
                return obj;
            }
        }
        return {};
    }
    const auto obj = GetObject(index);
    return obj && obj->IsAction() ? obj : Handle<IRoomObjectControll>();
}

void IRoomFloorManager::ListSort() {
    const int n = m_EntryNum;
    if (n < 1) {
        return;
    }
    // The sort runs every frame. Its order follows only from what it reads of the entries, in the order it finds
    // them: once a sort has left the order it found, the same reading gives the same order, and it is kept until an
    // entry moves, changes its footprint or link, or the list changes.
    m_SortReading.clear();
    for (int i = 0; i < n; ++i) {
        const RoomSortObject& entry = *m_List[i];
        const RoomBlockData& block = *entry.m_Block;
        m_SortReading.push_back({.entry = &entry,
                                 .block = &block,
                                 .posX = std::bit_cast<uint32_t>(block.PosSpaceX()),
                                 .posY = std::bit_cast<uint32_t>(block.PosSpaceY()),
                                 .sizeX = block.SizeX(),
                                 .sizeY = block.SizeY(),
                                 .compKey = entry.m_CompKey,
                                 .linked = block.IsLinkObject()});
    }
    if (m_SortSettled && m_SortReading == m_SortRead) {
        return;
    }
    std::swap(m_SortRead, m_SortReading);
    ++m_SortsRun;

    // The steps are taken on plain records of what they read, the list put in their order at the end.
    struct Item {
        int from;
        float key;
        int compKey;
        bool linked;
        RoomIso::IsoBounds box;
        RoomBlockData::BlockBounds bounds;
    };
    std::vector<Item> items;
    items.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        RoomSortObject& entry = *m_List[i];
        entry.UpdateIsoBounds();
        items.push_back({.from = i,
                         .key = entry.m_Key,
                         .compKey = entry.m_CompKey,
                         .linked = entry.m_Block->IsLinkObject(),
                         .box = entry.m_Box,
                         .bounds = entry.m_Block->Bounds()});
    }
    const auto after = [](const Item& a, const Item& b) {
        return a.key > b.key || (a.key == b.key && a.compKey > b.compKey);
    };
    // By key, then compare key. While no two entries tie on both the order is the one order of the keys, found in
    // n log n; entries that tie (pieces past the hundred compare keys) are left where the exchanges leave them.
    std::vector<Item> byKey = items;
    std::ranges::sort(byKey, [&](const Item& a, const Item& b) { return after(b, a); });
    const bool tied = std::ranges::adjacent_find(byKey, [](const Item& a, const Item& b) {
                          return a.key == b.key && a.compKey == b.compKey;
                      }) != byKey.end();
    if (!tied) {
        items = std::move(byKey);
    }
    Item* const item = items.data();
    if (tied) {
        for (int j = 0; j < n; ++j) {
            for (int k = n - 1; k > j; --k) {
                if (after(item[j], item[k])) {
                    std::swap(item[j], item[k]);
                }
            }
        }
    }
    // Pairs whose extents overlap are put right. The repeat count bounds the exchanges at one index to n - i, so the
    // pass always ends. Only a pair that meets across the screen's horizontal can trade places.
    int i = 0;
    int c = 0;
    while (i < n) {
        if (item[i].linked) {
            c = 0;
            ++i;
            continue;
        }
        bool exchanged = false;
        const Item& a = item[i];
        for (int k = n - 1; k > i; --k) {
            const Item& b = item[k];
            if (b.linked || !RoomIso::Touch(a.box.hmin, a.box.hmax, b.box.hmin, b.box.hmax)) {
                continue;
            }
            if (RoomIso::FrontOf(a.bounds, b.bounds, RoomIso::GetIsoBoxCross(a.box, b.box)) == RoomIso::eFront::B) {
                std::swap(item[i], item[k]);
                exchanged = true;
                break;
            }
        }
        if (exchanged && i + c + 1 < n) {
            ++c;
        } else {
            c = 0;
            ++i;
        }
    }
    m_SortSettled = true;
    for (int k = 0; k < n; ++k) {
        m_SortSettled = m_SortSettled && item[k].from == k;
    }
    if (m_SortSettled) {
        return;
    }
    std::vector<Ref<RoomSortObject>> sorted;
    sorted.reserve(size_t(n));
    for (int k = 0; k < n; ++k) {
        sorted.push_back(std::move(m_List[item[k].from]));
    }
    std::ranges::move(sorted, m_List.begin());
}

void IRoomFloorManager::BuildSortingOrder(int layerGroup, int order) {
    ListSort();
    float p = float(LAYER_POS_GROUP * layerGroup);
    int o = order + ORDER_STEP;
    for (int i = m_EntryNum - 1; i >= 0; --i) {
        const auto& entry = *m_List[i];
        const bool linked = entry.m_Block->IsLinkObject();
        if (!linked && entry.m_Object) {
            const auto obj = entry.m_Object;
            obj->SetSortingOrder(p, o, !linked);
            obj->LinkObjectParam(o, p);
        }
        o += ORDER_STEP;
        p -= LAYER_POS_STEP;
    }
    SetSortOrder(float(LAYER_POS_GROUP * layerGroup) + LAYER_POS_STEP);
}
