/*
 * Draws one day of a sheet and its stamp. Apply comes first and keeps the icon id; the screen
 * later looks up the picture by that id and hands it to ApplyIcon.
 */
#include "goals/loginbonus/BonusPanel.h"

#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "ui/framework/AnimUIPlayer.h"

FIELDS(BonusPanel, m_Icon, m_GetIcon, m_DayImage, m_EventDaySprites, m_GetIconScale);
REQUIRED(BonusPanel, m_Icon, m_GetIcon, m_DayImage, m_GetIconScale);

void BonusPanel::Apply(int day, int iconID, bool isEvent, bool isDayImage) {
    m_Day = day;
    m_IconID = iconID;
    // A day beyond the numbers drawn shows none, rather than a picture of another day.
    const bool hasNumber = day >= 0 && day < Count(m_EventDaySprites);
    m_DayImage->GetNode()->SetActive(isEvent && isDayImage && hasNumber);
    if (isEvent && isDayImage && hasNumber) {
        m_DayImage->SetSprite(m_EventDaySprites[day]);
    }
    // Written for both kinds of sheet, because the screen reuses its panels: one shrunk to 0.75
    // must return to 1.
    const float scale = isEvent ? EVENT_SCALE : 1;
    m_Icon->GetNode()->SetLocalScale({scale, scale, 1});
    m_GetIconScale->SetLocalScale({scale, scale, 1});
}

void BonusPanel::ApplyIcon(const Ref<Sprite>& sprite) {
    m_Icon->SetSprite(sprite);
    m_Icon->SetEnabled(sprite != nullptr);
}

void BonusPanel::SetIconState(eIconState state) {
    switch (state) {
    case eIconState::None: m_GetIcon->Hide(); break;
    case eIconState::Anim:
        // Hidden first, so that the stamp plays in from nothing even if it was showing.
        m_GetIcon->Hide();
        m_GetIcon->PlayIn();
        break;
    case eIconState::Received: m_GetIcon->Show(); break;
    }
}

bool BonusPanel::IsPlayingAnim() const {
    return !m_GetIcon->IsEnd();
}

void BonusPanel::Destroy() {
    ApplyIcon(nullptr);
}
