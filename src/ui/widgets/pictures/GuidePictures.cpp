#include "ui/widgets/pictures/GuidePictures.h"

#include "assets/sprites/SpriteManager.h"
#include "data/player/UserDataManager.h"
#include "platform/ui/Image.h"

FIELDS(NpcIllust);
FIELDS(MasterIllust, m_OrbImage);
REQUIRED(MasterIllust, m_OrbImage);

namespace {
constexpr int FIRST_ORB_ID = 1;
}

void NpcIllust::Apply(eNpc npc) {
    if (npc == m_Current) {
        return;
    }
    ASyncImage::Apply();
    npc == eNpc::None ? Destroy() : BeginLoad(Sprites().LoadAsyncNpcIllust(npc));
    m_Current = npc;
}

void NpcIllust::Destroy() {
    Super::Destroy();
    m_Current = eNpc::None;
}

void MasterIllust::Apply(int orbID) {
    if (orbID == m_OrbID) {
        return;
    }
    // No orb clears the figure as well: beginning its load only to give it back at once would read it for nothing.
    if (orbID == -1) {
        Destroy();
        return;
    }
    // The figure stays while its orb changes; the old orb is given back before the new one loads.
    if (m_IsDoneApply && m_OrbHandler) {
        Clear(m_OrbImage);
        m_OrbHandler.Release();
    }
    m_IsDoneApply = true;
    if (!m_SpriteHandler) {
        BeginLoad(Sprites().LoadAsyncMasterIllust());
    }
    m_OrbHandler.Hold(Sprites().LoadAsyncOrbIcon(orbID));
    Clear(m_OrbImage);
    m_OrbID = orbID;
}

void MasterIllust::ApplyCurrentEquip() {
    const Ref<UserMasterOrbData> orb = UserDataManager::Current().GetEquipUserMasterOrbData();
    Apply(orb ? orb->OrbID() : FIRST_ORB_ID);
}

void MasterIllust::Destroy() {
    Forget(m_OrbID);
    Clear(m_OrbImage);
    m_OrbHandler.Release();
}

void MasterIllust::OnStart() {
    Super::OnStart();
    if (!m_IsDoneApply) {
        m_OrbImage->SetEnabled(false);
    }
}

void MasterIllust::LateUpdate() {
    if (!IsDoneLoad()) {
        return;
    }
    if (!GetImage()->GetSprite()) {
        ApplyLoadedSprite();
    }
    if (!m_OrbImage->GetSprite()) {
        m_OrbImage->SetSprite(m_OrbHandler->Obj());
        m_OrbImage->SetEnabled(true);
    }
}
