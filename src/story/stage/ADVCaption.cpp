/*
 * Runs a caption card through Hide, In, Idle and Out. The setters store poses and eases; Play sets
 * the words and the picture, and ChangeState then applies the state's first pose and starts one
 * tween for the band and one for the text. When both have finished, UpdateState moves on, while
 * Tap cuts an ease short or leaves Idle. Pictures come from a list with one entry per caption,
 * whose front is loaded ahead and removed in End. Setup has to come before Play, as it provides
 * the player and the text's canvas group.
 */
#include "story/stage/ADVCaption.h"

#include "assets/sprites/SpriteHandler.h"
#include "assets/sprites/SpriteManager.h"
#include "platform/animation/Tween.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "story/ADVUtility.h"
#include "story/player/ADVPlayer.h"
#include "story/script/ADVParser.h"
#include "story/stage/StageSpace.h"
#include "system/GameSystem.h"

FIELDS(ADVCaption, m_Body, m_BG, m_Text, m_TextGroup, m_PlainBand);
REQUIRED(ADVCaption, m_Body, m_BG, m_Text);

namespace {

constexpr int START = ToInt(ADVCaption::ePoseKey::Start);
constexpr int IDLE = ToInt(ADVCaption::ePoseKey::Idle);
constexpr int END = ToInt(ADVCaption::ePoseKey::End);
constexpr int IN = ToInt(ADVCaption::eEaseKey::In);
constexpr int OUT = ToInt(ADVCaption::eEaseKey::Out);

constexpr Vector2 DEFAULT_BAND_SIZE{1400, 196};
constexpr float DEFAULT_SEC = 0.2f;
constexpr float DEFAULT_TEXT_SLIDE = 64;

/// A caption's text with its tags worked through and its readings left out.
std::string WordsOf(const std::string& source) {
    // ParseAll needs a place for the readings; they are dropped on return.
    std::vector<RubyData> unmeasured;
    return ADVParser().ParseAll(source, false, false, {}, unmeasured);
}

void Place(Node& node, const ADVCaption::Pose& pose) {
    node.SetAnchoredPosition(pose.m_Position);
    node.SetLocalScale(Vector3(pose.m_Scale, 1));
}

} // namespace

void ADVCaption::Setup(const Handle<ADVPlayer>& player) {
    m_Player = player;
    // The group is not among the required fields, so one is fetched or added on the text's node
    // when it has not been set.
    if (!m_TextGroup) {
        m_TextGroup = m_Text->GetNode()->GetOrAddComponent<CanvasGroup>();
    }
    ClearUseSprite();
    SetupDefault();
}

void ADVCaption::Destroy() {
    ClearUseSprite();
    m_BG->SetSprite(m_PlainBand);
}

void ADVCaption::SetupDefault() {
    constexpr Vector2 SIZE = Vector2::One();
    constexpr Color SEEN = Color::White();
    constexpr Color UNSEEN = SEEN.WithAlpha(0);
    m_BGPoses = {{{{}, SIZE, UNSEEN}, {{}, SIZE, SEEN}, {{}, SIZE, UNSEEN}}};
    m_TextPoses = {
        {{{-DEFAULT_TEXT_SLIDE, 0}, SIZE, UNSEEN}, {{}, SIZE, SEEN}, {{DEFAULT_TEXT_SLIDE, 0}, SIZE, UNSEEN}}};
    SetCaptionBGEaseIn(DEFAULT_SEC, 0, eADVCurveType::Linear);
    SetCaptionBGEaseOut(DEFAULT_SEC, 0, eADVCurveType::Linear);
    // The delay equals the band's fade, so the text starts to appear as the band is fully there,
    // and both are done after about 0.4 s.
    SetCaptionTextEaseIn(DEFAULT_SEC, DEFAULT_SEC, eADVCurveType::OutQuad);
    SetCaptionTextEaseOut(DEFAULT_SEC, 0, eADVCurveType::OutQuad);
    SetCaptionBGSprite({}, DEFAULT_BAND_SIZE.x, DEFAULT_BAND_SIZE.y);
    SetCaptionTextAlignment(eADVAnchor::MiddleCenter);
}

void ADVCaption::SetCaptionBGStart(Vector2 pos, Vector2 scl, Color rgba) {
    m_BGPoses[START] = {pos, scl, rgba};
}

void ADVCaption::SetCaptionBGIdle(Vector2 pos, Vector2 scl, Color rgba) {
    m_BGPoses[IDLE] = {pos, scl, rgba};
}

void ADVCaption::SetCaptionBGEnd(Vector2 pos, Vector2 scl, Color rgba) {
    m_BGPoses[END] = {pos, scl, rgba};
}

void ADVCaption::SetCaptionTextStart(Vector2 pos, Vector2 scl, Color rgba) {
    m_TextPoses[START] = {pos, scl, rgba};
}

void ADVCaption::SetCaptionTextIdle(Vector2 pos, Vector2 scl, Color rgba) {
    m_TextPoses[IDLE] = {pos, scl, rgba};
}

void ADVCaption::SetCaptionTextEnd(Vector2 pos, Vector2 scl, Color rgba) {
    m_TextPoses[END] = {pos, scl, rgba};
}

void ADVCaption::SetCaptionBGEaseIn(float sec, float delay, eADVCurveType curveType) {
    m_BGEases[IN] = {sec, delay, curveType};
}

void ADVCaption::SetCaptionBGEaseOut(float sec, float delay, eADVCurveType curveType) {
    m_BGEases[OUT] = {sec, delay, curveType};
}

void ADVCaption::SetCaptionTextEaseIn(float sec, float delay, eADVCurveType curveType) {
    m_TextEases[IN] = {sec, delay, curveType};
}

void ADVCaption::SetCaptionTextEaseOut(float sec, float delay, eADVCurveType curveType) {
    m_TextEases[OUT] = {sec, delay, curveType};
}

void ADVCaption::SetCaptionBGSprite(const std::string& fileName, float width, float height) {
    m_BG->GetNode()->SetSize({width, height});
    // An empty name is how Play knows that the plain band is wanted.
    m_CurrentSprite = fileName == INVALID_FILENAME ? "" : fileName;
}

void ADVCaption::SetCaptionTextAlignment(eADVAnchor anchor) {
    if (StageSpace::IsAnchor(anchor)) {
        m_Text->GetNode()->SetPivot(StageSpace::PivotOf(anchor));
        // Both run from the upper left to the lower right.
        m_Text->SetAlignment(static_cast<Alignment>(anchor));
    }
}

void ADVCaption::SetColor(float r, float g, float b) {
    // Only the stored poses change; a caption that rests in Idle keeps its old colour until a pose
    // is applied again.
    for (Pose& pose : m_BGPoses) {
        pose.m_Color = {r, g, b, pose.m_Color.a};
    }
}

void ADVCaption::ClearUseSprite() {
    m_SpriteNameList.clear();
    m_SpriteHandler.Release();
}

void ADVCaption::AddUseSprite(const std::string& fileName) {
    // Empty names are queued too, since End removes one entry per caption and the list would
    // otherwise run ahead of the rows.
    m_SpriteNameList.push_back(fileName);
    if (!fileName.empty()) {
        m_Player->AddUseResourcePathList(ADVUtility::GetADVSpritePath(fileName));
    }
}

void ADVCaption::LoadNextSprite() {
    // Does nothing while a picture is held, so calling it every frame starts no second load.
    if (!m_SpriteHandler && !m_SpriteNameList.empty() && !m_SpriteNameList.front().empty()) {
        m_SpriteHandler.Hold(GameSystem::Inst()->SpriteMng()->LoadAsyncADVSprite(m_SpriteNameList.front()));
    }
}

void ADVCaption::Update() {
    LoadNextSprite();
    if (m_Reserve) {
        // The text is taken out before the call, because Play puts it back into m_Reserve while
        // the picture is still loading.
        Play(*std::exchange(m_Reserve, std::nullopt));
    }
    if (m_State == eState::Idle) {
        m_IdleTime += Time::Delta();
    }
}

void ADVCaption::Play(const std::string& text) {
    // The sprite manager takes pictures away when too many are held.
    if (m_SpriteHandler && !m_SpriteHandler->Hndl() && !m_SpriteHandler->Obj()) {
        // With neither a load under way nor a picture, the lease has to go, or LoadNextSprite
        // would take it for a held one and load nothing.
        m_SpriteHandler.Release();
    }
    LoadNextSprite();
    // The name only decides between picture and plain band; the picture itself is that of the
    // list's first entry.
    const bool hasImage = !m_CurrentSprite.empty() && m_SpriteHandler;
    if (hasImage && !m_SpriteHandler.IsAvailable()) {
        m_Reserve = text;
        return;
    }
    // The band has one short line and no room above it for readings: it shows the words alone, and so does the log.
    m_Text->SetText(WordsOf(text));
    m_Source = text;
    m_BG->SetSprite(hasImage ? m_SpriteHandler->Obj() : m_PlainBand);
    const Vector2 size = m_BG->GetNode()->Size();
    if (hasImage && (size.x <= 0 || size.y <= 0)) {
        m_BG->SetNativeSize();
    }
    ChangeState(eState::In);
}

void ADVCaption::Tap() {
    switch (m_State) {
    case eState::Hide: break;
    case eState::In: ChangeState(eState::Idle); break;
    case eState::Idle:
        // Logged on leaving Idle, so the taps that cut In or Out short add no entry.
        LogCaption();
        ChangeState(eState::Out);
        break;
    case eState::Out: End(); break;
    }
}

void ADVCaption::LogCaption() {
    // The backlog shows a caption's words without their readings, as the band does: nothing to measure.
    m_Player->AddBackLogText({}, {}, WordsOf(m_Source), {});
}

void ADVCaption::ChangeState(eState state) {
    // Has to be set first, because PoseAt and StartEase choose by m_State.
    m_State = state;
    m_IdleTime = 0;
    m_IsEasingBG = false;
    m_IsEasingText = false;
    Tween::Stop(m_BG->GetNode());
    Tween::Stop(m_Text->GetNode());
    m_Body->SetActive(state != eState::Hide);
    if (state == eState::Hide) {
        return;
    }
    // Rate 0 is the start pose in In and the idle pose in Idle and Out, so a tap during In jumps
    // to the resting place.
    ApplyBGPose(0);
    ApplyTextPose(0);
    if (state != eState::Idle) {
        StartEase(m_BG->GetNode(), m_BGEases, &Self::ApplyBGPose, m_IsEasingBG);
        StartEase(m_Text->GetNode(), m_TextEases, &Self::ApplyTextPose, m_IsEasingText);
    }
}

void ADVCaption::StartEase(const Handle<Node>& node, const Eases& eases, void (ADVCaption::*apply)(float),
                           bool& isEasing) {
    const Ease& ease = eases[m_State == eState::In ? IN : OUT];
    // The flag is captured by reference, which holds beyond this call because ChangeState passes
    // members.
    const auto onComplete = [this, &isEasing] {
        isEasing = false;
        UpdateState();
    };
    isEasing = true;
    Tween::ValueTo(node, 0, 1, Bind(this, apply),
                   {.time = ease.m_Sec,
                    .delay = ease.m_Delay + StageSpace::SHORT_DELAY,
                    .ease = ADVUtility::GetEaseType(ease.m_CurveType),
                    .onComplete = Bind(this, onComplete)});
}

void ADVCaption::UpdateState() {
    if (m_IsEasingBG || m_IsEasingText) {
        return;
    }
    if (m_State == eState::Out) {
        End();
    } else if (m_State == eState::In) {
        ChangeState(eState::Idle);
    }
}

void ADVCaption::End() {
    // Compared before the front is removed. With a, a, b the first caption keeps the picture for
    // the second, and the second releases it so that the next Update loads b.
    const bool nextSharesImage = Count(m_SpriteNameList) > 1 && m_SpriteNameList[0] == m_SpriteNameList[1];
    if (!nextSharesImage) {
        m_SpriteHandler.Release();
    }
    if (!m_SpriteNameList.empty()) {
        m_SpriteNameList.pop_front();
    }
    m_BG->SetSprite(m_PlainBand);
    ChangeState(eState::Hide);
}

ADVCaption::Pose ADVCaption::PoseAt(const Poses& poses, float rate) const {
    // In goes from start to idle, Out from idle to end, and Idle stays put at any rate. With the
    // default text poses, rate 0.25 gives x -48 in In and 16 in Out.
    const Pose& from = poses[m_State == eState::In ? START : IDLE];
    const Pose& to = poses[m_State == eState::Out ? END : IDLE];
    return {Lerp(from.m_Position, to.m_Position, rate), Lerp(from.m_Scale, to.m_Scale, rate),
            Lerp(from.m_Color, to.m_Color, rate)};
}

void ADVCaption::ApplyBGPose(float rate) {
    const Pose pose = PoseAt(m_BGPoses, rate);
    Place(*m_BG->GetNode(), pose);
    m_BG->SetColor(pose.m_Color);
}

void ADVCaption::ApplyTextPose(float rate) {
    const Pose pose = PoseAt(m_TextPoses, rate);
    Place(*m_Text->GetNode(), pose);
    // The alpha goes to the canvas group alone; left in the colour as well, it would fade the text
    // twice.
    m_Text->SetColor(pose.m_Color.WithAlpha(1));
    m_TextGroup->SetAlpha(pose.m_Color.a);
}
