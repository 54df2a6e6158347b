/*
 * Shows the success marks for a mix result, plays the popup in and, after PlayInOut, plays it out
 * by a timer in Update.
 */
#include "shop/scene/MixPopUp.h"

#include "platform/core/Time.h"
#include "ui/framework/AnimUIPlayer.h"

FIELDS(MixPopUp, m_Great, m_Big, m_Anim);
REQUIRED(MixPopUp, m_Anim);

void MixPopUp::PlayIn(int successLv) {
    if (successLv >= 0) {
        if (m_Great) {
            m_Great->SetActive(successLv > 1);
        }
        if (m_Big) {
            m_Big->SetActive(successLv > 0);
        }
    }
    m_Anim->PlayIn();
}

void MixPopUp::PlayOut() {
    m_Anim->PlayOut();
}

void MixPopUp::PlayInOut(int successLv) {
    PlayIn(successLv);
    m_AutoOut = true;
    m_Wait = INTERVAL_INOUT;
}

void MixPopUp::Update() {
    // When the animation has ended the wait starts again in full; clearing the flag keeps it from
    // being refilled every frame.
    if (m_AutoOut && m_Anim->IsEnd()) {
        m_Wait = INTERVAL_INOUT;
        m_AutoOut = false;
    }
    if (m_Wait > 0.0f) {
        m_Wait -= Time::Delta();
        if (m_Wait <= 0.0f) {
            PlayOut();
        }
    }
}
