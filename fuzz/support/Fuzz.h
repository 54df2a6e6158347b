#pragma once

#include "platform/assets/BundleFormat.h"

/// A coverage-guided run of one family of readers of outside input. Its file, fuzz/<Family>Fuzz.cpp, defines the two
/// functions below; this folder gives the program its device, its seeds and the entry points that libFuzzer calls.
namespace Fuzz {

/// The good inputs that the run starts from, made afresh at each start from the packed content or by the game itself.
std::vector<Bytes> Seeds();
/// Gives one input to the readers. It must return, whatever the input: what it throws ends the run as a crash.
void Read(ByteView input);

/// The folder of the content that this build packed.
std::string ContentFolder();
/// The bundles that this build packed in `folder` of its content or below, built-in and installed, unciphered, each at
/// most `maxBytes` long.
std::vector<Bytes> PackedBundles(std::string_view folder, size_t maxBytes = SIZE_MAX);
/// The assets of those bundles whose kind passes `wanted`.
std::vector<AssetData> PackedAssets(std::string_view folder,
                                    const std::function<bool(const std::string& kind)>& wanted);
/// The kinds of `assets`, each once, by name.
std::vector<std::string> KindsIn(const std::vector<AssetData>& assets);

/// An input that starts with two bytes that pick one of `count` readers: the index, and what the reader gets.
std::pair<size_t, ByteView> Choose(ByteView input, size_t count);
/// The seed that makes Choose pick `index`, with `rest` for the reader.
Bytes Chosen(size_t index, ByteView rest);

/// Reads stored assets of a few kinds, as a bundle reads them, the input choosing the kind: a MessagePack value
/// behind the two bytes of Choose.
class AssetKinds {
public:
    explicit AssetKinds(std::vector<std::string> kinds) : m_Kinds(std::move(kinds)) {}

    bool Has(const std::string& kind) const { return std::ranges::count(m_Kinds, kind) > 0; }

    /// Those of `assets` that are of one of the kinds, each at most `maxBytes` long when packed.
    std::vector<Bytes> Seeds(const std::vector<AssetData>& assets, size_t maxBytes = SIZE_MAX) const;
    /// Empty when the input does not unpack, or the asset is refused.
    Ref<Asset> Read(ByteView input) const;

private:
    std::vector<std::string> m_Kinds;
};

} // namespace Fuzz
