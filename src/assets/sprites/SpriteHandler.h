#pragma once

class Sprite;
class SpriteManager;
namespace CorvelResource {
class Handler;
}

/// One picture, shared by all who asked SpriteManager for it. A kind that is over its limit loses pictures that are
/// still held, so IsAvailable can turn false again.
class SpriteHandler {
public:
    SpriteHandler(SpriteManager& mng, Ref<CorvelResource::Handler> hndl, std::string path, bool isRetryOnError,
                  int dummyWidth, int dummyHeight)
        : m_Mng(mng), m_Hndl(std::move(hndl)), m_Path(std::move(path)), m_IsRetryOnError(isRetryOnError),
          m_DummyWidth(dummyWidth), m_DummyHeight(dummyHeight) {}

    /// Obj is the picture, or the blank one that stands in for it.
    bool IsAvailable() const { return !m_Hndl && m_Obj; }
    bool IsError() const;
    bool IsDummySprite() const { return m_IsDummySprite; }
    void SetIsDummySprite(bool isDummy) { m_IsDummySprite = isDummy; }
    const Ref<Sprite>& Obj() const { return m_Obj; }
    void SetObj(Ref<Sprite> obj) { m_Obj = std::move(obj); }
    /// Only while the load runs.
    const Ref<CorvelResource::Handler>& Hndl() const { return m_Hndl; }
    void SetHndl(Ref<CorvelResource::Handler> hndl) { m_Hndl = std::move(hndl); }
    const std::string& Path() const { return m_Path; }
    int RefCount() const { return m_RefCount; }
    /// It leaves once nobody holds it, even if its kind is cached.
    bool ForceClearCache() const { return m_ForceClearCache; }
    bool IsRetryOnError() const { return m_IsRetryOnError; }

    // For the manager.
    int AddRef();
    int RemoveRef() { return --m_RefCount; }
    void ResetRef() { m_RefCount = 0; }
    void ForceResetRef();
    void ForceSetClearCache() { m_ForceClearCache = true; }
    /// Takes the picture once it is loaded.
    void ApplyObj();
    void DestroyObj();

private:
    void RetryAfterDialog();

    SpriteManager& m_Mng;
    bool m_IsDummySprite = false;
    Ref<Sprite> m_Obj;
    Ref<CorvelResource::Handler> m_Hndl;
    std::string m_Path;
    int m_RefCount = 1;
    bool m_ForceClearCache = false;
    bool m_IsRetryOnError;
    int m_DummyWidth;
    int m_DummyHeight;
    bool m_NoticedRetry = false;
};
