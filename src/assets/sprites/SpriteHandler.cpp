/*
 * Carries one picture from a running load to a usable sprite. While m_Hndl is set the load is
 * pending; the manager calls ApplyObj on every update, which takes the first sprite found, or a
 * blank one, and lets the handle go. DestroyObj drops both, so a new handle can be set afterwards.
 */
#include "assets/sprites/SpriteHandler.h"

#include "assets/bundles/AssetBundleManager.h"
#include "assets/bundles/CorvelResourceManager.h"
#include "assets/sprites/SpriteManager.h"
#include "platform/render/Sprite.h"

namespace {

/// Its pixels are made only if it is ever drawn.
Ref<Sprite> MakeBlankSprite(int width, int height) {
    constexpr size_t BYTES_PER_PIXEL = 4;
    // Kinds listed with a size of 0 by 0 still get a texture of one pixel.
    width = std::max(width, 1);
    height = std::max(height, 1);
    const Texture::PixelSource clear = [=] { return std::vector<uint8_t>(BYTES_PER_PIXEL * width * height); };
    return MakeRef<Sprite>(MakeRef<Texture>(width, height, PixelFormat::RGBA8, clear));
}

} // namespace

bool SpriteHandler::IsError() const {
    return m_Hndl && m_Hndl->IsError();
}

int SpriteHandler::AddRef() {
    m_ForceClearCache = false;
    return ++m_RefCount;
}

void SpriteHandler::ForceResetRef() {
    ResetRef();
    ForceSetClearCache();
}

void SpriteHandler::ApplyObj() {
    if (!m_Hndl)
        return;
    CorvelResourceManager::RenewIfReleased(m_Hndl);
    if (!m_Hndl->IsDone())
        return;
    if (IsError() && m_IsRetryOnError && m_RefCount > 0) {
        RetryAfterDialog();
        return;
    }
    m_Obj = FindFirst(m_Hndl->GetAssets<Sprite>(), [](const Ref<Sprite>& sprite) { return sprite != nullptr; });
    m_IsDummySprite = !m_Obj;
    if (m_IsDummySprite)
        m_Obj = MakeBlankSprite(m_DummyWidth, m_DummyHeight);
    // Comes before Discard, because IsError reads the handle.
    if (IsError())
        AssetBundleManager::RestartManifestUpdate();
    CorvelResourceManager::Discard(m_Hndl);
}

void SpriteHandler::RetryAfterDialog() {
    // Asks for the dialog once per failure; later calls wait here until it is closed, then retry.
    if (!std::exchange(m_NoticedRetry, true))
        m_Mng.ShowRetryDialog();
    if (m_Mng.IsExecutingRetryDialog())
        return;
    AssetBundleManager::RestartManifestUpdate();
    CorvelResourceManager::RetryHandler(m_Hndl);
    m_NoticedRetry = false;
}

void SpriteHandler::DestroyObj() {
    m_IsDummySprite = false;
    m_Obj = nullptr;
    CorvelResourceManager::Discard(m_Hndl);
}
