/*
 * Keeps one global pointer to the room's services, null until set.
 */
#include "room/scene/IRoomServices.h"

namespace {

IRoomServices* s_Current = nullptr;

} // namespace

IRoomServices* IRoomServices::Current() {
    return s_Current;
}

void IRoomServices::Set(IRoomServices* services) {
    s_Current = services;
}
