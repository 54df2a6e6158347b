/*
 * Sets up the loader set for room resources, with models and animations both loaded as scene
 * objects.
 */
#pragma once

#include "assets/ResourcesLoaderSet.h"

enum class eRoomResourceType { Sprite, Model, Anim, Num };

class RoomObjectResourceManager : public ResourcesLoaderSet<eRoomResourceType> {
public:
    RoomObjectResourceManager()
        : ResourcesLoaderSet({eLoadType::Sprite, eLoadType::SceneObject, eLoadType::SceneObject}) {}
};
