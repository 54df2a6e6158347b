#include "room/TestBuilder.h"

FIELDS(TestBuilder);
