/*
 * Lists the asset's one field, its text, for the reflection.
 */
#include "platform/assets/TextAsset.h"

FIELDS(TextAsset, m_Text);
