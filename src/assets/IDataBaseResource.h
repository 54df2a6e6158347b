#pragma once

#include "platform/core/Reflection.h"

/// A package of data that ObjectResourceManager loads.
class IObjectResourceHandle : public Shareable {
public:
    virtual ~IObjectResourceHandle() = default;

    /// The data is in and has been set up.
    bool IsDone() const { return m_Active; }
    void Release();
    /// Called with the loaded object.
    virtual void SetUpResource(const Ref<Asset>&) {}

    bool m_Active = false;
};

class IDataBaseResource : public IObjectResourceHandle {
public:
    /// Queues the package, which must have been made by MakeRef.
    void LoadResInManager(const std::string& filename, const std::string& extname);
};
