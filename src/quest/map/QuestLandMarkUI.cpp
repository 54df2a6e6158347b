/*
 * Drives a map landmark's main animation together with its optional "new" and "current" icons,
 * badge and name bar. The setters for the two icons store a flag and can only hide at once; a
 * raised flag shows at the next PlayIn or Show. State queries read the main animation alone, so an
 * icon still moving doesn't count.
 */
#include "quest/map/QuestLandMarkUI.h"

#include "platform/ui/Text.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/widgets/marks/Badge.h"

FIELDS(QuestLandMarkUI, m_NewIconAnim, m_CurrentIconAnim, m_BadgeCloner, m_ADVOnlyIconObj, m_Anim, m_NameBarText,
       m_NameBarTransform);
REQUIRED(QuestLandMarkUI, m_Anim, m_NameBarText);

namespace {

// A null player is skipped, since the icons are optional. Turning off is immediate, whatever
// `animate` says.
void Drive(const Handle<AnimUIPlayer>& player, bool on, bool animate) {
    if (!player) {
        return;
    }
    if (on) {
        animate ? player->PlayIn() : player->Show();
    } else {
        player->Hide();
    }
}

} // namespace

void QuestLandMarkUI::ShowMarks(bool animate) {
    Drive(m_NewIconAnim, m_IsNew, animate);
    Drive(m_CurrentIconAnim, m_IsCurrent, animate);
    if (m_ADVOnlyIconObj) {
        m_ADVOnlyIconObj->SetActive(m_IsADVOnly);
    }
}

void QuestLandMarkUI::PlayIn() {
    m_Anim->PlayIn();
    ShowMarks(true);
}

void QuestLandMarkUI::Show() {
    m_Anim->Show();
    ShowMarks(false);
}

// Plays whatever m_IsNew holds, and leaves that flag as it was.
void QuestLandMarkUI::PlayInNewIcon() {
    if (m_NewIconAnim) {
        m_NewIconAnim->PlayIn();
    }
}

void QuestLandMarkUI::PlayInCurrentIcon() {
    if (m_CurrentIconAnim) {
        m_CurrentIconAnim->PlayIn();
    }
}

void QuestLandMarkUI::PlayOut() {
    m_Anim->PlayOut();
    PlayOutNewIcon();
    PlayOutCurrentIcon();
}

void QuestLandMarkUI::PlayOutNewIcon() {
    if (m_NewIconAnim) {
        m_NewIconAnim->PlayOut();
    }
}

void QuestLandMarkUI::PlayOutCurrentIcon() {
    if (m_CurrentIconAnim) {
        m_CurrentIconAnim->PlayOut();
    }
}

// The flags survive, so a later Show brings the same icons back.
void QuestLandMarkUI::Hide() {
    m_Anim->Hide();
    Drive(m_NewIconAnim, false, false);
    Drive(m_CurrentIconAnim, false, false);
}

bool QuestLandMarkUI::IsPlayIn() const {
    return m_Anim->State() == AnimUIPlayer::STATE_IN;
}

bool QuestLandMarkUI::IsPlayOut() const {
    return m_Anim->State() == AnimUIPlayer::STATE_OUT;
}

bool QuestLandMarkUI::IsAnim() const {
    return !m_Anim->IsEnd();
}

void QuestLandMarkUI::SetBadgeValue(int value) {
    if (m_BadgeCloner) {
        if (const auto badge = m_BadgeCloner->GetInst<Badge>()) {
            badge->Apply(value);
        }
    }
}

void QuestLandMarkUI::SetNameBarText(std::string_view name) {
    // An event's name, as the server's quest lists give it.
    m_NameBarText->SetServedText(name);
}

// Clearing hides the icon now; setting waits for ShowMarks or PlayInNewIcon.
void QuestLandMarkUI::SetIsNew(bool flag) {
    m_IsNew = flag;
    if (!flag) {
        Drive(m_NewIconAnim, false, false);
    }
}

void QuestLandMarkUI::SetIsCurrent(bool flag) {
    m_IsCurrent = flag;
    if (!flag) {
        Drive(m_CurrentIconAnim, false, false);
    }
}

void QuestLandMarkUI::SetNameBarLocalPositionOffset(Vector3 offset) {
    if (!m_NameBarTransform) {
        return;
    }
    // The resting position is captured on the first call only, so offsets replace each other
    // instead of adding up: from x 10, offsets 5 then 3 give 15 then 13, not 18.
    if (!std::exchange(m_InitializedNameBarDefaultLocalPos, true)) {
        m_NameBarDefaultLocalPos = m_NameBarTransform->LocalPosition();
    }
    m_NameBarTransform->SetLocalPosition(m_NameBarDefaultLocalPos + offset);
}
