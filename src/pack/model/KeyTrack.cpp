/*
 * Reads a track of keys and bakes it, one component at a time, into Hermite keys over frames. The
 * constructor turns each written key into a frame, a Vector4 and an optional ease, and refuses
 * frames that do not rise. Bake then shifts and scales those keys and joins them, handing each
 * eased change to EaseBaker, which splits it until Hermite pieces follow the ease closely enough.
 */
#include "pack/model/KeyTrack.h"

#include "engine/core/MathFunc.h"
#include "pack/Yaml.h"
#include "pack/model/Rig.h"

namespace {

constexpr std::string_view JUMP = "Step";
/// As shares of a segment.
constexpr float TOLERANCE = 0.003f;
// Pieces of this length are taken as they are, so a segment gives at most 64. It must stay longer
// than SLOPE_STEP, or slopes would be measured outside their piece.
constexpr float SHORTEST_PIECE = 1.0f / 64;
constexpr float SLOPE_STEP = 1.0f / 1024;

/// Turns an eased segment into Hermite pieces, halving each until it follows the ease.
struct EaseBaker {
    float Slope(float from, float to) const { return (ApplyEase(ease, to) - ApplyEase(ease, from)) / (to - from); }

    // Slopes are for a whole segment, so they are scaled by the piece's length to suit a curve
    // whose own time runs from 0 to 1.
    bool Fits(float from, float to, float slopeOut, float slopeIn) const {
        return std::ranges::all_of(std::array{0.2f, 0.5f, 0.8f}, [&](float t) {
            const float fitted = MathFunc::Hermite_CalcValue(ApplyEase(ease, from), slopeOut * (to - from),
                                                             ApplyEase(ease, to), slopeIn * (to - from), t);
            return std::abs(fitted - ApplyEase(ease, Lerp(from, to, t))) <= TOLERANCE;
        });
    }

    void Append(float from, float to) const {
        const float slopeOut = Slope(from, from + SLOPE_STEP), slopeIn = Slope(to - SLOPE_STEP, to);
        if (to - from > SHORTEST_PIECE && !Fits(from, to, slopeOut, slopeIn)) {
            // The left half goes first, since each piece sets slopeOut on the last key in `keys`,
            // which must be the one at its own start.
            Append(from, (from + to) / 2);
            Append((from + to) / 2, to);
            return;
        }
        // Turns a slope in shares into value per frame: from 0 to 10 over 20 frames, a slope of 2
        // becomes 1. The frames cannot be equal, as the constructor lets them only rise.
        const float rate = (end.value - start.value) / (end.frame - start.frame);
        keys.back().slopeOut = slopeOut * rate;
        // The last piece ends on the written key itself, free of rounding. The others are not
        // clamped, since an ease such as OutBack goes past its end.
        keys.push_back(to == 1 ? end
                               : BakedKey{Lerp(start.frame, end.frame, to),
                                          LerpUnclamped(start.value, end.value, ApplyEase(ease, to))});
        keys.back().slopeIn = slopeIn * rate;
    }

    std::vector<BakedKey>& keys;
    // A copy, since the key comes from `keys`, which grows while pieces are added.
    BakedKey start;
    BakedKey end;
    Ease ease;
};

/// Takes the ease off "30 OutBack" or [0, 40, OutBack]; null when there is none.
Value TakeEase(Value& source) {
    Value ease;
    if (source.IsList() && source.Size() > 0 && source.Items().back().IsString()) {
        ease = source.Items().back();
        source.Items().pop_back();
    } else if (const size_t blank = source.IsString() ? source.AsString().rfind(' ') : std::string::npos;
               blank != std::string::npos) {
        ease = AtPlace(source.AsString().substr(blank + 1), source.Line());
        source = AtPlace(ParseScalar(source.AsString().substr(0, blank)), source.Line());
    }
    return ease;
}

} // namespace

KeyTrack::KeyTrack(const Value& source, Shape shape, const Value& defaultEase) : m_Shape(shape) {
    if (!source.IsMap()) {
        m_Keys.push_back(ReadKey(0, source, defaultEase));
        return;
    }
    for (const std::string& key : source.Keys()) {
        if (key == "stagger") {
            m_Stagger = std::max(source[key].AsFloat(), 0.0f);
            continue;
        }
        const std::optional<float> frame = Strings::ParseFloat(key);
        if (!frame || *frame < 0 || (!m_Keys.empty() && *frame <= m_Keys.back().frame))
            source[key].Refuse(fmt::format("expected a frame, later than the one before, and not \"{}\"", key));
        m_Keys.push_back(ReadKey(*frame, source[key], defaultEase));
    }
    if (m_Keys.empty())
        source.Refuse("a track needs a key");
}

KeyTrack::Key KeyTrack::ReadKey(float frame, Value source, const Value& defaultEase) const {
    const Value ownEase = TakeEase(source);
    const Value& ease = ownEase.IsNull() ? defaultEase : ownEase;
    // An empty ease makes Bake jump to this key. A switch jumps whatever ease is written.
    if (m_Shape == Shape::Switch || (ease.IsString() && ease.AsString() == JUMP))
        return {frame, ReadValue(source), std::nullopt};
    return {frame, ReadValue(source), ReadOr(ease, Ease::InOutSine)};
}

Vector4 KeyTrack::ReadValue(const Value& source) const {
    if (m_Shape == Shape::Color) {
        const Color color = ReadOr(source, Color::White());
        return {color.r, color.g, color.b, color.a};
    }
    if (m_Shape == Shape::Pair && source.IsList())
        return {Vector3(ReadOr(source, Vector2())), 0};
    const float number = source.IsBool() || m_Shape == Shape::Switch ? ReadOr(source, false) : source.AsFloat();
    // A single number fills both halves of a pair, so 2 reads as (2, 2). A switch reads as 1 or 0.
    return {number, number, 0, 0};
}

std::vector<BakedKey> KeyTrack::Bake(int component, int place, float factor, float offset) const {
    std::vector<BakedKey> baked;
    for (const Key& key : m_Keys) {
        // With a stagger of 2, the node at place 3 gets every key 6 frames later.
        const BakedKey next{key.frame + m_Stagger * place, key.value[component] * factor + offset};
        // Between equal values the slopes stay 0 and the curve runs flat, whatever the ease. The
        // first key's ease is not used, as nothing comes before it.
        if (baked.empty() || next.value == baked.back().value) {
            baked.push_back(next);
        } else if (key.ease) {
            EaseBaker{baked, baked.back(), next, *key.ease}.Append(0, 1);
        } else {
            baked.back().holds = true;
            baked.push_back(next);
        }
    }
    // A jump shows only once its frame has passed, so the curve must go on beyond it.
    if (baked.size() > 1 && baked.end()[-2].holds)
        baked.push_back({baked.back().frame + 1, baked.back().value});
    return baked;
}
