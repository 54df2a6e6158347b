#include "room/chara/RoomObjectCtrlChara.h"

FIELDS(RoomObjectCtrlChara);
