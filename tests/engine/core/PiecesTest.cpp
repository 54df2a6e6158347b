#include "engine/core/model/PieceAssets.h"
#include "support/Drawing.h"

namespace {

using Pieces = DrawingTest;

/// A ring, soft at its edges, in a picture with clear margins; and one that is opaque all over.
Ref<Texture> Ring() {
    const auto picture = MakeRef<Texture>(48, 40);
    for (int y = 0; y < picture->Height(); ++y) {
        for (int x = 0; x < picture->Width(); ++x) {
            const float distance = Vector2(static_cast<float>(x) - 26, static_cast<float>(y) - 18).Length();
            const float alpha = Clamp01(1 - std::abs(distance - 9) / 4);
            picture->SetPixel(x, y, {0.9f, 0.3f * static_cast<float>(x % 3), 0.2f, alpha});
        }
    }
    return picture;
}

Ref<Texture> Opaque() {
    const auto picture = MakeRef<Texture>(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x)
            picture->SetPixel(x, y, {static_cast<float>(x) / 15, static_cast<float>(y) / 15, 0.5f});
    }
    return picture;
}

TEST_F(Pieces, DrawTheSamePixelsAsTheirWholeQuadAndFillOnlyWhatShows) {
    camera->SetBackgroundColor({0.1f, 0.5f, 0.7f});
    struct Case {
        const char* what;
        Ref<Texture> picture;
        Color color;
    };
    const Case cases[] = {{"a ring", Ring(), Color::White()},
                          {"an opaque picture", Opaque(), Color::White()},
                          {"an opaque picture faded", Opaque(), {1, 1, 1, 0.5f}}};
    for (const auto& [what, picture, color] : cases) {
        const auto sprite = MakeRef<Sprite>(picture);
        // Turned a little, so that the cells' seams cross pixels at every angle.
        const auto place = [&](Ref<Mesh> mesh) {
            const Handle<Node> node = Node::Create("Piece");
            node->SetPosition({30, 34, 0});
            node->SetLocalEulerAngles({0, 0, 17});
            node->SetLocalScale({1.3f, 1.3f, 1});
            node->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
            const auto material = MakeRef<PieceMaterial>();
            material->texture = picture;
            material->color = color;
            EXPECT_TRUE(static_cast<bool>(material->OnLoaded()));
            node->AddComponent<MeshRenderer>()->SetMaterial(material);
            return node;
        };
        const auto piece = MakeRef<PieceMesh>();
        piece->sprite = sprite;
        piece->pixelsPerUnit = 1;
        ASSERT_TRUE(static_cast<bool>(piece->OnLoaded()));
        const Handle<Node> tight = place(piece);
        Graphics::CountFilledPixels(true);
        const Ref<Texture> drawn = Graphics::Screenshot();
        const double tightFill = Graphics::LastFrame().filledPixels;
        tight->DestroyNow();

        // The same quad as a plain mesh, which is drawn whole and blended.
        const auto quad = MakeRef<Mesh>();
        quad->SetQuad(Rect::FromCorners(-picture->Size() / 2, picture->Size() / 2));
        const Handle<Node> whole = place(quad);
        const Ref<Texture> expected = Graphics::Screenshot();
        const double wholeFill = Graphics::LastFrame().filledPixels;
        Graphics::CountFilledPixels(false);
        whole->DestroyNow();

        // Smaller triangles interpolate the same coordinates with other roundings, which can move a colour by its
        // last bit; a gap at a seam, or a pixel drawn twice, moves it by far more.
        int nudged = 0;
        for (int y = 0; y < drawn->Height(); ++y) {
            for (int x = 0; x < drawn->Width(); ++x) {
                EXPECT_TRUE(IsNear(drawn->GetPixel(x, y), expected->GetPixel(x, y), 1.01f / 255))
                    << what << " at " << x << ", " << y;
                nudged += drawn->GetPixel(x, y) != expected->GetPixel(x, y);
            }
        }
        EXPECT_LE(nudged, 8) << what;
        if (picture->Width() == 48) {
            EXPECT_LT(tightFill - SIZE * SIZE, (wholeFill - SIZE * SIZE) * 0.8) << what;
        }
    }
}

// A piece's mesh copied as a plain mesh (as a mesh renderer or a skinned one copies what it is given) takes the fields
// of a mesh; copied by the piece's own table it wrote the piece's fields past the plain mesh's end.
TEST_F(Pieces, CopyAsAPlainMeshWithTheirShape) {
    const auto piece = MakeRef<PieceMesh>();
    piece->name = "arm";
    piece->offset = {3, 4};
    piece->SetQuad(Rect::FromCorners({-2, -1}, {2, 1}));
    const Ref<Mesh> copy = piece->Copy();
    EXPECT_EQ(&copy->GetType(), &Mesh::StaticType());
    EXPECT_EQ(copy->Positions(), piece->Positions());
    EXPECT_EQ(copy->UVs(), piece->UVs());
}

} // namespace
