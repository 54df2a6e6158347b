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

/// A clip's curves laid out for sampling: the keys of every track that changes in one block, in the tracks' order
/// (which is the joints' order, each joint's numbers together), and the value of each track that never changes.
struct ClipKeys {
    struct Track {
        /// Where its keys start in `keys`, and how many; none for a track that holds one value at every moment.
        int first = 0;
        int count = 0;
        /// What it gives at every moment, where it has no keys here.
        float held = 0;
    };

    explicit ClipKeys(const std::vector<ClipTrack>& clipTracks);
    std::span<const CurveKey> KeysOf(const Track& track) const {
        return {keys.data() + track.first, size_t(track.count)};
    }

    std::vector<CurveKey> keys;
    std::vector<Track> tracks;
};

class AnimationClip : public Asset {
    RECORD(AnimationClip, Asset);

    /// `length`, or the time of the last key or event when that is 0.
    float Length() const;
    Status OnLoaded() override;
    /// Laid out at load, or when first asked for a clip made in code. Its tracks are not changed after that.
    const ClipKeys& Keys() const;

    float length = 0;
    /// The frames a second at which it was written, for those who count in them.
    float frameRate = 30;
    WrapMode wrapMode = WrapMode::Default;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;

private:
    mutable std::optional<ClipKeys> m_Keys;
};
