/*
 * Packs the plain text files under "builtin" and "bundles", whatever their format, unparsed as
 * TextAsset values, through steps registered while the program's static objects are set up.
 */
#include "pack/Packer.h"
#include "platform/assets/TextAsset.h"

namespace {

void PackText(Packer& packer, const SourceFile& file) {
    packer.AddAsset(Destination::Of(file), TextAsset::StaticType().Name(), ToValue(TextAsset(file.Text())));
}

[[maybe_unused]] const bool s_AreStepsAdded = [] {
    for (const char* folder : {"builtin", "bundles"}) {
        for (const char* extension : {"txt", "json", "xml", "html"})
            Packer::AddStep(fmt::format("{}/*.{}", folder, extension), &PackText);
    }
    return true;
}();

} // namespace
