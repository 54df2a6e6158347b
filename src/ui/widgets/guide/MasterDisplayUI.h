#pragma once

#include "ui/widgets/guide/GuideDisplayUI.h"

class MasterIllust;

/// The player's own figure, with the equipped orb.
class MasterDisplayUI : public GuideDisplayUI {
    COMPONENT(MasterDisplayUI, GuideDisplayUI);

public:
    void PlayIn() override;

private:
    void Update() override;
    void UpdatePlayOut();

    Handle<MasterIllust> m_MasterIllust;
    Handle<AnimUIPlayer> m_MasterAnim;
};
