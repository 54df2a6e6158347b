/*
 * Visits the particle emitters of a model, passing over empty slots, and tells from such a visit
 * whether one of them is alive.
 */
#pragma once

#include "engine/core/model/CsbHandler.h"
#include "engine/effects/CorvelParticleEmitter.h"

/// Does nothing without a model.
template <class Visitor>
void ForEachEmitter(const Handle<CsbHandler>& model, Visitor visit) {
    for (int i = 0; model && i < model->GetParticleEmitterNum(); ++i) {
        if (const Handle<CorvelParticleEmitter> emitter = model->GetParticleEmitter(i))
            visit(*emitter);
    }
}

inline bool IsAnyEmitterAlive(const Handle<CsbHandler>& model) {
    bool isAlive = false;
    // The visit cannot stop early; without emitters the answer stays false.
    ForEachEmitter(model, [&](const CorvelParticleEmitter& emitter) { isAlive |= emitter.isAlive(); });
    return isAlive;
}
