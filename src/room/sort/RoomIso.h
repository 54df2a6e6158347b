#pragma once

class RoomBlockData;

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
int GetIsoBoxCross(const IsoBounds& a, const IsoBounds& b);
/// The block drawn in front of the other, or none: the one further toward smaller x or y.
const RoomBlockData* GetFrontBlockCross(const RoomBlockData& a, const RoomBlockData& b, int cross);

} // namespace RoomIso
