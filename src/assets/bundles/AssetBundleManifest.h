#pragma once

#include "platform/core/Reflection.h"

/// Which bundles need which, and which come in variants. The packer makes self-contained bundles and writes none.
class AssetBundleManifest : public Asset {
    RECORD(AssetBundleManifest, Asset);

    OrderedMap<std::string, std::vector<std::string>> dependencies;
    std::vector<std::string> bundlesWithVariant;
};
