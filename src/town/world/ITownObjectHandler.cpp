#include "town/world/ITownObjectHandler.h"

FIELDS(ITownObjectHandler);
