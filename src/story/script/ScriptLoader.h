#pragma once

#include "story/ADVUtility.h"
#include "story/tables/ADVTextDB.h"
#include "story/tables/ScriptData.h"

class ABResourceLoader;
class ABResourceObjectHandler;

/// Holds one story's script and lines. Prepare, and UpdatePrepare once a frame until it is true or IsError; at the end
/// Destroy, and UpdateDestroy until it is true.
class ScriptLoader {
public:
    virtual ~ScriptLoader() = default;

    void Prepare(eADVCategory category, const std::string& scriptName, const std::string& textDBName);
    virtual void PrepareWithPath(const std::string& scriptPath, const std::string& textDBPath);
    bool UpdatePrepare();
    bool IsDonePrepare() const { return m_IsDonePrepare; }
    bool IsError() const { return m_IsError; }
    /// Of an error that the system caused, refusing a file, that cause; otherwise none.
    const Cause& Why() const { return m_Why; }
    void Destroy();
    bool UpdateDestroy();

    const ADVTextDB& TextDB() const { return *m_TextDB; }
    const ScriptData& ScriptDB() const { return *m_ScriptDB; }
    /// The text id of every line that any section shows, in order.
    std::vector<int> GetSkipLogTextList() const;

protected:
    virtual void OnLoaded() {}
    virtual void OnLoadFailed() {}

private:
    Ref<ABResourceLoader> m_Loader;
    Ref<ABResourceObjectHandler> m_HndlScript;
    Ref<ABResourceObjectHandler> m_HndlTextDB;
    Ref<ScriptData> m_ScriptDB;
    Ref<ADVTextDB> m_TextDB;
    bool m_IsDonePrepare = false;
    bool m_IsError = false;
    Cause m_Why;
};
