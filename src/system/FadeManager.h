#pragma once

#include "system/FadeControl.h"
#include "system/SingletonComponent.h"

/// The fade that covers the whole screen.
class FadeManager : public SingletonComponent<FadeManager>, public FadeControl {
    COMPONENT(FadeManager, SingletonComponent<FadeManager>);

public:
    void CancelFade(float ratio);

private:
    void Update() override { UpdateBackGround(); }
};
