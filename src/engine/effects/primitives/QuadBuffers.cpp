/*
 * Builds rectangles of four vertices for two kinds of group: billboards, which take their axes
 * from a rotate type and the camera, and confetti, whose pieces each have a rotation of their own.
 * Both find a right and an up axis for each rectangle, hand them to WriteCorners and then share
 * FinishSurface. That method fills in the colours but leaves their mark set, because each Rebuild
 * copies them to the mesh itself, the billboards after overwriting three corners. Rectangle i owns
 * the vertices from 4 * i to 4 * i + 3.
 */
#include "engine/effects/primitives/QuadBuffers.h"

#include "platform/render/Camera.h"

#include <bit>

FIELDS(PrimBillboardBuffer);
FIELDS(PrimConfettiBuffer);
ENUM(eRotateType, BillboardXYZ, BillboardX, BillboardY, BillboardZ, X, Y, Z);

namespace {

constexpr int CORNERS = 4;

// The corners follow the order of WriteCorners, so that texture and shape agree. An area at (0.25,
// 0.5) of size (0.25, 0.5) gives (0.25, 0.5), (0.5, 0.5), (0.5, 1), (0.25, 1).
void WriteCornerUVs(const std::vector<Rect>& areas, std::vector<Vector2>& corners) {
    auto out = corners.begin();
    for (const Rect& area : areas) {
        *out++ = area.Min();
        *out++ = {area.x + area.width, area.y};
        *out++ = area.Max();
        *out++ = {area.x, area.y + area.height};
    }
}

} // namespace

void QuadGroup::WriteIndices(std::vector<int>& indices) const {
    // Clockwise, so that the front faces the viewer.
    constexpr int ORDER[CORNERS] = {0, 3, 2, 1};
    // i - i % CORNERS is the first vertex of the rectangle, so indices 4 to 7 become 4, 7, 6, 5.
    for (int i = 0; i < Count(indices); ++i)
        indices[i] = i - i % CORNERS + ORDER[i % CORNERS];
}

void QuadGroup::WriteCorners(MeshBuffer& block, int i, Vector3 right, Vector3 up) const {
    const Vector3 center = positions[i];
    // Halved because the position is the centre: size (2, 1) at the origin with unrotated axes
    // runs from (-1, -0.5) to (1, 0.5).
    const Vector3 across = right * (sizes[i].x / 2);
    const Vector3 along = up * (sizes[i].y / 2);
    Vector3* corners = &block.vertices[CORNERS * i];
    corners[0] = center - across - along;
    corners[1] = center + across - along;
    corners[2] = center + across + along;
    corners[3] = center - across + along;
}

void QuadGroup::FinishShape(MeshBuffer& block) {
    block.UpdateVertices();
    isDirtyPositions = isDirtySizes = isDirtyRots = false;
}

void QuadGroup::FinishSurface(MeshBuffer& block) {
    if (isDirtyUVs) {
        WriteCornerUVs(UVs, block.UVs);
        block.UpdateUVs();
        isDirtyUVs = false;
    }
    if (isDirtyColors) {
        auto out = block.colors.begin();
        for (const Color& color : colors)
            out = std::fill_n(out, CORNERS, color);
    }
}

// colors2 and colors3 are copied from colors1 to get its size, so colors1 must stay declared
// before them.
BillboardBuffer::BillboardBuffer(int count, bool isShareVertexColor, bool hasSubUVs)
    : QuadGroup(count), rots(count), SubUVs(hasSubUVs ? count : 0), colors1(isShareVertexColor ? 0 : count),
      colors2(colors1), colors3(colors1), billboardNum(count), m_isShareVertexColor(isShareVertexColor) {}

void BillboardBuffer::MarkAll() {
    isDirtyPositions = isDirtySizes = isDirtyRots = isDirtyUVs = isDirtyColors = true;
    // Without SubUVs the mark stays clear, and Rebuild does not update a channel that the mesh
    // buffer lacks.
    isDirtySubUVs = !SubUVs.empty();
}

const Color& BillboardBuffer::CornerColor(int corner, int i) const {
    // The other three arrays are empty when the colour is shared and must not be indexed then.
    if (m_isShareVertexColor || corner == 0)
        return colors[i];
    return (corner == 1 ? colors1 : corner == 2 ? colors2 : colors3)[i];
}

Quaternion BillboardBuffer::Facing(const Camera& camera) const {
    // Drops one world component of the camera's direction. For axis 1, a forward of (0, -0.6, 0.8)
    // becomes (0, 0, 1), so the billboard stays upright while the camera looks down.
    const auto lookWithout = [&](int axis) {
        Vector3 forward = camera.GetNode()->Forward();
        forward[axis] = 0;
        return Quaternion::LookRotation(forward.Normalized());
    };
    switch (rotateType) {
    case eRotateType::BillboardX: return lookWithout(0);
    case eRotateType::BillboardY: return lookWithout(1);
    case eRotateType::BillboardZ: return lookWithout(2);
    // These three ignore the camera and set the rectangle square to a world axis. Here a quarter
    // turn about Y brings the right axis into line with Z, which leaves the rectangle in the YZ
    // plane.
    case eRotateType::X: return Quaternion::Euler(0, 90, 0);
    case eRotateType::Y: return Quaternion::Euler(90, 0, 0);
    case eRotateType::Z: return {};
    default: return camera.GetNode()->Rotation();
    }
}

void BillboardBuffer::Rebuild(MeshBuffer& block, const Camera* camera) {
    if (!camera)
        return;
    if (IsShapeDirty()) {
        const Quaternion facing = Facing(*camera);
        const Vector3 right = facing * Vector3::Right();
        const Vector3 up = facing * Vector3::Up();
        for (int i = 0; i < Count(positions); ++i) {
            if (rots[i] == 0) {
                WriteCorners(block, i, right, up);
                continue;
            }
            const float angle = rots[i] * DEG_TO_RAD;
            const float sine = std::sin(angle), cosine = std::cos(angle);
            // Turns both axes within the billboard's plane: at 90 degrees right becomes up, and up
            // becomes the opposite of right.
            WriteCorners(block, i, right * cosine + up * sine, up * cosine - right * sine);
        }
        FinishShape(block);
    }
    FinishSurface(block);
    if (!SubUVs.empty())
        WriteCornerUVs(SubUVs, block.SubUVs);
    if (std::exchange(isDirtySubUVs, false))
        block.UpdateSubUVs();
    if (isDirtyColors) {
        // FinishSurface has put colors[i] on all four corners, so only corners 1 to 3 are
        // replaced, and this must happen before the copy below.
        for (int i = 0; !m_isShareVertexColor && i < billboardNum; ++i) {
            for (int corner = 1; corner < CORNERS; ++corner)
                block.colors[CORNERS * i + corner] = CornerColor(corner, i);
        }
        block.UpdateColors();
        isDirtyColors = false;
    }
}

const ConfettiBuffer::Turned& ConfettiBuffer::AxesOf(int i) {
    Turned& turned = m_Turned[size_t(i)];
    const auto bits = [](Vector3 v) { return std::bit_cast<std::array<uint32_t, 3>>(v); };
    // rot is empty until the first call, which therefore computes the axes. Comparing bits lets an
    // unchanged NaN match itself and tells -0 from 0.
    if (!turned.rot || bits(*turned.rot) != bits(rots[size_t(i)])) {
        const Quaternion turn = Quaternion::Euler(rots[size_t(i)]);
        turned = {rots[size_t(i)], turn * Vector3::Right(), turn * Vector3::Up()};
    }
    return turned;
}

void ConfettiBuffer::Rebuild(MeshBuffer& block, const Camera*) {
    // The pieces move in every frame, but those that do not tumble (and the slots of those that are gone, turned by
    // nothing) keep their turn, whose axes are the same bits as the last rebuild's.
    if (IsShapeDirty()) {
        for (int i = 0; i < Count(positions); ++i) {
            const Turned& turned = AxesOf(i);
            WriteCorners(block, i, turned.right, turned.up);
        }
        FinishShape(block);
    }
    FinishSurface(block);
    if (std::exchange(isDirtyColors, false))
        block.UpdateColors();
}

Ref<BillboardBuffer> PrimBillboardBuffer::AddBuffer(int billboardNum, bool isShareVetexColor) {
    // The mesh buffer is read in the next statement, before AddGroup would have run Setup.
    Setup();
    return AddGroup(MakeRef<BillboardBuffer>(billboardNum, isShareVetexColor, GetMeshBuffer()->m_isUsableSubUVs),
                    CORNERS * billboardNum, CORNERS * billboardNum);
}

Ref<ConfettiBuffer> PrimConfettiBuffer::AddBuffer(int confettiNum) {
    return AddGroup(MakeRef<ConfettiBuffer>(confettiNum), CORNERS * confettiNum, CORNERS * confettiNum);
}
