/*
 * Registers the fade's fields and requires all but the two default times.
 */
#include "system/title/TitleLogoFadeManager.h"

#include "system/Fade.h"

FIELDS(TitleLogoFadeManager, m_Fade, m_DefaultFadeOutTime, m_DefaultFadeInTime, m_BackGround);
REQUIRED(TitleLogoFadeManager, m_Fade, m_BackGround);
