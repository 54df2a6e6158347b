#include "ui/widgets/guide/NPCCharaDisplayUI.h"

#include "assets/sound/VoiceController.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/layout/FixSortOrder.h"
#include "ui/widgets/pictures/GuidePictures.h"

FIELDS(NPCCharaDisplayUI, m_AnimUIPlayerArray, m_OffsetObj, m_NPCIllust);
REQUIRED(NPCCharaDisplayUI, m_OffsetObj, m_NPCIllust);

namespace {

/// Both by eNpc. A position is that of the picture's centre, from the top left corner.
constexpr Vector2 POSITIONS[] = {{0, 0},      {0, 0},      {118, -516}, {280, -897},
                                 {236, -600}, {201, -752}, {306, -651}, {0, 0}};
constexpr float SCALES[] = {1, 1, 0.8f, 1, 1, 1, 1, 1};

} // namespace

void NPCCharaDisplayUI::PlayIn() {
    ChangeStep(eStep::In);
    for (const Handle<AnimUIPlayer>& part : m_AnimUIPlayerArray)
        part->PlayIn();
}

void NPCCharaDisplayUI::PlayInNpc(eNpc npc) {
    if (std::exchange(m_Current, npc) == npc)
        return;
    m_NPCIllust->Destroy();
    PictureAnim()->Hide();
    m_NPCIllust->Apply(npc);
    m_NPCIllust->GetNode()->SetLocalScale(Vector3::One() * SCALES[ToInt(npc)]);
    SetOffset(0, 0, true);
    PlayIn();
}

void NPCCharaDisplayUI::PlayOut() {
    m_Current = eNpc::None;
    ChangeStep(eStep::Out);
    for (const Handle<AnimUIPlayer>& part : m_AnimUIPlayerArray)
        part->PlayOut();
    PictureAnim()->PlayOut();
}

void NPCCharaDisplayUI::Destroy() {
    m_OffsetObj = nullptr;
    m_NPCIllust = nullptr;
    m_AnimUIPlayerArray.clear();
}

void NPCCharaDisplayUI::SetOffset(float x, float y, float seconds) {
    m_Offset = {x, y};
    if (seconds < 0)
        m_OffsetObj->SetAnchoredPosition(Target());
    m_StartPos = m_OffsetObj->AnchoredPosition();
    m_LerpSec = seconds;
    m_LerpTimeCount = 0;
}

void NPCCharaDisplayUI::SetSortOrder(UIDefine::eSortOrderTypeID layer, int offset) {
    GetComponent<FixSortOrder>()->SetSortOrder(layer, offset);
}

Vector2 NPCCharaDisplayUI::Target() const {
    return POSITIONS[ToInt(m_Current)] + m_Offset;
}

Handle<AnimUIPlayer> NPCCharaDisplayUI::PictureAnim() const {
    return m_NPCIllust->GetComponent<AnimUIPlayer>();
}

void NPCCharaDisplayUI::ChangeStep(eStep step) {
    m_Step = step;
    if (step != eStep::End)
        GetNode()->SetActive(step != eStep::Hide);
    SetEnableInput(step == eStep::Idle);
}

void NPCCharaDisplayUI::Update() {
    UpdateMove();
    if (m_Step == eStep::In && m_NPCIllust)
        UpdateIn();
    else if (m_Step == eStep::Out)
        UpdateOut();
}

void NPCCharaDisplayUI::UpdateMove() {
    if (!m_OffsetObj || m_Current == eNpc::None || m_LerpSec <= 0)
        return;
    m_LerpTimeCount += Time::Delta();
    const float left = 1 - std::clamp(m_LerpTimeCount / m_LerpSec, 0.0f, 1.0f);
    m_OffsetObj->SetAnchoredPosition(Target() + (m_StartPos - Target()) * (left * left));
    if (left == 0)
        m_LerpSec = 0;
}

void NPCCharaDisplayUI::UpdateIn() {
    if (!m_NPCIllust->IsDoneLoad())
        return;
    const Handle<AnimUIPlayer> picture = PictureAnim();
    if (picture->State() == AnimUIPlayer::STATE_WAIT) {
        m_OnCompletePlayIn();
        ChangeStep(eStep::Idle);
        return;
    }
    if (picture->State() == AnimUIPlayer::STATE_IN)
        return;
    picture->PlayIn();
    if (const auto voice = std::exchange(m_VoiceCtrl, std::nullopt)) {
        StopVoice();
        m_VoiceReqID = GameSystem::Inst()->VoiceCtrl()->Request(*voice, -1, -1, -1, true).m_UniqueID;
    }
}

void NPCCharaDisplayUI::UpdateOut() {
    if (!std::ranges::all_of(m_AnimUIPlayerArray, &AnimUIPlayer::IsEnd))
        return;
    StopVoice();
    m_VoiceCtrl.reset();
    ChangeStep(eStep::End);
}

void NPCCharaDisplayUI::StopVoice() {
    if (m_VoiceReqID != -1)
        GameSystem::Inst()->VoiceCtrl()->StopRequest(std::exchange(m_VoiceReqID, -1));
}
