#include "ui/framework/AnimUIPlayer.h"

FIELDS(AnimUIPlayer);
