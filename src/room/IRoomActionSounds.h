#pragma once

/// The main component of a scene that shows a room, by which the root object reaches the room's builder.
class IRoomActionSounds {
public:
    virtual void SetActionScriptPlaySoundFlg(int soundID, bool flag) = 0;

protected:
    ~IRoomActionSounds() = default;
};
