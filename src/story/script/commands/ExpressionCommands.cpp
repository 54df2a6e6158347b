/*
 * Turns script rows about a character's look into calls on the stage: motion, face, pose, emotion,
 * highlight, draw order and opacity. Commands that act on the picture itself look it up in
 * m_StandPicManager first, while emotions, highlights and waits go through m_Player. Both pointers
 * come from Setup, which must have run with a valid player before a command here is called. A wait
 * command first starts its wait on the player and then ends the batch.
 */
#include "story/player/ADVPlayer.h"
#include "story/script/ADVScriptCommandInherited.h"
#include "story/stage/ADVEffectManager.h"
#include "story/stage/ADVStandPic.h"
#include "story/stage/StandPicManager.h"

void ADVScriptCommandInherited::CharaMot(Chara chara, Motion motion) {
    // When the lookup finds no picture, the command does nothing and reports nothing. CharaFace,
    // CharaPose and CharaTransparency follow the same rule.
    if (const auto pic = m_StandPicManager->GetStandPic(chara)) {
        pic->PlayMotion(motion);
    }
}

void ADVScriptCommandInherited::WaitMotion() {
    // No character is passed on, so the wait is not tied to one picture.
    m_Player->WaitMotion();
    m_Player->EndBatch();
}

void ADVScriptCommandInherited::CharaFace(Chara chara, eADVFace face) {
    if (const auto pic = m_StandPicManager->GetStandPic(chara)) {
        pic->ApplyFace(face);
    }
}

void ADVScriptCommandInherited::CharaPose(Chara chara, Pose pose) {
    if (const auto pic = m_StandPicManager->GetStandPic(chara)) {
        pic->ApplyPose(pose);
    }
}

void ADVScriptCommandInherited::CharaEmotion(Chara chara, Emotion emotion) {
    // Rows that give no position get CharaDefault; the longer overload does the work.
    CharaEmotion(chara, emotion, eADVEmotionPosition::CharaDefault);
}

void ADVScriptCommandInherited::CharaEmotion(Chara chara, Emotion emotion, eADVEmotionPosition pos) {
    m_Player->PlayEmotion(chara, emotion, pos, false);
}

// The player resolves the emotion to its parameters, and the effect manager then stops by the
// effect id found there.
void ADVScriptCommandInherited::EmotionEnd(Chara chara, Emotion emotion) {
    // It ends at every character.
    m_Player->GetADVEffectManager()->Stop(m_Player->GetADVEmotionParam(emotion).m_EffectID);
}

void ADVScriptCommandInherited::WaitEmotion(Chara chara, Emotion emotion) {
    // The player is told the emotion only, so the wait is not narrowed to the given character.
    m_Player->WaitEmotion(emotion);
    m_Player->EndBatch();
}

void ADVScriptCommandInherited::EmotionOffsetRotateMode(bool enable) {
    m_Player->SetEnableEmoOffsetRotate(enable);
}

void ADVScriptCommandInherited::CharaHighlight(Chara chara) {
    m_Player->CharaHighlight(chara);
}

void ADVScriptCommandInherited::CharaHighlightAll() {
    m_Player->CharaHighlightAll();
}

void ADVScriptCommandInherited::CharaHighlightReset(Chara chara) {
    m_Player->CharaHighlightDefault(chara);
}

void ADVScriptCommandInherited::CharaHighlightResetAll() {
    m_Player->CharaHighlightDefaultAll();
}

void ADVScriptCommandInherited::CharaShading(Chara chara) {
    m_Player->CharaShading(chara);
}

void ADVScriptCommandInherited::CharaShadingAll() {
    m_Player->CharaShadingAll();
}

void ADVScriptCommandInherited::CharaHighlightTalker(Chara chara) {
    m_Player->CharaHighlightTalker(chara);
}

void ADVScriptCommandInherited::CharaPriorityTop(Chara chara) {
    m_StandPicManager->CharaPriorityTop(chara);
}

void ADVScriptCommandInherited::CharaPriorityTopSet(Chara chara) {
    m_StandPicManager->SetAsTopSetGroupLastSibling(chara);
}

void ADVScriptCommandInherited::CharaPriorityBottom(Chara chara) {
    m_StandPicManager->CharaPriorityBottom(chara);
}

void ADVScriptCommandInherited::CharaPriorityBottomSet(Chara chara) {
    m_StandPicManager->SetAsBottomSetGroupFirstSibling(chara);
}

void ADVScriptCommandInherited::CharaPriorityReset(Chara chara) {
    m_StandPicManager->CharaPriorityReset(chara);
}

void ADVScriptCommandInherited::CharaTransparency(Chara chara, uint32_t percent, float sec, eADVCurveType curve) {
    if (const auto pic = m_StandPicManager->GetStandPic(chara)) {
        pic->AlphaTo(percent, sec, curve);
    }
}

void ADVScriptCommandInherited::CharaTransparencyAll(uint32_t percent, float sec, eADVCurveType curve) {
    m_StandPicManager->AlphaToAll(percent, sec, curve);
}

void ADVScriptCommandInherited::CharaTransparencyResetAll() {
    constexpr uint32_t OPAQUE_PERCENT = 100;
    // With a time of 0 there is no transition to shape, so the choice of curve makes no difference
    // here.
    CharaTransparencyAll(OPAQUE_PERCENT, 0, eADVCurveType::Linear);
}
