/*
 * Brings the player's figure in with the current equipment and out again. Update waits for the
 * picture to load before either animation, and once the figure is hidden, the picture is destroyed
 * and the step becomes End.
 */
#include "ui/widgets/guide/MasterDisplayUI.h"

#include "ui/framework/AnimUIPlayer.h"
#include "ui/widgets/pictures/GuidePictures.h"

FIELDS(MasterDisplayUI, m_MasterIllust, m_MasterAnim);
REQUIRED(MasterDisplayUI, m_MasterIllust, m_MasterAnim);

void MasterDisplayUI::PlayIn() {
    Super::PlayIn();
    m_MasterIllust->ApplyCurrentEquip();
}

void MasterDisplayUI::Update() {
    if (m_Step == eStep::In) {
        UpdatePlayIn(*m_MasterIllust, *m_MasterAnim);
    } else if (m_Step == eStep::Out) {
        UpdatePlayOut();
    }
}

void MasterDisplayUI::UpdatePlayOut() {
    if (!m_MasterIllust->IsDoneLoad()) {
        return;
    }
    if (m_MasterAnim->State() == AnimUIPlayer::STATE_WAIT || m_MasterAnim->State() == AnimUIPlayer::STATE_IN) {
        m_MasterAnim->PlayOut();
    }
    // A figure that never came in is hidden already and ends here without playing out.
    if (m_MasterAnim->State() == AnimUIPlayer::STATE_HIDE) {
        m_MasterIllust->Destroy();
        ChangeStep(eStep::End);
    }
}
