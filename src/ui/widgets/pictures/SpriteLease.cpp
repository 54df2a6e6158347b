#include "ui/widgets/pictures/SpriteLease.h"

#include "assets/sprites/SpriteManager.h"
#include "system/GameSystem.h"

SpriteLease::~SpriteLease() {
    // The world may be half gone by now, so this does not look for the manager.
    if (m_Handler) {
        m_Handler->RemoveRef();
    }
}

void SpriteLease::Hold(Ref<SpriteHandler> handler) {
    Release();
    m_Handler = std::move(handler);
}

void SpriteLease::Release() {
    const Ref<SpriteHandler> handler = std::exchange(m_Handler, {});
    if (handler && GameSystem::Inst() && GameSystem::Inst()->IsAvailable()) {
        GameSystem::Inst()->SpriteMng()->Unload(handler);
    }
}

bool SpriteLease::IsAvailable() const {
    return m_Handler && m_Handler->IsAvailable();
}
