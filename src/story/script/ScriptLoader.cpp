/*
 * Loads a story's script and its text table from two bundles over several frames and keeps the
 * first object of each. Prepare works out the paths and PrepareWithPath starts both loads;
 * UpdatePrepare then drives the loader until both are done and settles on either done or error.
 * Unloading goes the same way: Destroy asks for it and UpdateDestroy drives it.
 */
#include "story/script/ScriptLoader.h"

#include "assets/ABResourceLoader.h"

namespace {

// Commands whose first value is a text id; GetSkipLogTextList relies on that.
constexpr std::string_view TEXT_COMMANDS[] = {"CharaTalk", "CharaTalkFullVoice", "AddNovelText", "PlayCaption"};

// Null for an empty bundle, which UpdatePrepare then takes as a failed load.
template <class T>
Ref<T> FirstObjectOf(const ABResourceObjectHandler& bundle) {
    return bundle.Objs().empty() ? nullptr : bundle.Objs().front().As<T>();
}

} // namespace

void ScriptLoader::Prepare(eADVCategory category, const std::string& scriptName, const std::string& textDBName) {
    const ADVScriptPaths paths = ADVUtility::GetScriptPaths(category, scriptName, textDBName);
    PrepareWithPath(paths.script, paths.text);
}

void ScriptLoader::PrepareWithPath(const std::string& scriptPath, const std::string& textDBPath) {
    m_IsDonePrepare = m_IsError = false;
    m_Why = {};
    m_Loader = MakeRef<ABResourceLoader>();
    m_HndlScript = m_Loader->Load(scriptPath);
    m_HndlTextDB = m_Loader->Load(textDBPath);
    m_ScriptDB = nullptr;
    m_TextDB = nullptr;
}

bool ScriptLoader::UpdatePrepare() {
    if (m_IsDonePrepare || m_IsError) {
        return m_IsDonePrepare;
    }
    m_Loader->Update();
    if (!m_HndlTextDB->IsDone() || !m_HndlScript->IsDone()) {
        return false;
    }
    m_TextDB = FirstObjectOf<ADVTextDB>(*m_HndlTextDB);
    m_ScriptDB = FirstObjectOf<ScriptData>(*m_HndlScript);
    m_IsError = !m_TextDB || !m_ScriptDB;
    if (m_IsError) {
        // The text table's cause goes first; the script's is taken only when the table has none.
        m_Why = m_HndlTextDB->Why() ? m_HndlTextDB->Why() : m_HndlScript->Why();
        OnLoadFailed();
        return false;
    }
    // Runs before the flag is set, so whatever an override builds here is in place once
    // IsDonePrepare is true.
    OnLoaded();
    m_IsDonePrepare = true;
    return true;
}

void ScriptLoader::Destroy() {
    if (m_Loader) {
        m_Loader->UnloadAll();
    }
}

// True at once if nothing was ever prepared, as there is no loader.
bool ScriptLoader::UpdateDestroy() {
    if (m_Loader && !m_Loader->IsCompleteUnloadAll()) {
        m_Loader->Update();
    }
    return !m_Loader || m_Loader->IsCompleteUnloadAll();
}

std::vector<int> ScriptLoader::GetSkipLogTextList() const {
    std::vector<int> textIDs;
    for (const ScriptData_Param& section : m_ScriptDB->m_Params) {
        for (const ScriptData_FuncParam& row : section.FuncParam) {
            // A first value that is not a number drops the row; a text id used twice is listed
            // twice.
            const std::optional<int> textID = Strings::ParseInt(row.m_value1);
            if (textID && Contains(TEXT_COMMANDS, row.funcName)) {
                textIDs.push_back(*textID);
            }
        }
    }
    return textIDs;
}
