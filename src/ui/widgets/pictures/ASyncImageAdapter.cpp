/*
 * Forwards character-view calls to the widget that an adapter holds, after testing that the handle
 * is set. Widgets derived from ASyncImage share Destroy and IsDoneLoad through GetASyncImage,
 * while the framed icon is called directly.
 */
#include "ui/widgets/pictures/ASyncImageAdapter.h"

#include "ui/framework/AnimUIPlayer.h"
#include "ui/widgets/icons/CharaIconWithFrame.h"

Handle<AnimUIPlayer> ASyncImageAdapter::GetAnimUIPlayer() const {
    const Handle<Component> host = GetHostComponent();
    return host ? host->GetComponent<AnimUIPlayer>() : nullptr;
}

void ASyncImageAdapterSyncImage::Destroy() {
    if (const Handle<ASyncImage> picture = GetASyncImage()) {
        picture->Destroy();
    }
}

// A missing picture counts as loaded, so a caller waiting on this adapter is not held up by it.
bool ASyncImageAdapterSyncImage::IsDoneLoad() const {
    const Handle<ASyncImage> picture = GetASyncImage();
    return !picture || picture->IsDoneLoad();
}

void BustImageAdapter::Apply(int charaID, int /*weaponID*/) {
    if (m_BustImage) {
        // The false turns the view change off: the given card is shown, not the look chosen for
        // it.
        m_BustImage->Apply(charaID, false, BustImage::eBustImageType::Chara);
    }
}

void CharaIllustAdapter::Apply(int charaID, int /*weaponID*/) {
    if (m_CharaIllust) {
        m_CharaIllust->Apply(charaID, false, m_CharacterIllustType);
    }
}

void CharaIconWithFrameAdapter::Apply(int charaID, int /*weaponID*/) {
    if (m_CharacterIcon) {
        m_CharacterIcon->ApplyCharaID(charaID);
    }
}

void CharaIconWithFrameAdapter::Destroy() {
    if (m_CharacterIcon) {
        m_CharacterIcon->Destroy();
    }
}

Handle<Component> CharaIconWithFrameAdapter::GetHostComponent() const {
    return m_CharacterIcon;
}
