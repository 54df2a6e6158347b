#include "support/Drawing.h"

DrawingTest::DrawingTest() {
    Screen::SetSize(TruncToInt(SIZE), TruncToInt(SIZE));
    camera = AddCamera(0, ClearMode::Color);
}

Handle<Camera> DrawingTest::AddCamera(float depth, ClearMode clear) {
    const Handle<Camera> added = Node::Create("Camera")->AddComponent<Camera>();
    added->GetNode()->SetPosition({SIZE / 2, SIZE / 2, -100});
    added->SetOrthographic(true);
    added->SetOrthographicSize(SIZE / 2);
    added->SetDepth(depth);
    added->SetClearMode(clear);
    return added;
}

Handle<MeshRenderer> DrawingTest::AddQuad(Rect area, Color color, std::string_view shader) {
    const Handle<Node> node = Node::Create("Quad");
    const Ref<Mesh> mesh = node->AddComponent<MeshFilter>()->GetMesh();
    mesh->SetQuad(area);
    mesh->SetSecondUVs(mesh->UVs());
    mesh->EditColors().assign(4, color);
    const Handle<MeshRenderer> renderer = node->AddComponent<MeshRenderer>();
    renderer->SetMaterial(MakeRef<Material>(shader));
    return renderer;
}

Ref<Texture> DrawingTest::SolidTexture(Color color) {
    const auto texture = MakeRef<Texture>(1, 1);
    texture->Fill(color);
    return texture;
}

testing::AssertionResult DrawingTest::Shows(int x, int y, Color expected) {
    return IsNear(Graphics::Screenshot()->GetPixel(x, y), expected) << " at " << x << ", " << y;
}

testing::AssertionResult IsNear(Color actual, Color expected, float tolerance) {
    for (int channel = 0; channel < 4; ++channel) {
        if (!(std::abs(actual[channel] - expected[channel]) <= tolerance)) {
            return testing::AssertionFailure() << "#" << actual.ToHex() << " is not near #" << expected.ToHex();
        }
    }
    return testing::AssertionSuccess();
}

int CountDifferentPixels(const Texture& a, const Texture& b) {
    int count = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x)
            count += a.GetPixel(x, y) != b.GetPixel(x, y);
    }
    return count;
}
