/*
 * Shows a friendship level as a number, a bar and a remainder, counts a gain up and previews a
 * planned one. The fields keep total experience, and the curve chosen by m_TableID turns it into
 * progress within a level. Apply sets the present state and redraws it, so Play, each counting
 * step and Finish go through it, while the preview reads that state without changing it.
 */
#include "ui/widgets/gauges/FriendshipGauge.h"

#include "character/tables/NamedFriendshipExpDB.h"
#include "data/master/DatabaseManager.h"
#include "platform/ui/Image.h"
#include "ui/framework/UIUtility.h"
#include "ui/widgets/OptionalPart.h"
#include "ui/widgets/gauges/GaugeBar.h"
#include "ui/widgets/gauges/ImageNumbers.h"
#include "ui/widgets/gauges/LevelUpPop.h"

FIELDS(FriendshipGauge, m_ImageNumber, m_Gauge, m_TextValue, m_LvPopPlayer, m_ExtendGauge, m_SimulateGaugeObj,
       m_SimulateGauge);
REQUIRED(FriendshipGauge, m_ImageNumber, m_Gauge);

namespace {

constexpr Color RISEN_LEVEL_COLOR = Color::FromBytes(103, 252, 195);

const NamedFriendshipExpDB& Curves() {
    return DatabaseManager::Current().GetNamedFriendshipExpDB();
}

} // namespace

int64_t FriendshipGauge::CurrentExp(int friendship, int64_t exp) const {
    return NamedFriendshipExpDB_Ext::GetCurrentExp(Curves(), friendship, exp, m_TableID);
}

int64_t FriendshipGauge::NextExp(int friendship) const {
    return NamedFriendshipExpDB_Ext::GetNextExp(Curves(), friendship, m_TableID);
}

void FriendshipGauge::ShowRemain(int64_t current, int64_t next) {
    OptionalPart::Write(m_TextValue, next < 1 ? std::string(GaugeBar::NO_REMAIN)
                                              : UIUtility::ExpValueToString(next - current, true));
}

void FriendshipGauge::Apply(int friendship, int64_t exp, int8_t expTableID) {
    m_Lv = friendship;
    m_Exp = exp;
    m_TableID = expTableID;
    m_NextExp = NextExp(friendship);

    const int64_t current = CurrentExp(friendship, exp);
    m_ImageNumber->SetValue(friendship);
    ShowRemain(current, m_NextExp);
    // A next value below 1 means that no level follows, for which Rate alone would leave the bar
    // empty.
    m_Gauge->SetFillAmount(m_NextExp < 1 ? 1 : GaugeBar::Rate(current, m_NextExp));
}

void FriendshipGauge::Play(int friendship, int64_t exp, int afterFrendship, int64_t afterExp, int8_t expTableID) {
    // Sets the level, experience and table from which Update counts on.
    Apply(friendship, exp, expTableID);
    m_AfterLv = afterFrendship;
    m_AfterExp = afterExp;
    m_Step = eStep::Play;
}

void FriendshipGauge::Update() {
    if (m_Step != eStep::Play) {
        return;
    }
    if (m_NextExp > 0) {
        // At least 1 a frame, so that short frames still make progress. With 300 needed, half a
        // second adds 151.
        const int64_t step = TruncToInt(Time::Delta() * static_cast<float>(m_NextExp)) + int64_t{1};
        const int64_t exp = std::min(m_Exp + step, m_AfterExp);
        // Measured against the level before the step. As experience is a total, what exceeds the
        // need carries over into the next level instead of being lost.
        const bool gainsLevel = CurrentExp(m_Lv, exp) >= m_NextExp;
        Apply(gainsLevel ? m_Lv + 1 : m_Lv, exp, m_TableID);
        if (gainsLevel) {
            m_OnLevelUp();
            PlayPop();
        }
    }
    // Asked again because a listener of m_OnLevelUp may have called Skip, and finishing twice
    // would fire m_OnFinishPlay twice. Reaching a level with no next one ends the count as well.
    if (IsPlaying() && ((m_Lv >= m_AfterLv && m_Exp >= m_AfterExp) || m_NextExp < 1)) {
        Finish();
    }
}

void FriendshipGauge::Skip(bool popup) {
    // Compared before Finish brings m_Lv up to the target.
    if (popup && m_Lv < m_AfterLv) {
        PlayPop();
    }
    Finish();
}

void FriendshipGauge::Finish() {
    Apply(m_AfterLv, m_AfterExp, m_TableID);
    m_OnFinishPlay();
    m_Step = eStep::None;
}

void FriendshipGauge::PlayPop() {
    if (m_LvPopPlayer) {
        m_LvPopPlayer->Play();
    }
}

void FriendshipGauge::HidePop() {
    if (m_LvPopPlayer) {
        m_LvPopPlayer->HidePopUp();
    }
}

void FriendshipGauge::SetSimulateGauge(int afterFriendshipLv, int64_t afterExp) {
    if (!m_ExtendGauge || !m_SimulateGaugeObj || !m_SimulateGauge) {
        return;
    }
    const int64_t current = CurrentExp(afterFriendshipLv, afterExp);
    const int64_t next = NextExp(afterFriendshipLv);
    // From level 3 to level 5 with 20 of 80, the rate is 2 + 0.25 = 2.25.
    const float rate = static_cast<float>(afterFriendshipLv - m_Lv) + GaugeBar::Rate(current, next);
    const bool reachesMax = afterFriendshipLv >= NamedFriendshipExpDB_Ext::GetFriendShipMax(Curves(), m_TableID);

    GaugeBar::Cover(m_SimulateGaugeObj, *m_Gauge->GetNode());
    GaugeBar::Cover(m_ExtendGauge->GetNode(), *m_Gauge->GetNode());
    GaugeBar::ShowPreview(m_ExtendGauge, m_SimulateGaugeObj, m_SimulateGauge, rate, reachesMax);
    m_ImageNumber->SetValue(afterFriendshipLv);
    // White is set explicitly, so lowering a preview back to the present level removes the colour.
    m_ImageNumber->SetColor(afterFriendshipLv > m_Lv ? RISEN_LEVEL_COLOR : Color::White());
    ShowRemain(current, next);
}

void FriendshipGauge::SetSimulateOff() {
    m_ImageNumber->SetColor(Color::White());
    OptionalPart::Show(m_ExtendGauge, false);
    OptionalPart::Show(m_SimulateGaugeObj, false);
}
