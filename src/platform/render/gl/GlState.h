#pragma once

#include "platform/render/RenderState.h"

namespace GlState {

/// False for a stencil state that neither rejects nor writes anything.
bool UsesStencil(const StencilState& stencil);
/// A mirrored mesh winds the other way round, and must still show its front.
void Apply(const RenderState& state, bool isMirrored);

} // namespace GlState
