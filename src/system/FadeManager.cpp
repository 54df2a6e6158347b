/*
 * Cancelling goes straight to the Fade, which drops the pending action and shows the given ratio.
 */
#include "system/FadeManager.h"

#include "system/Fade.h"

FIELDS(FadeManager, m_Fade, m_DefaultFadeOutTime, m_DefaultFadeInTime, m_BackGround);
REQUIRED(FadeManager, m_Fade, m_BackGround);

void FadeManager::CancelFade(float ratio) {
    m_Fade->CancelFade(ratio);
}
