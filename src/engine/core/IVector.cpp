/*
 * Lists every coordinate of the grid vectors as a record field.
 */
#include "engine/core/IVector.h"

FIELDS(IVector2, x, y);
FIELDS(IVector3, x, y, z);
FIELDS(IVector4, x, y, z, w);
