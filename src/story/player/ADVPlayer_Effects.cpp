/*
 * Turns the places a story script can name (a stand position, a part of a character, a height on
 * the screen) into 3D positions and passes them to the effect manager. The operations resolve
 * their place through one of three PlaceOf overloads, then play an effect, play one that hands
 * over to a looping one, or play the preset. A stand position or a character may yield no place,
 * and then nothing is played, while a screen anchor gives a place every time. Emotions take
 * another path: effect, looping and default position come from the emotion's database row.
 */
#include "story/ADVUtility.h"
#include "story/player/ADVPlayer.h"
#include "story/stage/ADVEffectManager.h"
#include "story/stage/StandPicManager.h"
#include "story/ui/ADVUI.h"

namespace {

using ePlayType = ADVEffectManager::ePlayType;

/// Effects are made facing away from the camera.
Quaternion Facing(float rotate) {
    // Only the turn about z is the caller's; the half turn about y is the same for every effect
    // placed here.
    return Quaternion::Euler(0, 180, rotate);
}

// ClampForever holds the first effect on its last frame instead of ending it, so there is no gap
// before the reserved effect takes over. That one runs with Loop and under the same play type,
// which is why the type is passed twice.
void PlayThenLoop(ADVEffectManager& effects, ePlayType type, const std::string& effectID,
                  const std::string& afterEffectID, Vector3 place, float rotate, bool isBehind) {
    effects.PlayAndReserveNextEffect(type, effectID, place, Facing(rotate), WrapMode::ClampForever, type, afterEffectID,
                                     WrapMode::Loop, isBehind);
}

} // namespace

// The offset is added before the conversion, so it is measured in the flat space of the stand
// positions and not in 3D units. A value that is no stand position gives nullopt, which callers
// take as nothing to play.
std::optional<Vector3> ADVPlayer::PlaceOf(eADVStandPosition position, Vector2 offset) const {
    if (!ADVUtility::IsStandPosition(position)) {
        return std::nullopt;
    }
    return m_StandPicManager->ConvertPositionTo3D(ADVUtility::GetStandPosition(position).XY() + offset);
}

// Gives nullopt when the character has no stand picture at the moment, so an effect on an absent
// character is skipped.
std::optional<Vector3> ADVPlayer::PlaceOf(const std::string& charaID, eADVCharaAnchor anchor, Vector2 offset) const {
    const Handle<ADVStandPic> pic = m_StandPicManager->GetStandPic(charaID);
    if (!pic) {
        return std::nullopt;
    }
    // The offset is a copy, so the anchor's position can be added to it without reaching the
    // caller. The sum is then converted in one go, as for a stand position.
    switch (anchor) {
    case eADVCharaAnchor::Center: offset += pic->GetCharaPositionWithRot(); break;
    case eADVCharaAnchor::Face: offset += pic->GetCharaFacePositionWithRot(); break;
    case eADVCharaAnchor::Bottom: offset += pic->GetCharaFootPositionWithRot(); break;
    }
    return m_StandPicManager->ConvertPositionTo3D(offset);
}

// The anchor moves only y, by half the height of the UI, counted from its middle. With a height of
// 1000 and an offset y of -40, Upper gives 500 - 40 = 460 and Lower gives -500 - 40 = -540; any
// other anchor leaves -40. The height is read on each call, so a resized UI is followed.
Vector3 ADVPlayer::PlaceOf(eADVScreenAnchor anchor, Vector2 offset) const {
    const float halfHeight = m_UI->RectTransform()->Size().y / 2;
    offset.y += anchor == eADVScreenAnchor::Upper ? halfHeight : anchor == eADVScreenAnchor::Lower ? -halfHeight : 0;
    return Vector3(m_UI->ConvertPositionTo3D(offset.x, offset.y));
}

void ADVPlayer::PlayEffect(const std::string& effectID, eADVStandPosition position, Vector2 offset, float rotate,
                           bool loop, bool isBehind) {
    if (const auto place = PlaceOf(position, offset)) {
        m_ADVEffectManager->PlayProcess(ePlayType::Normal, effectID, *place, Facing(rotate), loop, isBehind);
    }
}

// The place is worked out once and serves both effects, so the looping one does not follow a stand
// position or offset given later.
void ADVPlayer::EffectLoopTarget(const std::string& effectID, const std::string& afterEffectID,
                                 eADVStandPosition position, Vector2 offset, float rotate, bool isBehind) {
    if (const auto place = PlaceOf(position, offset)) {
        PlayThenLoop(*m_ADVEffectManager, ePlayType::Normal, effectID, afterEffectID, *place, rotate, isBehind);
    }
}

void ADVPlayer::PlayEffectPreset(eADVStandPosition position, Vector2 offset, float rotate, bool isBehind) {
    if (const auto place = PlaceOf(position, offset)) {
        m_ADVEffectManager->PlayPreset(*place, Facing(rotate), isBehind);
    }
}

void ADVPlayer::PlayEffect(const std::string& effectID, const std::string& ADVCharaID, eADVCharaAnchor anchor,
                           Vector2 offset, float rotate, bool loop, bool isBehind) {
    if (const auto place = PlaceOf(ADVCharaID, anchor, offset)) {
        m_ADVEffectManager->PlayProcess(ePlayType::Normal, effectID, *place, Facing(rotate), loop, isBehind);
    }
}

void ADVPlayer::EffectCharaLoopTarget(const std::string& effectID, const std::string& afterEffectID,
                                      const std::string& ADVCharaID, eADVCharaAnchor anchor, Vector2 offset,
                                      float rotate, bool isBehind) {
    if (const auto place = PlaceOf(ADVCharaID, anchor, offset)) {
        PlayThenLoop(*m_ADVEffectManager, ePlayType::Normal, effectID, afterEffectID, *place, rotate, isBehind);
    }
}

void ADVPlayer::PlayEffectPreset(const std::string& ADVCharaID, eADVCharaAnchor anchor, Vector2 offset, float rotate,
                                 bool isBehind) {
    if (const auto place = PlaceOf(ADVCharaID, anchor, offset)) {
        m_ADVEffectManager->PlayPreset(*place, Facing(rotate), isBehind);
    }
}

// Needs no check of the place, since this PlaceOf returns a plain vector. The Screen type must go
// with it, as the position comes from the UI's conversion and not from the stand pictures'.
void ADVPlayer::PlayEffectScreen(const std::string& effectID, eADVScreenAnchor anchor, Vector2 offset, float rotate,
                                 bool loop, bool isBehind) {
    m_ADVEffectManager->PlayProcess(ePlayType::Screen, effectID, PlaceOf(anchor, offset), Facing(rotate), loop,
                                    isBehind);
}

void ADVPlayer::EffectScreenLoopTarget(const std::string& effectID, const std::string& afterEffectID,
                                       eADVScreenAnchor anchor, Vector2 offset, float rotate, bool isBehind) {
    PlayThenLoop(*m_ADVEffectManager, ePlayType::Screen, effectID, afterEffectID, PlaceOf(anchor, offset), rotate,
                 isBehind);
}

void ADVPlayer::PlayEffectScreenPreset(eADVScreenAnchor anchor, Vector2 offset, float rotate, bool isBehind) {
    m_ADVEffectManager->PlayPresetScreen(PlaceOf(anchor, offset), Facing(rotate), isBehind);
}

void ADVPlayer::PlayEmotion(const std::string& charaID, const std::string& emotionID, eADVEmotionPosition position,
                            bool isBehind) {
    const ADVEmotionListDB_Param& emotion = GetADVEmotionParam(emotionID);
    // CharaDefault is a request for the emotion's own position, so it has to be replaced before
    // the manager is asked for a place.
    if (position == eADVEmotionPosition::CharaDefault) {
        position = emotion.m_DefaultPosition;
    }
    const Vector3 place(m_StandPicManager->GetCharaEmoPosition(charaID, position, m_IsEmoOffsetRotate));
    // The loop column is a number: 0 plays the effect once, 1 or more repeats it.
    m_ADVEffectManager->PlayProcess(ePlayType::Emo, emotion.m_EffectID, place, Facing(0), emotion.m_Loop >= 1,
                                    isBehind);
}
