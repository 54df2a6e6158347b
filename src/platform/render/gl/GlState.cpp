/*
 * Turns a RenderState into OpenGL ES calls just before a mesh is drawn. Material values become GL
 * constants through lookup tables, and each feature is switched on or off before its details are
 * set, so the details are skipped when it is off. The settings stay in the context afterwards,
 * including the write masks, which later clears also obey.
 */
#include "platform/render/gl/GlState.h"

#include <GLES3/gl3.h>
#include <utility>

namespace {

// Indexed by the numeric value of the blend factor, so the order must match that enum; the tables
// below work the same way.
constexpr GLenum FACTORS[] = {GL_ZERO,
                              GL_ONE,
                              GL_DST_COLOR,
                              GL_SRC_COLOR,
                              GL_ONE_MINUS_DST_COLOR,
                              GL_SRC_ALPHA,
                              GL_ONE_MINUS_SRC_COLOR,
                              GL_DST_ALPHA,
                              GL_ONE_MINUS_DST_ALPHA,
                              GL_SRC_ALPHA_SATURATE,
                              GL_ONE_MINUS_SRC_ALPHA};
constexpr GLenum BLEND_OPS[] = {GL_FUNC_ADD, GL_FUNC_SUBTRACT, GL_FUNC_REVERSE_SUBTRACT, GL_MIN, GL_MAX};
constexpr GLenum COMPARES[] = {GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                               GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
constexpr GLenum STENCIL_OPS[] = {GL_KEEP, GL_ZERO,   GL_REPLACE,   GL_INCR,
                                  GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP};

/// The values come from materials, so they can be anything; an unknown one counts as the first.
template <class Enum, size_t Count>
GLenum Pick(const GLenum (&table)[Count], Enum value) {
    // A negative value wraps to a huge index and so also falls back to entry 0; 42 in the eleven
    // blend factors gives GL_ZERO.
    const auto index = static_cast<size_t>(value);
    return table[index < Count ? index : 0];
}

bool Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
    // Handed back so that a caller can switch and branch in one condition.
    return on;
}

void ApplyBlending(const RenderState& state) {
    const bool replaces = state.blendSource == BlendFactor::One && state.blendDestination == BlendFactor::Zero &&
                          state.blendColor == BlendOp::Add;
    if (!Switch(GL_BLEND, !replaces))
        return;
    // The target's alpha is how much of it is covered. Only a mode that covers what is behind adds to that; light and
    // shade leave it alone. This is what lets a captured picture be laid over another.
    const bool covers = state.blendDestination == BlendFactor::OneMinusSrcAlpha;
    // With an adding alpha equation, a covering draw leaves s + d * (1 - s): 0.5 over 0.5 gives
    // 0.75. The other pair, zero and one, keeps d.
    glBlendFuncSeparate(Pick(FACTORS, state.blendSource), Pick(FACTORS, state.blendDestination),
                        covers ? GL_ONE : GL_ZERO, covers ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE);
    glBlendEquationSeparate(Pick(BLEND_OPS, state.blendColor), Pick(BLEND_OPS, state.blendAlpha));
}

void ApplyDepth(const RenderState& state) {
    const GLenum test = Pick(COMPARES, state.depthTest);
    // GL writes no depth while the test is off, so a draw that always passes but writes still
    // needs it on.
    if (!Switch(GL_DEPTH_TEST, test != GL_ALWAYS || state.depthWrite))
        return;
    glDepthFunc(test);
    glDepthMask(state.depthWrite);
    if (Switch(GL_POLYGON_OFFSET_FILL, state.depthOffsetFactor != 0 || state.depthOffsetUnits != 0)) {
        glPolygonOffset(state.depthOffsetFactor, state.depthOffsetUnits);
    }
}

void ApplyStencil(const StencilState& stencil) {
    if (!Switch(GL_STENCIL_TEST, GlState::UsesStencil(stencil)))
        return;
    glStencilFunc(Pick(COMPARES, stencil.compare), stencil.reference, stencil.readMask);
    glStencilOp(Pick(STENCIL_OPS, stencil.onFail), Pick(STENCIL_OPS, stencil.onDepthFail),
                Pick(STENCIL_OPS, stencil.onPass));
    glStencilMask(stencil.writeMask);
}

} // namespace

bool GlState::UsesStencil(const StencilState& stencil) {
    // The fail operation is not looked at below, because a comparison that always passes never
    // reaches it.
    if (stencil.compare == CompareFunc::Disabled)
        return false;
    return stencil.compare != CompareFunc::Always || stencil.onPass != StencilOp::Keep ||
           stencil.onDepthFail != StencilOp::Keep;
}

void GlState::Apply(const RenderState& state, bool isMirrored) {
    ApplyBlending(state);
    ApplyDepth(state);
    ApplyStencil(state.stencil);
    glColorMask(state.colorWrite, state.colorWrite, state.colorWrite, state.colorWrite);
    if (Switch(GL_CULL_FACE, state.cull != CullMode::Off)) {
        // Fronts are clockwise; mirroring reverses the winding, so the front is then
        // counter-clockwise.
        glFrontFace(isMirrored ? GL_CCW : GL_CW);
        glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    }
}
