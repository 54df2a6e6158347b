#pragma once

#include "engine/effects/ParticleEnums.h"

/// One pooled particle. What every frame touches comes first.
struct ParticleUnit {
    struct Acceleration {
        float m_acceleration = 0;
        float m_dragForce = 0;
    };
    /// In degrees.
    struct Rotation {
        Vector3 m_rot;
        Vector3 m_rotAnchorOffset;
        Vector3 m_rotVelocity;
        Vector3 m_rotAcceleration;
        float m_rotDragForce = 0;
    };
    struct UVAnimation {
        int m_nowBlock = 0;
        float m_switchSec = 0;
        float m_switchSecWork = 0;
    };
    struct Blink {
        /// From 0 to 2: out and back.
        float m_blinkRate = 0;
        float m_blinkSpeed = 0;
    };
    struct Tail {
        Vector3 m_TopPos;
        float m_width = 0;
        Rect m_tailUVRect;
        std::vector<Vector3> m_pTailPos;
    };
    /// Its shape. Only the member of its own kind means anything.
    struct ParticleTypeParam {
        struct Billboard {
            float m_width = 0;
            float m_height = 0;
        };
        struct Point {
            float m_size = 0;
        };
        struct Strand {
            int16_t m_jointNum = 0;
            int16_t m_HistoryPointNum = 0;
            /// Where it has been, newest first.
            std::vector<Vector3> m_pPos;
        };
        struct Line : Strand {
            float m_width = 0;
        };
        struct PolyLine : Strand {
            float m_topWidth = 0;
            float m_endWidth = 0;
        };
        struct Ribbon : PolyLine {
            /// Each point of a ribbon drifts on.
            std::vector<Vector3> m_pVelocity;
        };

        Billboard m_billboard;
        Point m_point;
        Billboard m_confetti;
        Line m_line;
        PolyLine m_polyLine;
        Ribbon m_ribbon;
    };

    /// Of a line, a poly-line or a ribbon; null for the other kinds.
    ParticleTypeParam::Strand* GetStrand() {
        switch (m_particleType) {
        case eParticleType_Line: return &m_particleTypeParam.m_line;
        case eParticleType_PolyLine: return &m_particleTypeParam.m_polyLine;
        case eParticleType_Ribbon: return &m_particleTypeParam.m_ribbon;
        default: return nullptr;
        }
    }
    /// Of a poly-line or a ribbon.
    const ParticleTypeParam::PolyLine& GetStrip() const {
        return m_particleType == eParticleType_Ribbon ? m_particleTypeParam.m_ribbon : m_particleTypeParam.m_polyLine;
    }

    /// Its slot in the primitive buffer.
    int m_Index = 0;
    /// The updates since its birth.
    int m_aliveCount = 0;
    bool m_initializedFlg = false;
    bool m_activeFlg = false;
    bool m_isLocal = false;
    eParticleLifeSpanType m_lifeSpanType = eParticleLifeSpanType_Time;
    eParticleType m_particleType = eParticleType_Billboard;
    /// Seconds or a distance; or the lowest and the highest height.
    std::array<float, 2> m_lifeSpanParam{};
    float m_lifeSpanRate = 0;
    float m_lifeSpanFadeAlphaRate = 0;
    Vector3 m_pos;
    /// Added as it is drawn.
    Vector3 m_offset;
    Vector3 m_velocity;
    Vector3 m_gravityForce;
    float m_scale = 1;
    float m_lifeScaleMax = 1;
    Rect m_uvRect;
    Color m_color;
    /// Which of the rule's colour curves it follows.
    int m_colorCurveIndex = 0;
    Acceleration m_AccelerationComponent;
    Blink m_BlinkComponent;
    UVAnimation m_UVAnimationComponent;
    Rotation m_RotationComponent;
    /// The sizes of the quads come first, as they are what most particles read.
    ParticleTypeParam m_particleTypeParam;
    Tail m_TailComponent;
    Vector3 m_birthPos;
    /// The points of its wandering path.
    std::array<Vector3, 4> m_offsetPos;
};
