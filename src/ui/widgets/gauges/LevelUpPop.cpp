/*
 * Takes a pop-up in and out again by polling its label's animation, and lets a player use its
 * pop-ups in turn.
 */
#include "ui/widgets/gauges/LevelUpPop.h"

#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/UISound.h"
#include "ui/widgets/OptionalPart.h"

FIELDS(LevelUpPop, m_Arrow, m_Label);
REQUIRED(LevelUpPop, m_Arrow, m_Label);
FIELDS(LvupPopPlayer, m_Pops);

void LevelUpPop::Play() {
    // HidePopUp may have switched the node off.
    GetNode()->SetActive(true);
    m_Arrow->PlayIn();
    m_Label->PlayIn();
    m_Step = eStep::PlayIn;
}

void LevelUpPop::Update() {
    // The label alone sets the pace; the arrow's state is not read.
    if (m_Step == eStep::PlayIn && m_Label->State() == AnimUIPlayer::STATE_WAIT) {
        m_Arrow->PlayOut();
        m_Label->PlayOut();
        m_Step = eStep::PlayOut;
    } else if (m_Step == eStep::PlayOut && m_Label->State() == AnimUIPlayer::STATE_HIDE) {
        m_Step = eStep::None;
    }
}

void LvupPopPlayer::Play() {
    m_Pops[m_Idx]->Play();
    // The index runs 0, 1, 0, so a third call takes the first pop-up again.
    m_Idx = (m_Idx + 1) % INST_NUM;
    UISound::Play(eSoundSeListDB::SYS_LV_UP);
}

void LvupPopPlayer::HidePopUp() {
    for (const Handle<LevelUpPop>& pop : m_Pops) {
        OptionalPart::Show(pop, false);
    }
}
