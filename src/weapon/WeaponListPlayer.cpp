#include "weapon/WeaponListPlayer.h"

FIELDS(WeaponListPlayer);
