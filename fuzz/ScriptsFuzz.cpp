// Story and comic scripts: their commands, lines, sprites and actions, as a bundle stores them.
#include "support/Fuzz.h"

namespace {

const Fuzz::AssetKinds KINDS({"ADVTextDB", "ComicActionListDB", "ComicScriptDB", "ComicSpriteListDB", "FlavorsDB",
                              "ScriptData", "ScriptDataMap"});

} // namespace

std::vector<Bytes> Fuzz::Seeds() {
    return KINDS.Seeds(PackedAssets("", [](const std::string& kind) { return KINDS.Has(kind); }));
}

void Fuzz::Read(ByteView input) {
    (void)KINDS.Read(input);
}
