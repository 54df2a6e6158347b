#include "support/Drawing.h"

#include "platform/crypto/Digest.h"
#include "platform/crypto/Zlib.h"
#include "platform/render/Png.h"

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

Bytes PngClaiming(uint32_t width, uint32_t height) {
    // After the signature: the header's length, its name, its sides and the rest of it, then its check value, which
    // covers the name and what follows it.
    constexpr size_t SIDES_AT = 16;
    constexpr size_t CHECKED_AT = 12;
    constexpr size_t CHECKED_SIZE = 17;
    Bytes png = EncodePng(Texture(1, 1));
    const auto put = [&](size_t at, uint32_t word) {
        for (int i = 0; i < 4; ++i)
            png[at + i] = static_cast<uint8_t>(word >> (24 - 8 * i));
    };
    put(SIDES_AT, width);
    put(SIDES_AT + 4, height);
    put(CHECKED_AT + CHECKED_SIZE, Digest::Crc32(ByteView(png).subspan(CHECKED_AT, CHECKED_SIZE)));
    return png;
}

Bytes OneBitPng(uint32_t side) {
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const auto putWord = [](Bytes& bytes, uint32_t word) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<uint8_t>(word >> (24 - 8 * i)));
    };
    // Each chunk is its length, its name and its data, then a check value over the name and the data.
    const auto addChunk = [&](std::string_view name, ByteView data) {
        putWord(png, static_cast<uint32_t>(data.size()));
        const size_t checkedAt = png.size();
        png.insert(png.end(), name.begin(), name.end());
        png.insert(png.end(), data.begin(), data.end());
        putWord(png, Digest::Crc32(ByteView(png).subspan(checkedAt)));
    };
    Bytes header;
    putWord(header, side);
    putWord(header, side);
    // One bit a pixel of grey; deflated, no filter, not interlaced.
    header.insert(header.end(), {1, 0, 0, 0, 0});
    addChunk("IHDR", header);
    // Each row is a byte that names its filter, then its packed pixels: all black.
    const Bytes rows(size_t{side} * (1 + (side + 7) / 8), 0);
    addChunk("IDAT", *Zlib::Compress(rows, 9));
    addChunk("IEND", {});
    return png;
}
