#pragma once

/// What a speech bubble's timer needs of a character's head-up mark. The marks themselves are made elsewhere.
class IRoomCharaHud {
public:
    /// Closes the mark's speech bubble.
    virtual void CloseTweet() = 0;

protected:
    ~IRoomCharaHud() = default;
};
