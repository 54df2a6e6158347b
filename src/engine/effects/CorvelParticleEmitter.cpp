#include "engine/effects/CorvelParticleEmitter.h"

FIELDS(CorvelParticleEmitter, m_isActive);
