// The growth half of the character detail screen: the answers of the upgrade, limit break and evolution, and their
// effects.

#include "assets/sprites/SpriteHandler.h"
#include "data/player/UserCharacterData.h"
#include "growth/CharaDetailUI.h"
#include "net/ResultCode.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/widgets/OptionalPart.h"
#include "ui/widgets/marks/GrowthMarks.h"

using OptionalPart::Show;

void CharaDetailUI::StartEffect() {
    Unbuilt("the growth effects of the character detail");
    m_EnhanceEffectType = EnhanceEffectType::None;
}

void CharaDetailUI::UpdateEffect() {
    Unbuilt("the growth effects of the character detail");
}

void CharaDetailUI::OpenUpgradeConfirmWindow() {
    Unbuilt("the upgrade confirmation of the character detail");
}

void CharaDetailUI::OnClickDecideButtonCallback() {
    Unbuilt("the upgrade request of the character detail");
}

void CharaDetailUI::PlayUpgradeExpGauge() {
    Unbuilt("the experience gauge of the upgrade panel");
}

void CharaDetailUI::OnResponse_Upgrade(WWWTypes::ResultCode resultCode, int successLevel) {
    if (resultCode != WWWTypes::ResultCode::SUCCESS) {
        SetEnableInput(true);
        return;
    }
    m_UpgradeSuccessLevel = successLevel;
    m_EnhanceEffectType = EnhanceEffectType::Upgrade;
}

void CharaDetailUI::OnResponse_LimitBreak(WWWTypes::ResultCode resultCode, int limitBreakBefore, int limitBreakAfter) {
    if (resultCode != WWWTypes::ResultCode::SUCCESS) {
        SetEnableInput(true);
        return;
    }
    m_LimitBreakBefore = limitBreakBefore;
    m_LimitBreakAfter = limitBreakAfter;
    m_EnhanceEffectType = EnhanceEffectType::LimitBreak;
}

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
        m_EvolutionLevelCanvasGroup->SetAlpha(1);
    }
    const auto show = [](const Handle<LevelDisplay>& display, const LevelInfo& info) {
        if (display) {
            display->SetLevel(info.m_NowLevel, info.m_MaxLevel);
            display->SetLimitBreakIconValue(info.m_LimitBreak);
        }
    };
    show(m_EvolutionLevelDisplayBefore, m_EvolutionLevelInfoBefore);
    show(m_EvolutionLevelDisplayAfter, m_EvolutionLevelInfoAfter);
}

void CharaDetailUI::EvolutionFadeOut(float startAlpha, float endAlpha, float sec) {
    m_EvolutionFadeElapsed = m_EvolutionFadeElapsedMax = sec;
    m_EvolutionFadeStartAlpha = startAlpha;
    m_EvolutionFadeEndAlpha = endAlpha;
}

void CharaDetailUI::EvolutionFadeOutUpdate() {
    if (m_EvolutionFadeElapsed <= 0) {
        return;
    }
    m_EvolutionFadeElapsed = std::max(m_EvolutionFadeElapsed - Time::Delta(), 0.0f);
    const float t =
        m_EvolutionFadeElapsedMax > 0 ? Clamp01(1 - m_EvolutionFadeElapsed / m_EvolutionFadeElapsedMax) : 1.0f;
    if (m_EvolutionLevelCanvasGroup) {
        m_EvolutionLevelCanvasGroup->SetAlpha(m_EvolutionFadeStartAlpha +
                                              (m_EvolutionFadeEndAlpha - m_EvolutionFadeStartAlpha) * t);
    }
}

void CharaDetailUI::ReplaceCardIllust() {
    const auto available = [](const Ref<SpriteHandler>& picture) { return picture && picture->IsAvailable(); };
    if (m_CharaViewController && available(m_CharacterIllustBefore) && available(m_CharacterIllustAfter)) {
        m_CharaViewController->Replace(m_UserCharacterData->Param()->CharaID(), false);
    }
}
