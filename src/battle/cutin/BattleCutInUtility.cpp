/*
 * Helpers that the cut-in components share, kept free of state. They judge whether a clip is still
 * running and apply one action to each particle emitter of a model.
 */
#include "battle/cutin/BattleCutInUtility.h"

#include "assets/ABResourceObjectHandler.h"
#include "engine/core/animation/CorvelAnimClipHolder.h"
#include "engine/core/animation/CorvelAnimCtrl.h"
#include "engine/core/model/CsbHandler.h"
#include "engine/effects/CorvelParticleEmitter.h"
#include "platform/assets/LayoutAsset.h"

namespace BattleCutInUtility {

Handle<CorvelAnimClipHolder> FindClipHolder(const ABResourceObjectHandler& bundle, std::string_view name,
                                            bool isIgnoreCase) {
    return FindClipHolderIn(bundle, name, isIgnoreCase);
}

bool IsPlaying(const CorvelAnimCtrl& ctrl) {
    // With this wrapping only the time decides, not the play state: 0.98 still counts as playing,
    // 1 as ended.
    if (ctrl.m_WrapMode == WrapMode::ClampForever) {
        return ctrl.m_NormalizedPlayTime < 1;
    }
    return ctrl.GetPlayState() == CorvelAnimCtrl::ePlayState_Play;
}

void KillParticles(const Handle<CsbHandler>& model) {
    // The handle is tested in the loop condition, so an empty model means no pass at all; empty
    // emitters are skipped one by one.
    for (int i = 0; model && i < model->GetParticleEmitterNum(); ++i) {
        if (const Handle<CorvelParticleEmitter> emitter = model->GetParticleEmitter(i)) {
            emitter->Kill();
        }
    }
}

void SetParticleSortingOrder(const Handle<CsbHandler>& model, int sortingOrder) {
    for (int i = 0; model && i < model->GetParticleEmitterNum(); ++i) {
        if (const Handle<CorvelParticleEmitter> emitter = model->GetParticleEmitter(i)) {
            emitter->SetSortingOrder(sortingOrder);
        }
    }
}

} // namespace BattleCutInUtility
