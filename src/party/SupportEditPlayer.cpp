#include "party/SupportEditPlayer.h"

FIELDS(SupportEditPlayer);
