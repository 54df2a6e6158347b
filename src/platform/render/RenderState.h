#pragma once

#include <cstdint>

// Materials hold these as float properties, so the numbers are part of the content format.

enum class BlendFactor {
    Zero = 0,
    One = 1,
    DstColor = 2,
    SrcColor = 3,
    OneMinusDstColor = 4,
    SrcAlpha = 5,
    OneMinusSrcColor = 6,
    DstAlpha = 7,
    OneMinusDstAlpha = 8,
    OneMinusSrcAlpha = 10,
};

enum class BlendOp { Add, Sub, RevSub, Min, Max };

enum class CompareFunc { Disabled, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };

/// The front of a triangle is the side from which its corners run clockwise.
enum class CullMode { Off, Front, Back };

enum class StencilOp {
    Keep,
    Zero,
    Replace,
    IncrementSaturate,
    DecrementSaturate,
    Invert,
    IncrementWrap,
    DecrementWrap
};

struct StencilState {
    CompareFunc compare = CompareFunc::Disabled;
    uint8_t reference = 0;
    StencilOp onPass = StencilOp::Keep;
    StencilOp onFail = StencilOp::Keep;
    StencilOp onDepthFail = StencilOp::Keep;
    uint8_t readMask = 0xFF;
    uint8_t writeMask = 0xFF;

    bool operator==(const StencilState&) const = default;
};

/// Everything that a pass decides besides its program.
struct RenderState {
    BlendFactor blendSource = BlendFactor::One;
    BlendFactor blendDestination = BlendFactor::Zero;
    BlendOp blendColor = BlendOp::Add;
    BlendOp blendAlpha = BlendOp::Add;
    CompareFunc depthTest = CompareFunc::Always;
    bool depthWrite = false;
    float depthOffsetFactor = 0;
    float depthOffsetUnits = 0;
    CullMode cull = CullMode::Off;
    bool colorWrite = true;
    StencilState stencil;

    bool operator==(const RenderState&) const = default;
};

namespace RenderQueue {
constexpr int OPAQUE = 2000;
/// Queues up to this one draw front to back, later ones back to front.
constexpr int LAST_OPAQUE = 2500;
constexpr int TRANSPARENT = 3000;
} // namespace RenderQueue
