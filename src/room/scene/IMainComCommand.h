#pragma once

/// A command from the room's builder to the room scene.
class IMainComCommand {
public:
    virtual ~IMainComCommand() = default;
};

/// Asks the room scene to start moving the builder's selected piece.
class RoomComEditMode : public IMainComCommand {};
