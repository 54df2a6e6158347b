#pragma once

#include "platform/scene/Component.h"

/// Loads, caches and plays effects.
class EffectManager : public Component {
    COMPONENT(EffectManager, Component);

public:
    bool LoadPack(const std::string& packName);
    bool IsLoadingAny() const;
};
