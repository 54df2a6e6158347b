#pragma once

#include "town/FoundLast.h"
#include "town/actions/TownPartsActionPakage.h"

class CcatFileHelper;
class CorvelAnimCtrl;
class CsbHandler;
class TownBuilder;

/// The scaffolding over a building while it is built or levelled up, with a bar that fills as the build time passes.
/// It stands until told that the building is done (`SetComplete`) or gone (`SetTerm`).
class TownPartsBuildGauge : public ITownPartsAction {
public:
    enum class eCalcStep { Init, InitGauge, BuildGauge, Stop_ST, Stop, Complete, End };

    /// Pixels of the full bar, along its x.
    static constexpr float MAX_BARSIZE = 61.0f;
    static constexpr const char* PLAY_ST = "set";
    static constexpr const char* PLAY_LP = "loop";
    static constexpr const char* PLAY_COMP_ST = "complete_st";
    static constexpr const char* PLAY_COMP_LP = "complete_lp";
    static constexpr const char* PLAY_COMP_ED = "end";
    // The entries of the scaffolding's motion table.
    static constexpr int PLAYANM_ST = 0;
    static constexpr int PLAYANM_LP = 1;
    static constexpr int PLAYANM_BASE_COMP_END = 2;
    static constexpr int PLAYANM_BASE_COMP_ST = 3;
    static constexpr int PLAYANM_BASE_COMP_LP = 4;
    static constexpr int PLAYANM_RE_COMP_ST = 5;
    static constexpr int PLAYANM_RE_COMP_LP = 6;
    static constexpr int PLAYANM_RE_COMP_END = 7;

    /// `fdays` picks the day (0) or night (1) scaffolding; `finit` starts it standing, with no rise; `fremake` is a
    /// level-up's.
    TownPartsBuildGauge(Handle<TownBuilder> builder, const Handle<Node>& parent, int64_t manageID, int layer,
                        uint8_t fdays, bool finit, bool fremake);
    bool PartsUpdate() override;
    void Destory() override;
    /// The building is done: the scaffolding comes down and goes.
    void SetComplete();
    /// The building is gone: the scaffolding goes at once.
    void SetTerm();

    eCalcStep Step() const { return m_CalcStep; }
    bool IsBuildUpType() const { return m_BuildUpType; }
    const Handle<Node>& Model() const { return m_BuildModel; }
    const Handle<Node>& Gauge() const { return m_BuildGauge; }

private:
    void CheckGauge();
    void Play(const char* clip, bool loop);
    bool IsClipEnded() const;
    void GiveBack();

    Handle<Node> m_BuildGauge;
    Handle<Node> m_BuildModel;
    Handle<CorvelAnimCtrl> m_CorvelAnimCtrl;
    Handle<CsbHandler> m_CsbHandle;
    Handle<CcatFileHelper> m_AnimeTable;
    Handle<TownBuilder> m_Builder;
    int64_t m_ManageID;
    /// Where the player's record of the building was found last.
    FoundLast m_RecordHint;
    /// Milliseconds of the whole build.
    int64_t m_MaxTime = 0;
    float m_Time = 0;
    bool m_BuildUpType = false;
    eCalcStep m_CalcStep = eCalcStep::Init;
};
