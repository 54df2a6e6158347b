/*
 * Plays the animated totals of a battle: large damage and recovery numbers, a running event-point
 * count and a scatter of coloured stars. TotalDamageDisplay shows the halves that have something
 * to say, starts a TotalDamage for each, and plays them out once the asked time has passed and
 * neither is still playing. TotalDamage works in two stages: PlayIn spreads and enlarges the
 * digits, then Update contracts them after the entry animation. The event-point count chases its
 * target every frame, taking new targets from a delayed queue. The emitter builds its stars once,
 * and each star chains its fades through completion callbacks.
 */
#include "battle/ui/BattleTotals.h"

#include "platform/animation/Tween.h"
#include "platform/core/Random.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/widgets/gauges/ImageNumbers.h"

FIELDS(TotalDamage, m_Nums, m_Anim, m_Title, m_BonusAnim, m_BonusImage, m_BonusSprites);
REQUIRED(TotalDamage, m_Nums, m_Anim, m_Title, m_BonusAnim, m_BonusImage);
FIELDS(TotalDamageDisplay, m_Number, m_RecoverNumber, m_NumberObj, m_RecoverObj);
REQUIRED(TotalDamageDisplay, m_Number, m_RecoverNumber, m_NumberObj, m_RecoverObj);
FIELDS(TotalEventPointDisplay, m_Number);
REQUIRED(TotalEventPointDisplay, m_Number);
FIELDS(RandomStar, m_CanvasGroup, m_Image);
REQUIRED(RandomStar, m_CanvasGroup, m_Image);
FIELDS(RandomStarEmitter, m_RandomStarTemplate, m_StarMax, m_StartDistanceMin, m_StartDistanceMax, m_MoveMin, m_MoveMax,
       m_MoveSec, m_Delay, m_AutoStart, m_Loop);
REQUIRED(RandomStarEmitter, m_RandomStarTemplate);

namespace {

// Counted from the end of the entry animation. It matches the moment the last digit has closed up,
// CONTRACT_LAST_DELAY 0.95 + SCALE_DURATION 0.3 = 1.25 s, so lengthening either of those alone
// would let IsPlaying turn false while a digit still moves.
constexpr float HOLD_TIME = 1.25f;
constexpr float CONTRACT_LAST_DELAY = 0.95f;
// The spread over all digits together, not the gap between two: Update divides it by the digit
// count.
constexpr float CONTRACT_STEP = 0.2f;
// Added to the remaining distance to give the speed, so the count cannot crawl forever just short
// of its target.
constexpr float EVENT_POINT_MIN_SPEED = 12;
constexpr float EVENT_POINT_SNAP = 0.1f;
constexpr float TWEEN_DELAY = 0.001f;

// Walks depth first, a parent before its children. An excepted node is left out, but its
// descendants are still searched. The resulting order matters, because TotalDamage lays out index
// 0 as the rightmost digit.
void CollectRects(const Handle<Node>& node, const Handle<Node>& except, std::vector<Handle<Node>>& into) {
    for (const Handle<Node>& child : node->Children()) {
        if (child != except && child->IsRect()) {
            into.push_back(child);
        }
        CollectRects(child, except, into);
    }
}

} // namespace

// One total.

void TotalDamage::Setup() {
    m_NumRects.clear();
    CollectRects(m_Nums->GetNode(), m_Nums->GetNode(), m_NumRects);
    m_IsDoneSetup = true;
}

void TotalDamage::PlayIn(int value, int bonus) {
    if (!m_IsDoneSetup) {
        Setup();
    }
    m_Nums->SetValue(value);
    // For 1234, log10 is about 3.09, floored to 3, plus 1 gives 4 digits. Values below 1 are taken
    // as one digit, since the logarithm of 0 is not finite.
    m_Digit = value >= 1 ? static_cast<int>(std::floor(std::log10(static_cast<double>(value)))) + 1 : 1;
    const float w = m_NumRects.empty() ? 0.0f : m_NumRects.front()->Size().x;
    // Centres the shown digits on x = 0. With four digits the centre is 1.5, so indexes 0 to 3
    // stand at 1.5, 0.5, -0.5 and -1.5 widths, each times START_SCALE.
    const float centre = static_cast<float>(m_Digit - 1) / 2;
    for (int i = 0; i < Count(m_NumRects); ++i) {
        const Handle<Node>& rect = m_NumRects[i];
        // A contraction left over from an earlier play would otherwise keep pulling the digit away
        // from the place set below.
        Tween::Stop(rect);
        rect->SetLocalScale({START_SCALE, START_SCALE, 1});
        rect->SetLocalPosition({(centre - static_cast<float>(i)) * START_SCALE * w, 0, 0});
    }
    m_Anim->PlayIn();
    Tween::Stop(m_Title, TweenKind::Scale);
    m_Title->SetLocalScale({START_SCALE, START_SCALE, 1});
    // The bonus counts from 1 and the sprites from 0. If the list has no sprite for it, the badge
    // still plays with the image it already has.
    if (bonus == 1 || bonus == 2) {
        m_BonusAnim->GetNode()->SetActive(true);
        if (HasIndex(m_BonusSprites, bonus - 1)) {
            m_BonusImage->SetSprite(m_BonusSprites[bonus - 1]);
        }
        m_BonusAnim->Hide();
        m_BonusAnim->PlayIn();
    } else {
        m_BonusAnim->Hide();
    }
    m_IsPlaying = true;
    m_StartScale = false;
    m_PlayTime = 0;
}

void TotalDamage::PlayOut() {
    m_Anim->PlayOut();
}

// Time stands still while the entry animation runs, so both the contraction delays and the hold
// start from its end.
void TotalDamage::Update() {
    if (!m_IsPlaying || m_Anim->State() == AnimUIPlayer::STATE_IN) {
        return;
    }
    if (!m_StartScale) {
        m_StartScale = true;
        const float w = m_NumRects.empty() ? 0.0f : m_NumRects.front()->Size().x;
        const float centre = static_cast<float>(m_Digit - 1) / 2;
        for (int i = 0; i < m_Digit && i < Count(m_NumRects); ++i) {
            // The highest index, which is the leftmost digit, closes first. With four digits the
            // delays for indexes 0 to 3 are 0.95, 0.90, 0.85 and 0.80 s.
            const float delay =
                CONTRACT_LAST_DELAY - CONTRACT_STEP * static_cast<float>(i) / static_cast<float>(m_Digit);
            const TweenOptions options{.time = SCALE_DURATION, .delay = delay, .ease = Ease::OutQuad};
            Tween::ScaleTo(m_NumRects[i], Vector3{1, 1, 1}, options);
            Tween::MoveTo(m_NumRects[i], TweenAxes{.x = (centre - static_cast<float>(i)) * w, .y = 0}, options);
        }
        Tween::ScaleTo(m_Title, Vector3{1, 1, 1},
                       {.time = SCALE_DURATION, .delay = SCALE_START_TIME, .ease = Ease::OutQuad});
    }
    m_PlayTime += Time::Delta();
    if (m_PlayTime > HOLD_TIME) {
        m_IsPlaying = false;
    }
}

void TotalDamageDisplay::Play(float time, int totalDamage, int totalRecover, int bonus) {
    GetNode()->SetActive(true);
    // Damage arrives as a negative change of hit points, so -350 shows 350 and 0 shows 0. A
    // positive value hides this half, which is why PlayTotalRecoverOnly passes 1.
    m_NumberObj->SetActive(totalDamage < 1);
    if (totalDamage < 1) {
        m_Number->PlayIn(-totalDamage, bonus);
    }
    m_RecoverObj->SetActive(totalRecover >= 1);
    if (totalRecover >= 1) {
        m_RecoverNumber->PlayIn(totalRecover, bonus);
    }
    m_PlayTime = 0;
    m_IsPlay = true;
    m_DisplayTime = time;
}

void TotalDamageDisplay::Update() {
    if (!m_IsPlay) {
        return;
    }
    if (m_PlayTime > m_DisplayTime && !m_Number->IsPlaying() && !m_RecoverNumber->IsPlaying()) {
        // Only a half that Play switched on is played out.
        if (m_NumberObj->IsActiveSelf()) {
            m_Number->PlayOut();
        }
        if (m_RecoverObj->IsActiveSelf()) {
            m_RecoverNumber->PlayOut();
        }
        m_IsPlay = false;
    }
    m_PlayTime += Time::Delta();
}

// The event-point total.

void TotalEventPointDisplay::Apply(int value, bool isMove) {
    if (isMove) {
        // Totals wait in order of arrival, each with the same delay, so an earlier entry always
        // comes due no later than the ones behind it.
        m_FinalValueList.push_back({.m_FinalValue = value, .m_Delay = DELAY_SEC});
        return;
    }
    m_FinalValue = value;
    m_CurrentValue = static_cast<float>(value);
    // Drops the waiting totals, or an older one would come due later and replace the value just
    // set.
    m_FinalValueList.clear();
    m_Number->SetValue(value);
}

void TotalEventPointDisplay::Update() {
    int due = -1;
    for (int i = 0; i < Count(m_FinalValueList); ++i) {
        m_FinalValueList[i].m_Delay -= Time::Delta();
        if (m_FinalValueList[i].m_Delay <= 0) {
            // The last due entry wins. If a long frame brings entries 0 and 1 due together, 1
            // becomes the target and both are erased.
            due = i;
        }
    }
    if (due >= 0) {
        m_FinalValue = m_FinalValueList[due].m_FinalValue;
        m_FinalValueList.erase(m_FinalValueList.begin(), m_FinalValueList.begin() + due + 1);
    }
    UpdateDisp();
}

void TotalEventPointDisplay::UpdateDisp() {
    const float target = static_cast<float>(m_FinalValue);
    // Going from 0 to 100 with a frame of 0.1 s, the speed is 112 and the step 11.2, so 11 is
    // shown. The speed falls as the gap closes, and min and max stop the step from overshooting.
    const float speed = std::abs(target - m_CurrentValue) + EVENT_POINT_MIN_SPEED;
    const float step = speed * Time::Delta();
    m_CurrentValue =
        m_CurrentValue < target ? std::min(m_CurrentValue + step, target) : std::max(m_CurrentValue - step, target);
    // The cast cuts off the fraction, so 99.95 on its way to 100 would read 99; within the snap
    // distance the exact target is shown.
    m_Number->SetValue(std::abs(target - m_CurrentValue) < EVENT_POINT_SNAP ? m_FinalValue
                                                                            : static_cast<int>(m_CurrentValue));
}

// Stars.

void RandomStar::Setup(const Status& status) {
    m_Status = status;
}

// Draws angle, distances, turn, scale and colour afresh on each call, so a looping star takes a
// new path every round.
void RandomStar::Play() {
    const Handle<Node> node = GetNode();
    const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    const Vector3 direction{std::cos(angle), std::sin(angle), 0};
    const Vector3 start = direction * Random::Range(m_Status.m_StartDistanceMin, m_Status.m_StartDistanceMax);
    const Vector3 end = start + direction * Random::Range(m_Status.m_MoveMin, m_Status.m_MoveMax);
    node->SetLocalEulerAngles({0, 0, Random::Range(0.0f, 360.0f)});
    node->SetLocalScale(Vector3::One() * Random::Range(1.0f, 2.0f));
    constexpr std::array COLOURS = {Color{1, 0, 0}, Color{0, 1, 0}, Color{0, 0, 1}};
    // Relies on the integer Range leaving out its upper bound, since index 3 would lie outside the
    // array.
    m_Image->SetColor(COLOURS[Random::Range(0, 3)]);
    node->SetLocalPosition(start);
    const float delay = m_Status.m_Delay + TWEEN_DELAY;
    Tween::MoveTo(node, end, {.time = m_Status.m_MoveSec, .delay = delay, .ease = Ease::OutQuad});
    // Keeps the star invisible while it waits out its delay at the start position.
    OnUpdateAlpha(0);
    // Fading in takes half the flight and OnCompleteInAlpha starts the fade out for the other
    // half, so the star is brightest midway.
    Tween::ValueTo(node, 0, 1, Bind(this, &RandomStar::OnUpdateAlpha),
                   {.time = m_Status.m_MoveSec / 2,
                    .delay = delay,
                    .ease = Ease::OutQuad,
                    .onComplete = Bind(this, &RandomStar::OnCompleteInAlpha)});
}

void RandomStar::OnUpdateAlpha(float alpha) {
    m_CanvasGroup->SetAlpha(alpha);
}

void RandomStar::OnCompleteInAlpha() {
    OnUpdateAlpha(1);
    Tween::ValueTo(GetNode(), 1, 0, Bind(this, &RandomStar::OnUpdateAlpha),
                   {.time = m_Status.m_MoveSec / 2,
                    .delay = TWEEN_DELAY,
                    .onComplete = Bind(this, &RandomStar::OnCompleteOutAlpha)});
}

void RandomStar::OnCompleteOutAlpha() {
    // Play waits the star's own delay again in each round, so stars later in the row repeat at
    // longer intervals.
    if (m_Loop) {
        Play();
    }
}

// Runs once; the settings are copied into the stars here, so changing the emitter's fields
// afterwards has no effect on them, apart from m_Loop, which Play hands over each time.
void RandomStarEmitter::Prepare() {
    if (m_IsDonePrepare) {
        return;
    }
    m_IsDonePrepare = true;
    // The stars become siblings of the emitter where it has a parent, so they do not go away with
    // its node and OnDestroy has to destroy them.
    const Handle<Node> parent = GetNode()->Parent() ? GetNode()->Parent() : GetNode();
    for (int i = 0; i < m_StarMax; ++i) {
        const Handle<RandomStar> star = Instantiate(m_RandomStarTemplate, parent);
        star->GetNode()->SetActive(true);
        star->Setup({.m_StartDistanceMin = m_StartDistanceMin,
                     .m_StartDistanceMax = m_StartDistanceMax,
                     .m_MoveMin = m_MoveMin,
                     .m_MoveMax = m_MoveMax,
                     .m_MoveSec = m_MoveSec,
                     .m_Delay = m_Delay * static_cast<float>(i)});
        m_RandomStars.push_back(star);
    }
}

void RandomStarEmitter::Play() {
    Prepare();
    if (!GetNode()->IsActiveInHierarchy()) {
        // The request is kept while the emitter is inactive, and Update carries it out once the
        // node is active again.
        m_IsReservePlay = true;
        return;
    }
    m_IsReservePlay = false;
    for (const Handle<RandomStar>& star : m_RandomStars) {
        star->SetLoop(m_Loop);
        star->Play();
    }
}

void RandomStarEmitter::OnStart() {
    if (m_AutoStart) {
        Play();
    }
}

void RandomStarEmitter::OnEnable() {
    Play();
}

void RandomStarEmitter::Update() {
    if (m_IsReservePlay) {
        Play();
    }
}

void RandomStarEmitter::OnDestroy() {
    for (const Handle<RandomStar>& star : m_RandomStars) {
        if (star) {
            star->GetNode()->Destroy();
        }
    }
    m_RandomStars.clear();
}
