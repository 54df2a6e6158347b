/*
 * Turns one section of a loaded script into a list of commands, tells the stage what they need,
 * and runs one of them for each DoCommand. ParseScript finds the section, SetCommandList replaces
 * both the list and the stage's needs, and Play sets the row to start from. A running row may
 * itself cause a Goto, which swaps the list in the middle of DoCommand; m_HasJumped tells
 * DoCommand about it.
 */
#include "story/script/ScriptPlayer.h"

#include "net/APIUtility.h"
#include "story/player/ADVPlayer.h"
#include "story/script/ADVCommandTable.h"
#include "story/script/ADVScriptCommandInherited.h"
#include "story/script/ScriptScanner.h"
#include "story/stage/ADVBackGroundManager.h"
#include "story/stage/ADVCaption.h"
#include "story/stage/ADVSoundManager.h"

namespace {

/// Fills the stage's need lists, by row.
class NeedRegistration : public ScriptScanner {
public:
    NeedRegistration(const ADVTextDB& textDB, ADVPlayer& player)
        : ScriptScanner(textDB, player.DataBase()), m_Player(player) {}

    // The scanner's callbacks carry no row number, so the loop counter is a member that they can
    // read.
    void Register(const std::vector<ADVCommand>& rows) {
        for (m_Row = 0; m_Row < Count(rows); ++m_Row) {
            Scan(rows[m_Row]);
        }
    }

private:
    void NeedSE(const std::string& cueName) override { m_Player.GetSoundManager()->AddNeedSE(cueName); }
    void NeedVoice(const std::string& charaID) override { m_Player.GetSoundManager()->AddNeedVoice(charaID, m_Row); }
    void NeedStandPic(const std::string& charaID, const std::string& poseName) override {
        m_Player.AddNeedStandPic(m_Row, charaID, poseName);
    }
    void NeedFace(const std::string& charaID, int face) override { m_Player.AddNeedFace(charaID, face); }
    void NeedEffect(const std::string& effectID) override { m_Player.AddNeedEffect(effectID); }
    void NeedEmotion(const std::string& emotionID) override { m_Player.AddNeedEmo(emotionID); }
    void NeedSprite(int instId, const std::string& fileName) override { m_Player.AddNeedSprite(instId, fileName); }
    void NeedBackGround(const std::string& fileName) override {
        // The image is registered twice: with the row that shows it, and as a path among the
        // resources in use.
        m_Player.BackGroundManager()->AddLoad(m_Row, fileName);
        m_Player.AddUseResourcePathList(ADVUtility::GetADVBackGroundPath(fileName));
    }
    void SetCaptionSprite(const std::string& fileName) override { m_CaptionSprite = fileName; }
    // Registers the image set last by an earlier row, or an empty name if none was set. An image
    // that no caption follows is never registered.
    void PlayCaption() override { m_Player.Caption()->AddUseSprite(m_CaptionSprite); }

    ADVPlayer& m_Player;
    int m_Row = 0;
    std::string m_CaptionSprite;
};

} // namespace

// SetPlayer must come first: the commands are bound to the player here, and the needs are
// registered on it as soon as the load is done.
void ScriptPlayer::PrepareWithPath(const std::string& scriptPath, const std::string& textDBPath) {
    m_ADVCommandInherited = MakeRef<ADVScriptCommandInherited>();
    m_ADVCommandInherited->Setup(m_Player);
    ScriptLoader::PrepareWithPath(scriptPath, textDBPath);
}

void ScriptPlayer::OnLoadFailed() {
    ADVUtility::ShowReadFailure(Why());
}

// FIRST_SECTION takes the section at index 0, whatever its id. The lookup comes before any change,
// so an unknown id leaves the current list and needs alone.
bool ScriptPlayer::ParseScript(int scriptId) {
    const ScriptData_Param* section =
        scriptId == FIRST_SECTION ? &ScriptDB().AtOrZero(0) : ScriptDB().FindBy(&ScriptData_Param::ScriptID, scriptId);
    if (section) {
        SetCommandList(*section);
    }
    return section != nullptr;
}

// Leaves the current row index as it is, so a caller that wants another starting row must also
// call Play. The old needs are cleared before the scan, or the clearing would wipe the new ones.
void ScriptPlayer::SetCommandList(const ScriptData_Param& script) {
    m_CommandList = std::vector<ADVCommand>(script.FuncParam.begin(), script.FuncParam.end());
    ClearNeeds();
    NeedRegistration(TextDB(), *m_Player).Register(m_CommandList);
}

void ScriptPlayer::ClearNeeds() {
    m_Player->ClearNeedStandPic();
    m_Player->ClearNeedSprite();
    m_Player->ClearNeedEffect();
    m_Player->GetSoundManager()->ClearNeedVoice();
    m_Player->GetSoundManager()->ClearNeedSE();
    m_Player->BackGroundManager()->ClearLoadParamList();
    m_Player->Caption()->ClearUseSprite();
}

// The index is not checked here; with one outside the list, the next DoCommand runs nothing and
// sets the end.
void ScriptPlayer::Play(int startCommandIdx) {
    m_NowCommandIdx = startCommandIdx;
    m_IsEnd = false;
}

void ScriptPlayer::DoCommand() {
    if (HasIndex(m_CommandList, m_NowCommandIdx)) {
        // Reset before the row runs, so that only a jump made by this very row counts.
        m_HasJumped = false;
        // A row that throws is still passed, or it would be run again in every frame.
        World::Guard(m_Player.Get(), [this] {
            if (!ADVCommandTable::Run(m_CommandList[m_NowCommandIdx], *m_ADVCommandInherited)) {
                Log::Warning("story row {} ({}) matches no command", m_NowCommandIdx,
                             m_CommandList[m_NowCommandIdx].param.FuncName);
            }
        });
        // After row 4 the index becomes 5. If row 4 jumped, Play(0) has already set it to 0, and
        // adding 1 would skip the new section's first row.
        m_NowCommandIdx += m_HasJumped ? 0 : 1;
    }
    // Also worked out when no row ran, so an empty section ends at the first call.
    m_IsEnd = !HasIndex(m_CommandList, m_NowCommandIdx);
}

bool ScriptPlayer::Goto(int scriptId) {
    if (!ParseScript(scriptId)) {
        return false;
    }
    Play(0);
    // Read by DoCommand when a row caused the jump. After a call from elsewhere it has no effect,
    // as DoCommand resets it first.
    m_HasJumped = true;
    return true;
}
