/*
 * Registers the main button panel, which has no fields.
 */
#include "room/ui/RoomMainWindow.h"

FIELDS(RoomMainWindow);
