#pragma once

#include "engine/core/animation/CabHandler.h"
#include "platform/animation/AnimationClip.h"

class ABResourceObjectHandler;

/// The two halves of one clip of a model. It may be used straight from a dormant template.
class CorvelAnimClipHolder : public Component {
    RECORD(CorvelAnimClipHolder, Component);

    /// "model@key": that of the keyframe clip, or else that of the joints' clip.
    std::string ClipName() const;
    void OnFieldsSet() override;

    /// Moves the joints; may be none.
    Ref<AnimationClip> m_KestroAnimClip;
    /// Never none, but may be empty.
    Ref<CabHandler> m_CorvelAnimClip = MakeRef<CabHandler>();
};

/// The first clip holder at or below the bundle's object of that name, as a bundle keeps a model's clips beside it;
/// empty without one.
Handle<CorvelAnimClipHolder> FindClipHolderIn(const ABResourceObjectHandler& bundle, std::string_view name,
                                              bool isIgnoreCase);
