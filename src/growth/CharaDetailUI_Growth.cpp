// The growth half of the character detail screen: the answers of the upgrade, limit break and evolution, and their
// effects.

#include "assets/sprites/SpriteHandler.h"
#include "assets/sprites/SpriteManager.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserDataManager.h"
#include "goals/mission/MissionManager.h"
#include "growth/CharaDetailUI.h"
#include "growth/EnhanceManager.h"
#include "growth/effect/EnhanceSequence.h"
#include "growth/evolution/CharaEvolutionGroup.h"
#include "growth/limitbreak/CharaLimitBreakGroup.h"
#include "growth/upgrade/CharaUpgradeGroup.h"
#include "growth/upgrade/UpgradeMaterialPanel.h"
#include "net/ResultCode.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "system/GameSystem.h"
#include "ui/framework/overlays/LoadingUI.h"
#include "ui/widgets/OptionalPart.h"
#include "ui/widgets/marks/GrowthMarks.h"

using OptionalPart::Show;
using eCategory = CharaDetailPlayer::eCategory;

namespace {

GameSystem& Game() {
    return *GameSystem::Inst();
}

} // namespace

// Called from Idle when an answer has left an effect type behind.
void CharaDetailUI::StartEffect() {
    // In the order of EnhanceEffectType, whose value is the index: LimitBreak is 2 and gives
    // UpdateEffectLimitBreak. A new type needs its entry here, or at() throws.
    static constexpr std::array STEPS{eStep::Idle, eStep::UpdateEffectUpgrade, eStep::UpdateEffectLimitBreak,
                                      eStep::UpdateEffectEvolution};
    // Without this the effect would start on the End left by the one before and count as over at
    // once.
    m_EffectStep = eEffectStep::Load;
    // The exchange clears the request. Otherwise UpdateIdle would find it again after the effect
    // and play it once more.
    ChangeStep(STEPS.at(ToInt(std::exchange(m_EnhanceEffectType, EnhanceEffectType::None))));
}

// Upgrade and evolution end in a WaitUnlock step, which CompleteUnlock has to leave. Limit break
// has no such wait here and goes directly to Idle.
void CharaDetailUI::UpdateEffect() {
    switch (m_Step) {
    case eStep::UpdateEffectUpgrade:
        if (UpdateEffectUpgrade()) {
            ChangeStep(eStep::WaitUnlock_Upgrade);
        }
        break;
    case eStep::UpdateEffectLimitBreak:
        if (UpdateEffectLimitBreak()) {
            ChangeStep(eStep::Idle);
        }
        break;
    case eStep::UpdateEffectEvolution:
        if (UpdateEffectEvolution()) {
            ChangeStep(eStep::WaitUnlock_Evolution);
        }
        break;
    default: break;
    }
}

// The first call starts the sequence, and later calls advance it through its own Update. The call
// in which it finishes also refreshes the screen and returns true.
bool CharaDetailUI::UpdateEffectUpgrade() {
    if (m_EffectStep == eEffectStep::Load) {
        // Made once and kept for the next upgrade, until DestroyEffects drops it.
        if (!m_EnhanceUpgrade) {
            m_EnhanceUpgrade = std::make_unique<EnhanceUpgrade>(Handle<CharaDetailUI>(this));
        }
        // The gauge is handed over as a callback, so the sequence decides when it moves.
        m_EnhanceUpgrade->Play(m_UserCharacterData, m_UpgradeSuccessLevel,
                               Bind(this, &CharaDetailUI::PlayUpgradeExpGauge));
        Show(m_TouchScreen, true);
        m_EffectStep = eEffectStep::Wait;
    } else if (m_EffectStep == eEffectStep::Wait && m_EnhanceUpgrade->Update()) {
        EndEffect();
    }
    return m_EffectStep == eEffectStep::End;
}

// Runs like the upgrade effect, with the limit break counts before and after in place of the
// success level.
bool CharaDetailUI::UpdateEffectLimitBreak() {
    if (m_EffectStep == eEffectStep::Load) {
        if (!m_EnhanceLimitBreak) {
            m_EnhanceLimitBreak = std::make_unique<EnhanceLimitBreak>(Handle<CharaDetailUI>(this));
        }
        m_EnhanceLimitBreak->Play(m_UserCharacterData, m_LimitBreakBefore, m_LimitBreakAfter);
        Show(m_TouchScreen, true);
        m_EffectStep = eEffectStep::Wait;
    } else if (m_EffectStep == eEffectStep::Wait && m_EnhanceLimitBreak->Update()) {
        // The panels show the new record and the effect is marked as over before the reserved
        // mission work runs.
        EndEffect();
        Game().MissionMng()->ExecuteReserveGetAll();
    }
    return m_EffectStep == eEffectStep::End;
}

// Has one stage more than the other two effects: Load asks for the cards, WaitResource waits for
// them and starts the sequence, and Wait advances it.
bool CharaDetailUI::UpdateEffectEvolution() {
    switch (m_EffectStep) {
    case eEffectStep::Load: LoadEvolutionCards(); break;
    case eEffectStep::WaitResource: WaitEvolutionCards(); break;
    case eEffectStep::Wait:
        if (m_EnhanceEvolution->Update()) {
            EndEffect();
            // Not earlier, because ReplaceCardIllust does its work only while both cards are still
            // held.
            ReleaseEvolutionCards();
            if (m_CharaStatusGroup) {
                // Comes after EndEffect, whose RefreshUI has just given this group the evolved
                // record.
                m_CharaStatusGroup->SetActiveEvolutionToggleState(true, true);
                m_CharaStatusGroup->SetEvolutionToggleState(true);
            }
        }
        break;
    default: break;
    }
    return m_EffectStep == eEffectStep::End;
}

void CharaDetailUI::LoadEvolutionCards() {
    // WaitEvolutionCards closes it again when both cards are there.
    Game().GetLoadingUI()->Open(LoadingUI::eDisplayMode::NowLoadingOnly);
    SpriteManager& sprites = *Game().SpriteMng();
    // Cards still held from an earlier evolution are unloaded first; overwriting the two fields
    // would lose the handlers that Unload needs.
    ReleaseEvolutionCards();
    m_CharacterIllustBefore = sprites.LoadAsyncCharaCard(m_EvolutionLevelInfoBefore.m_CharaID);
    m_CharacterIllustAfter = sprites.LoadAsyncCharaCard(m_EvolutionLevelInfoAfter.m_CharaID);
    m_EffectStep = eEffectStep::WaitResource;
}

void CharaDetailUI::WaitEvolutionCards() {
    // A picture that cannot be read arrives as a blank one, available like any other.
    const auto ready = [](const Ref<SpriteHandler>& card) { return !card || card->IsAvailable(); };
    // An empty handler counts as ready. If it did not, the wait would never end and the loading
    // display would stay open.
    if (!ready(m_CharacterIllustBefore) || !ready(m_CharacterIllustAfter)) {
        return;
    }
    Game().GetLoadingUI()->Close();
    if (!m_EnhanceEvolution) {
        m_EnhanceEvolution = std::make_unique<EnhanceEvolution>(Handle<CharaDetailUI>(this));
    }
    // Started after both cards have arrived, so the sequence need not wait for either.
    m_EnhanceEvolution->Play(m_UserCharacterData, m_EvolutionLevelInfoBefore.m_CharaID,
                             m_EvolutionLevelInfoAfter.m_CharaID);
    Show(m_TouchScreen, true);
    m_EffectStep = eEffectStep::Wait;
}

// May be called at any time and more than once, as it skips a field that is already empty.
void CharaDetailUI::ReleaseEvolutionCards() {
    for (Ref<SpriteHandler>* picture : {&m_CharacterIllustBefore, &m_CharacterIllustAfter}) {
        if (*picture) {
            // The exchange empties the field while passing the handler on, so no card is unloaded
            // twice.
            Game().SpriteMng()->Unload(std::exchange(*picture, nullptr));
        }
    }
}

// The shared ending of the three effects. The End set here is what their callers test in the same
// call.
void CharaDetailUI::EndEffect() {
    RefreshUI();
    Show(m_TouchScreen, false);
    m_EffectStep = eEffectStep::End;
}

void CharaDetailUI::RefreshUI() {
    if (!m_UserCharacterData) {
        return;
    }
    // The growth may have put a new record in the manager, so it is looked up again by its ID. If
    // none is found, the screen goes on with the one it has.
    if (const auto record = Game().UserDataMng()->GetUserCharaData(m_UserCharacterData->MngID())) {
        m_UserCharacterData = record;
    }
    if (m_CharaStatusGroup) {
        m_CharaStatusGroup->Refresh(m_UserCharacterData);
    }
    RefreshGrowthPanels();
    RefreshRadioButton(m_SubGroupCategoryCurrent, true);
}

// Refreshes a growth panel if the layout has it and its category is permitted.
void CharaDetailUI::RefreshGrowthPanels() {
    if (const auto upgrade = SubGroup(eCategory::Upgrade).As<CharaUpgradeGroup>();
        upgrade && m_CategoryPermission[ToInt(eCategory::Upgrade)]) {
        upgrade->Refresh(m_UserCharacterData);
    }
    if (const auto limitBreak = SubGroup(eCategory::LimitBreak).As<CharaLimitBreakGroup>();
        limitBreak && m_CategoryPermission[ToInt(eCategory::LimitBreak)]) {
        limitBreak->Refresh(m_UserCharacterData);
    }
    if (const auto evolution = SubGroup(eCategory::Evolution).As<CharaEvolutionGroup>();
        evolution && m_CategoryPermission[ToInt(eCategory::Evolution)]) {
        evolution->Refresh(m_UserCharacterData);
    }
}

// Effects that have never played are null here and are skipped.
void CharaDetailUI::DestroyEffects() {
    for (EnhanceSequence* sequence : std::initializer_list<EnhanceSequence*>{
             m_EnhanceUpgrade.get(), m_EnhanceLimitBreak.get(), m_EnhanceEvolution.get()}) {
        if (sequence) {
            // Each sequence is told to clean up while it still exists; the resets below then
            // delete it and leave the fields empty, so a later effect would make a new one.
            sequence->Destroy();
        }
    }
    m_EnhanceUpgrade.reset();
    m_EnhanceLimitBreak.reset();
    m_EnhanceEvolution.reset();
    ReleaseEvolutionCards();
}

// Does nothing unless both the upgrade panel and the confirm window exist. The figures shown are
// those the panel has worked out for its current selection.
void CharaDetailUI::OpenUpgradeConfirmWindow() {
    const auto upgrade = SubGroup(eCategory::Upgrade).As<CharaUpgradeGroup>();
    if (!upgrade || !m_UpgradeConfirmGroup) {
        return;
    }
    const CharaUpgradeGroup::UpgradeConfirmInfo& info = upgrade->GetUpgradeConfirmInfo();
    m_UpgradeConfirmGroup->Setup(info.m_BeforeNowLevelStr, info.m_AfterNowLevelStr, info.m_MaxLevelStr, info.m_GetExp,
                                 info.m_BeforeParam, info.m_AfterParam);
    // Bound before the window opens, so its first tap already finds the handler.
    m_UpgradeConfirmGroup->OnClickDecideCallback = Bind(this, &CharaDetailUI::OnClickDecideButtonCallback);
    m_UpgradeConfirmGroup->Open();
}

void CharaDetailUI::OnClickDecideButtonCallback() {
    const auto upgrade = SubGroup(eCategory::Upgrade).As<CharaUpgradeGroup>();
    if (!upgrade) {
        return;
    }
    if (m_UpgradeConfirmGroup) {
        m_UpgradeConfirmGroup->Close();
    }
    // Must come before the request, as the answer can bring a new level and the old one would then
    // be gone.
    upgrade->BackupBeforeLevel();
    // Stops a second decision while the request is open. A refusal turns input on again; a success
    // leads into the effect, which ends by way of Idle.
    SetEnableInput(false);
    Game().EnhanceMng()->Request_Upgrade(m_UserCharacterData->MngID(), upgrade->Materialpanel()->GetSelectItem(),
                                         Bind(this, &CharaDetailUI::OnResponse_Upgrade));
}

// Handed to EnhanceUpgrade::Play and called from there.
void CharaDetailUI::PlayUpgradeExpGauge() {
    if (const auto upgrade = SubGroup(eCategory::Upgrade).As<CharaUpgradeGroup>()) {
        upgrade->PlayGauge();
    }
}

// Keeps the result and leaves a request. Nothing plays here: UpdateIdle starts the effect, so the
// screen must be in Idle, or come back to it, for the effect to be seen.
void CharaDetailUI::OnResponse_Upgrade(WWWTypes::ResultCode resultCode, int successLevel) {
    if (resultCode != WWWTypes::ResultCode::SUCCESS) {
        SetEnableInput(true);
        return;
    }
    m_UpgradeSuccessLevel = successLevel;
    m_EnhanceEffectType = EnhanceEffectType::Upgrade;
}

// As for the upgrade: both counts must be stored before the effect starts, since
// EnhanceLimitBreak::Play reads them from the fields.
void CharaDetailUI::OnResponse_LimitBreak(WWWTypes::ResultCode resultCode, int limitBreakBefore, int limitBreakAfter) {
    if (resultCode != WWWTypes::ResultCode::SUCCESS) {
        SetEnableInput(true);
        return;
    }
    m_LimitBreakBefore = limitBreakBefore;
    m_LimitBreakAfter = limitBreakAfter;
    m_EnhanceEffectType = EnhanceEffectType::LimitBreak;
}

// The two LevelInfo serve twice: their character IDs choose the cards to load, and their levels
// fill the displays of DispEvolutionLevel.
void CharaDetailUI::OnResponse_Evolution(WWWTypes::ResultCode resultCode, LevelInfo beforeLevelInfo,
                                         LevelInfo afterLevelInfo) {
    if (resultCode != WWWTypes::ResultCode::SUCCESS) {
        SetEnableInput(true);
        return;
    }
    m_EvolutionLevelInfoBefore = beforeLevelInfo;
    m_EvolutionLevelInfoAfter = afterLevelInfo;
    m_EnhanceEffectType = EnhanceEffectType::Evolution;
}

void CharaDetailUI::DispEvolutionLevel(bool isActive) {
    Show(m_EvolutionLevelRoot, isActive);
    if (!isActive) {
        return;
    }
    if (m_EvolutionLevelCanvasGroup) {
        // An earlier fade may have left the group transparent.
        m_EvolutionLevelCanvasGroup->SetAlpha(1);
    }
    // Either display may be missing from the layout.
    const auto show = [](const Handle<LevelDisplay>& display, const LevelInfo& info) {
        if (display) {
            display->SetLevel(info.m_NowLevel, info.m_MaxLevel);
            display->SetLimitBreakIconValue(info.m_LimitBreak);
        }
    };
    show(m_EvolutionLevelDisplayBefore, m_EvolutionLevelInfoBefore);
    show(m_EvolutionLevelDisplayAfter, m_EvolutionLevelInfoAfter);
}

// Sets the fade up without touching the alpha; EvolutionFadeOutUpdate has to be called repeatedly
// to move it. With sec at 0 the fade counts as finished at once and the alpha stays as it was.
void CharaDetailUI::EvolutionFadeOut(float startAlpha, float endAlpha, float sec) {
    m_EvolutionFadeElapsed = m_EvolutionFadeElapsedMax = sec;
    m_EvolutionFadeStartAlpha = startAlpha;
    m_EvolutionFadeEndAlpha = endAlpha;
}

// Moves the alpha in a straight line from start to end. For a fade from 1 to 0 over 0.5 seconds
// with 0.2 left, t is 1 - 0.2 / 0.5 = 0.6 and the alpha is 0.4.
void CharaDetailUI::EvolutionFadeOutUpdate() {
    if (m_EvolutionFadeElapsed <= 0) {
        return;
    }
    // Held at 0, so the last call gives t = 1 and lands exactly on the end alpha, however long the
    // frame was.
    m_EvolutionFadeElapsed = std::max(m_EvolutionFadeElapsed - Time::Delta(), 0.0f);
    const float t =
        m_EvolutionFadeElapsedMax > 0 ? Clamp01(1 - m_EvolutionFadeElapsed / m_EvolutionFadeElapsedMax) : 1.0f;
    if (m_EvolutionLevelCanvasGroup) {
        m_EvolutionLevelCanvasGroup->SetAlpha(m_EvolutionFadeStartAlpha +
                                              (m_EvolutionFadeEndAlpha - m_EvolutionFadeStartAlpha) * t);
    }
}

// Does nothing unless both cards are loaded. Here an empty handler counts as not available, the
// reverse of WaitEvolutionCards.
void CharaDetailUI::ReplaceCardIllust() {
    const auto available = [](const Ref<SpriteHandler>& picture) { return picture && picture->IsAvailable(); };
    if (m_CharaViewController && available(m_CharacterIllustBefore) && available(m_CharacterIllustAfter)) {
        m_CharaViewController->Replace(m_UserCharacterData->Param()->CharaID(), false);
    }
}
