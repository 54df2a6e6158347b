/*
 * Runs the scaffolding over a building as a step machine that PartsUpdate advances once per call.
 * The constructor borrows the model from the builder, loads its motions and starts either the rise
 * or the loop; CheckGauge then widens the bar until the build time is used up or the building's
 * record is open. After that the machine idles in Stop until SetComplete or SetTerm moves it on.
 * Each way out passes through GiveBack, which returns the model and drops the handles into it.
 */
#include "town/actions/TownPartsBuildGauge.h"

#include "assets/CcatFileHelper.h"
#include "engine/core/animation/CorvelAnimClipHolder.h"
#include "engine/core/animation/CorvelAnimCtrl.h"
#include "engine/core/model/CsbHandler.h"
#include "platform/render/Renderer.h"
#include "town/TownUtility.h"
#include "town/UserTownUtil.h"
#include "town/world/TownBuilder.h"
#include "town/world/TownResourceObjectData.h"

namespace {

/// How deep under the scaffolding its bar may lie.
constexpr int GAUGE_DEPTH = 10;

} // namespace

TownPartsBuildGauge::TownPartsBuildGauge(Handle<TownBuilder> builder, const Handle<Node>& parent, int64_t manageID,
                                         int layer, uint8_t fdays, bool finit, bool fremake)
    : m_Builder(std::move(builder)), m_ManageID(manageID) {
    const auto building = UserTownUtil::GetTownBuildData(manageID);
    const auto facility = UserTownUtil::GetTownObjData(manageID);
    if (building) {
        m_MaxTime = UserTownUtil::GetBuildUpTime(building->m_ObjID, building->m_Lv);
    }
    // Chosen once here, since it decides which set of completion motions is loaded below; a
    // facility still in OnWait gets the same set as a level-up.
    m_BuildUpType = fremake || (facility && facility->OpenState() == UserTownObjectData::eOpenState::OnWait);
    if (m_Builder) {
        m_BuildModel = m_Builder->GetGeneralObj(
            static_cast<eTownObjectType>(ToInt(eTownObjectType::BUILDING_OBJ_00) + (fdays != 0 ? 1 : 0)));
    }
    if (!m_BuildModel) {
        return;
    }
    m_Active = true;
    m_BuildModel->SetLocalRotation(Quaternion::Euler(0, 180, 0));
    if (parent) {
        m_BuildModel->SetPosition(parent->Position());
    }
    m_CorvelAnimCtrl = m_BuildModel->AddComponent<CorvelAnimCtrl>();
    m_CsbHandle = m_BuildModel->GetComponentInChildren<CsbHandler>(Inactive::Include);
    m_AnimeTable = m_BuildModel->GetComponentInChildren<CcatFileHelper>(Inactive::Include);
    if (m_AnimeTable) {
        m_CorvelAnimCtrl->Open();
        // Skips entries that the table does not have or that carry no file, so a short table only
        // means fewer clips; Play ignores a clip that was not loaded.
        const auto add = [&](int entry) {
            if (!HasIndex(m_AnimeTable->m_Table, entry) || !m_AnimeTable->m_Table[size_t(entry)].m_CabFile) {
                return;
            }
            const Handle<Node>& file = m_AnimeTable->m_Table[size_t(entry)].m_CabFile;
            m_CorvelAnimCtrl->AddClip(m_CsbHandle,
                                      file->GetComponentInChildren<CorvelAnimClipHolder>(Inactive::Include));
        };
        add(PLAYANM_ST);
        add(PLAYANM_LP);
        // Only one of the two completion sets is added, so PLAY_COMP_ST, PLAY_COMP_LP and
        // PLAY_COMP_ED can name the clips of either kind.
        for (const int entry : m_BuildUpType
                                   ? std::array{PLAYANM_RE_COMP_ST, PLAYANM_RE_COMP_LP, PLAYANM_RE_COMP_END}
                                   : std::array{PLAYANM_BASE_COMP_ST, PLAYANM_BASE_COMP_LP, PLAYANM_BASE_COMP_END}) {
            add(entry);
        }
        m_CorvelAnimCtrl->Close();
    }
    // Starting in BuildGauge skips Init and InitGauge, whose only work is to wait for the rise to
    // end.
    if (finit) {
        Play(PLAY_LP, true);
        m_CalcStep = eCalcStep::BuildGauge;
    } else {
        Play(PLAY_ST, false);
    }
    for (const Handle<Renderer>& renderer : m_BuildModel->GetComponentsInChildren<Renderer>(Inactive::Include)) {
        renderer->SetSortingOrder(layer);
    }
    m_BuildGauge = TownUtility::FindTransform(m_BuildModel, "gauge_2", GAUGE_DEPTH);
}

void TownPartsBuildGauge::Play(const char* clip, bool loop) {
    if (m_CorvelAnimCtrl && m_CorvelAnimCtrl->GetReferenceAnimHandler(clip)) {
        m_CorvelAnimCtrl->Play(clip, 0, loop ? WrapMode::Loop : WrapMode::ClampForever);
    }
}

// An absent controller or an invalid play state counts as ended too, so a step that waits for a
// clip moves on instead of standing forever.
bool TownPartsBuildGauge::IsClipEnded() const {
    // Without its motions the scaffolding has nothing to wait for.
    return !m_CorvelAnimCtrl || m_CorvelAnimCtrl->GetPlayState() == CorvelAnimCtrl::ePlayState_Invalid ||
           m_CorvelAnimCtrl->m_NormalizedPlayTime >= 1;
}

void TownPartsBuildGauge::CheckGauge() {
    // Asked every frame while the building goes up.
    const auto building = UserTownUtil::GetTownBuildData(m_ManageID, m_RecordHint);
    // An open record ends the build whatever the clock says; the bar keeps the width it had.
    if (building && building->m_IsOpen) {
        Play(PLAY_COMP_ST, false);
        m_CalcStep = eCalcStep::Stop_ST;
        return;
    }
    // Time passed so far, kept from going below zero so that the bar never gets a negative scale.
    int64_t shown = std::max<int64_t>(UserTownUtil::GetBuildTimeMs(m_ManageID), 0);
    // m_MaxTime stays 0 when the constructor found no building record, and then this holds on the
    // first check. The time shown is capped so that the bar stops at its full width.
    if (shown >= m_MaxTime) {
        Play(PLAY_COMP_ST, false);
        m_CalcStep = eCalcStep::Stop_ST;
        shown = m_MaxTime;
    }
    if (m_BuildGauge) {
        // A build of no length is full at once.
        const float share = m_MaxTime > 0 ? float(double(shown) / double(m_MaxTime)) : 1.0f;
        // The x scale is the width itself: with 15000 of 60000 ms passed the share is 0.25 and the
        // scale 15.25 of 61.
        m_BuildGauge->SetLocalScale({share * MAX_BARSIZE, 1, 1});
    }
}

void TownPartsBuildGauge::SetComplete() {
    m_Time = 0;
    // A repeated call must not restart the end clip, or the wait in Complete would begin again.
    if (m_CalcStep != eCalcStep::Complete && m_CalcStep != eCalcStep::End) {
        Play(PLAY_COMP_ED, false);
    }
    m_CalcStep = eCalcStep::Complete;
}

// Only marks the step; the model is released by the next PartsUpdate, or by Destory if that comes
// first.
void TownPartsBuildGauge::SetTerm() {
    m_Time = 0;
    m_CalcStep = eCalcStep::End;
}

// Harmless to call twice, because the model handle is empty after the first time. The other
// handles point into the model and must not outlive the loan.
void TownPartsBuildGauge::GiveBack() {
    if (m_BuildModel && m_Builder) {
        m_Builder->ReleaseCharaMarker(m_BuildModel);
    }
    m_BuildGauge = {};
    m_BuildModel = {};
    m_CorvelAnimCtrl = {};
    m_CsbHandle = {};
    m_AnimeTable = {};
}

void TownPartsBuildGauge::Destory() {
    GiveBack();
}

bool TownPartsBuildGauge::PartsUpdate() {
    // Without a model there is nothing to animate, so the action ends here; End is let through
    // because its own case finishes it.
    if (!m_BuildModel && m_CalcStep != eCalcStep::End) {
        m_Active = false;
        return false;
    }
    switch (m_CalcStep) {
    case eCalcStep::Init: m_CalcStep = eCalcStep::InitGauge; break;
    case eCalcStep::InitGauge:
        if (IsClipEnded()) {
            Play(PLAY_LP, true);
            m_CalcStep = eCalcStep::BuildGauge;
            // Checked in the same update, so a build that ran out during the rise goes straight on
            // to its completion clip.
            CheckGauge();
        }
        break;
    case eCalcStep::BuildGauge: CheckGauge(); break;
    case eCalcStep::Stop_ST:
        if (IsClipEnded()) {
            Play(PLAY_COMP_LP, true);
            m_CalcStep = eCalcStep::Stop;
        }
        break;
    // Nothing here leaves this step; only SetComplete or SetTerm does.
    case eCalcStep::Stop: break;
    case eCalcStep::Complete:
        if (IsClipEnded()) {
            m_Active = false;
            GiveBack();
        }
        break;
    case eCalcStep::End:
        m_Active = false;
        GiveBack();
        break;
    }
    return m_Active;
}
