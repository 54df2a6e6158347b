/*
 * Gives the shared loader set one load type per resource type, in enum order.
 */
#pragma once

#include "assets/ResourcesLoaderSet.h"

enum class eTownResourceType { Model, Anim, Num };

class TownResourceManager : public ResourcesLoaderSet<eTownResourceType> {
public:
    TownResourceManager() : ResourcesLoaderSet({eLoadType::SceneObject, eLoadType::SceneObject}) {}
};
