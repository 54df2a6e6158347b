#pragma once

// What the field asks of the scenes around it, which fill these in:
//   TownBuilderLink        the town builder's input lock and level labels
//   FieldSceneLinks        where the town scene and the room code hand their receivers in
//   eCallBackType, FeedBackResultCallback, FeedBackCharaCallBack, BuildUpCallback, CharaBuildState
//                          what the town view and the room hear of the field's buildings and characters

#include "platform/core/Callback.h"
#include "town/scene/TownComCommands.h"

class FieldObjHandleBuild;
class FieldObjHandleChara;

enum class eCallBackType { MoveBuild, SwapBuild, RemoveBuild, ScheduleChange, Event, StayChange, CompBuild, LevelUp };
/// The flag is true for StayChange only.
using FeedBackResultCallback = Callback<eCallBackType, FieldObjHandleBuild&, bool>;
using FeedBackCharaCallBack = Callback<eCallBackType, FieldObjHandleChara&>;
/// Build point, object id, management id.
using BuildUpCallback = Callback<int, int, int64_t>;
enum class eCharaBuildUp { Add, Del, ChangeRoom };
/// What changed, the character's management id, and its room (-1 when it left).
using CharaBuildState = Callback<eCharaBuildUp, int64_t, int>;

/// The town builder's side; the room has none.
struct TownBuilderLink {
    /// Input of the town screen and of taps on the town's objects.
    Callback<bool> SetEnableInputTownUI;
    /// Shows or hides the facilities' level labels.
    Callback<bool> SetBuildLvViewFlg;
};

namespace FieldSceneLinks {

/// The town scene's main component's command entry, while the scene exists.
void SetTownMain(Callback<Ref<IMainComCommand>> onComEvent);
/// False, and the command goes nowhere, without a town scene.
bool PostTownCommand(Ref<IMainComCommand> command);

/// The room code's module that gives a new room its default furniture, by unlock key; registered as the program
/// loads.
void SetRoomUnlockDefault(Callback<int> playSend);
void PlayRoomUnlockDefault(int unlockKey);

} // namespace FieldSceneLinks
