/*
 * A battle for the skill player to act on in tests: questions are answered from public fields that
 * a test sets, and the calls that tests care about are written to `calls` as strings, in the order
 * they come. Solving is the one call with a real outcome, as it adds hits to the command's result
 * for the player to show. The calls with empty bodies leave no trace; tests compare whole lists,
 * so recording one of them would change what those tests expect.
 */
#pragma once

#include "battle/action/SkillActionBattle.h"
#include "battle/command/BattleCommandData.h"
#include "character/runtime/CharacterHandler.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"

/// The rest of the battle, as the player sees it: each solve deals one hit of -10 to every target it names.
class StandInBattle : public SkillActionBattle {
public:
    bool SolveCommandAt(BattleCommandData& command, int index, const std::vector<float>&,
                        const Handle<CharacterHandler>& target,
                        std::vector<Ref<SkillActionEffectSet>>& outEffectSets) override {
        // Written before the hits are added. The target's name appears only when the player asked
        // for a single target, so "solve 0 Enemy0" and "solve 0" tell the two kinds of solve
        // apart.
        calls.push_back(Format("solve {0}{1}", index, target ? " " + target->GetNode()->Name() : ""));
        // Without a named target the solve hits everyone in `targets`, whatever target list the
        // test gave to Play.
        const std::vector<Handle<CharacterHandler>> hits = target ? std::vector{target} : targets;
        for (int i = 0; i < Count(hits); ++i) {
            BattleCommandSolveResult::CharaResult& result = command.SolveResult().AddCharaResult_Safe(hits[i]);
            result.AddDamageHitData(
                {value, i == criticalTarget, HasIndex(hitKinds, i) ? hitKinds[i] : hitKind, {}, isCard});
            result.SetAutoFacialID(autoFacialID);
        }
        for (const auto& set : effectSets) {
            outEffectSets.push_back(set);
        }
        // A solve here never fails, even when `targets` is empty and no hit was added.
        return true;
    }
    void JudgeAndRequestLastBlow(const Handle<CharacterHandler>&) override {}
    bool IsRequestLastBlow() const override { return false; }
    bool IsInUniqueSkillScene() const override { return inUniqueSkill; }
    Handle<Node> UniqueSkillLocator(const std::string&) const override { return {}; }
    Handle<Camera> MainCamera() const override { return camera; }
    Handle<BattleCamera> GetBattleCamera() const override { return battleCamera; }
    Handle<Node> CenterLocator(bool isPlayer) const override { return isPlayer ? playerCenter : enemyCenter; }
    void HitStop() override { calls.push_back("hit stop"); }
    void ChangeBGColorFromCurrent(Color, float) override {}
    void DisplayDamage(const HitData& hit, bool, const Handle<Node>&, float) override {
        calls.push_back(Format("number {0}", hit.m_Value));
    }
    void UpdateUICharaStatus(const Handle<CharacterHandler>&) override {}
    void SlideStunFrames() override {}
    void RedrawOrderSliding() override {}
    // No view, so effect sets played through this battle put no icon on screen.
    BattlePopUpIconView* PopUpIconView() override { return nullptr; }
    eElementType ElementOf(const Handle<CharacterHandler>&) const override { return eElementType::Water; }
    void RequestDamageMode(const Handle<CharacterHandler>& chara) override {
        calls.push_back("damage " + chara->GetNode()->Name());
    }
    void ShowBecameAbnormal(const Handle<CharacterHandler>&) override {}
    void ShowAbnormalRecovered(const Handle<CharacterHandler>&) override {}
    void RequestAutoFacial(const Handle<CharacterHandler>& chara, int facialID, float) override {
        calls.push_back(Format("face {0} {1}", chara->GetNode()->Name(), facialID));
    }
    void ResetMeshColor(const Handle<CharacterHandler>&) override {}
    void ChangeMeshColor(const Handle<CharacterHandler>&, Color, Color, float) override {}
    void PlaySkillVoice(const Handle<CharacterHandler>&, const BattleCommandData&) override {
        calls.push_back("voice");
    }
    void PlaySE(eSoundSeListDB seID) override { calls.push_back(Format("se {0}", ToInt(seID))); }
    void PlayBattleCue(const std::string& cueName) override { calls.push_back("cue " + cueName); }

    // Nothing here empties it; a test that plays twice clears it in between.
    std::vector<std::string> calls;
    std::vector<Handle<CharacterHandler>> targets;
    std::vector<Ref<SkillActionEffectSet>> effectSets;
    // Below zero is damage, above zero is healing.
    int value = -10;
    // -1 is a resisted hit, 0 a plain one and 1 a hit on a weak point.
    int hitKind = 0;
    /// By target, in the order of `targets`; `hitKind` for the rest.
    std::vector<int> hitKinds;
    /// The target, by its place in `targets`, whose hit is critical.
    int criticalTarget = -1;
    bool isCard = false;
    /// The face each hit asks of its target; -1 asks none.
    int autoFacialID = -1;
    bool inUniqueSkill = false;
    Handle<Camera> camera;
    Handle<BattleCamera> battleCamera;
    Handle<Node> playerCenter;
    Handle<Node> enemyCenter;
};
