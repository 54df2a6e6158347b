/*
 * Registers both mask components, with m_ShowGraphic as the one listed field.
 */
#include "platform/ui/Mask.h"

#include "platform/ui/ShortFields.h"

FIELDS(RectMask);
SHORT_FIELDS(Mask, m_ShowGraphic);
