/*
 * Cycles a character's pictures on a timer and passes the show and hide calls to an optional UI
 * player. PlayIn and Show restart the cycle at the first picture, while PlayOut and Hide leave
 * picture and timer as they are.
 */
#include "quest/map/QuestMapSDChara.h"

#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "ui/framework/AnimUIPlayer.h"

FIELDS(QuestMapSDChara, m_CharaID, m_Sprites, m_Image, m_AnimUIPlayer);

void QuestMapSDChara::Update() {
    if (m_Sprites.empty()) {
        return;
    }
    m_CurrentTime += Time::Delta();
    if (m_CurrentTime > CHANGE_TIME) {
        ApplySprite(m_SpriteIdx + 1);
        // Dropping the excess time means that a long frame still moves on by one picture only.
        m_CurrentTime = 0;
    }
}

void QuestMapSDChara::ApplySprite(int idx) {
    if (m_Sprites.empty()) {
        return;
    }
    // With 3 pictures, index 3 wraps to 0.
    m_SpriteIdx = idx % Count(m_Sprites);
    if (m_Image) {
        m_Image->SetSprite(m_Sprites[m_SpriteIdx]);
    }
}

void QuestMapSDChara::PlayIn() {
    m_CurrentTime = 0;
    ApplySprite(0);
    if (m_AnimUIPlayer) {
        m_AnimUIPlayer->PlayIn();
    }
}

void QuestMapSDChara::Show() {
    m_CurrentTime = 0;
    ApplySprite(0);
    if (m_AnimUIPlayer) {
        m_AnimUIPlayer->Show();
    }
}

void QuestMapSDChara::PlayOut() {
    if (m_AnimUIPlayer) {
        m_AnimUIPlayer->PlayOut();
    }
}

void QuestMapSDChara::Hide() {
    if (m_AnimUIPlayer) {
        m_AnimUIPlayer->Hide();
    }
}
