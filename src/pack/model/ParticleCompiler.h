#pragma once

/// Replaces each `Particles` of an expanded model by an emitter with its rule, and by the hidden piece whose material
/// it draws with. Throws ValueError.
void CompileParticles(Value& model);
