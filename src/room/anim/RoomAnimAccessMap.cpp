/*
 * Looks up a clip name by group, step and facing in m_BodyMap; a group or position outside it
 * gives an empty name. The marked group is stored as an index, so m_BodyMap has to be filled
 * before SetMarkingGroup is called.
 */
#include "room/anim/RoomAnimAccessMap.h"

#include "data/binary/CRC32.h"

namespace {

constexpr const char* kCommonNames[] = {"Idle", "Walk", "Enjoy", "Pic", "Rejoice"};

} // namespace

std::string RoomAnimAccessMap::NameAt(int element, int index) const {
    if (!HasIndex(m_BodyMap, element)) {
        return {};
    }
    const auto& names = m_BodyMap[element].m_KeyName;
    return HasIndex(names, index) ? names[index] : std::string();
}

std::string RoomAnimAccessMap::GetAnimeKey(int fanim, int fdir) const {
    return NameAt(fanim >= COMMON_ANIM_NUM ? 0 : fanim, fdir);
}

// Names lie in pairs, left then right, one pair a step: the end step (2) facing right (1) is 1 + 2
// * 2 = 5.
std::string RoomAnimAccessMap::GetAnimeStep(int fanim, int fstep, int fdir) const {
    return NameAt(fanim >= COMMON_ANIM_NUM ? 0 : fanim, fdir + 2 * fstep);
}

std::string RoomAnimAccessMap::GetAnimeGroup(int fstep, int fdir) const {
    if (!HasIndex(m_BodyMap, m_MarkingID)) {
        return {};
    }
    const auto& names = m_BodyMap[m_MarkingID].m_KeyName;
    const int index = fdir + 2 * fstep;
    return HasIndex(names, index) ? names[index] : NameAt(m_MarkingID, 0);
}

void RoomAnimAccessMap::SetMarkingGroup(RoomDefine::eAnim fanim) {
    const int value = ToInt(fanim);
    SetMarkingGroup(value >= 0 && value < COMMON_ANIM_NUM ? CRC32::Calc(std::string_view(kCommonNames[value])) : 0u);
}

// A hash that no group has marks group 0.
void RoomAnimAccessMap::SetMarkingGroup(uint32_t fgroup) {
    m_MarkingID =
        std::max(0, FindIndex(m_BodyMap, [&](const RoomAnimAccessKey& key) { return key.m_AccessKey == fgroup; }));
}

int RoomAnimAccessMap::GetCommonAnimIDFromKeyName(std::string_view key) const {
    // The map may hold fewer groups than there are common motions.
    for (int i = 0; i < std::min(COMMON_ANIM_NUM, Count(m_BodyMap)); ++i) {
        if (m_BodyMap[i].m_BaseName == key) {
            return i;
        }
    }
    return -1;
}
