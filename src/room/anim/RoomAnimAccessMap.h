#pragma once

#include "room/grid/RoomDefine.h"

/// The clips of one animation group of a character's body: by step and facing, left first.
struct RoomAnimAccessKey {
    /// The CRC-32 of the group's name.
    uint32_t m_AccessKey = 0;
    std::string m_BaseName;
    /// For a group of one step: left, right. For three steps: start, loop and end, each left then right. A name
    /// that the group lacks is empty.
    std::vector<std::string> m_KeyName;
};

/// A room character's clip names by animation group, step and facing. The first five groups are the common motions
/// in the order of RoomDefine::eAnim.
class RoomAnimAccessMap {
public:
    static constexpr int COMMON_ANIM_NUM = 5;

    /// `fdir` 0 is left, 1 right. A group past the common motions reads as Idle.
    std::string GetAnimeKey(int fanim, int fdir) const;
    /// `fstep` 0 start, 1 loop, 2 end.
    std::string GetAnimeStep(int fanim, int fstep, int fdir) const;
    /// Of the marked group; an index past its names reads its first one.
    std::string GetAnimeGroup(int fstep, int fdir) const;
    void SetMarkingGroup(RoomDefine::eAnim fanim);
    void SetMarkingGroup(uint32_t fgroup);
    /// Which of the common motions has this base name; -1 for none.
    int GetCommonAnimIDFromKeyName(std::string_view key) const;

    std::vector<RoomAnimAccessKey> m_BodyMap;
    int m_MarkingID = 0;

private:
    std::string NameAt(int element, int index) const;
};
