/*
 * Checks the vertices, indices, colours and texture coordinates that the primitive buffers bring
 * into their mesh. A primitive component hands out groups whose arrays the test fills, and each
 * group fills a block of an EffectMeshBuffer, which may belong to another node. Changes are marked
 * with the Update calls, and Drawn then runs a frame and the step before rendering, after which
 * the mesh can be compared. Corners that face the viewer depend on the camera passed in, so one
 * group can give different positions from call to call.
 */
#include "engine/effects/primitives/QuadBuffers.h"
#include "engine/effects/primitives/StrandBuffers.h"
#include "engine/effects/primitives/SurfaceBuffers.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "support/WorldTest.h"

namespace {

class Primitives : public testing::Test {
protected:
    /// The mesh as the camera would draw it.
    const Mesh& Drawn(const Handle<Camera>& viewer) {
        // The frame has to come first, so that components start and take in marked changes before
        // the step that depends on the viewer. The result refers to the live mesh, which a later
        // call may rewrite.
        RunFrames(1);
        node->GetComponent<EffectMeshBuffer>()->OnWillRender(*viewer);
        return *node->GetComponent<MeshFilter>()->SharedMesh();
    }

    Handle<Node> node = Node::Create("Primitives");
    Handle<Camera> camera = Node::Create("Camera")->AddComponent<Camera>();
};

TEST_F(Primitives, BlocksCloseUpWhenOneIsRemoved) {
    const auto mesh = node->AddComponent<EffectMeshBuffer>();
    std::vector<Ref<MeshBuffer>> blocks;
    for (const float x : {1.0f, 2.0f, 3.0f}) {
        MeshBuffer& block = *blocks.emplace_back(mesh->AddBuffer(2, 3));
        block.vertices[1].x = x;
        block.indices = {1, 0, 1};
        block.UpdateIndices();
        block.SetEnabled(true);
    }
    // Indices are given relative to the block and shifted by its first vertex: 1, 0, 1 becomes 3,
    // 2, 3 in the second block and 5, 4, 5 in the third.
    EXPECT_EQ(mesh->Indices(), (std::vector{1, 0, 1, 3, 2, 3, 5, 4, 5}));
    blocks[1]->Remove();
    // The third block moves down by the two vertices and three indices of the removed one, from 4
    // and 6 to 2 and 3.
    EXPECT_EQ(blocks[2]->vTopIndex, 2);
    EXPECT_EQ(blocks[2]->iTopIndex, 3);
    const Color lit(1, 0.5f, 0.25f, 1);
    blocks[0]->colors.assign(2, lit);
    blocks[0]->UpdateColors();
    blocks[0]->SetEnabled(false);
    EXPECT_EQ(mesh->ActiveBlocks().size(), 1);
    // A disabled block keeps its place and its indices, and still counts as a primitive, but its
    // vertices lie at the origin, so its triangle has no area.
    EXPECT_EQ(Drawn(camera).Positions(), (std::vector<Vector3>{{}, {}, {}, {3, 0, 0}}));
    EXPECT_EQ(Drawn(camera).Indices(), (std::vector{1, 0, 1, 3, 2, 3}));
    EXPECT_EQ(mesh->primitiveCount(), 2);
    const Color faded(0, 0, 1, 0);
    blocks[0]->colors.assign(2, faded);
    // Marked while the block is disabled, this change must wait and then arrive when the block is
    // enabled, without a second mark.
    blocks[0]->UpdateColors();
    EXPECT_EQ(mesh->Colors()[1], lit) << "a disabled block keeps the colours it last copied";
    blocks[0]->SetEnabled(true);
    EXPECT_EQ(Drawn(camera).Positions()[1], Vector3(1, 0, 0)) << "enabling copies its vertices back";
    EXPECT_EQ(Drawn(camera).Colors()[1], faded) << "and its colours";

    for (const Ref<MeshBuffer>& block : blocks)
        block->Remove();
    EXPECT_EQ(mesh->vertexBufferCount(), 0);
    EXPECT_EQ(Drawn(camera).Indices(), (std::vector{0, 0, 0})) << "the mesh keeps no triangle of a removed block";
    EXPECT_FALSE(mesh->IsEnabled());
}

TEST_F(Primitives, PrimitivesCountWholeByTheirTopology) {
    const auto mesh = node->AddComponent<EffectMeshBuffer>();
    // An incomplete primitive is dropped, as with 9 indices for quads or 5 for lines, and an
    // unknown topology counts none.
    for (const auto& [topology, indices, primitives] : {std::tuple{EffectMeshBuffer::Topology::Points, 7, 7},
                                                        {EffectMeshBuffer::Topology::Quads, 8, 2},
                                                        {EffectMeshBuffer::Topology::Quads, 9, 2},
                                                        {EffectMeshBuffer::Topology::Lines, 5, 2},
                                                        {EffectMeshBuffer::Topology::Max, 9, 0}}) {
        mesh->m_MeshTopology = topology;
        EXPECT_EQ(mesh->CalcPrimitiveNum(indices), primitives) << indices;
    }
}

TEST_F(Primitives, EveryEnabledBlockIsDrawnHoweverManyPrimitivesTheMeshHolds) {
    // Many emitters share one mesh: 40 blocks of 16 triangles, past any budget of 512.
    const auto mesh = node->AddComponent<EffectMeshBuffer>();
    std::vector<Ref<MeshBuffer>> blocks;
    for (int i = 0; i < 40; ++i) {
        MeshBuffer& block = *blocks.emplace_back(mesh->AddBuffer(3, 48));
        block.vertices[0].x = float(i + 1);
        block.UpdateVertices();
        block.SetEnabled(true);
    }
    const Mesh& drawn = Drawn(camera);
    EXPECT_EQ(mesh->primitiveCount(), 640);
    EXPECT_EQ(Count(drawn.Indices()), 40 * 48);
    // An assertion that stops the test, because the next line reads vertex 117 and would run past
    // a shorter list.
    ASSERT_EQ(Count(drawn.Positions()), 40 * 3);
    EXPECT_EQ(drawn.Positions()[39 * 3].x, 40) << "the last block is drawn too";
}

TEST_F(Primitives, ABillboardTurnsInItsPlaneAndFacesEachCamera) {
    const auto group = node->AddComponent<PrimBillboardBuffer>()->AddBuffer(1, true);
    group->sizes[0] = {2, 1};
    group->rots[0] = 90;
    group->UVs[0] = {0.25f, 0.5f, 0.25f, 0.5f};
    group->SetEnabled(true);
    // Unturned, the first corner of a 2 by 1 board is (-1, -0.5), and a quarter turn takes it to
    // (0.5, -1).
    EXPECT_TRUE(IsNear(Drawn(camera).Positions()[0], {0.5f, -1, 0}));
    EXPECT_EQ(Drawn(camera).Indices(), (std::vector{0, 3, 2, 1}));
    // The fourth corner is the upper left: u is the rectangle's left edge, 0.25, and v is 0.5 +
    // 0.5.
    EXPECT_EQ(Drawn(camera).UVs()[3], Vector2(0.25f, 1));

    group->rots[0] = 0;
    // With this type the board keeps to the world's Z axis and no longer faces the camera.
    group->rotateType = eRotateType::Z;
    group->UpdateRots();
    EXPECT_TRUE(IsNear(Drawn(camera).Positions()[0], {-1, -0.5f, 0}));
    group->rots[0] = 90;
    EXPECT_TRUE(IsNear(Drawn(camera).Positions()[0], {-1, -0.5f, 0})) << "an unmarked change is not drawn";
    group->rotateType = eRotateType::BillboardXYZ;
    group->UpdateRots();

    const auto side = Node::Create("Side")->AddComponent<Camera>();
    side->GetNode()->SetEulerAngles({0, 90, 0});
    // Seen by a camera turned 90 degrees about Y, the board's right is -Z, so the 0.5 that lay
    // along x now lies along z as -0.5.
    EXPECT_TRUE(IsNear(Drawn(side).Positions()[0], {0, -1, -0.5f}));
}

TEST_F(Primitives, ConfettiIsDrawnAtEveryFrameAsItsTurnsMakeItWhetherTheyChangedOrNot) {
    // Each frame the pieces move, and some turn; the corners must be those of each piece's turn as it stands, bit for
    // bit, whether it turned since the last frame, came back to an earlier turn, or was changed without being marked.
    constexpr int PIECES = 4;
    const auto group = node->AddComponent<PrimConfettiBuffer>()->AddBuffer(PIECES);
    for (int i = 0; i < PIECES; ++i)
        group->sizes[size_t(i)] = {2, 1 + float(i)};
    group->SetEnabled(true);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<std::array<Vector3, PIECES>> frames = {
        {{{}, {0, 0, 30}, {10, 20, 30}, {-0.0f, 0, -0.0f}}},    // every piece new
        {{{}, {0, 0, 30}, {10, 20, 31}, {-0.0f, 0, -0.0f}}},    // one tumbles, the others stay
        {{{0, 0, 5}, {0, 0, 30}, {10, 20, 31}, {0, -0.0f, 0}}}, // a cleared slot takes a piece; a zero changes sign
        {{{0, 0, 5}, {0, 0, 30}, {10, 20, 30}, {nan, 0, 0}}},   // back to an earlier turn; not a number
        {{{}, {90, 0, 0}, {10, 20, 30}, {nan, 0, 0}}},          // cleared again; the same not-a-number
        {{{}, {90, 0, 0}, {-10, 200, 1e6f}, {0, 0, 1e-40f}}},   // very large and very small angles
    };
    // Comparing bits tells 0 from -0, which == takes as equal, and lets a not-a-number match
    // itself, which == never does.
    const auto bits = [](Vector3 v) { return std::bit_cast<std::array<uint32_t, 3>>(v); };
    for (int frame = 0; frame < Count(frames); ++frame) {
        for (int i = 0; i < PIECES; ++i) {
            group->positions[size_t(i)] = {float(i), float(frame), 0};
            group->rots[size_t(i)] = frames[size_t(frame)][size_t(i)];
        }
        group->UpdatePositions();
        // Marked only every other frame: a moved piece is drawn with its turn as it stands either way.
        if (frame % 2 == 0)
            group->UpdateRots();
        const std::vector<Vector3> drawn = Drawn(camera).Positions();
        for (int i = 0; i < PIECES; ++i) {
            // Bit equality leaves no room for rounding, so regrouping these products and sums
            // could fail the test even though the corners are right.
            const Quaternion turn = Quaternion::Euler(group->rots[size_t(i)]);
            const Vector3 across = turn * Vector3::Right() * (group->sizes[size_t(i)].x / 2);
            const Vector3 along = turn * Vector3::Up() * (group->sizes[size_t(i)].y / 2);
            const Vector3 center = group->positions[size_t(i)];
            const Vector3 corners[] = {center - across - along, center + across - along, center + across + along,
                                       center - across + along};
            for (int corner = 0; corner < 4; ++corner)
                EXPECT_EQ(bits(drawn[size_t(4 * i + corner)]), bits(corners[corner]))
                    << "piece " << i << ", corner " << corner << ", frame " << frame;
        }
    }
}

TEST_F(Primitives, AStripHasTwoEdgesAndLeavesASharedMeshWithItsComponent) {
    const auto shared = node->AddComponent<EffectMeshBuffer>();
    const auto strips = Node::Create("Strips")->AddComponent<PrimPolyLineBuffer>();
    // The strips write into the mesh buffer of another node, the one that Drawn reads.
    strips->SetExternalMeshBuffer(shared);
    const auto group = strips->AddBuffer(2, 2);
    group->outerElement[1] = PolyLineBuffer::eOuterElement::Z;
    group->GetLine(1).SetPosition({1, 0, 0}, 1);
    group->GetLine(1).SetWidth(0.2f, 1);
    group->SetEnabled(true);
    const Mesh& mesh = Drawn(camera);
    // Each point gives two vertices, one on either edge, so a quad goes up one edge and back along
    // the other: 0, 1, 3, 2. No quad joins the two lines.
    EXPECT_EQ(mesh.Indices(), (std::vector{0, 1, 3, 2, 4, 5, 7, 6}));
    // The first line's points coincide, so no side can be computed, and its vertices must stay on
    // the point rather than become not-a-number.
    EXPECT_EQ(mesh.Positions()[0], Vector3()) << "equal points have no direction";
    // The line runs along X and its outer axis is Z, so the width of 0.2 spreads along Y, 0.1 to
    // each side.
    EXPECT_TRUE(IsNear(mesh.Positions()[6], {1, 0.1f, 0}));
    EXPECT_TRUE(IsNear(mesh.Positions()[7], {1, -0.1f, 0}));

    group->GetLine(1).SetUV({0.5f, 0}, 1, 1);
    EXPECT_EQ(Drawn(camera).UVs()[7], Vector2(0.5f, 1)) << "the texture crosses along V";

    // Destroying the strips must take their block out of the shared mesh, which lives on with a
    // single empty triangle.
    strips->GetNode()->DestroyNow();
    EXPECT_EQ(shared->meshBufferCount(), 0);
    EXPECT_EQ(Drawn(camera).Indices(), (std::vector{0, 0, 0}));
}

TEST_F(Primitives, LinesAreNotJoinedToEachOtherAndDrawNoWidth) {
    const auto group = node->AddComponent<PrimLineBuffer>()->AddBuffer(2, 3);
    group->SetEnabled(true);
    // Inner points are repeated to make pairs, and no pair 2, 3 links the end of one line to the
    // start of the next.
    EXPECT_EQ(Drawn(camera).Indices(), (std::vector{0, 1, 1, 2, 3, 4, 4, 5}));
    EXPECT_EQ(group->GetLine(1).topPointIdx, 3);
    group->GetLine(1).SetPosition({2, 0, 0}, 0);
    group->GetLine(1).SetWidth(5, 0);
    EXPECT_EQ(Drawn(camera).Positions()[3], Vector3(2, 0, 0));
    // Position 4 is the second line's next point, still at the origin: a point here has one
    // vertex, so the width of 5 adds none.
    EXPECT_EQ(Drawn(camera).Positions()[4], Vector3());
}

TEST_F(Primitives, CirclesAndSpheresFollowTheTableOfAngles) {
    // The expected entries equal the angle times 1439 / 360, truncated: 45 gives 179.875 and so
    // 179. Whole turns are taken off first, which makes 360 and 720 read entry 0 and -90 the same
    // entry as 270.
    for (const auto& [angle, index] : {std::pair{0.0f, 0},
                                       {45, 179},
                                       {90, 359},
                                       {180, 719},
                                       {270, 1079},
                                       {359.9f, 1438},
                                       {360, 0},
                                       {-90, 1079},
                                       {720, 0}})
        EXPECT_EQ(CircleVertexBase::GetIndexFromAngle(angle), index) << angle;

    const auto circle = node->AddComponent<PrimCircleBuffer>()->AddBuffer(5);
    // Equal ends leave the random offset no choice but 10.
    circle->m_AddRandomOffsetStartInR = circle->m_AddRandomOffsetEndInR = 10;
    circle->SetEnabled(true);
    const auto sphere = Node::Create("Sphere")->AddComponent<PrimSphereBuffer>()->AddBuffer(3, 1);
    sphere->SetEnabled(true);
    RunFrames(1);
    EXPECT_TRUE(IsNear(circle->meshBuffer->vertices[0], {0, -10, 0}));
    // The outer vertex of the second of five points, a quarter of the way round. Its 90 degrees
    // read entry 359, which stands for 89.75, so at radius 100 a remainder of 100 * cos(89.75) =
    // 0.436 is left in y.
    EXPECT_TRUE(IsNear(circle->meshBuffer->vertices[3], {99.999f, 0.436f, 0}));
    EXPECT_EQ(circle->meshBuffer->UVs[3], Vector2(0.25f, 1));
    // Rows have three vertices, so this one starts the last row. Its 180 degrees read entry 719,
    // or 179.75, which leaves the same 0.436 beside the pole.
    EXPECT_TRUE(IsNear(sphere->meshBuffer->vertices[6], {0.436f, -99.999f, 0}));
    EXPECT_EQ(sphere->meshBuffer->indices, (std::vector{0, 3, 4, 1, 1, 4, 5, 2, 3, 6, 7, 4, 4, 7, 8, 5}));
}

} // namespace
