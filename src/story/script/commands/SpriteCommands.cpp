/*
 * Controls the numbered sprites of a script: loading, visibility, position, scale, colour and
 * fades. Changes go to m_SpriteManager under the sprite's id, and the overloads without a time
 * pass 0 so that they take effect at once. The wait commands go to the player instead, either for
 * one id or for ANY_TARGET, and then end the batch.
 */
#include "story/player/ADVPlayer.h"
#include "story/script/ADVScriptCommandInherited.h"
#include "story/stage/ADVSpriteManager.h"

void ADVScriptCommandInherited::SpriteSet(uint32_t id, Picture file) {
    // The batch goes on only when SetUse returns true. On false it ends here, so the rows that
    // follow are not run in the same batch.
    if (!m_SpriteManager->SetUse(id, file)) {
        m_Player->EndBatch();
    }
}

void ADVScriptCommandInherited::SpriteVisible(uint32_t id, bool visible) {
    m_SpriteManager->EnableRender(id, visible);
}

void ADVScriptCommandInherited::SpritePos(uint32_t id, float x, float y) {
    SpritePos(id, x, y, 0);
}

void ADVScriptCommandInherited::SpritePos(uint32_t id, float x, float y, float sec) {
    m_SpriteManager->Move(id, {x, y}, sec);
}

void ADVScriptCommandInherited::SpriteScale(uint32_t id, float x, float y) {
    SpriteScale(id, x, y, 0);
}

void ADVScriptCommandInherited::SpriteScale(uint32_t id, float x, float y, float sec) {
    m_SpriteManager->Scale(id, {x, y}, sec);
}

void ADVScriptCommandInherited::SpriteColor(uint32_t id, Color color) {
    SpriteColor(id, color, 0);
}

void ADVScriptCommandInherited::SpriteColor(uint32_t id, Color color, float sec) {
    m_SpriteManager->SetColor(id, color, sec);
}

void ADVScriptCommandInherited::SpriteFadeIn(uint32_t id, float sec) {
    m_SpriteManager->SetFadeIn(id, sec);
}

void ADVScriptCommandInherited::SpriteFadeIn(uint32_t id, float sec, float x, float y) {
    SpriteFadeIn(id, sec);
    // The position is set without a duration, so the sprite fades in on the spot and does not
    // slide there.
    SpritePos(id, x, y);
}

void ADVScriptCommandInherited::SpriteFadeOut(uint32_t id, float sec) {
    m_SpriteManager->SetFadeOut(id, sec);
}

void ADVScriptCommandInherited::WaitSpriteFade() {
    // ANY_TARGET takes the place of an id, so the wait is not bound to one sprite. The other waits
    // without an argument do the same.
    m_Player->WaitSpriteFade(ADVPlayer::ANY_TARGET);
    m_Player->EndBatch();
}

void ADVScriptCommandInherited::WaitSpriteFade(uint32_t id) {
    // The player takes a signed target, so an id above 2147483647 would turn negative. This holds
    // for the other waits by id too.
    m_Player->WaitSpriteFade(static_cast<int>(id));
    m_Player->EndBatch();
}

void ADVScriptCommandInherited::WaitSpritePos() {
    m_Player->WaitSpritePos(ADVPlayer::ANY_TARGET);
    m_Player->EndBatch();
}

void ADVScriptCommandInherited::WaitSpritePos(uint32_t id) {
    m_Player->WaitSpritePos(static_cast<int>(id));
    m_Player->EndBatch();
}

void ADVScriptCommandInherited::WaitSpriteScale() {
    m_Player->WaitSpriteScale(ADVPlayer::ANY_TARGET);
    m_Player->EndBatch();
}

void ADVScriptCommandInherited::WaitSpriteScale(uint32_t id) {
    m_Player->WaitSpriteScale(static_cast<int>(id));
    m_Player->EndBatch();
}

void ADVScriptCommandInherited::WaitSpriteColor() {
    m_Player->WaitSpriteColor(ADVPlayer::ANY_TARGET);
    m_Player->EndBatch();
}

void ADVScriptCommandInherited::WaitSpriteColor(uint32_t id) {
    m_Player->WaitSpriteColor(static_cast<int>(id));
    m_Player->EndBatch();
}
