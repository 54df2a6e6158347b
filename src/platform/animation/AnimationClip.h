#pragma once

enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

/// One animated number of one node.
struct ClipTrack {
    RECORD(ClipTrack);

    /// From the player's node; empty for that node itself.
    std::string path;
    /// "position.x", "rotation.z" (Euler degrees), "scale.y", "active", or a listed field of a component, such as
    /// "CanvasGroup.alpha" or "Image.color.a". A flag is on above 0.5.
    std::string property;
    Curve curve;
};

/// Calls a listed method of a component on the player's node.
struct ClipEvent {
    RECORD(ClipEvent);

    float time = 0;
    std::string method;
    Value argument;
};

class AnimationClip : public Asset {
    RECORD(AnimationClip, Asset);

    /// `length`, or the time of the last key or event when that is 0.
    float Length() const;
    Status OnLoaded() override;

    float length = 0;
    /// The frames a second at which it was written, for those who count in them.
    float frameRate = 30;
    WrapMode wrapMode = WrapMode::Default;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;
};
