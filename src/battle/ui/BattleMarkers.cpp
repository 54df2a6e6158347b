/*
 * Drives two battle markers. One sways its picture on a sine of its own running time. The other
 * turns a world position plus an offset into an interface position on every update, and its mode
 * picks the sprite and label. Setup has to come before SetMode, because it gathers the images that
 * SetMode repaints.
 */
#include "battle/ui/BattleMarkers.h"

#include "battle/ui/BattleUI.h"
#include "engine/core/Extensions.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

FIELDS(TurnOwnerMarker, m_Radius, m_AnimSpeed, m_ImageTransform);
REQUIRED(TurnOwnerMarker, m_ImageTransform);
FIELDS(TargetMarker, m_Animations, m_TargetParent, m_NormalSprite, m_WeakSprite, m_ResistSprite, m_WeakLabelImage,
       m_ResistLabelImage);
REQUIRED(TargetMarker, m_TargetParent, m_WeakLabelImage, m_ResistLabelImage);
ENUM(TargetMarker::eMode, Normal, Weak, Resist);

void TurnOwnerMarker::SetPosition(float x, float y) {
    GetNode()->SetLocalPosition({x, y, 0});
}

// With the default radius and speed of 4, the picture swings between -4 and 4 about once every
// 1.57 seconds.
void TurnOwnerMarker::Update() {
    Transform_Ext::localPosY(*m_ImageTransform, std::sin(m_Time * m_AnimSpeed) * m_Radius);
    m_Time += Time::Delta();
}

void TargetMarker::Setup(const Handle<BattleUI>& owner) {
    m_Owner = owner;
    m_Images = m_TargetParent->GetComponentsInChildren<Image>(Inactive::Include);
}

void TargetMarker::SetTransform(const Handle<Node>& refTransform, Vector3 offsetFromRefTransform) {
    m_RefTransform = refTransform;
    m_OffsetFromRefTransform = offsetFromRefTransform;
    UpdatePosition();
}

void TargetMarker::UpdatePosition() {
    // Until both the owner and a target are set, the marker keeps its place.
    if (!m_Owner || !m_RefTransform) {
        return;
    }
    const Vector2 place = m_Owner->WorldToUIPosition(m_RefTransform->Position() + m_OffsetFromRefTransform);
    GetNode()->SetLocalPosition({place.x, place.y, 0});
}

void TargetMarker::SetMode(eMode mode) {
    for (const auto& animation : m_Animations) {
        animation->Stop();
        // A player without states is only stopped, since front() needs a non-empty list.
        if (!animation->States().empty()) {
            animation->Play(animation->States().front()->name);
        }
    }
    const Ref<Sprite>* sprite = nullptr;
    switch (mode) {
    case eMode::Normal: sprite = &m_NormalSprite; break;
    case eMode::Weak: sprite = &m_WeakSprite; break;
    case eMode::Resist: sprite = &m_ResistSprite; break;
    }
    // An unknown mode leaves labels and sprites as they were.
    if (!sprite) {
        return;
    }
    m_WeakLabelImage->GetNode()->SetActive(mode == eMode::Weak);
    m_ResistLabelImage->GetNode()->SetActive(mode == eMode::Resist);
    for (const auto& image : m_Images) {
        image->SetSprite(*sprite);
    }
}
