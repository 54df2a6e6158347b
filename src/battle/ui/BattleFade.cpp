#include "battle/ui/BattleFade.h"

#include "platform/animation/Tween.h"
#include "platform/ui/Image.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/widgets/gauges/ImageNumbers.h"

FIELDS(BattleFade, m_ColorChangeTargets, m_Vertical);
FIELDS(BattleTransitFade, m_Fade, m_Title);
REQUIRED(BattleTransitFade, m_Fade, m_Title);
FIELDS(WaveTitle, m_NowWave, m_MaxWave);
REQUIRED(WaveTitle, m_NowWave, m_MaxWave);

namespace {

/// So that the move starts on the frame after the request, whatever else moves the cover in it.
constexpr float SLIDE_DELAY = 0.001f;

} // namespace

void BattleFade::SetColor(const Color& color) {
    for (const auto& image : m_ColorChangeTargets) {
        image->SetColor(color);
    }
}

void BattleFade::Show() {
    m_IsEnable = true;
    if (m_State == eState::Hide) {
        m_IsPlaying = true;
        PlayIn();
    }
}

void BattleFade::Hide() {
    m_IsEnable = false;
    if (m_State == eState::Wait) {
        m_IsPlaying = true;
        PlayOut();
    }
}

void BattleFade::ShowQuick() {
    GetNode()->SetActive(true);
    // A slide still under way is stopped: left to run, it would carry the cover off again, and its end would hide it
    // or start another slide, while the cover is meant to stand still and whole from now on.
    Tween::Stop(GetNode(), TweenKind::Move);
    GetNode()->SetLocalPosition({});
    m_IsPlaying = false;
    m_State = eState::Wait;
}

void BattleFade::PlayIn() {
    GetNode()->SetActive(true);
    m_State = eState::In;
    const Vector2 size = GetNode()->Size();
    Slide(m_Vertical ? Vector2{0, -size.y} : Vector2{size.x, 0}, {}, &BattleFade::OnCompleteInMove);
}

void BattleFade::PlayOut() {
    GetNode()->SetActive(true);
    m_State = eState::Out;
    const Vector2 size = GetNode()->Size();
    Slide({}, m_Vertical ? Vector2{0, size.y} : Vector2{-size.x, 0}, &BattleFade::OnCompleteOutMove);
}

void BattleFade::Slide(Vector2 from, Vector2 to, void (BattleFade::*onComplete)()) {
    GetNode()->SetLocalPosition({from.x, from.y, 0});
    Tween::Stop(GetNode(), TweenKind::Move);
    Tween::MoveTo(GetNode(), Vector3{to.x, to.y, 0},
                  {.time = FADE_SEC, .delay = SLIDE_DELAY, .onComplete = Bind(this, onComplete)});
}

void BattleFade::OnCompleteInMove() {
    m_State = eState::Wait;
    if (!m_IsEnable) {
        // Still moving: a cover dismissed while it slid in is not hidden until it has slid out again.
        PlayOut();
        return;
    }
    m_IsPlaying = false;
}

void BattleFade::OnCompleteOutMove() {
    m_State = eState::Hide;
    if (m_IsEnable) {
        // Still moving, for the same reason: it was asked back while it slid out.
        PlayIn();
        return;
    }
    m_IsPlaying = false;
    GetNode()->SetActive(false);
}

void BattleTransitFade::PlayIn(const Color& color, int waveIndex, int waveMax) {
    GetNode()->SetActive(true);
    SetColor(color);
    m_Fade->Show();
    ShowTitle(waveIndex, waveMax);
}

void BattleTransitFade::PlayIn(const Color& color) {
    GetNode()->SetActive(true);
    SetColor(color);
    m_Fade->Show();
}

void BattleTransitFade::PlayInQuick(const Color& color, int waveIndex, int waveMax) {
    GetNode()->SetActive(true);
    SetColor(color);
    m_Fade->ShowQuick();
    ShowTitle(waveIndex, waveMax);
}

void BattleTransitFade::PlayInQuick(const Color& color) {
    GetNode()->SetActive(true);
    SetColor(color);
    m_Fade->ShowQuick();
}

void BattleTransitFade::ShowTitle(int waveIndex, int waveMax) {
    m_Title->Apply(waveIndex + 1, waveMax);
    m_Title->Anim()->PlayIn();
}

void BattleTransitFade::PlayOut() {
    GetNode()->SetActive(true);
    m_Fade->Hide();
    m_Title->Anim()->PlayOut();
}

bool BattleTransitFade::IsShowComplete() const {
    return !m_Fade->IsPlaying();
}

bool BattleTransitFade::IsHideComplete() const {
    return !m_Fade->IsPlaying();
}

bool BattleTransitFade::IsEnableRender() const {
    return m_Fade->state() != BattleFade::eState::Hide;
}

void BattleTransitFade::SetColor(const Color& color) {
    m_Fade->SetColor(color);
}

void WaveTitle::Apply(int wave, int maxWave) {
    m_NowWave->SetValue(wave);
    m_MaxWave->SetValue(maxWave);
}

Handle<AnimUIPlayer> WaveTitle::Anim() {
    if (!m_Anim) {
        m_Anim = GetComponent<AnimUIPlayer>();
    }
    return m_Anim;
}
