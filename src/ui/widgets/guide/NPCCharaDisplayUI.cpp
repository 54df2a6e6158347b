/*
 * Shows one guide at a time, with a picture, a place and a voice. PlayInNpc swaps the picture and
 * starts the step In; once the picture has loaded, Update sizes it and speaks the voice that
 * PlayInVoice reserved. Movement runs beside the steps, with SetOffset storing a target and
 * UpdateMove gliding to it. After PlayOut, the step becomes End when no part is leaving any more.
 */
#include "ui/widgets/guide/NPCCharaDisplayUI.h"

#include "assets/sound/VoiceController.h"
#include "platform/render/Sprite.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/widgets/pictures/GuidePictures.h"

FIELDS(NPCCharaDisplayUI, m_OffsetObj, m_NPCIllust);
REQUIRED(NPCCharaDisplayUI, m_OffsetObj, m_NPCIllust);

namespace {

// By eNpc.
constexpr std::array<Vector2, 8> POSITIONS{
    {{0, 0}, {0, 0}, {118, -516}, {280, -897}, {236, -600}, {201, -752}, {306, -651}, {0, 0}}};
// Indexed like POSITIONS; both are read with at(), so a new eNpc value needs an entry in each.
constexpr std::array<float, 8> SCALES{1, 1, 0.8f, 1, 1, 1, 1, 1};

} // namespace

Handle<AnimUIPlayer> NPCCharaDisplayUI::PictureAnim() const {
    return m_NPCIllust->GetComponent<AnimUIPlayer>();
}

Vector2 NPCCharaDisplayUI::TargetPosition() const {
    return POSITIONS.at(ToInt(m_Current)) + m_Offset;
}

void NPCCharaDisplayUI::PlayInNpc(eNpc npc) {
    if (std::exchange(m_Current, npc) == npc) {
        // She is already on show, so her picture will not come in again to carry a voice reserved for her: she
        // speaks it now, or a screen that greets on its return (the trade top, back from a list) would never greet.
        if (HasPictureBegunToPlayIn()) {
            PlayReservedVoice();
        }
        return;
    }
    m_NPCIllust->Destroy();
    // UpdatePlayIn starts only a picture that is hidden or leaving, so one still on show has to be
    // hidden before its successor can play in.
    PictureAnim()->Hide();
    m_NPCIllust->Apply(npc);
    m_NPCIllust->GetNode()->SetLocalScale(Vector3::One() * SCALES.at(ToInt(npc)));
    SetOffset(0, 0, true);
    PlayIn();
}

bool NPCCharaDisplayUI::HasPictureBegunToPlayIn() const {
    const int state = PictureAnim()->State();
    return IsDisplay() && state != AnimUIPlayer::STATE_HIDE && state != AnimUIPlayer::STATE_OUT;
}

void NPCCharaDisplayUI::PlayInVoice(eSoundVoiceControllListDB voice) {
    // Nothing is spoken yet: the voice waits for the picture to play in, or for a PlayInNpc that
    // names the guide already on show. Another call before then replaces it.
    m_IsReserveVocieCtrl = true;
    m_VoiceCtrl = voice;
}

void NPCCharaDisplayUI::SetOffset(float x, float y, float seconds) {
    m_Offset = {x, y};
    // A negative time means at once, and UpdateMove then leaves the place alone.
    if (seconds < 0) {
        m_OffsetObj->SetAnchoredPosition(TargetPosition());
    }
    // Starting from the present place lets a new offset take over in mid-glide without a jump.
    m_StartPos = m_OffsetObj->AnchoredPosition();
    m_LerpSec = seconds;
    m_LerpTimeCount = 0;
}

void NPCCharaDisplayUI::PlayOut() {
    // Otherwise the next PlayInNpc for the same guide would count as a repeat and not bring the
    // picture in.
    m_Current = eNpc::None;
    Super::PlayOut();
    PictureAnim()->PlayOut();
}

void NPCCharaDisplayUI::Destroy() {
    m_OffsetObj = {};
    m_NPCIllust = {};
    // With no parts left, a figure in the step Out reaches End at its next Update.
    m_AnimUIPlayerArray.clear();
}

void NPCCharaDisplayUI::Update() {
    UpdateMove();
    if (m_Step == eStep::Out) {
        UpdatePlayOut();
    } else if (m_Step == eStep::In && m_NPCIllust && UpdatePlayIn(*m_NPCIllust, *PictureAnim())) {
        // Each guide's picture has a size of its own, for which her place is measured.
        const Rect& pixels = m_NPCIllust->GetSprite()->GetRect();
        m_NPCIllust->GetNode()->SetSize({pixels.width, pixels.height});
        PlayReservedVoice();
    }
}

void NPCCharaDisplayUI::UpdateMove() {
    if (!m_OffsetObj || m_Current == eNpc::None || m_LerpSec <= 0) {
        return;
    }
    m_LerpTimeCount += Time::Delta();
    // Falls from 1 to 0, and its square slows the glide towards the end: at half time only a
    // quarter of the way is left.
    const float left = 1 - Clamp01(m_LerpTimeCount / m_LerpSec);
    m_OffsetObj->SetAnchoredPosition(Lerp(TargetPosition(), m_StartPos, left * left));
    if (left <= 0) {
        m_LerpSec = 0;
    }
}

void NPCCharaDisplayUI::UpdatePlayOut() {
    const auto isLeaving = [](const Handle<AnimUIPlayer>& part) { return part->State() == AnimUIPlayer::STATE_OUT; };
    if (std::ranges::none_of(m_AnimUIPlayerArray, isLeaving)) {
        StopVoice();
        // A voice not spoken by now is dropped, or it would greet with the next guide.
        m_IsReserveVocieCtrl = false;
        ChangeStep(eStep::End);
    }
}

void NPCCharaDisplayUI::PlayReservedVoice() {
    // Clearing the flag as it is read makes each reservation speak once.
    if (std::exchange(m_IsReserveVocieCtrl, false)) {
        StopVoice();
        m_VoiceReqID = GameSystem::Inst()->VoiceCtrl()->Request(m_VoiceCtrl, -1, -1, -1, true).m_UniqueID;
    }
}

void NPCCharaDisplayUI::StopVoice() {
    // -1 stands for no request.
    if (m_VoiceReqID != -1) {
        GameSystem::Inst()->VoiceCtrl()->StopRequest(std::exchange(m_VoiceReqID, -1));
    }
}
