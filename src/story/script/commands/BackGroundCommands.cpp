/*
 * Carries out the script commands for background layers and for shaking. Commands that move, tint,
 * scale or re-anchor a layer look it up by id among the active ones and do nothing when there is
 * none. Waits and shakes are handed to the story player, which keeps track of them. SetBGAnchor
 * and SetBGPivot also put the layer's position right after the change.
 */
#include "story/player/ADVPlayer.h"
#include "story/script/ADVScriptCommandInherited.h"
#include "story/stage/ADVBackGround.h"
#include "story/stage/ADVBackGroundManager.h"
#include "story/stage/ADVShake.h"
#include "story/stage/ADVStandPic.h"
#include "story/stage/StandPicManager.h"

void ADVScriptCommandInherited::BGVisible(uint32_t id, Background file) {
    m_BackGroundManager->Visible(id, file);
}

void ADVScriptCommandInherited::BGScroll(uint32_t id, float x, float y, float sec, eADVCurveType curve) {
    if (const auto layer = m_BackGroundManager->GetActiveMatchIdInstance(id)) {
        layer->MoveTo({x, y}, sec, curve);
    }
}

// Sets the wait on the player and then ends the batch. The id becomes signed because the same
// parameter also takes ANY_TARGET, as the overload without an id passes.
void ADVScriptCommandInherited::WaitBGScroll(uint32_t id) {
    m_Player->WaitBGScroll(static_cast<int>(id));
    m_Player->EndBatch();
}

void ADVScriptCommandInherited::WaitBGScroll() {
    m_Player->WaitBGScroll(ADVPlayer::ANY_TARGET);
    m_Player->EndBatch();
}

// A scroll to (0, 0), so it takes time and follows a curve like any other, and passes over a
// missing layer too.
void ADVScriptCommandInherited::BGScrollReset(uint32_t id, float sec, eADVCurveType curve) {
    BGScroll(id, 0, 0, sec, curve);
}

void ADVScriptCommandInherited::BGColor(uint32_t id, Color start, Color end, float sec, eADVCurveType curve) {
    if (const auto layer = m_BackGroundManager->GetActiveMatchIdInstance(id)) {
        layer->ChangeColor(start, end, sec, curve);
    }
}

void ADVScriptCommandInherited::BGScale(uint32_t id, float scale, float sec, eADVCurveType curve) {
    if (const auto layer = m_BackGroundManager->GetActiveMatchIdInstance(id)) {
        layer->ScaleTo(scale, sec, curve);
    }
}

// The script gives the time before the point here, whereas BGScroll takes the point first.
void ADVScriptCommandInherited::BGPointScale(uint32_t id, float scale, float sec, float x, float y,
                                             eADVCurveType curve) {
    if (const auto layer = m_BackGroundManager->GetActiveMatchIdInstance(id)) {
        layer->PointScaleTo(scale, sec, x, y, curve);
    }
}

void ADVScriptCommandInherited::WaitBGScale(uint32_t id) {
    m_Player->WaitBGScale(static_cast<int>(id));
    m_Player->EndBatch();
}

void ADVScriptCommandInherited::WaitBGScale() {
    m_Player->WaitBGScale(ADVPlayer::ANY_TARGET);
    m_Player->EndBatch();
}

void ADVScriptCommandInherited::SetBGAnchor(uint32_t id, eADVScreenAnchor anchor) {
    const auto layer = m_BackGroundManager->GetActiveMatchIdInstance(id);
    if (!layer) {
        return;
    }
    Node& rect = *layer->RectTransform();
    // Read before the anchor changes and written back afterwards, so the layer keeps the same
    // local position under its new anchor.
    const Vector2 place = rect.LocalPosition().XY();
    layer->SetAnchor(anchor);
    rect.SetLocalPosition(Vector3(place));
}

void ADVScriptCommandInherited::SetBGPivot(uint32_t id, float x, float y) {
    const auto layer = m_BackGroundManager->GetActiveMatchIdInstance(id);
    if (!layer) {
        return;
    }
    Node& rect = *layer->RectTransform();
    const Vector2 pivot(x, y);
    // Moves the position by as much as the pivot moves within the rectangle, so the picture stays
    // where it is. For a size of 100 by 50 and a pivot going from (0.5, 0.5) to (0, 0), that is
    // (-50, -25). The old pivot must be read before SetPivot replaces it.
    const Vector2 place = rect.LocalPosition().XY() + (pivot - rect.Pivot()) * rect.Size();
    layer->SetPivot(pivot);
    rect.SetLocalPosition(Vector3(place));
}

void ADVScriptCommandInherited::StopShake() {
    m_Player->StopShake();
}

void ADVScriptCommandInherited::Shake(eADVShakeType type, float sec) {
    m_Player->ShakeAll(type, sec);
}

void ADVScriptCommandInherited::ShakeChara(eADVShakeType type, float sec) {
    m_Player->ShakeChara(type, sec, false);
}

void ADVScriptCommandInherited::ShakeBG(eADVShakeType type, float sec) {
    m_Player->ShakeBG(type, sec, false);
}

// Shakes one character, and does nothing if that character has no standing picture. The shake
// component is added at the first shake and reused later; UpdateTransform is called each time
// before the shake starts.
void ADVScriptCommandInherited::ShakeChara(eADVShakeType type, float sec, Chara chara) {
    if (const auto pic = m_StandPicManager->GetStandPic(chara)) {
        const Handle<ADVShake> shake = pic->GetNode()->GetOrAddComponent<ADVShake>();
        shake->UpdateTransform();
        m_Player->ShakeOnlyChara(shake, type, sec);
    }
}
