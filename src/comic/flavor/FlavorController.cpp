#include "comic/flavor/FlavorController.h"

void FlavorController::Play(eFlavorConditionType, int, Callback<>, const Handle<Node>&, const Handle<Node>&) {
    Unbuilt("flavor text");
}
void FlavorController::SetLoadedCallback(Callback<>) {}
void FlavorController::Update() {}
