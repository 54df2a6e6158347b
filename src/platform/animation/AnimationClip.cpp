#include "platform/animation/AnimationClip.h"

#include "platform/animation/ClipChannel.h"

ENUM(WrapMode, Default, Once, Loop, PingPong, ClampForever);
FIELDS(ClipTrack, path, property, curve);
FIELDS(ClipEvent, time, method, argument);
FIELDS(AnimationClip, length, frameRate, wrapMode, tracks, events);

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
    return {};
}
