#pragma once

#include "story/player/ADVMain.h"

/// A state of the story scene. The back key is left to the story's own interface.
class ADVState : public GameStateBase {
public:
    explicit ADVState(Handle<ADVMain> owner) : m_Owner(std::move(owner)) {}

protected:
    ADVPlayer& Player() const { return *m_Owner->Player(); }

    Handle<ADVMain> m_Owner;
};
