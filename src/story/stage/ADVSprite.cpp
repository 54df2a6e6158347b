/*
 * Runs one stage picture: its image, place, scale, colour and fade. Moving, scaling and colouring
 * take a time: above 0 a tween runs and a busy flag stays set until it completes, otherwise the
 * value is set at once. A fade is stepped by Update instead and only scales the alpha, so it can
 * overlap a colour change. Both meet in ApplyColor, through which every colour reaches the image.
 */
#include "story/stage/ADVSprite.h"

#include "platform/animation/Tween.h"
#include "platform/ui/Image.h"
#include "story/stage/StageSpace.h"

FIELDS(ADVSprite);

namespace {

TweenOptions Over(float sec, Callback<> onComplete) {
    return {.time = sec, .delay = StageSpace::MOVE_DELAY, .onComplete = std::move(onComplete)};
}

} // namespace

bool ADVSprite::Initialize(int instId) {
    m_InstID = instId;
    m_UseFileName.clear();
    m_Image = GetNode()->GetOrAddComponent<Image>();
    // Needs m_Image, so it comes after the lookup; it puts the picture in its empty, unseen
    // starting state.
    RemoveSprite();
    return true;
}

void ADVSprite::Destroy() {
    m_UseFileName.clear();
    GetNode()->Destroy();
}

void ADVSprite::SetSprite(const Ref<Sprite>& sprite) {
    if (!sprite) {
        RemoveSprite();
        return;
    }
    m_Image->SetEnabled(false);
    m_Image->SetSprite(sprite);
    m_Image->SetNativeSize();
    m_IsAvailable = true;
}

void ADVSprite::RemoveSprite() {
    m_Image->SetSprite(nullptr);
    // Without a sprite it has no size, so showing it draws nothing.
    GetNode()->SetSize({});
    GetNode()->SetPivot({0.5f, 0.5f});
    Move({}, 0);
    Scale(Vector2::One(), 0);
    SetColor(Color::White(), 0);
    SetImageEnabled(false);
    m_IsAvailable = false;
}

void ADVSprite::SetImageEnabled(bool enabled) {
    m_Image->SetEnabled(enabled);
    FadeInit();
}

void ADVSprite::ApplyColor(Color color) {
    m_OrigColor = color;
    // With a colour alpha of 0.5 and a fade rate of 0.5 the image gets 0.25. m_OrigColor keeps the
    // 0.5, so repeated calls during a fade do not multiply up.
    m_Image->SetColor(color.WithAlpha(color.a * m_FadeRate));
}

void ADVSprite::FadeInit() {
    m_FadeRate = 1;
    m_FadeDuration = 1;
    m_FadeState = eFadeState::None;
    ApplyColor(m_OrigColor);
}

void ADVSprite::Move(Vector2 pos, float sec) {
    Tween::Stop(GetNode(), TweenKind::Move);
    m_IsMoving = sec > 0;
    if (m_IsMoving) {
        Tween::MoveTo(GetNode(), TweenAxes{.x = pos.x, .y = pos.y}, Over(sec, Bind(this, &Self::OnCompleteMove)));
    } else {
        GetNode()->SetLocalPosition(Vector3(pos));
    }
}

void ADVSprite::Scale(Vector2 scale, float sec) {
    Tween::Stop(GetNode(), TweenKind::Scale);
    m_IsScaling = sec > 0;
    if (m_IsScaling) {
        Tween::ScaleTo(GetNode(), TweenAxes{.x = scale.x, .y = scale.y}, Over(sec, Bind(this, &Self::OnCompleteScale)));
    } else {
        GetNode()->SetLocalScale(Vector3(scale));
    }
}

void ADVSprite::SetColor(Color color, float sec) {
    Tween::Stop(GetNode(), TweenKind::Value);
    m_IsChangingColor = sec > 0;
    if (!m_IsChangingColor) {
        ApplyColor(color);
        return;
    }
    // ApplyColor overwrites m_OrigColor at each step of the tween, so the start has to be a copy
    // of its own.
    m_ColorTweenStart = m_OrigColor;
    m_ColorTweenEnd = color;
    Tween::ValueTo(GetNode(), 0, 1, Bind(this, &Self::OnUpdateColor), Over(sec, Bind(this, &Self::OnCompleteColor)));
}

void ADVSprite::BeginFade(eFadeState state, float sec) {
    const float goal = state == eFadeState::Show ? 1 : 0;
    m_Image->SetEnabled(true);
    // A timed fade starts from the far end, whatever the rate was. An instant one is put at its
    // goal, and the next Update clears its state.
    m_FadeRate = sec > 0 ? 1 - goal : goal;
    m_FadeDuration = sec > 0 ? sec : 1;
    m_FadeState = state;
    ApplyColor(m_OrigColor);
}

void ADVSprite::Update() {
    if (!IsFade()) {
        return;
    }
    const float goal = m_FadeState == eFadeState::Show ? 1 : 0;
    // The frame after the one that reaches the goal ends the fade, as the frame after an instant one does.
    if (m_FadeRate != goal) {
        // A fade in of 2 seconds at 0.5 seconds a frame adds 0.25 each time: four frames reach 1
        // and the fifth ends the fade.
        m_FadeRate = MoveTowards(m_FadeRate, goal, Time::Delta() / m_FadeDuration);
        ApplyColor(m_OrigColor);
        return;
    }
    if (m_FadeState == eFadeState::Hide) {
        SetImageEnabled(false);
    }
    m_FadeState = eFadeState::None;
}
