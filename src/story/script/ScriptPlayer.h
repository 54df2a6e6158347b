#pragma once

#include "story/script/ADVCommand.h"
#include "story/script/ScriptLoader.h"

class ADVPlayer;
class ADVScriptCommandInherited;

/// Runs the rows of a story's current section, one for each call, having told the stage what they will need. It never
/// waits: its story player decides when a row runs. A failed load opens the error window that returns to the title.
class ScriptPlayer : public ScriptLoader {
public:
    static constexpr int FIRST_SECTION = -1;

    void SetPlayer(const Handle<ADVPlayer>& player) { m_Player = player; }
    void PrepareWithPath(const std::string& scriptPath, const std::string& textDBPath) override;

    /// False, and nothing changes, when the script has no such section.
    bool ParseScript(int scriptId);
    void SetCommandList(const ScriptData_Param& script);
    void Play(int startCommandIdx);
    void DoCommand();
    /// As ParseScript; the section's first row is the next to run.
    bool Goto(int scriptId);

    /// As soon as the last row has run, even if its line is still shown.
    bool IsEnd() const { return m_IsEnd; }
    int NowCommandIdx() const { return m_NowCommandIdx; }
    const std::vector<ADVCommand>& CommandList() const { return m_CommandList; }

private:
    void OnLoaded() override { ParseScript(FIRST_SECTION); }
    void OnLoadFailed() override;
    void ClearNeeds();

    Handle<ADVPlayer> m_Player;
    Ref<ADVScriptCommandInherited> m_ADVCommandInherited;
    std::vector<ADVCommand> m_CommandList;
    int m_NowCommandIdx = 0;
    bool m_IsEnd = false;
    bool m_HasJumped = false;
};
