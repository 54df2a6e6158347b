/*
 * Turns script rows about words into calls on the player: spoken lines, novel text and caption
 * cards. The talk commands look up the speaker from the text id, set that character's face and
 * emotion, and then hand over the line. Commands that hand over a text id finish with EndBatch,
 * while those that only set up a look or a position leave the batch open, so several can run ahead
 * of one text. Caption setters go straight to the ADVCaption, whose stored look the next
 * PlayCaption uses.
 */
#include "story/player/ADVPlayer.h"
#include "story/script/ADVScriptCommandInherited.h"
#include "story/stage/ADVCaption.h"
#include "story/stage/ADVStandPic.h"
#include "story/stage/StandPicManager.h"

// A text id without a talker leaves the faces alone, and the calling talk command still goes on to
// its line.
void ADVScriptCommandInherited::ShowTalkerFace(uint32_t textID, eADVFace face) {
    if (const std::optional<std::string> talker = m_Player->GetTalkerADVCharaID(textID)) {
        CharaFace(*talker, face);
    }
}

void ADVScriptCommandInherited::ShowTalkerEmotion(uint32_t textID, const std::string& emotion,
                                                  eADVEmotionPosition pos) {
    if (const std::optional<std::string> talker = m_Player->GetTalkerADVCharaID(textID)) {
        m_Player->PlayEmotion(*talker, emotion, pos, false);
    }
}

// Face and emotion have to be asked for first, because the last call closes the batch through
// EndBatch.
void ADVScriptCommandInherited::CharaTalk(uint32_t textID, eADVFace face, Emotion emotion, eADVEmotionPosition pos) {
    ShowTalkerFace(textID, face);
    ShowTalkerEmotion(textID, emotion, pos);
    CharaTalk(textID);
}

void ADVScriptCommandInherited::CharaTalk(uint32_t textID, eADVFace face, Emotion emotion) {
    CharaTalk(textID, face, emotion, eADVEmotionPosition::CharaDefault);
}

// Plays no emotion at all, unlike the overload above, which passes one on with the default
// position.
void ADVScriptCommandInherited::CharaTalk(uint32_t textID, eADVFace face) {
    ShowTalkerFace(textID, face);
    CharaTalk(textID);
}

void ADVScriptCommandInherited::CharaTalk(uint32_t textID) {
    m_Player->CharaTalk(textID, false);
    m_Player->EndBatch();
}

void ADVScriptCommandInherited::CharaTalkFullVoice(uint32_t textID, eADVFace face, Emotion emotion,
                                                   eADVEmotionPosition pos) {
    ShowTalkerFace(textID, face);
    ShowTalkerEmotion(textID, emotion, pos);
    CharaTalkFullVoice(textID);
}

void ADVScriptCommandInherited::CharaTalkFullVoice(uint32_t textID, eADVFace face, Emotion emotion) {
    CharaTalkFullVoice(textID, face, emotion, eADVEmotionPosition::CharaDefault);
}

void ADVScriptCommandInherited::CharaTalkFullVoice(uint32_t textID, eADVFace face) {
    ShowTalkerFace(textID, face);
    CharaTalkFullVoice(textID);
}

// Takes the same path as CharaTalk(textID), but passes the player true instead of false.
void ADVScriptCommandInherited::CharaTalkFullVoice(uint32_t textID) {
    m_Player->CharaTalk(textID, true);
    m_Player->EndBatch();
}

void ADVScriptCommandInherited::CloseTalk() {
    m_Player->CloseTalk();
}

void ADVScriptCommandInherited::ClearNovelText() {
    m_Player->ClearNovelText();
}

void ADVScriptCommandInherited::NovelAnchorSetting(eADVAnchor anchor, float x, float y) {
    m_Player->SetNovelAnchor(anchor, x, y);
}

void ADVScriptCommandInherited::NovelAnchorSettingDefault() {
    m_Player->SetNovelAnchorDefault();
}

void ADVScriptCommandInherited::AddNovelText(uint32_t textID) {
    m_Player->AddNovelText(textID);
    m_Player->EndBatch();
}

void ADVScriptCommandInherited::NovelInsertLine() {
    m_Player->NovelInsertLine();
}

// Overwrites the poses, the eases, the band's size and picture name and the text alignment, so
// custom setters belong after it.
void ADVScriptCommandInherited::SetCaptionDefault() {
    m_Player->Caption()->SetupDefault();
}

void ADVScriptCommandInherited::SetCaptionBGStart(float posX, float posY, float sclX, float sclY, Color color) {
    m_Player->Caption()->SetCaptionBGStart({posX, posY}, {sclX, sclY}, color);
}

// The idle pose serves twice: the band eases in towards it and later eases out from it.
void ADVScriptCommandInherited::SetCaptionBGIdle(float posX, float posY, float sclX, float sclY, Color color) {
    m_Player->Caption()->SetCaptionBGIdle({posX, posY}, {sclX, sclY}, color);
}

void ADVScriptCommandInherited::SetCaptionBGEnd(float posX, float posY, float sclX, float sclY, Color color) {
    m_Player->Caption()->SetCaptionBGEnd({posX, posY}, {sclX, sclY}, color);
}

// The delay runs before the seconds, so 0.3 s with a delay of 0.2 s ends no earlier than 0.5 s.
void ADVScriptCommandInherited::SetCaptionBGEaseIn(float sec, float delay, eADVCurveType curve) {
    m_Player->Caption()->SetCaptionBGEaseIn(sec, delay, curve);
}

void ADVScriptCommandInherited::SetCaptionBGEaseOut(float sec, float delay, eADVCurveType curve) {
    m_Player->Caption()->SetCaptionBGEaseOut(sec, delay, curve);
}

void ADVScriptCommandInherited::SetCaptionTextStart(float posX, float posY, float sclX, float sclY, Color color) {
    m_Player->Caption()->SetCaptionTextStart({posX, posY}, {sclX, sclY}, color);
}

void ADVScriptCommandInherited::SetCaptionTextIdle(float posX, float posY, float sclX, float sclY, Color color) {
    m_Player->Caption()->SetCaptionTextIdle({posX, posY}, {sclX, sclY}, color);
}

void ADVScriptCommandInherited::SetCaptionTextEnd(float posX, float posY, float sclX, float sclY, Color color) {
    m_Player->Caption()->SetCaptionTextEnd({posX, posY}, {sclX, sclY}, color);
}

// Timed apart from the band; left alone, the caption turns idle when the slower of the two has
// finished.
void ADVScriptCommandInherited::SetCaptionTextEaseIn(float sec, float delay, eADVCurveType curve) {
    m_Player->Caption()->SetCaptionTextEaseIn(sec, delay, curve);
}

void ADVScriptCommandInherited::SetCaptionTextEaseOut(float sec, float delay, eADVCurveType curve) {
    m_Player->Caption()->SetCaptionTextEaseOut(sec, delay, curve);
}

// The band's size changes at once, but the picture name is only read when a caption is played.
void ADVScriptCommandInherited::SetCaptionBGSprite(Picture file, float width, float height) {
    m_Player->Caption()->SetCaptionBGSprite(file, width, height);
}

void ADVScriptCommandInherited::SetCaptionTextAlignment(eADVAnchor anchor) {
    m_Player->Caption()->SetCaptionTextAlignment(anchor);
}

// The batch ends here, so rows that set this caption's look have to stand before it.
void ADVScriptCommandInherited::PlayCaption(uint32_t textID) {
    m_Player->PlayCaption(textID);
    m_Player->EndBatch();
}
