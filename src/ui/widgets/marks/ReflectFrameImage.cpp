/*
 * On creation, gives the node's image the material of the reflection type chosen for it, then
 * enables or disables that image to match the stored flag.
 */
#include "ui/widgets/marks/ReflectFrameImage.h"

#include "engine/core/shading/FakeReflectionCtrl.h"
#include "platform/ui/Image.h"
#include "system/GameSystem.h"

FIELDS(ReflectFrameImage, m_ReflectionType, m_Active);

void ReflectFrameImage::OnCreate() {
    const Handle<Image> image = GetComponent<Image>();
    const Handle<GameSystem>& game = GameSystem::Inst();
    if (image && game && game->GetFakeReflectionCtrlBank()) {
        if (const auto shine = game->GetFakeReflectionCtrlBank()->GetFakeReflectionCtrl(m_ReflectionType)) {
            image->SetMaterial(shine->GetMaterial());
        }
    }
    // Runs even when no material was found, so the image still follows m_Active.
    Activate(m_Active);
}

void ReflectFrameImage::Activate(bool flg) {
    m_Active = flg;
    if (const Handle<Image> image = GetComponent<Image>()) {
        image->SetEnabled(flg);
    }
}
