/*
 * Turns a character to face left, moves it to the UI layer and keeps it in a looping idle pose
 * with blinking. Setup must run first, because it stores the owner and the body ID from which
 * RequestIdleMode picks the clip.
 */
#include "character/runtime/CharacterMenu.h"

#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterHandler.h"
#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"

using namespace CharacterDefine;

void CharacterMenu::Setup(const Handle<CharacterHandler>& charaHndl) {
    m_Owner = charaHndl;
    if (!m_Owner->CharaAnim()) {
        return;
    }
    // The direction comes before the idle request, which reads it to choose between the left and
    // right clips.
    m_Owner->CharaAnim()->ChangeDir(eDir::L, false);
    m_Owner->GetNode()->SetLayerRecursively(Layers::IndexOf("UI"));
    m_BodyID =
        CharacterListDB_Ext::GetParam(DatabaseManager::Current().CharaListDB(), m_Owner->CharaParam()->ViewCharaID())
            .m_BodyID;
    RequestIdleMode(0);
}

void CharacterMenu::RequestIdleMode(float blendSec, float /*delaySec*/) {
    m_Mode = eMode::Idle;
    m_UpdateIdleStep = eUpdateIdleStep::ExecAnimation_Wait;
    m_BlendSec = blendSec;
    // After a failed load there is no model, or one without its clips.
    if (!m_Owner || !m_Owner->IsDonePreparePerfect()) {
        return;
    }
    CharacterAnim& anim = *m_Owner->CharaAnim();
    const bool isLeft = anim.Dir() == eDir::L;
    const char* key = m_BodyID == BODY_ID_SKIRT
                          ? (isLeft ? MENU_MODE_IDLE_SKIRT_L_ACT_KEY : MENU_MODE_IDLE_SKIRT_R_ACT_KEY)
                          : (isLeft ? MENU_MODE_IDLE_L_ACT_KEY : MENU_MODE_IDLE_R_ACT_KEY);
    // A clip that is already running is left alone, so repeated requests do not restart the loop.
    // After a turn the key differs and the other side's clip blends in.
    if (!anim.IsPlayingAnim(key)) {
        anim.PlayAnim(key, WrapMode::Loop, blendSec);
    }
    anim.SetBlink(true);
    anim.SetFacial(FACIAL_ID_BLINK_BATTLE[isLeft ? 0 : 1][0]);
}
