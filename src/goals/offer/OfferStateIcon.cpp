/*
 * Turns an offer's state into one of five sprites on a single image, and blanks that image again
 * when the mark is dropped.
 */
#include "goals/offer/OfferStateIcon.h"

#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

FIELDS(OfferStateIcon, m_Icon, m_IconCompleted, m_IconWIP_Reach, m_IconWIP, m_IconOccurred, m_IconNothing);
REQUIRED(OfferStateIcon, m_Icon);

void OfferStateIcon::Apply(OfferDefine::eState state) {
    using enum OfferDefine::eState;
    m_Icon->SetEnabled(true);
    switch (state) {
    case Occurred: m_Icon->SetSprite(m_IconOccurred); break;
    case WIP: m_Icon->SetSprite(m_IconWIP); break;
    case WIP_Reach: m_Icon->SetSprite(m_IconWIP_Reach); break;
    case Completed: m_Icon->SetSprite(m_IconCompleted); break;
    // Nothing ends up here, as does a state without a case of its own.
    default: m_Icon->SetSprite(m_IconNothing); break;
    }
}

void OfferStateIcon::Destroy() {
    // OnDestroy also comes through here, when the image may already be gone.
    if (!m_Icon) {
        return;
    }
    m_Icon->SetEnabled(false);
    m_Icon->SetSprite(nullptr);
}
