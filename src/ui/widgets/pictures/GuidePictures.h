#pragma once

// The GuidePictures family: NpcIllust and MasterIllust.

#include "assets/sprites/Npc.h"
#include "ui/widgets/ASyncImage.h"

class NpcIllust : public ASyncImage {
    COMPONENT(NpcIllust, ASyncImage);

public:
    using eNpc = ::eNpc;

    /// None clears it.
    void Apply(eNpc npc);
    void Destroy() override;

private:
    eNpc m_Current = eNpc::None;
};

/// The player's own figure, with an orb on a second image. The two appear together.
class MasterIllust : public ASyncImage {
    COMPONENT(MasterIllust, ASyncImage);

public:
    void Apply(int orbID);
    void ApplyCurrentEquip();
    void Destroy() override;
    bool IsDoneLoad() const override { return m_SpriteHandler.IsAvailable() && m_OrbHandler.IsAvailable(); }

private:
    void OnStart() override;
    void LateUpdate() override;

    int m_OrbID = -1;
    Handle<Image> m_OrbImage;
    SpriteLease m_OrbHandler;
};
