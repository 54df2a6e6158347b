#pragma once

#include "ui/framework/effects/AeUIAnim.h"

class Image;

/// One picture of an AeUIAnim. Its keys follow the habits of drawing tools: y grows downwards, angles run clockwise,
/// and scale and opacity are percentages.
class AeUILayer : public Component {
    COMPONENT(AeUILayer, Component);

public:
    struct Key {
        RECORD(Key);

        Key() = default;
        Key(float sec, std::vector<float> values, AeUIAnim::eInterpolation inInterpolation,
            AeUIAnim::eInterpolation outInterpolation)
            : m_InInterpolation(inInterpolation), m_OutInterpolation(outInterpolation), m_Sec(sec),
              m_Values(std::move(values)) {}

        AeUIAnim::eInterpolation m_InInterpolation = AeUIAnim::eInterpolation::Linear;
        AeUIAnim::eInterpolation m_OutInterpolation = AeUIAnim::eInterpolation::Linear;
        float m_Sec = 0;
        std::vector<float> m_Values;
    };

    struct TimeLine {
        RECORD(TimeLine);

        enum class eType { Position, Rotate, Scale, Opacity, Num };

        /// Empty without keys. The first and the last key hold beyond the ends.
        std::vector<float> GetValues(float sec) const;
        static std::vector<float> LerpKey(float time, const Key& before, const Key& after);

        eType m_Type = eType::Position;
        /// In increasing time.
        std::vector<Key> m_Keys;
    };

    void UpdateTimeLine(float playSec);
    float GetMaxSec() const;
    /// Takes the place of the time line of the same type, if there is one.
    void SetTimeLine(TimeLine timeLine);
    void SetImage(const Handle<Image>& image) { m_Image = image; }

private:
    void Apply(TimeLine::eType type, const std::vector<float>& values);

    std::vector<TimeLine> m_TimeLineList;
    Handle<Image> m_Image;
};
