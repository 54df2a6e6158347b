#include "town/field/map/FieldSceneLinks.h"

namespace {

struct Receivers {
    Callback<Ref<IMainComCommand>> townMain;
    Callback<int> roomUnlockDefault;
};
PerRun<Receivers> s_Receivers;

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
    s_Receivers->roomUnlockDefault = std::move(playSend);
}

void FieldSceneLinks::PlayRoomUnlockDefault(int unlockKey) {
    if (!s_Receivers->roomUnlockDefault) {
        Unbuilt("the default furniture of a newly opened room");
        return;
    }
    s_Receivers->roomUnlockDefault(unlockKey);
}
