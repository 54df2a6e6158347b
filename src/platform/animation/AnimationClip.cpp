#include "platform/animation/AnimationClip.h"

#include "platform/animation/ClipChannel.h"

ENUM(WrapMode, Default, Once, Loop, PingPong, ClampForever);
FIELDS(ClipTrack, path, property, curve);
FIELDS(ClipEvent, time, method, argument);
FIELDS(AnimationClip, length, frameRate, wrapMode, tracks, events);

namespace {

/// Whether the curve gives its first key's value, bit for bit, at every moment: with one key, or with keys of that
/// value that each hold it until the next. Keys of one value joined by slopes are not, since the blend of two equal
/// values need not give that value back exactly.
bool HoldsOneValue(const std::vector<CurveKey>& keys) {
    for (size_t i = 1; i < keys.size(); ++i) {
        const bool isStep = std::isinf(keys[i - 1].outTangent) || std::isinf(keys[i].inTangent);
        if (!isStep || std::bit_cast<uint32_t>(keys[i].value) != std::bit_cast<uint32_t>(keys[0].value)) {
            return false;
        }
    }
    return true;
}

} // namespace

ClipKeys::ClipKeys(const std::vector<ClipTrack>& clipTracks) {
    tracks.reserve(clipTracks.size());
    for (const ClipTrack& track : clipTracks) {
        const std::vector<CurveKey>& curve = track.curve.keys;
        if (HoldsOneValue(curve)) {
            // What the curve gives without keys too.
            tracks.push_back({0, 0, curve.empty() ? 0 : curve[0].value});
        } else {
            tracks.push_back({Count(keys), Count(curve)});
            keys.insert(keys.end(), curve.begin(), curve.end());
        }
    }
}

const ClipKeys& AnimationClip::Keys() const {
    if (!m_Keys) {
        m_Keys.emplace(tracks);
    }
    return *m_Keys;
}

float AnimationClip::Length() const {
    if (length > 0) {
        return length;
    }
    float last = 0;
    for (const ClipTrack& track : tracks) {
        last = std::max(last, track.curve.EndTime());
    }
    for (const ClipEvent& event : events) {
        last = std::max(last, event.time);
    }
    return last;
}

Status AnimationClip::OnLoaded() {
    for (const ClipTrack& track : tracks) {
        if (!ClipProperty::Parse(track.property)) {
            return Failure{fmt::format("a clip cannot animate \"{}\"", track.property)};
        }
    }
    length = Length();
    m_Keys.emplace(tracks);
    return {};
}
