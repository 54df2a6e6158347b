/*
 * Animates the loading mark from a single counter, m_Count, which climbs from 0 to about 4 in
 * LOOPTIME seconds. SetShown resets it and hides the dots; Update derives both the dots and the
 * icon's swing from it, but only while the label is active.
 */
#include "ui/framework/overlays/loading/LoadingUIAccessories.h"

#include "platform/ui/Graphic.h"

FIELDS(LoadingUIAccessories, m_LabelImage, m_LabelDots, m_LoadIcon);

namespace {

constexpr float STEPS_PER_LOOP = 4;
constexpr float SWING_DEGREES = 10;

} // namespace

void LoadingUIAccessories::SetShown(bool isShown) {
    m_LabelImage->GetNode()->SetActive(isShown);
    for (const auto& dot : m_LabelDots) {
        dot->GetNode()->SetActive(false);
    }
    m_LoadIcon->SetActive(isShown);
    m_MatchAct = isShown;
    m_Count = 0;
}

void LoadingUIAccessories::Update() {
    if (m_LoadIcon->IsActiveSelf() && !m_MatchAct) {
        m_LoadIcon->SetActive(false);
    }
    if (!m_LabelImage->GetNode()->IsActiveSelf()) {
        return;
    }
    for (int i = 0; i < Count(m_LabelDots); ++i) {
        // At a count of 2.5 the first two dots show.
        m_LabelDots[i]->GetNode()->SetActive(m_Count > static_cast<float>(i + 1));
    }
    const float turn = 2 * std::numbers::pi_v<float> * m_Count / STEPS_PER_LOOP;
    // Counts 1 and 3 give the ends of the swing, 10 and -10 degrees.
    m_LoadIcon->SetLocalEulerAngles({0, 0, SWING_DEGREES * std::sin(turn)});
    if (m_Count >= STEPS_PER_LOOP) {
        m_Count = 0;
    }
    m_Count += STEPS_PER_LOOP / LOOPTIME * Time::Delta();
}
