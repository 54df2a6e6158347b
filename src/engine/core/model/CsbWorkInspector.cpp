/*
 * Registers the inspector's record, with none of its members listed as fields.
 */
#include "engine/core/model/CsbWorkInspector.h"

FIELDS(CsbWorkInspector);
