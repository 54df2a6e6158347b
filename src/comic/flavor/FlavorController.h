#pragma once

#include "comic/tables/FlavorsDB.h"

/// Plays one flavor text at a time for the screen that owns it.
class FlavorController {
public:
    /// Without `obj`, the flavor's interface is loaded from its bundle.
    void Play(eFlavorConditionType type, int conditionId, Callback<> callback, const Handle<Node>& obj,
              const Handle<Node>& parent);
    /// Runs once the pictures are loaded. It may be set after Play.
    void SetLoadedCallback(Callback<> callback);
    void Update();
};
