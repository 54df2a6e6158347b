/*
 * Introduces the characters of a list in turn, as a state machine that Update moves on: the
 * picture loads and plays in, the talk runs with its voice, both go out, and the next character
 * loads or the run ends. The waiting steps poll the picture, its animation and the talk box. The
 * IDs must be set before Open, which reads the first with at() and so throws on an empty list.
 */
#include "gacha/flavor/GachaCharaFlavor.h"

#include "assets/sound/VoiceController.h"
#include "gacha/flavor/GachaCharaFlavorTalkWindowGroup.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/overlays/LoadingUI.h"
#include "ui/widgets/pictures/CharaPictures.h"

FIELDS(GachaCharaFlavor, m_CharaIllust, m_CharaIllustAnim, m_TalkWindowGroup);
REQUIRED(GachaCharaFlavor, m_CharaIllust, m_CharaIllustAnim, m_TalkWindowGroup);

void GachaCharaFlavor::Open() {
    m_CurrentCharaIdx = 0;
    LoadCharacter();
}

void GachaCharaFlavor::GoNext() {
    m_TalkWindowGroup->GoNext();
    // Only a tap during Talk moves the step on. In the other steps it still reaches the talk box,
    // but the entrance or exit runs its course.
    if (m_Step == eStep::Talk)
        m_Step = eStep::CharaOut;
}

void GachaCharaFlavor::Close() {
    m_TalkWindowGroup->Close();
}

void GachaCharaFlavor::Destroy() {
    m_CharaIllust->Destroy();
}

void GachaCharaFlavor::Update() {
    switch (m_Step) {
    case eStep::Prepare:
        if (m_CharaIllust->IsDoneLoad()) {
            GameSystem::Inst()->GetLoadingUI()->Close();
            m_Step = eStep::CharaIn;
        }
        break;
    case eStep::CharaIn:
        m_CharaIllustAnim->PlayIn();
        m_Step = eStep::CharaInWait;
        break;
    case eStep::CharaInWait:
        if (m_CharaIllustAnim->State() == AnimUIPlayer::STATE_WAIT)
            BeginTalk();
        break;
    case eStep::Talk: UpdateTalk(); break;
    case eStep::CharaOut: EndTalk(); break;
    case eStep::CharaOutWait:
        // The picture and the talk box are reused, so both must have gone out before the next
        // character is loaded into them.
        if (m_CharaIllustAnim->State() == AnimUIPlayer::STATE_HIDE && m_TalkWindowGroup->IsDonePlayOut())
            GoToNextCharacter();
        break;
    case eStep::None:
    case eStep::End: break;
    }
}

void GachaCharaFlavor::LoadCharacter() {
    m_CharaIllust->Apply(m_CharaIDs.at(m_CurrentCharaIdx), false, CharaIllust::eCharaIllustType::Bust);
    GameSystem::Inst()->GetLoadingUI()->Open(LoadingUI::eDisplayMode::NowLoadingOnly);
    m_Step = eStep::Prepare;
}

void GachaCharaFlavor::BeginTalk() {
    const int charaID = m_CharaIDs.at(m_CurrentCharaIdx);
    m_IsEndVoice = false;
    m_RequestVoiceUniqueID = GameSystem::Inst()->VoiceCtrl()->RequestFlavorText(charaID);
    m_TalkWindowGroup->SetCharaID(charaID);
    m_TalkWindowGroup->Open();
    m_Step = eStep::Talk;
}

void GachaCharaFlavor::UpdateTalk() {
    using enum ADVTalkCustomWindow::eTextState;
    const auto text = m_TalkWindowGroup->GetTalkWindowTextState();
    // The voice may outlast the typing. Only when the text waits and the voice is over is the box
    // told so, and m_IsEndVoice keeps that to once per character.
    if (text == TapWait && !m_IsEndVoice && !GameSystem::Inst()->VoiceCtrl()->IsPlaying(m_RequestVoiceUniqueID)) {
        m_TalkWindowGroup->EndVoice();
        m_IsEndVoice = true;
    }
    if (text == None)
        m_Step = eStep::CharaOut;
}

void GachaCharaFlavor::EndTalk() {
    // A tap can end the talk while the voice still plays, so it is stopped here.
    GameSystem::Inst()->VoiceCtrl()->StopRequest(m_RequestVoiceUniqueID);
    m_CharaIllustAnim->PlayOut();
    m_TalkWindowGroup->Close();
    m_Step = eStep::CharaOutWait;
}

void GachaCharaFlavor::GoToNextCharacter() {
    if (HasIndex(m_CharaIDs, m_CurrentCharaIdx + 1)) {
        ++m_CurrentCharaIdx;
        LoadCharacter();
        return;
    }
    // The step is set before the event is raised, so a listener that calls Open again does not
    // have its new step overwritten.
    m_Step = eStep::End;
    Destroy();
    m_OnEnd();
}
