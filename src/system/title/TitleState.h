#pragma once

#include "system/scene/GameStateMain.h"

class TitleMain;

/// A state of the title scene.
class TitleState : public GameStateBase {
public:
    explicit TitleState(TitleMain& owner) : m_Owner(owner) {}

protected:
    TitleMain& m_Owner;
};
