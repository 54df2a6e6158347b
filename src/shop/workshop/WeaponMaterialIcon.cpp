/*
 * Flies a material's picture to the end locator and fades it out over the last part of the way.
 * The first MoveTo stores the starting place, and SetStartPosition returns the icon there before
 * later flights. m_IsPlaying spans from MoveTo to the move's completion, and IsAnyPlaying lets a
 * screen wait for a whole group of icons.
 */
#include "shop/workshop/WeaponMaterialIcon.h"

#include "platform/animation/Tween.h"
#include "platform/ui/Image.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/widgets/pictures/GoodsPictures.h"

FIELDS(WeaponMaterialIcon, m_EndLocator, m_ItemIcon, m_Anim);
REQUIRED(WeaponMaterialIcon, m_EndLocator, m_ItemIcon);

void WeaponMaterialIcon::Apply(int itemID) {
    m_ItemIcon->Apply(itemID);
}

void WeaponMaterialIcon::SetEnableRender(bool flag) {
    GetNode()->SetActive(flag);
}

bool WeaponMaterialIcon::IsAnyPlaying(const std::vector<Handle<WeaponMaterialIcon>>& icons) {
    // Empty handles in the list count as not playing, and so does an empty list.
    return std::ranges::any_of(icons, [](const auto& icon) { return icon && icon->IsPlaying(); });
}

void WeaponMaterialIcon::SetStartPosition() {
    // Before the first flight m_StartPosition has not been recorded, and using it would throw the
    // icon to a wrong place.
    if (!m_IsDonePrepare) {
        return;
    }
    if (m_Anim) {
        m_Anim->GetNode()->SetActive(false);
    }
    GetNode()->SetPosition(m_StartPosition);
    m_ItemIcon->GetNode()->SetLocalScale({1, 1, 1});
    m_IsPlaying = false;
    // Both tweens are stopped, since the move runs on this node and the fade on the picture's
    // node.
    Tween::Stop(GetNode());
    Tween::Stop(m_ItemIcon->GetNode());
}

void WeaponMaterialIcon::MoveTo(float delay) {
    // Recorded only once: a later call may come when the icon already stands at the end.
    if (!m_IsDonePrepare) {
        m_StartPosition = GetNode()->Position();
        m_IsDonePrepare = true;
    }
    if (const Handle<Image>& image = m_ItemIcon->GetImage()) {
        // The previous fade left the picture at alpha 0, so it is made opaque again before it
        // flies.
        image->SetColor(Color::White());
    }
    Tween::MoveTo(GetNode(), m_EndLocator->Position(),
                  {.time = MOVEDURATION,
                   .delay = delay,
                   .ease = Ease::OutCubic,
                   .isLocal = false,
                   .onComplete = Bind(this, &WeaponMaterialIcon::OnCompleteMove)});
    // The fade ends together with the move: with a delay of 0.2 it starts at 0.2 + 0.4 - 0.2 = 0.4
    // seconds, and both finish at 0.6.
    Tween::ValueTo(m_ItemIcon->GetNode(), 1, 0, Bind(this, &WeaponMaterialIcon::OnUpdateAlpha),
                   {.time = FADEDURATION, .delay = delay + MOVEDURATION - FADEDURATION, .ease = Ease::OutCubic});
    m_IsPlaying = true;
}

void WeaponMaterialIcon::OnUpdateAlpha(float value) {
    if (const Handle<Image>& image = m_ItemIcon->GetImage()) {
        image->SetColor({1, 1, 1, value});
    }
}

void WeaponMaterialIcon::OnCompleteMove() {
    if (m_Anim) {
        m_Anim->GetNode()->SetActive(true);
        m_Anim->PlayIn();
    }
    m_IsPlaying = false;
}
