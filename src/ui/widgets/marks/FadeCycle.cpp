/*
 * Works out from the scene's clock which of several things has its turn and how far its fade has
 * come, so no state is carried between frames.
 */
#include "ui/widgets/marks/FadeCycle.h"

FadeCycle FadeCycle::Now(int count, float dispTime, float fadeTime) {
    const float cycle = 2 * fadeTime + dispTime;
    const int turns = FloorToInt(Time::SinceSceneLoad() / cycle);
    // The count must not be 0. With 2 things and the default times a cycle lasts 4 seconds: at 9.2
    // seconds two turns are over, so the index is 0 and the time 1.2, which is Idle at 0.7.
    const int index = turns % count;
    const float time = Time::SinceSceneLoad() - static_cast<float>(turns) * cycle;
    if (time < fadeTime) {
        return {index, eStep::In, time};
    }
    if (time - fadeTime < dispTime) {
        return {index, eStep::Idle, time - fadeTime};
    }
    return {index, eStep::Out, time - fadeTime - dispTime};
}

// Takes the same fade time that was given to Now, or the opacity jumps between steps.
float FadeCycle::Alpha(float fadeTime) const {
    switch (m_Step) {
    case eStep::Hide: return 0;
    case eStep::In: return Clamp01(m_StepTime / fadeTime);
    case eStep::Out: return Clamp01(1 - m_StepTime / fadeTime);
    case eStep::Idle: break;
    }
    return 1;
}
