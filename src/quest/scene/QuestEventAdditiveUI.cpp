/*
 * Shows one picture at a time, a character or a guide, and holds a voice line back until that
 * picture is ready. Setup picks the picture and fills either m_CharaID or m_Npc, leaving the other
 * empty; PlayIn and the checks behind Update go by that pair. Update moves In to Idle and Out to
 * Hide, and then tries the reserved line.
 */
#include "quest/scene/QuestEventAdditiveUI.h"

#include "assets/sound/SoundUtility.h"
#include "assets/sound/VoiceController.h"
#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "quest/tables/EventQuestUISettingDB.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/widgets/pictures/CharaPictures.h"
#include "ui/widgets/pictures/GuidePictures.h"

FIELDS(QuestEventAdditiveUI, m_CharaAnim, m_NpcAnim, m_CharaIllust, m_NpcIllust);
REQUIRED(QuestEventAdditiveUI, m_CharaAnim, m_NpcAnim, m_CharaIllust, m_NpcIllust);
ENUM(QuestEventAdditiveUI::eStep, Hide, In, Idle, Out);

namespace {

/// By the setting's anchor: top, middle and bottom of the left edge.
constexpr Vector2 ANCHORS[] = {{0, 1}, {0, 0.5f}, {0, 0}};

} // namespace

void QuestEventAdditiveUI::Setup(const EventQuestUISettingDB_Param* setting) {
    if (!setting) {
        ClearChara();
        return;
    }
    m_CharaID = setting->m_CharaID;
    if (setting->m_CharaDispMode == eEventQuestUISettingCharaDispMode::Writer) {
        m_Npc = eNpc::Zide;
        m_NpcIllust->Apply(m_Npc);
        m_CharaID = -1;
        return;
    }
    // Any other mode, or Chara mode without a character, shows nobody.
    if (setting->m_CharaDispMode != eEventQuestUISettingCharaDispMode::Chara || m_CharaID == -1) {
        ClearChara();
        return;
    }
    m_Npc = eNpc::None;
    m_CharaIllust->Apply(m_CharaID, false,
                         setting->m_CharaIllustType == eEventQuestUISettingCharaIllustType::CharaIllustBust
                             ? CharaIllust::eCharaIllustType::Bust
                             : CharaIllust::eCharaIllustType::Chara);
    const Handle<Node> rect = m_CharaIllust->GetNode();
    // A value outside 0 to 2 keeps the present anchors and pivot. As one point serves for both
    // anchors and the pivot, the offset below is measured from it: 1 gives (0, 0.5), the middle of
    // the left edge.
    if (const int anchor = ToInt(setting->m_CharaAnchor); anchor >= 0 && anchor < Count(ANCHORS)) {
        rect->SetAnchorMin(ANCHORS[anchor]);
        rect->SetAnchorMax(ANCHORS[anchor]);
        rect->SetPivot(ANCHORS[anchor]);
    }
    rect->SetAnchoredPosition({setting->m_CharaOffsetX, setting->m_CharaOffsetY});
    rect->SetLocalScale({setting->m_CharaScl, setting->m_CharaScl, 1});
}

// With nobody to show, no animation starts, yet the step still becomes In and the next Update
// settles it to Idle.
void QuestEventAdditiveUI::PlayIn() {
    if (m_CharaID != -1) {
        m_CharaAnim->PlayIn();
        m_NpcAnim->PlayOut();
    } else if (m_Npc != eNpc::None) {
        m_NpcAnim->PlayIn();
        m_CharaAnim->PlayOut();
    }
    m_Step = eStep::In;
}

void QuestEventAdditiveUI::PlayOut() {
    m_CharaAnim->PlayOut();
    m_NpcAnim->PlayOut();
    m_Step = eStep::Out;
    m_CharaID = -1;
    m_Npc = eNpc::None;
    StopVoice();
}

void QuestEventAdditiveUI::PlayVoice(int charaID, const std::string& voiceCueName) {
    // Replaces a line that is still waiting; UpdateVoice makes the actual request.
    m_ReserveVoiveParam = {charaID, voiceCueName};
}

// Drops the waiting line along with the playing one, so that it cannot start after the companion
// has left.
void QuestEventAdditiveUI::StopVoice() {
    const auto& voices = GameSystem::Inst()->VoiceCtrl();
    if (m_VoiceReqID != -1 && voices->IsPlaying(m_VoiceReqID)) {
        voices->StopRequest(m_VoiceReqID);
    }
    m_VoiceReqID = -1;
    m_ReserveVoiveParam = {};
}

void QuestEventAdditiveUI::ClearChara() {
    m_CharaAnim->Hide();
    m_NpcAnim->Hide();
    m_CharaID = -1;
    m_Npc = eNpc::None;
    m_CharaIllust->Destroy();
    m_NpcIllust->Destroy();
    StopVoice();
    m_ReserveVoiveParam = {};
}

bool QuestEventAdditiveUI::IsShownAnimEnded() const {
    if (m_CharaID != -1) {
        return m_CharaAnim->IsEnd();
    }
    return m_Npc != eNpc::None && m_NpcAnim->IsEnd();
}

bool QuestEventAdditiveUI::IsShownPictureLoaded() const {
    return m_CharaID != -1 ? m_CharaIllust->IsDoneLoad() : m_NpcIllust->IsDoneLoad();
}

void QuestEventAdditiveUI::Update() {
    const bool isSettled = !IsExistChara() || IsShownAnimEnded();
    if (m_Step == eStep::In && isSettled) {
        m_Step = eStep::Idle;
    } else if (m_Step == eStep::Out && isSettled) {
        m_Step = eStep::Hide;
    }
    UpdateVoice();
}

void QuestEventAdditiveUI::UpdateVoice() {
    if (m_ReserveVoiveParam.m_VoiceCueName.empty()) {
        return;
    }
    // A companion has to be coming in or standing, with its picture loaded, before it speaks. With
    // nobody shown the line is not held back.
    if (IsExistChara() && (!(m_Step == eStep::In || m_Step == eStep::Idle) || !IsShownPictureLoaded())) {
        return;
    }
    // Taken out of the reserve before the test below, so a line that does not fit is dropped
    // instead of being tried at every Update.
    const ReserveVoiceParam voice = std::exchange(m_ReserveVoiveParam, {});
    // A shown character speaks only its own lines: with 10 on screen, a line of 12 is dropped.
    // Beside the guide, or with nobody shown, any character's line passes.
    if ((m_CharaID != -1 && voice.m_CharaID != m_CharaID) || voice.m_CharaID == -1) {
        return;
    }
    const auto& chara = CharacterListDB_Ext::GetParam(DatabaseManager::Current().CharaListDB(), voice.m_CharaID);
    const SoundDefine::Selector selector = SoundUtility::GetCharaSelector(voice.m_CharaID);
    m_VoiceReqID = GameSystem::Inst()->VoiceCtrl()->Request(chara.m_NamedType, voice.m_VoiceCueName,
                                                            selector.m_Selector, selector.m_Label, true);
}
