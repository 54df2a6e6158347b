#pragma once

#include "assets/bundles/CorvelResource.h"

class ABResourceObjectHandler;

/// The bundles of the characters' models and motions.
class CharacterResourceManager {
public:
    Ref<ABResourceObjectHandler> Load(const std::string& path, const CorvelResource::Options& options = {});
    bool IsLoadingAny() const;
};
