#pragma once

class SpriteHandler;

/// A picture that is loaded by kind and id.
class ASyncImage : public Component {
    COMPONENT(ASyncImage, Component);

public:
    bool IsDoneLoad() const;
    /// Empty until it has begun to load.
    Ref<SpriteHandler> GetSpriteHandler() const;
};
