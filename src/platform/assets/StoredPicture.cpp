#include "platform/assets/StoredPicture.h"

#include "platform/assets/AssetReader.h"
#include "platform/assets/PixelRuns.h"
#include "platform/crypto/Zlib.h"
#include "platform/render/Sprite.h"
#include "platform/render/TightGrid.h"

FIELDS(StoredPicture, width, height, scale, pivot, border, repeats, pixels);

namespace {

constexpr int MAX_SIDE = 8192;

size_t PixelBytes(const StoredPicture& picture) {
    return sizeof(Color32) * static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height);
}

/// Unpacks a picture each time that its texture asks; the first answer may have been prepared on a worker.
class PixelUnpacker {
public:
    PixelUnpacker(Bytes packed, size_t size, int width, std::string source)
        : m_Packed(std::move(packed)), m_Size(size), m_Width(width), m_Source(std::move(source)) {}

    /// A scene reads ahead every picture that it names, and shows many late or never (the battle's headings,
    /// warnings and the icons of every state): those that shrink by an eighth or more as runs wait as runs, which a
    /// first draw turns back into pixels for about what copying them costs, rather than in full or packed, which it
    /// would unpack again.
    void Prepare() {
        Bytes pixels = Unpack();
        if (std::optional<PixelRuns> runs = PixelRuns::Of(pixels)) {
            // The tight meshes of the pieces and sprites that show it read where its texels are clear and where they
            // are opaque, in the frame that builds them: read here, off that frame, as the runs are made, and kept
            // with them as any read is.
            (void)runs->KeptAlphaOtherThan(TightGrid::CLEAR, m_Width, TightGrid::ALPHAS_READ);
            m_PreparedRuns = std::move(*runs);
        } else
            m_Prepared = std::move(pixels);
    }
    /// The runs that the prepared pixels wait as, until they are taken.
    const PixelRuns* WaitingRuns() const { return m_PreparedRuns ? &*m_PreparedRuns : nullptr; }
    Bytes Take() {
        if (m_PreparedRuns)
            return std::exchange(m_PreparedRuns, std::nullopt)->Pixels();
        return m_Prepared.empty() ? Unpack() : std::exchange(m_Prepared, {});
    }

private:
    Bytes Unpack() const {
        if (std::optional<Bytes> pixels = Zlib::UncompressExactly(m_Packed, m_Size))
            return std::move(*pixels);
        Log::Warning("{}: a picture is damaged", m_Source);
        return Bytes(m_Size);
    }

    Bytes m_Packed;
    size_t m_Size;
    int m_Width;
    std::string m_Source;
    Bytes m_Prepared;
    std::optional<PixelRuns> m_PreparedRuns;
};

Ref<Asset> ReadPicture(const Ref<const AssetData>& stored, AssetSet& set) {
    StoredPicture picture;
    ValueReader().ReadRecord(stored->data, &picture, StoredPicture::StaticType());
    if (std::min(picture.width, picture.height) < 1 || std::max(picture.width, picture.height) > MAX_SIDE) {
        stored->data.Refuse(fmt::format("a picture's sides are 1 to {} pixels long", MAX_SIDE));
    }
    // Refused before anything is allocated: a few bytes that claim a large picture would otherwise reserve all of it,
    // on every preload. The packer checks its pictures before it draws them, so it has no pixels yet.
    if (!set.IsCheckOnly() && picture.pixels.size() * Zlib::MAX_INFLATION < PixelBytes(picture)) {
        stored->data.Refuse(fmt::format("{} bytes of pixels cannot fill a picture of {} x {}", picture.pixels.size(),
                                        picture.width, picture.height));
    }
    Ref<Texture> texture;
    if (set.IsCheckOnly() && picture.pixels.empty()) {
        // The packer's check reads a picture before its pixels are drawn: a clear one that nothing unpacks, whose
        // pixels are not at hand, so that nothing is found from pixels it does not have (a piece's tight mesh).
        texture = MakeRef<Texture>(picture.width, picture.height, PixelFormat::RGBA8);
    } else {
        const auto unpacker =
            MakeRef<PixelUnpacker>(std::move(picture.pixels), PixelBytes(picture), picture.width, set.Source());
        if (set.IsPreloading())
            unpacker->Prepare();
        texture = MakeRef<Texture>(picture.width, picture.height, PixelFormat::RGBA8,
                                   Texture::PixelSource([unpacker] { return unpacker->Take(); }));
        texture->SetWaitingRuns([unpacker] { return unpacker->WaitingRuns(); });
    }
    texture->SetName(stored->name);
    texture->SetWrap(picture.repeats ? TextureWrap::Repeat : TextureWrap::Clamp);
    const Rect whole{0, 0, static_cast<float>(picture.width), static_cast<float>(picture.height)};
    return MakeRef<Sprite>(texture, whole, picture.pivot, Sprite::DEFAULT_PIXELS_PER_UNIT * picture.scale,
                           picture.border);
}

} // namespace

ASSET_READER(StoredPicture::KIND, ReadPicture, Any);
