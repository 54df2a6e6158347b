#pragma once

/// What a resident greets its owner with, as the room screen shows it.
struct RoomGreet {
    enum class eCategory { None, Morning, Night, WakeUp, GoTown, GoHome, Sleep, Visit };
};
