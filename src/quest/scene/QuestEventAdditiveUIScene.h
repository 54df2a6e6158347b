#pragma once

class QuestEventAdditiveUI;
struct EventQuestUISettingDB_Param;

/// The quest scene's hold on the companion's child scene: loaded the first time a selection with a look of its own is
/// shown, and kept until the scene goes. Without its screen every call does nothing.
class QuestEventAdditiveUIScene {
public:
    /// The cue that means none.
    static constexpr const char* INVALID_CUENAME = "-1";

    enum class eStep { None, Loading, Setup, Idle };

    /// False when the selection has no look of its own. `isOpenLoadingUI` covers the loading with the indicator.
    bool LoadIfExistUISetting(bool isOpenLoadingUI);
    void Update();
    void Unload();

    bool IsLoading() const { return m_Step == eStep::Loading || m_Step == eStep::Setup; }
    bool IsPlayingAnim() const;
    bool IsMenuEnd() const;
    /// -1 for none.
    int GetDisplayCharaID() const;
    const Handle<QuestEventAdditiveUI>& UI() const { return m_UI; }

    /// An empty setting plays in what was shown last.
    void PlayIn(const EventQuestUISettingDB_Param* setting);
    void PlayOut();
    /// Leaves the companion where the next setting shows the same character; true when it plays out.
    bool PlayOutOnCondition(const EventQuestUISettingDB_Param* nextSetting);
    /// Reserves one of the selection's voices, drawn at random.
    void PlayVoice(bool useGroupSetting);
    void StopVoice();

    /// Every (character, cue) that a setting may say: its character's own cues, or, unseen, those of its hidden
    /// characters, each of whose entries may list several cues.
    static std::vector<std::pair<int, std::string>> VoicesOf(const EventQuestUISettingDB_Param& setting);

private:
    Handle<QuestEventAdditiveUI> m_UI;
    eStep m_Step = eStep::None;
    /// This opened the loading screen, and closes it.
    bool m_WasOpenedLoadingUI = false;
};
