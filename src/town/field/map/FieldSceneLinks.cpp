#include "town/field/map/FieldSceneLinks.h"

namespace {

struct Receivers {
    Callback<Ref<IMainComCommand>> townMain;
};
PerRun<Receivers> s_Receivers;

/// Registered once as the program loads, by the room code, and kept for every run: it holds no state of its own.
Callback<int>& RoomUnlockDefault() {
    static Callback<int> playSend;
    return playSend;
}

} // namespace

void FieldSceneLinks::SetTownMain(Callback<Ref<IMainComCommand>> onComEvent) {
    s_Receivers->townMain = std::move(onComEvent);
}

bool FieldSceneLinks::PostTownCommand(Ref<IMainComCommand> command) {
    if (!s_Receivers->townMain) {
        return false;
    }
    s_Receivers->townMain(std::move(command));
    return true;
}

void FieldSceneLinks::SetRoomUnlockDefault(Callback<int> playSend) {
    RoomUnlockDefault() = std::move(playSend);
}

void FieldSceneLinks::PlayRoomUnlockDefault(int unlockKey) {
    if (RoomUnlockDefault()) {
        RoomUnlockDefault()(unlockKey);
    }
}
