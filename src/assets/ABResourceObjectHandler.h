#pragma once

#include "assets/bundles/CorvelResource.h"

/// The objects of one bundle, shared by all who asked an ABResourceLoader for it. Poll IsError, then IsDone: a failed
/// handle is also done.
class ABResourceObjectHandler {
public:
    /// Around a load that has been started. It retries a failure by itself.
    ABResourceObjectHandler(Ref<CorvelResource::Handler> hndl, std::string path, CorvelResource::Options options)
        : m_Hndl(std::move(hndl)), m_Options(std::move(options)), m_Path(std::move(path)) {}
    /// Not started yet. It reports a failure.
    ABResourceObjectHandler(std::string path, CorvelResource::Options options)
        : m_Options(std::move(options)), m_Path(std::move(path)), m_DisableAutoRetry(true) {}

    /// Only while the load runs.
    const Ref<CorvelResource::Handler>& Hndl() const { return m_Hndl; }
    void SetHndl(Ref<CorvelResource::Handler> hndl) { m_Hndl = std::move(hndl); }
    const CorvelResource::Options& Options() const { return m_Options; }
    void SetOptions(CorvelResource::Options options) { m_Options = std::move(options); }
    const std::string& Path() const { return m_Path; }
    int RefCount() const { return m_RefCount; }
    int AddRef() { return ++m_RefCount; }
    int RemoveRef() { return --m_RefCount; }
    bool IsDone() const { return m_IsDone; }
    bool IsError() const { return m_IsError; }
    /// Of a failed load that the system caused, refusing a file, that cause; otherwise none.
    const Cause& Why() const { return m_Why; }
    void SetDisableAutoRetry(bool disableAutoRetry) { m_DisableAutoRetry = disableAutoRetry; }

    /// Every asset of the bundle; empty until it is loaded, and after Destroy.
    const std::vector<Ref<Asset>>& Objs() const { return m_Objs; }
    /// Mind the flag: true compares the names exactly, false ignores their case.
    Ref<Asset> FindObj(std::string_view findName, bool isIgnoreCase) const;
    Ref<Asset> FindObjContains(std::string_view findName) const;

    /// Loads a failed handle again, if it is still held.
    void Retry();
    /// True in the frame in which the load succeeds.
    bool Update();
    void Destroy();

private:
    void OnFailed();

    Ref<CorvelResource::Handler> m_Hndl;
    CorvelResource::Options m_Options;
    std::string m_Path;
    int m_RefCount = 1;
    std::vector<Ref<Asset>> m_Objs;
    bool m_IsError = false;
    Cause m_Why;
    bool m_IsDone = false;
    bool m_DisableAutoRetry = false;
};
