/*
 * Carries out the script commands that start, loop, wait for and end effects. An effect is placed
 * in one of three ways: at a stand position, at an anchor of a character, or at an anchor of the
 * screen. The long overloads add the choice of once or looped and of in front of or behind the
 * characters, and call the story player; the short ones fill in zeros and call the long ones.
 * Ending, muting and presets go to the player's effect manager.
 */
#include "story/player/ADVPlayer.h"
#include "story/script/ADVScriptCommandInherited.h"
#include "story/stage/ADVEffectManager.h"

namespace {

// Names for the two flags that end the player's play calls: the loop flag first, then the depth
// flag. Both are plain bools, so the compiler would not notice them swapped.
constexpr bool ONCE = false;
constexpr bool LOOP = true;
// Depth relative to the characters. The commands ending in _CharaBehind pass BEHIND, the others
// IN_FRONT.
constexpr bool IN_FRONT = false;
constexpr bool BEHIND = true;

} // namespace

// The offset and the rotation come from the row; the command itself settles that the effect plays
// once and in front.
void ADVScriptCommandInherited::Effect(EffectID effect, Stand pos, float x, float y, float rotate) {
    m_Player->PlayEffect(effect, pos, {x, y}, rotate, ONCE, IN_FRONT);
}

// Commands are looked up by name and argument count, so the short form of a row needs an overload
// of its own. It plays with no offset and no rotation.
void ADVScriptCommandInherited::Effect(EffectID effect, Stand pos) {
    Effect(effect, pos, 0, 0, 0);
}

// Placed by a character and an anchor on it instead of a stand position; this picks another
// PlayEffect overload of the player.
void ADVScriptCommandInherited::EffectChara(EffectID effect, Chara chara, eADVCharaAnchor anchor, float x, float y,
                                            float rotate) {
    m_Player->PlayEffect(effect, chara, anchor, {x, y}, rotate, ONCE, IN_FRONT);
}

void ADVScriptCommandInherited::EffectChara(EffectID effect, Chara chara, eADVCharaAnchor anchor) {
    EffectChara(effect, chara, anchor, 0, 0, 0);
}

// Needs neither a stand position nor a character, so it has a player call of its own.
void ADVScriptCommandInherited::EffectScreen(EffectID effect, eADVScreenAnchor anchor, float x, float y, float rotate) {
    m_Player->PlayEffectScreen(effect, anchor, {x, y}, rotate, ONCE, IN_FRONT);
}

void ADVScriptCommandInherited::EffectScreen(EffectID effect, eADVScreenAnchor anchor) {
    EffectScreen(effect, anchor, 0, 0, 0);
}

// Differs from Effect in the loop flag alone. EffectEnd with the same id is the command that stops
// it.
void ADVScriptCommandInherited::EffectLoop(EffectID effect, Stand pos, float x, float y, float rotate) {
    m_Player->PlayEffect(effect, pos, {x, y}, rotate, LOOP, IN_FRONT);
}

void ADVScriptCommandInherited::EffectLoop(EffectID effect, Stand pos) {
    EffectLoop(effect, pos, 0, 0, 0);
}

// The looped form of EffectChara, with the same arguments in the same order.
void ADVScriptCommandInherited::EffectCharaLoop(EffectID effect, Chara chara, eADVCharaAnchor anchor, float x, float y,
                                                float rotate) {
    m_Player->PlayEffect(effect, chara, anchor, {x, y}, rotate, LOOP, IN_FRONT);
}

void ADVScriptCommandInherited::EffectCharaLoop(EffectID effect, Chara chara, eADVCharaAnchor anchor) {
    EffectCharaLoop(effect, chara, anchor, 0, 0, 0);
}

// The looped form of EffectScreen.
void ADVScriptCommandInherited::EffectScreenLoop(EffectID effect, eADVScreenAnchor anchor, float x, float y,
                                                 float rotate) {
    m_Player->PlayEffectScreen(effect, anchor, {x, y}, rotate, LOOP, IN_FRONT);
}

void ADVScriptCommandInherited::EffectScreenLoop(EffectID effect, eADVScreenAnchor anchor) {
    EffectScreenLoop(effect, anchor, 0, 0, 0);
}

// Hands over two effects at one place. The row has no argument for a rotation, so 0 is passed, and
// no loop flag is needed, as the player has a separate call for such pairs.
void ADVScriptCommandInherited::EffectLoopTarget(EffectID effect, EffectID after, Stand pos, float x, float y) {
    m_Player->EffectLoopTarget(effect, after, pos, {x, y}, 0, IN_FRONT);
}

void ADVScriptCommandInherited::EffectLoopTarget(EffectID effect, EffectID after, Stand pos) {
    EffectLoopTarget(effect, after, pos, 0, 0);
}

// As EffectLoopTarget, but placed by a character's anchor; the rotation is again fixed at 0.
void ADVScriptCommandInherited::EffectCharaLoopTarget(EffectID effect, EffectID after, Chara chara,
                                                      eADVCharaAnchor anchor, float x, float y) {
    m_Player->EffectCharaLoopTarget(effect, after, chara, anchor, {x, y}, 0, IN_FRONT);
}

void ADVScriptCommandInherited::EffectCharaLoopTarget(EffectID effect, EffectID after, Chara chara,
                                                      eADVCharaAnchor anchor) {
    EffectCharaLoopTarget(effect, after, chara, anchor, 0, 0);
}

// As EffectLoopTarget, but placed by an anchor of the screen.
void ADVScriptCommandInherited::EffectScreenLoopTarget(EffectID effect, EffectID after, eADVScreenAnchor anchor,
                                                       float x, float y) {
    m_Player->EffectScreenLoopTarget(effect, after, anchor, {x, y}, 0, IN_FRONT);
}

void ADVScriptCommandInherited::EffectScreenLoopTarget(EffectID effect, EffectID after, eADVScreenAnchor anchor) {
    EffectScreenLoopTarget(effect, after, anchor, 0, 0);
}

// Takes the first effect of a pair, the one under which the LoopTarget commands list it first. It
// calls LoopEnd, whereas EffectEnd calls Stop, so the two commands must be kept apart.
void ADVScriptCommandInherited::EffectLoopTargetEnd(EffectID effect) {
    m_Player->GetADVEffectManager()->LoopEnd(effect);
}

// Goes by the effect's id alone; a row cannot tell apart two places where the same effect plays.
void ADVScriptCommandInherited::EffectEnd(EffectID effect) {
    m_Player->GetADVEffectManager()->Stop(effect);
}

// Like the background waits, it sets the wait first and then ends the batch.
void ADVScriptCommandInherited::WaitEffect(EffectID effect) {
    m_Player->WaitEffect(effect);
    m_Player->EndBatch();
}

// A switch on the whole effect manager, not on one effect. Of the commands here, only
// EffectMuteSEReset turns the sounds on again.
void ADVScriptCommandInherited::EffectMuteSE() {
    m_Player->GetADVEffectManager()->SetEnablePlaySE(false);
}

void ADVScriptCommandInherited::EffectMuteSEReset() {
    m_Player->GetADVEffectManager()->SetEnablePlaySE(true);
}

// Stores three effects without a place. The WithPreset commands give the place and name no effect,
// so this row has to run before them.
void ADVScriptCommandInherited::PresetEffectLoop(EffectID start, EffectID loop, EffectID end, int8_t ignoreParticle) {
    // The argument works against its name: only 1 heeds the particles.
    m_Player->GetADVEffectManager()->PresetEffectLoop(start, loop, end, ignoreParticle != 1, IN_FRONT);
}

// Passes 0, and since 0 != 1 the manager gets true, the same as for any value other than 1.
void ADVScriptCommandInherited::PresetEffectLoop(EffectID start, EffectID loop, EffectID end) {
    PresetEffectLoop(start, loop, end, 0);
}

// Takes no effect id, because the effects are those of the preset. Only the place, the offset and
// the rotation come from the row.
void ADVScriptCommandInherited::EffectLoopWithPreset(Stand pos, float x, float y, float rotate) {
    m_Player->PlayEffectPreset(pos, {x, y}, rotate, IN_FRONT);
}

void ADVScriptCommandInherited::EffectLoopWithPreset(Stand pos) {
    EffectLoopWithPreset(pos, 0, 0, 0);
}

// The preset placed at a character's anchor.
void ADVScriptCommandInherited::EffectCharaLoopWithPreset(Chara chara, eADVCharaAnchor anchor, float x, float y,
                                                          float rotate) {
    m_Player->PlayEffectPreset(chara, anchor, {x, y}, rotate, IN_FRONT);
}

void ADVScriptCommandInherited::EffectCharaLoopWithPreset(Chara chara, eADVCharaAnchor anchor) {
    EffectCharaLoopWithPreset(chara, anchor, 0, 0, 0);
}

// The preset placed at an anchor of the screen.
void ADVScriptCommandInherited::EffectScreenLoopWithPreset(eADVScreenAnchor anchor, float x, float y, float rotate) {
    m_Player->PlayEffectScreenPreset(anchor, {x, y}, rotate, IN_FRONT);
}

void ADVScriptCommandInherited::EffectScreenLoopWithPreset(eADVScreenAnchor anchor) {
    EffectScreenLoopWithPreset(anchor, 0, 0, 0);
}

// Effect with the depth flag turned round: it plays once, behind the characters.
void ADVScriptCommandInherited::Effect_CharaBehind(EffectID effect, Stand pos, float x, float y, float rotate) {
    m_Player->PlayEffect(effect, pos, {x, y}, rotate, ONCE, BEHIND);
}

// Must call the long form of the same name; calling Effect would bring the effect to the front.
void ADVScriptCommandInherited::Effect_CharaBehind(EffectID effect, Stand pos) {
    Effect_CharaBehind(effect, pos, 0, 0, 0);
}

// As EffectChara, but behind the characters, including the one it is anchored to.
void ADVScriptCommandInherited::EffectChara_CharaBehind(EffectID effect, Chara chara, eADVCharaAnchor anchor, float x,
                                                        float y, float rotate) {
    m_Player->PlayEffect(effect, chara, anchor, {x, y}, rotate, ONCE, BEHIND);
}

void ADVScriptCommandInherited::EffectChara_CharaBehind(EffectID effect, Chara chara, eADVCharaAnchor anchor) {
    EffectChara_CharaBehind(effect, chara, anchor, 0, 0, 0);
}

// As EffectScreen, but behind the characters.
void ADVScriptCommandInherited::EffectScreen_CharaBehind(EffectID effect, eADVScreenAnchor anchor, float x, float y,
                                                         float rotate) {
    m_Player->PlayEffectScreen(effect, anchor, {x, y}, rotate, ONCE, BEHIND);
}

void ADVScriptCommandInherited::EffectScreen_CharaBehind(EffectID effect, eADVScreenAnchor anchor) {
    EffectScreen_CharaBehind(effect, anchor, 0, 0, 0);
}

// Both flags differ from Effect here: looped and behind.
void ADVScriptCommandInherited::EffectLoop_CharaBehind(EffectID effect, Stand pos, float x, float y, float rotate) {
    m_Player->PlayEffect(effect, pos, {x, y}, rotate, LOOP, BEHIND);
}

void ADVScriptCommandInherited::EffectLoop_CharaBehind(EffectID effect, Stand pos) {
    EffectLoop_CharaBehind(effect, pos, 0, 0, 0);
}

// As EffectCharaLoop, but behind the characters.
void ADVScriptCommandInherited::EffectCharaLoop_CharaBehind(EffectID effect, Chara chara, eADVCharaAnchor anchor,
                                                            float x, float y, float rotate) {
    m_Player->PlayEffect(effect, chara, anchor, {x, y}, rotate, LOOP, BEHIND);
}

void ADVScriptCommandInherited::EffectCharaLoop_CharaBehind(EffectID effect, Chara chara, eADVCharaAnchor anchor) {
    EffectCharaLoop_CharaBehind(effect, chara, anchor, 0, 0, 0);
}

// As EffectScreenLoop, but behind the characters.
void ADVScriptCommandInherited::EffectScreenLoop_CharaBehind(EffectID effect, eADVScreenAnchor anchor, float x, float y,
                                                             float rotate) {
    m_Player->PlayEffectScreen(effect, anchor, {x, y}, rotate, LOOP, BEHIND);
}

void ADVScriptCommandInherited::EffectScreenLoop_CharaBehind(EffectID effect, eADVScreenAnchor anchor) {
    EffectScreenLoop_CharaBehind(effect, anchor, 0, 0, 0);
}

// Takes the same pair of effects as EffectLoopTarget, with the rotation fixed at 0, and differs in
// depth alone.
void ADVScriptCommandInherited::EffectLoopTarget_CharaBehind(EffectID effect, EffectID after, Stand pos, float x,
                                                             float y) {
    m_Player->EffectLoopTarget(effect, after, pos, {x, y}, 0, BEHIND);
}

void ADVScriptCommandInherited::EffectLoopTarget_CharaBehind(EffectID effect, EffectID after, Stand pos) {
    EffectLoopTarget_CharaBehind(effect, after, pos, 0, 0);
}

// The character form of the pair, behind the characters.
void ADVScriptCommandInherited::EffectCharaLoopTarget_CharaBehind(EffectID effect, EffectID after, Chara chara,
                                                                  eADVCharaAnchor anchor, float x, float y) {
    m_Player->EffectCharaLoopTarget(effect, after, chara, anchor, {x, y}, 0, BEHIND);
}

void ADVScriptCommandInherited::EffectCharaLoopTarget_CharaBehind(EffectID effect, EffectID after, Chara chara,
                                                                  eADVCharaAnchor anchor) {
    EffectCharaLoopTarget_CharaBehind(effect, after, chara, anchor, 0, 0);
}

// The screen form of the pair, behind the characters. The 0 before the depth flag is the rotation,
// which the row cannot set.
void ADVScriptCommandInherited::EffectScreenLoopTarget_CharaBehind(EffectID effect, EffectID after,
                                                                   eADVScreenAnchor anchor, float x, float y) {
    m_Player->EffectScreenLoopTarget(effect, after, anchor, {x, y}, 0, BEHIND);
}

// Fills in only the two offsets, as the long form takes no rotation.
void ADVScriptCommandInherited::EffectScreenLoopTarget_CharaBehind(EffectID effect, EffectID after,
                                                                   eADVScreenAnchor anchor) {
    EffectScreenLoopTarget_CharaBehind(effect, after, anchor, 0, 0);
}
