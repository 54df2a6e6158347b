// The master tables, each read from what a bundle stores as that table: the kinds are those that the content packs.
#include "support/Fuzz.h"

namespace {

constexpr std::string_view FOLDER = "builtin/resources/tables";

std::vector<AssetData> Tables() {
    return Fuzz::PackedAssets(FOLDER, [](const std::string&) { return true; });
}

const Fuzz::AssetKinds& Kinds() {
    static const Fuzz::AssetKinds kinds(Fuzz::KindsIn(Tables()));
    return kinds;
}

} // namespace

std::vector<Bytes> Fuzz::Seeds() {
    return Kinds().Seeds(Tables());
}

void Fuzz::Read(ByteView input) {
    (void)Kinds().Read(input);
}
