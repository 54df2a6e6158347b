#pragma once

#include "platform/core/Vector.h"

/// The game's one random source. Main thread only; not for keys.
namespace Random {

using State = uint64_t;

void Seed(int seed);
State Save();
void Restore(State state);

/// From `min` up to but not including `max`; `min` when they are equal.
int Range(int min, int max);
/// Both ends included.
float Range(float min, float max);
/// 0 to 1, both included.
float Unit();
Vector3 OnUnitSphere();

} // namespace Random
