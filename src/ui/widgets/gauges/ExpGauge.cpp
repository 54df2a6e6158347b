/*
 * Shows a level with its experience, either still or counting up to a target, and can preview a
 * planned gain. SetExpData stores the start and the end, Play starts the count, and Update moves
 * m_NowLv and m_NowExp on each frame until Finish copies the end values over. The preview keeps
 * its own state and is drawn after the count, so while it is on, its level and remainder replace
 * those of the count.
 */
#include "ui/widgets/gauges/ExpGauge.h"

#include "assets/sound/SoundManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/MeshEffect.h"
#include "system/GameSystem.h"
#include "ui/framework/UISound.h"
#include "ui/framework/UIUtility.h"
#include "ui/widgets/OptionalPart.h"
#include "ui/widgets/gauges/GaugeBar.h"
#include "ui/widgets/gauges/LevelUpPop.h"

FIELDS(ExpGauge, m_ExpGaugeBodyObj, m_LevelText, m_GetText, m_NextText, m_DisplayMaxLevel, m_IsFriendshipMode,
       m_LevelUpImageObj, m_ExtendGauge, m_SimulateGaugeObj, m_SimulateGauge);
REQUIRED(ExpGauge, m_ExpGaugeBodyObj);
FIELDS(ExpGaugeWrapper, m_Gauge, m_Source, m_Destination);
REQUIRED(ExpGaugeWrapper, m_Gauge);

void ExpGauge::Setup() {
    for (const Handle<LevelUpPop>& pop : m_LevelUpImageObj) {
        pop->GetNode()->SetLocalScale(Vector3::One());
    }
    HidePopUp();
    if (m_LevelText) {
        // Taken from the text known at this moment, so a text passed to SetLevelText has to arrive
        // before Setup for its outline to be the one used.
        m_Outline = m_LevelText->GetComponent<Outline>();
    }
}

void ExpGauge::OnDestroy() {
    StopSE();
    OnLevelupCallback = {};
}

void ExpGauge::SetExpData(int level, int64_t nowexp, int maxLevel, int64_t needExp) {
    m_RewardExp = 0;
    // Start and end are equal, so a later Play finds nothing to count.
    m_BeforeLv = m_AfterLv = m_NowLv = level;
    m_BeforeExp = m_AfterExp = m_NowExp = nowexp;
    m_MaxLevel = maxLevel;
    m_NeedExps = {needExp};
    UpdateExpObj();
}

void ExpGauge::SetExpData(int64_t rewardExp, int beforeLevel, int64_t beforeNowExp, int afterLevel, int64_t afterNowExp,
                          int maxLevel, std::vector<int64_t> needExp) {
    m_BeforeLv = m_NowLv = beforeLevel;
    m_BeforeExp = m_NowExp = beforeNowExp;
    m_AfterLv = afterLevel;
    m_AfterExp = afterNowExp;
    m_MaxLevel = maxLevel;
    m_NeedExps = std::move(needExp);
    OptionalPart::Write(m_GetText, "+" + UIUtility::ExpValueToString(rewardExp, true));
    // Comes last because it also redraws the gauge, from the fields set above.
    SetRewardExp(rewardExp);
}

void ExpGauge::SetRewardExp(int64_t rewardExp) {
    m_RewardExp = rewardExp;
    UpdateExpObj();
}

void ExpGauge::WriteLevelText(std::string_view text) {
    OptionalPart::Write(m_LevelText, text);
}

void ExpGauge::Play(bool playSE) {
    // Without a list of needs, or without a difference between start and end, the gauge stays
    // still and a sound left running is stopped.
    m_IsPlaying = !m_NeedExps.empty() && (m_BeforeLv != m_AfterLv || m_BeforeExp != m_AfterExp);
    m_IsPlaying&& playSE ? PlaySE() : StopSE();
}

void ExpGauge::SkipUpdateExp(bool popup) {
    // Tested before Finish, which raises m_NowLv to m_AfterLv and would make this false.
    if (popup && m_NowLv < m_AfterLv) {
        PlayLevelUpPop();
    }
    Finish();
    UpdateExpObj();
}

void ExpGauge::Finish() {
    m_NowLv = m_AfterLv;
    m_NowExp = m_AfterExp;
    m_IsPlaying = false;
    StopSE();
}

void ExpGauge::Update() {
    if (m_IsPlaying) {
        UpdateGain();
        UpdateExpObj();
    }
    if (m_Simulate) {
        UpdateSimulate();
    } else {
        // Runs every frame while no preview is on, so showing either part from outside lasts only
        // until the next Update.
        SetActiveExtendGauge(false);
        SetActiveSimulateGauge(false);
    }
}

int64_t ExpGauge::NeedExp() const {
    // Counted from the starting level: from level 10, level 12 reads index 2. Past the end of the
    // list the present experience stands in, which makes the remainder 0.
    const int index = m_NowLv - m_BeforeLv;
    return HasIndex(m_NeedExps, index) ? m_NeedExps[index] : m_NowExp;
}

void ExpGauge::UpdateGain() {
    const int64_t need = NeedExp();
    // The extra 1 keeps the count moving when the product truncates to 0. A need of 640 and a
    // frame of 1/64 second add 10 + 1 = 11.
    m_NowExp += TruncToInt(Time::Delta() * static_cast<float>(need)) + int64_t{1};
    if (m_NowLv < m_AfterLv && m_NowExp >= need) {
        // The surplus is dropped, so a frame gains one level at most and the next level starts
        // from empty.
        m_NowExp = 0;
        ++m_NowLv;
        PlayLevelUpPop();
        OnLevelupCallback(m_NowLv);
    }
    // Checked after the level-up as well, so a gain that ends exactly on a new level finishes in
    // the same frame. Finish also takes back any overshoot beyond m_AfterExp.
    if (m_NowLv >= m_AfterLv && m_NowExp >= m_AfterExp) {
        Finish();
    }
}

void ExpGauge::UpdateExpObj() {
    const bool isMax = m_NowLv >= m_MaxLevel;
    ShowLevel(m_NowLv);
    ShowRemain(isMax, NeedExp() - m_NowExp);
    m_ExpGaugeBodyObj->SetFillAmount(isMax ? 1 : GaugeBar::Rate(m_NowExp, NeedExp()));
}

void ExpGauge::ShowLevel(int level) {
    if (level < 1) {
        WriteLevelText("");
        return;
    }
    const std::string_view padded = m_IsFriendshipMode ? "{0,2}" : "{0,3}";
    std::string text = Format(padded, level);
    // The maximum takes precedence over the marking of a raised level, so a gain that ends there
    // gets only the former.
    if (level >= m_MaxLevel) {
        text = UIUtility::GetCountStopString(text);
        if (m_Outline) {
            m_Outline->SetEnabled(true);
        }
    } else if (level > m_BeforeLv) {
        text = UIUtility::GetIncreaseString(text);
    }
    WriteLevelText(m_DisplayMaxLevel ? text + " / " + Format(padded, m_MaxLevel) : text);
}

void ExpGauge::ShowRemain(bool isMax, int64_t remain) {
    OptionalPart::Write(m_NextText, isMax ? UIUtility::GetMasterMaxLvRemainString()
                                          : Format("{0,8}", UIUtility::ExpValueToString(remain, true)));
}

void ExpGauge::PlayLevelUpPop() {
    if (!m_LevelUpImageObj.empty()) {
        // The pop-ups take turns: with three of them the index runs 0, 1, 2, 0. Becoming the last
        // sibling draws the newest over those still playing.
        LevelUpPop& pop = *m_LevelUpImageObj[m_LevelUpPopUpUseIdx];
        pop.Play();
        pop.GetNode()->SetAsLastSibling();
        m_LevelUpPopUpUseIdx = (m_LevelUpPopUpUseIdx + 1) % Count(m_LevelUpImageObj);
    }
    UISound::Play(eSoundSeListDB::SYS_LV_UP);
}

void ExpGauge::HidePopUp() {
    for (const Handle<LevelUpPop>& pop : m_LevelUpImageObj) {
        OptionalPart::Show(pop, false);
    }
}

void ExpGauge::PlaySE() {
    // Otherwise the handler of a sound still playing would be overwritten, and nothing here could
    // stop it any more.
    StopSE();
    m_SoundHandler = MakeRef<SoundHandler>();
    GameSystem::Inst()->SoundMng()->PlaySE(eSoundSeListDB::SYS_EXP_GAUGE, m_SoundHandler);
}

void ExpGauge::StopSE() {
    // Emptying the member first makes a second call do nothing. OnDestroy comes here too, possibly
    // when GameSystem is already gone, hence the test of the instance.
    const Ref<SoundHandler> sound = std::exchange(m_SoundHandler, {});
    if (sound && GameSystem::Inst()) {
        sound->Stop();
        GameSystem::Inst()->SoundMng()->RemoveHndl(sound);
    }
}

void ExpGauge::SetSimulateGauge(int64_t nowExp, int64_t needExp, int addLv) {
    m_Simulate = true;
    // Whole levels plus the fill of the last one: two levels with 30 of 120 give 2.25. The
    // displayed rate is left alone, so a changed preview glides on from where it is.
    m_SimulateRate = GaugeBar::Rate(nowExp, needExp) + static_cast<float>(addLv);
    m_SimulateAddLv = addLv;
    m_SimulateExp = nowExp;
    m_SimulateNeedExp = needExp;
    GaugeBar::Cover(m_SimulateGaugeObj, *m_ExpGaugeBodyObj->GetNode());
    if (m_ExtendGauge) {
        GaugeBar::Cover(m_ExtendGauge->GetNode(), *m_ExpGaugeBodyObj->GetNode());
    }
}

void ExpGauge::SetSimulateOff() {
    m_Simulate = false;
    // Clearing the displayed rate too makes the next preview grow from 0.
    m_SimulateRate = m_SimulateRateDisp = 0;
}

void ExpGauge::UpdateSimulate() {
    const bool reachesMax = m_BeforeLv + m_SimulateAddLv >= m_MaxLevel;
    ShowLevel(m_NowLv + m_SimulateAddLv);
    ShowRemain(reachesMax, m_SimulateNeedExp - m_SimulateExp);

    // The preview hurries while whole levels behind: a gap of 2.25 gives 3 * (4 * 2 + 1) = 27
    // levels a second, and a gap below 1 gives 3.
    const float levelsBehind = std::floor(std::abs(m_SimulateRate - m_SimulateRateDisp));
    const float speed = SIMURATE_GAUGE_SPEED * (SIMURATE_GAUGE_SPEED_RATE * levelsBehind + 1);
    m_SimulateRateDisp = MoveTowards(m_SimulateRateDisp, m_SimulateRate, speed * Time::Delta());
    GaugeBar::ShowPreview(m_ExtendGauge, m_SimulateGaugeObj, m_SimulateGauge, m_SimulateRateDisp, reachesMax);
}

void ExpGauge::SetActiveExtendGauge(bool flg) {
    OptionalPart::Show(m_ExtendGauge, flg);
}

void ExpGauge::SetActiveSimulateGauge(bool flg) {
    OptionalPart::Show(m_SimulateGaugeObj, flg);
}

void ExpGaugeWrapper::Update() {
    if (m_Source) {
        OptionalPart::Write(m_Destination, m_Source->GetText());
    }
}
