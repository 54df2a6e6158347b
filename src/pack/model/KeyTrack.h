#pragma once

#include "platform/animation/Ease.h"

/// A key of a Hermite curve over frames.
struct BakedKey {
    float frame = 0;
    float value = 0;
    /// For each frame.
    float slopeIn = 0;
    float slopeOut = 0;
    /// The value stays until the next key.
    bool holds = false;
};

/// The keys of one track as they are written: frames, values of up to four numbers, and eases.
class KeyTrack {
public:
    enum class Shape { Switch, Number, Pair, Color };

    /// Throws ValueError.
    KeyTrack(const Value& source, Shape shape, const Value& defaultEase);

    int ComponentCount() const { return m_Shape == Shape::Color ? 4 : m_Shape == Shape::Pair ? 2 : 1; }
    /// One component for the node at that place among those of a pattern, each value as value * factor + offset.
    std::vector<BakedKey> Bake(int component, int place, float factor, float offset) const;

private:
    struct Key {
        float frame = 0;
        Vector4 value;
        /// By which it is reached; none jumps.
        std::optional<Ease> ease;
    };

    Key ReadKey(float frame, Value source, const Value& defaultEase) const;
    Vector4 ReadValue(const Value& source) const;

    Shape m_Shape;
    std::vector<Key> m_Keys;
    float m_Stagger = 0;
};
