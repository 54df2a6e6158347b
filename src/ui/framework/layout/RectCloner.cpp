/*
 * Copies place and size, as far as the two flags allow, once per update while m_Frames counts
 * down: Setup(3) copies in the next three updates, then it rests until another Setup.
 */
#include "ui/framework/layout/RectCloner.h"

FIELDS(RectCloner, m_Source, m_Destination, m_IsClonePosition, m_IsCloneSize, m_Frames);
REQUIRED(RectCloner, m_Source, m_Destination);

void RectCloner::Update() {
    if (m_Frames < 1) {
        return;
    }
    --m_Frames;
    if (m_IsClonePosition) {
        m_Destination->SetLocalPosition(m_Source->LocalPosition());
    }
    if (m_IsCloneSize) {
        m_Destination->SetSizeDelta(m_Source->SizeDelta());
    }
}
