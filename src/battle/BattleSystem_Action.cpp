/*
 * Carries out the requests that come up while a battle command plays, by passing them on to the
 * object that owns the matter: the command parser, the interface, the background, a battler or the
 * sound manager. Characters arrive as handles that may be empty, and a request whose character or
 * battler is missing is dropped without an error. The scene, background and interface are tested
 * in the same way before use, so visual requests can arrive when those are absent. Command results
 * go back through the caller's list of effect sets, while most other requests return nothing.
 */
#include "assets/sound/SoundManager.h"
#include "assets/sound/tables/SoundCueSheetDB.h"
#include "battle/BattleSystem.h"
#include "battle/action/BattleBG.h"
#include "battle/action/SkillActionEffectSet.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/command/BattleCommandData.h"
#include "battle/param/CharacterBattleParam.h"
#include "battle/parser/BattleCommandParser.h"
#include "battle/ui/BattleUI.h"
#include "battle/uniqueskill/BattleUniqueSkillScene.h"
#include "character/CharacterParam.h"
#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterHandler.h"
#include "data/master/DatabaseManager.h"
#include "system/GameSystem.h"

// What the skill action player asks of the battle while a command plays.

bool BattleSystem::SolveCommandAt(BattleCommandData& command, int index, const std::vector<float>& options,
                                  const Handle<CharacterHandler>& target,
                                  std::vector<Ref<SkillActionEffectSet>>& outEffectSets) {
    // Stays empty unless the parser produces pop-ups. They are handed on whatever the solved
    // result is, so a command that reports false can still add some.
    std::optional<std::vector<SkillActionEffectSet>> popUps;
    const bool solved = BattleCommandParser::SolveCommandAt(command, index, &options, target, popUps);
    if (popUps) {
        for (SkillActionEffectSet& popUp : *popUps) {
            // Appends, so effect sets the caller already holds stay in front. Each pop-up is moved
            // into its own shared record, since the local list ends with this call.
            outEffectSets.push_back(MakeRef<SkillActionEffectSet>(std::move(popUp)));
        }
    }
    return solved;
}

Handle<Node> BattleSystem::UniqueSkillLocator(const std::string& name) const {
    if (!m_UniqueSkillScene) {
        return {};
    }
    using eLocatorType = BattleUniqueSkillScene::eLocatorType;
    for (int type = 0; type < ToInt(eLocatorType::Num); ++type) {
        const auto locator = static_cast<eLocatorType>(type);
        // The first four characters of the locator's own name are replaced by "LOC_" before
        // comparing: a name "abcdHead" would be found as "LOC_Head". The match is exact, including
        // case, and an unmatched name ends in an empty handle.
        if (Format("LOC_{}", BattleUniqueSkillBaseObjectHandler::LocatorName(locator) + 4) == name) {
            return m_UniqueSkillScene->GetLocator(locator);
        }
    }
    return {};
}

Handle<Node> BattleSystem::CenterLocator(bool isPlayer) const {
    return isPlayer ? m_CenterLocator_Player : m_CenterLocator_Enemy;
}

void BattleSystem::HitStop() {
    // One thirtieth of a second, which is two frames at 60 frames per second.
    constexpr float HIT_STOP_SEC = 1.0f / 30;
    m_Scaler.SetChangeTimeScale(0, HIT_STOP_SEC, 1);
}

void BattleSystem::ChangeBGColorFromCurrent(Color color, float sec) {
    if (m_BattleBG) {
        m_BattleBG->ChangeColorFromCurrent(color, sec);
    }
}

void BattleSystem::DisplayDamage(const HitData& hit, bool isUnhappy, const Handle<Node>& locator, float offsetY) {
    if (m_BattleUI) {
        m_BattleUI->DisplayDamage(hit.m_Value, hit.m_IsCritical, hit.m_registHit_Or_defaultHit_Or_weakHit, isUnhappy,
                                  false, locator, offsetY);
    }
}

// The results' pop-ups rise over their battlers on the interface, which the effect sets of the skill player are handed.
BattlePopUpIconView* BattleSystem::PopUpIconView() {
    return m_BattleUI.Get();
}

void BattleSystem::UpdateUICharaStatus(const Handle<CharacterHandler>& chara) {
    // The party is tested too, because its type and the battler's join position together select
    // the status display to refresh.
    if (!chara || !chara->CharaBattle() || !chara->CharaBattle()->MyParty()) {
        return;
    }
    const CharacterBattle& battler = *chara->CharaBattle();
    UpdateUICharaStatus(battler.MyParty()->PartyType(), battler.Join(), eUIEnableRenderChange::Keep, true, false);
}

void BattleSystem::SlideStunFrames() {
    if (m_BattleUI) {
        m_BattleUI->SlideStunFrames();
    }
}

void BattleSystem::RedrawOrderSliding() {
    // The frames are laid out from the order's current content, so both the interface and the
    // order must exist.
    if (m_BattleUI && m_Order) {
        m_BattleUI->SetOrderFrames(*m_Order, 0, BattleUI::eOrderFrameMode::Slide);
    }
}

eElementType BattleSystem::ElementOf(const Handle<CharacterHandler>& chara) const {
    // A missing character or parameter set reads as no element, so callers need no test of their
    // own.
    return chara && chara->CharaParam() ? chara->CharaParam()->ElementType() : eElementType::None;
}

void BattleSystem::RequestDamageMode(const Handle<CharacterHandler>& chara) {
    if (chara && chara->CharaBattle()) {
        chara->CharaBattle()->RequestDamageMode();
    }
}

void BattleSystem::ShowBecameAbnormal(const Handle<CharacterHandler>& chara) {
    if (!chara || !chara->CharaBattle()) {
        return;
    }
    CharacterBattle& battler = *chara->CharaBattle();
    battler.RequestAutoAndBaseFacial(BattleDefine::FACIAL_ID_ABNORMALEVENT, 0, -1, false);
    battler.RequestIdleMode(CharacterBattle::DEFAULT_IDLE_BLEND_SEC, 0, false);
    chara->PlayVoice(BattleDefine::VOICE_ABNORMAL, 1);
}

void BattleSystem::ShowAbnormalRecovered(const Handle<CharacterHandler>& chara) {
    // Returns to idle only while the abnormal animation is playing, so a recovery during another
    // animation does not cut that one short.
    if (chara && chara->CharaBattle() && chara->CharaAnim() &&
        chara->CharaAnim()->IsPlayingAnim(BattleDefine::BATTLE_ACT_KEY_ABNORMAL)) {
        chara->CharaBattle()->RequestIdleMode(CharacterBattle::DEFAULT_IDLE_BLEND_SEC, 0, false);
    }
}

void BattleSystem::RequestAutoFacial(const Handle<CharacterHandler>& chara, int facialID, float sec) {
    if (chara && chara->CharaBattle()) {
        chara->CharaBattle()->RequestAutoFacial(facialID, sec);
    }
}

void BattleSystem::ResetMeshColor(const Handle<CharacterHandler>& chara) {
    if (chara && chara->CharaBattle()) {
        chara->CharaBattle()->ResetMeshColor();
    }
}

void BattleSystem::ChangeMeshColor(const Handle<CharacterHandler>& chara, Color from, Color to, float sec) {
    if (chara && chara->CharaBattle()) {
        chara->CharaBattle()->ChangeMeshColor(from, to, sec);
    }
}

void BattleSystem::PlaySkillVoice(const Handle<CharacterHandler>& owner, const BattleCommandData& command) {
    const int skillType = ToInt(command.SkillParam().m_SkillType);
    // Only the player side speaks here. The skill type is used directly as an index into the voice
    // table, so a type outside the table stays silent instead of reading past its end.
    if (owner && IsPlayerSide(owner) && HasIndex(BattleDefine::VOICE_SKILLS, skillType)) {
        owner->PlayVoice(BattleDefine::VOICE_SKILLS[skillType], 1);
    }
}

void BattleSystem::PlaySE(eSoundSeListDB seID) {
    GameSystem::Inst()->SoundMng()->PlaySE(seID);
}

void BattleSystem::PlayBattleCue(const std::string& cueName) {
    // The sheet name is looked up in the database by the Battle entry, so callers give only the
    // cue name.
    const std::string& sheet =
        SoundCueSheetDB_Ext::GetParam(GameSystem::Inst()->DbMng()->GetSoundCueSheetDB(), eSoundCueSheetDB::Battle)
            .m_CueSheet;
    GameSystem::Inst()->SoundMng()->PlaySE(sheet, cueName);
}
