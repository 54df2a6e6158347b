/*
 * Projects a block's grid footprint into isometric space and picks which of two blocks is drawn in
 * front. A block becomes eight named corners, SpaceToIso projects each of them, and
 * UpdateIsoBounds keeps the extremes as ranges. GetIsoBoxCross turns two such bounds into the bits
 * that GetFrontBlockCross takes as cross. Nothing is cached here, so bounds have to be updated
 * after a block moves.
 */
#include "room/sort/RoomIso.h"

#include "room/grid/RoomBlockData.h"

namespace RoomIso {
namespace {

/// cos 45 degrees, as single precision holds it.
constexpr float DIAGONAL = 0.70710677f;
constexpr float LINKED_KEY = 10000;

} // namespace

// Height adds equally to both axes, so it cancels out of h and raises v by its full amount. The
// point (2, 0, 1) gives x 3, y 1, h about 1.73 and v 2.
void SpaceToIso(IsoSpc& out, IsoPos3 p) {
    out.x = p.z + p.x;
    out.y = p.z + p.y;
    out.h = (out.x - out.y) * 1.7320508f * 0.5f;
    out.v = (out.x + out.y) * 0.5f;
}

IsoNamedVerts IsoNamedVerts::Make(IsoPos3 fp, IsoPos3 fs) {
    IsoNamedVerts v;
    v.frontDown = {fp.x, fp.y, fp.z};
    v.leftDown = {fp.x, fp.y + fs.y, fp.z};
    v.rightDown = {fp.x + fs.x, fp.y, fp.z};
    v.backDown = {fp.x + fs.x, fp.y + fs.y, fp.z};
    const float up = fp.z + fs.z;
    v.frontUp = {v.frontDown.x, v.frontDown.y, up};
    v.leftUp = {v.leftDown.x, v.leftDown.y, up};
    v.rightUp = {v.rightDown.x, v.rightDown.y, up};
    v.backUp = {v.backDown.x, v.backDown.y, up};
    return v;
}

IsoNamedVerts GetIsoNamedSpaceVerts(const RoomBlockData& block) {
    return IsoNamedVerts::Make({block.PosSpaceX(), block.PosSpaceY(), 0},
                               {float(block.SizeX()), float(block.SizeY()), 1});
}

IsoVerts GetIsoVerts(const RoomBlockData& block) {
    const auto named = GetIsoNamedSpaceVerts(block);
    IsoVerts v;
    SpaceToIso(v.leftDown, named.leftDown);
    SpaceToIso(v.rightDown, named.rightDown);
    SpaceToIso(v.backDown, named.backDown);
    SpaceToIso(v.frontDown, named.frontDown);
    SpaceToIso(v.leftUp, named.leftUp);
    SpaceToIso(v.rightUp, named.rightUp);
    SpaceToIso(v.backUp, named.backUp);
    SpaceToIso(v.frontUp, named.frontUp);
    return v;
}

void UpdateIsoBounds(IsoBounds& box, const RoomBlockData& block) {
    const auto v = GetIsoVerts(block);
    // With sizes of zero or more, frontDown holds the smallest x and y and backUp the largest. The
    // h range runs from leftDown to rightDown, since h grows with x - y.
    box.Set(v.frontDown.x, v.backUp.x, v.frontDown.y, v.backUp.y, v.leftDown.h, v.rightDown.h);
}

IsoBounds CreateIsoBounds(const RoomBlockData& block) {
    IsoBounds box;
    UpdateIsoBounds(box, block);
    return box;
}

float CalcBlockKey(const RoomBlockData& block) {
    if (block.IsLinkObject()) {
        return LINKED_KEY;
    }
    return (float(block.PosX()) * DIAGONAL) + (float(block.PosY()) * DIAGONAL);
}

const RoomBlockData* GetFrontBlockCross(const RoomBlockData& a, const RoomBlockData& b, int cross) {
    switch (FrontOf(a.Bounds(), b.Bounds(), cross)) {
    case eFront::A: return &a;
    case eFront::B: return &b;
    case eFront::None: break;
    }
    return nullptr;
}

} // namespace RoomIso
