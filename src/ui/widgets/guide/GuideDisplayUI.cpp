/*
 * Keeps the steps that guide figures share. PlayIn and PlayOut set the step and start the animated
 * parts, and a subclass calls UpdatePlayIn each frame until the figure is idle. Moving on to End
 * is left to the subclass.
 */
#include "ui/widgets/guide/GuideDisplayUI.h"

#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/layout/FixSortOrder.h"
#include "ui/widgets/ASyncImage.h"

FIELDS(GuideDisplayUI, m_AnimUIPlayerArray);

void GuideDisplayUI::PlayIn() {
    ChangeStep(eStep::In);
    for (const Handle<AnimUIPlayer>& part : m_AnimUIPlayerArray) {
        part->PlayIn();
    }
}

void GuideDisplayUI::PlayOut() {
    ChangeStep(eStep::Out);
    for (const Handle<AnimUIPlayer>& part : m_AnimUIPlayerArray) {
        part->PlayOut();
    }
}

void GuideDisplayUI::SetSortOrder(UIDefine::eSortOrderTypeID layer, int offset) {
    GetComponent<FixSortOrder>()->SetSortOrder(layer, offset);
}

void GuideDisplayUI::ChangeStep(eStep step) {
    m_Step = step;
    // End leaves the node as it is, Hide switches it off, and the other steps switch it on.
    if (step != eStep::End) {
        GetNode()->SetActive(step != eStep::Hide);
    }
    SetEnableInput(step == eStep::Idle);
}

bool GuideDisplayUI::UpdatePlayIn(const ASyncImage& picture, AnimUIPlayer& anim) {
    if (!picture.IsDoneLoad()) {
        return false;
    }
    // Read before PlayIn changes the state, so the caller can do its work once, as the figure
    // starts.
    const bool begins = anim.State() == AnimUIPlayer::STATE_HIDE || anim.State() == AnimUIPlayer::STATE_OUT;
    if (begins) {
        anim.PlayIn();
    }
    if (anim.State() == AnimUIPlayer::STATE_WAIT) {
        // First, so that a callback which sends the figure away again has the last word.
        ChangeStep(eStep::Idle);
        m_OnCompletePlayIn();
    }
    return begins;
}
