#include "platform/assets/StoredPicture.h"

#include "platform/assets/AssetReader.h"
#include "platform/crypto/Zlib.h"
#include "platform/render/Sprite.h"

FIELDS(StoredPicture, width, height, scale, pivot, border, repeats, pixels);

namespace {

constexpr int MAX_SIDE = 8192;

/// Unpacks a picture each time that its texture asks; the first answer may have been prepared on a worker.
class PixelUnpacker {
public:
    PixelUnpacker(StoredPicture picture, std::string source)
        : m_Picture(std::move(picture)), m_Source(std::move(source)) {}

    void Prepare() { m_Prepared = Unpack(); }
    Bytes Take() { return m_Prepared.empty() ? Unpack() : std::exchange(m_Prepared, {}); }

private:
    Bytes Unpack() const {
        const size_t size = sizeof(Color32) * m_Picture.width * m_Picture.height;
        std::optional<Bytes> pixels = Zlib::Uncompress(m_Picture.pixels, size);
        if (pixels && pixels->size() == size)
            return std::move(*pixels);
        Log::Warning("{}: a picture is damaged", m_Source);
        return Bytes(size);
    }

    StoredPicture m_Picture;
    std::string m_Source;
    Bytes m_Prepared;
};

Ref<Asset> ReadPicture(const Ref<const AssetData>& stored, AssetSet& set) {
    StoredPicture picture;
    ValueReader().ReadRecord(stored->data, &picture, StoredPicture::StaticType());
    if (std::min(picture.width, picture.height) < 1 || std::max(picture.width, picture.height) > MAX_SIDE) {
        stored->data.Refuse(fmt::format("a picture's sides are 1 to {} pixels long", MAX_SIDE));
    }
    const auto unpacker = MakeRef<PixelUnpacker>(picture, set.Source());
    if (set.IsPreloading())
        unpacker->Prepare();

    const auto texture = MakeRef<Texture>(picture.width, picture.height, PixelFormat::RGBA8,
                                          Texture::PixelSource([unpacker] { return unpacker->Take(); }));
    texture->SetName(stored->name);
    texture->SetWrap(picture.repeats ? TextureWrap::Repeat : TextureWrap::Clamp);
    const Rect whole{0, 0, static_cast<float>(picture.width), static_cast<float>(picture.height)};
    return MakeRef<Sprite>(texture, whole, picture.pivot, Sprite::DEFAULT_PIXELS_PER_UNIT * picture.scale,
                           picture.border);
}

} // namespace

ASSET_READER(StoredPicture::KIND, ReadPicture, Any);
