#pragma once

#include "room/grid/RoomBlockData.h"

/// Isometric space, in which the room's blocks are ordered for drawing: x and y are the room's axes raised by the
/// height, h runs along the screen's horizontal and v along its vertical.
namespace RoomIso {

/// Grid x, grid y, height.
struct IsoPos3 {
    float x = 0, y = 0, z = 0;
    void Set(float fx, float fy, float fz) { *this = {fx, fy, fz}; }
};

struct IsoSpc {
    float x = 0, y = 0, h = 0, v = 0;
    void Set(float fx, float fy, float fh, float fv) { *this = {fx, fy, fh, fv}; }
};

template <class T>
struct Corners {
    T leftDown, rightDown, backDown, frontDown, leftUp, rightUp, backUp, frontUp;
};

/// The eight corners of a block.
struct IsoNamedVerts : Corners<IsoPos3> {
    static IsoNamedVerts Make(IsoPos3 fp, IsoPos3 fs);
};
using IsoVerts = Corners<IsoSpc>;

struct IsoBounds {
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0, hmin = 0, hmax = 0;
    void Set(float fxmin, float fxmax, float fymin, float fymax, float fhmin, float fhmax) {
        *this = {fxmin, fxmax, fymin, fymax, fhmin, fhmax};
    }
};

/// Bits of GetIsoBoxCross: the ranges touch on that axis.
constexpr int CROSS_X = 1;
constexpr int CROSS_Y = 2;
constexpr int CROSS_H = 4;

void SpaceToIso(IsoSpc& out, IsoPos3 p);
IsoNamedVerts GetIsoNamedSpaceVerts(const RoomBlockData& block);
IsoVerts GetIsoVerts(const RoomBlockData& block);
IsoBounds CreateIsoBounds(const RoomBlockData& block);
void UpdateIsoBounds(IsoBounds& box, const RoomBlockData& block);
/// 10000 for a linked block, else the cell's distance along the diagonal.
float CalcBlockKey(const RoomBlockData& block);

/// Closed ranges that share a point.
inline bool Touch(float amin, float amax, float bmin, float bmax) {
    const auto within = [](float value, float min, float max) { return value >= min && value <= max; };
    return within(amin, bmin, bmax) || within(amax, bmin, bmax) || within(bmin, amin, amax) || within(bmax, amin, amax);
}

inline int GetIsoBoxCross(const IsoBounds& a, const IsoBounds& b) {
    int cross = 0;
    if (Touch(a.xmin, a.xmax, b.xmin, b.xmax)) {
        cross |= CROSS_X;
    }
    if (Touch(a.ymin, a.ymax, b.ymin, b.ymax)) {
        cross |= CROSS_Y;
    }
    if (Touch(a.hmin, a.hmax, b.hmin, b.hmax)) {
        cross |= CROSS_H;
    }
    return cross;
}

enum class eFront { None, A, B };

/// Which of two footprints is drawn in front, by GetIsoBoxCross's bits: the one further toward smaller x or y.
/// Kept inline: the drawing order asks it of every pair of a floor's entries.
inline eFront FrontOf(const RoomBlockData::BlockBounds& ba, const RoomBlockData::BlockBounds& bb, int cross) {
    if (ba.xmin == bb.xmin && ba.xmax == bb.xmax && ba.ymin == bb.ymin && ba.ymax == bb.ymax) {
        return eFront::None;
    }
    if (!(cross & CROSS_H)) {
        return eFront::None;
    }
    if (cross & CROSS_X) {
        if (ba.xmin >= bb.xmax) {
            return eFront::B;
        }
        if (bb.xmin >= ba.xmax) {
            return eFront::A;
        }
    }
    if (cross & CROSS_Y) {
        if (ba.ymin >= bb.ymax) {
            return eFront::B;
        }
        if (bb.ymin >= ba.ymax) {
            return eFront::A;
        }
    }
    if (ba.zmin >= bb.zmax) {
        return eFront::A;
    }
    if (bb.zmin >= ba.zmax) {
        return eFront::B;
    }
    return eFront::None;
}

/// The block drawn in front of the other, or none: the one further toward smaller x or y.
const RoomBlockData* GetFrontBlockCross(const RoomBlockData& a, const RoomBlockData& b, int cross);

} // namespace RoomIso
