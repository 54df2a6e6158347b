#pragma once

// The UnitRoomCom family: what a unit room tells its controller through the builder.
//   UnitRoomComShowUI  show the screen's interface again
//   UnitRoomComHideUI  hide it while a character is carried

#include "town/scene/TownComCommands.h"

class UnitRoomCom : public IMainComCommand {};

class UnitRoomComShowUI : public UnitRoomCom {
public:
    static constexpr int CLASS_ID = 2;
    int GetHashCode() const override { return CLASS_ID; }
};

class UnitRoomComHideUI : public UnitRoomCom {
public:
    static constexpr int CLASS_ID = 3;
    int GetHashCode() const override { return CLASS_ID; }
};
