#pragma once

#include "platform/core/Reflection.h"

namespace CorvelResource {
class Handler;
}

/// A package of data that ObjectResourceManager loads.
class IObjectResourceHandle : public Shareable {
public:
    virtual ~IObjectResourceHandle() = default;

    /// The data is in and has been set up.
    bool IsDone() const { return m_Active; }
    /// Also of a package that still waits.
    void Release();
    /// Called with the loaded object.
    virtual void SetUpResource(const Ref<Asset>&) {}

    bool m_Active = false;
    /// Its built-in load runs.
    bool m_ReadWait = false;
    /// It comes from a bundle.
    bool m_Web = false;
    /// Its slot and its users, among the built-in packages.
    int m_MappingNo = 0;
    int m_UseNum = 1;
    /// The CRC-32 of the file name with its extension.
    uint32_t m_UID = 0;
    std::string m_FileName;
    std::string m_FileExt;
    Ref<Asset> Obj;
    Ref<CorvelResource::Handler> m_Handle;
};

/// Either call queues the package, which must have been made by MakeRef.
class IDataBaseResource : public IObjectResourceHandle {
public:
    /// From the bundle of that name.
    void LoadResInManager(const std::string& filename, const std::string& extname);
    /// From the built-in assets.
    void LoadResource(const std::string& filename, const std::string& extname);
};
