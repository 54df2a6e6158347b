#pragma once

#include "assets/sound/SoundIds.h"
#include "ui/framework/anim/AnimUIBase.h"

/// Plays a sound effect as its player comes in and another as it goes out. Either may be left out.
class SoundAnimUI : public AnimUIBase {
    COMPONENT(SoundAnimUI, AnimUIBase);

public:
    void Show() override;
    void Hide() override;

private:
    void Update() override;
    void ExecutePlayIn() override { Await(ePlayMode::In); }
    void ExecutePlayOut() override { Await(ePlayMode::Out); }
    void Await(ePlayMode mode);

    std::optional<eSoundSeListDB> m_InSound;
    std::optional<eSoundSeListDB> m_OutSound;
    float m_DelayInSe = 0;
    float m_DelayOutSe = 0;
    ePlayMode m_DueSound = ePlayMode::None;
    float m_TimeCount = 0;
};
