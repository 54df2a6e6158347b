#pragma once

// The room scene's commands. Their base is the one that the commands of every scene share, told apart by class id.

#include "room/ui/RoomGreet.h"
#include "town/scene/TownComCommands.h"

/// Class ids of the room scene's commands, after the two shared result commands.
enum class eRoomComClassID { OpenUI = 2, ActionPopup, ModelChange, MoveEditMode };

class IRoomObjectControll;

/// Which of a character's panels a long press opens.
enum class eRoomUICategory { CharaTouch, CharaView };

/// Asks the room scene to open a character's panel: what may be done with a resident, or a card's profile.
class RoomComUI : public IMainComCommand {
public:
    int GetHashCode() const override { return ToInt(eRoomComClassID::OpenUI); }

    eRoomUICategory m_OpenUI = eRoomUICategory::CharaTouch;
    int64_t m_ManageID = -1;
    int m_CharaID = 0;
    Handle<IRoomObjectControll> m_SelectHandle;
    int m_ArousalLv = 0;
};

/// Asks the room scene to start moving the builder's selected piece.
class RoomComEditMode : public IMainComCommand {
public:
    int GetHashCode() const override { return ToInt(eRoomComClassID::MoveEditMode); }
};

/// Asks the room scene to show a character's greeting to its owner.
class RoomComActionPopup : public IMainComCommand {
public:
    int GetHashCode() const override { return ToInt(eRoomComClassID::ActionPopup); }

    int64_t m_CharaManageID = -1;
    RoomGreet::eCategory m_CategoryID = RoomGreet::eCategory::None;
};
