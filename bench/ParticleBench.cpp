/*
 * Times a single emitter kept full of particles, together with the filling of its mesh. BusyRule
 * describes the particles, and the benchmark gives the rule to the emitter before activating it.
 * The same `frame` step serves the warm-up and the timed loop, so that the timed frames meet an
 * emitter already running.
 */
#include "Allocations.h"
#include "engine/effects/CorvelParticleEmitter.h"
#include "engine/effects/EffectObjectManager.h"
#include "engine/effects/ParticleRule.h"
#include "engine/effects/primitives/PrimBuffer.h"
#include "platform/render/Camera.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int PARTICLES = 10000;
constexpr int WARM_UP_FRAMES = 90;

/// Billboards that fall, slow down, spin, grow, fade and change colour, and are reborn as fast as they die.
Ref<ParticleRule> BusyRule() {
    const auto rule = MakeRef<ParticleRule>();
    rule->m_particleNum = PARTICLES;
    // Twice the pool each second. Lives last 1 to 2 seconds, so even if all 10,000 died after one
    // second, the 20,000 births would outnumber them.
    rule->m_incidentNumberPerSec = 2 * PARTICLES;
    rule->m_emitionParam.m_point.m_angleRange = {0.0f, 60.0f};
    rule->m_particleTypeParam.m_billboard = {{{0.1f, 0.2f}, {0.1f, 0.2f}}};
    rule->m_LifeSpanParam.m_Time.m_lifeSpanSecRange = rule->m_speedRange = rule->m_gravityForceRange = {1.0f, 2.0f};
    rule->m_lifeSpanAlpha = eParticleLifeSpanAlpha_FadeInOut;
    rule->m_UsingAccelerationFlg = rule->m_UsingRotationFlg = rule->m_UsingColorCurveFlg = true;
    rule->m_AccelerationComponent.m_dragForceRange = {0.9f, 0.99f};
    rule->m_RotationComponent.m_rotSpeedRange = {-90.0f, 90.0f};
    rule->m_RotationComponent.m_rotDragForceRange = {1.0f, 1.0f};
    rule->m_ColorCurveComponent.m_pColorCurveArray.emplace_back(3);
    return rule;
}

/// A frame of ten thousand live particles, up to the mesh that a camera would draw.
void TenThousandParticles(benchmark::State& state) {
    Node::Create("Root")->AddComponent<EffectObjectManager>();
    const auto camera = Node::Create("Camera")->AddComponent<Camera>();
    // The camera is there only to be handed to OnWillRender below; disabled, it adds no drawing of
    // its own to the frame.
    camera->SetEnabled(false);
    const auto emitter = Node::Create("Emitter")->AddComponent<CorvelParticleEmitter>();
    emitter->SetRule(BusyRule());
    emitter->Activate(true);
    const auto frame = [&] {
        World::RunFrame(Time::FIXED_STEP);
        emitter->ParticleGroup()->parent->GetMeshBuffer()->OnWillRender(*camera);
    };
    for (int i = 0; i < WARM_UP_FRAMES; ++i)
        frame();

    int64_t allocations = 0;
    for (auto _ : state) {
        // Counted around `frame` alone, so that what the benchmark's own loop allocates stays out
        // of the sum. A single allocation in any timed frame fails the run.
        const int64_t before = AllocationCount();
        frame();
        allocations += AllocationCount() - before;
    }
    state.counters["live"] = Count(emitter->LiveUnits());
    if (allocations > 0)
        state.SkipWithError("a frame allocated");
    World::Reset();
}

} // namespace

BENCHMARK(TenThousandParticles)->Unit(benchmark::kMillisecond);
