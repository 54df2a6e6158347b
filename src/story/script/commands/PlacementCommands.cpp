/*
 * Places character pictures on the stage and moves, fades and rotates them. A shot replaces the
 * whole line-up at once, using stand positions that an earlier SetCharaShotPosition may have left
 * in positions. The in and out commands treat one character, and the target commands slide a
 * stored group in or out as a block with its spacing kept. Most of the work is done by
 * m_StandPicManager, and the order of calls matters, since a picture must be shown and put at its
 * starting point before its slide begins. Movements take a time in seconds, and separate wait
 * commands hold the script for them.
 */
#include "platform/ui/Layout.h"
#include "story/ADVUtility.h"
#include "story/player/ADVPlayer.h"
#include "story/script/ADVScriptCommandInherited.h"
#include "story/stage/ADVStandPic.h"
#include "story/stage/StandPicManager.h"

namespace {

using enum eADVStandPosition;

constexpr eADVCurveType LINEAR = eADVCurveType::Linear;
/// The outer positions are drawn first, the middle one last.
constexpr eADVStandPosition BACK_TO_FRONT[] = {RightRight,       LeftLeft,       Right,       Left,
                                               CenterRightRight, CenterLeftLeft, CenterRight, CenterLeft,
                                               CenterHalfRight,  CenterHalfLeft, Center};

/// Where a shown picture stands when it is just off the stage on that side.
float OutsideX(const StandPicManager& stage, const ADVStandPic& pic, eADVSidePosition side) {
    // The layout is rebuilt first so that the width read below is up to date.
    Layout::Rebuild(pic.GetNode());
    // Half the stage plus half the picture puts the edges exactly side by side, measured between
    // their centres. A stage of 1920 and a picture of 600 give 1260, so the left side returns
    // -1260.
    const float distance = (stage.RectTransform()->Size().x + pic.GetNode()->Size().x) / 2;
    return side == eADVSidePosition::LeftSide ? -distance : distance;
}

} // namespace

// Builds a new line-up in two passes: the names are first sorted into slots, then the slots are
// shown and stacked. A slot's index is also its stand position. All CharaShot and CharaShotFade
// overloads end up here, the plain ones with a fade time of 0.
void ADVScriptCommandInherited::CharaShotProcess(const std::vector<std::string>& charaIDs, float fadeSec) {
    m_StandPicManager->HideAllChara();
    CharaIDs slots;
    for (int i = 0; i < Count(charaIDs); ++i) {
        // A character without a preset position falls back to its own index. With two positions
        // set and three characters, the third one goes to slot 2.
        const int slot = HasIndex(positions, i) ? ToInt(positions[i]) : i;
        // An empty name is skipped but still uses up its index, so the names after it keep their
        // own positions. A slot outside the range is dropped, and if two names share a slot the
        // later one wins.
        if (!charaIDs[i].empty() && HasIndex(slots, slot)) {
            slots[slot] = charaIDs[i];
        }
    }
    // The preset positions serve a single shot. Without this the next shot would inherit them.
    positions.clear();
    for (int slot = 0; slot < Count(slots); ++slot) {
        // Slots for which no picture is found are passed over, so gaps in the line-up do no harm
        // to the others.
        if (const auto pic = m_StandPicManager->GetStandPic(slots[slot])) {
            m_StandPicManager->SetCharaEnableRender(slots[slot], true, fadeSec);
            m_StandPicManager->SetChara(slots[slot], static_cast<Stand>(slot), 0, 0, LINEAR);
            pic->SetPriorityState(ADVStandPic::ePriorityState::Normal);
        }
    }
    for (const Stand slot : BACK_TO_FRONT) {
        // Each call moves its picture behind all its siblings in the list, so the last call
        // decides which one ends up on top. The order of BACK_TO_FRONT must therefore be kept.
        m_StandPicManager->SetAsLastSibling(slots[ToInt(slot)]);
    }
    CharaHighlightResetAll();
    m_Player->EndBatch();
    m_StandPicManager->LoadRecentPicMax();
}

// Picks the group member that must be just off the stage for the whole group to be measured from
// it. The left side yields the highest used index and the other side the lowest: with indexes 1
// and 3 filled, left gives 3 and right gives 1. The result is -1 when no target is set, and
// callers must check for that before indexing.
int ADVScriptCommandInherited::FindReferenceTarget(eADVSidePosition side) const {
    int found = -1;
    for (int pos = 0; pos < Count(m_TargetADVCharaIDs); ++pos) {
        if (!m_TargetADVCharaIDs[pos].empty() && (found < 0 || side == eADVSidePosition::LeftSide)) {
            found = pos;
        }
    }
    return found;
}

// Shared ending for commands that take a whole group off the stage. It resets both the normal and
// the talker highlights.
void ADVScriptCommandInherited::ResetHighlightsAfterExit() {
    CharaHighlightResetAll();
    m_Player->CharaHighlightTalkerResetAll();
    m_StandPicManager->LoadRecentPicMax();
}

void ADVScriptCommandInherited::CharaShot(Chara chara) {
    CharaShotProcess({chara}, 0);
}

void ADVScriptCommandInherited::CharaShot(Chara chara, Chara chara2) {
    CharaShotProcess({chara, chara2}, 0);
}

void ADVScriptCommandInherited::CharaShot(Chara chara, Chara chara2, Chara chara3) {
    CharaShotProcess({chara, chara2, chara3}, 0);
}

void ADVScriptCommandInherited::CharaShot(Chara chara, Chara chara2, Chara chara3, Chara chara4) {
    CharaShotProcess({chara, chara2, chara3, chara4}, 0);
}

void ADVScriptCommandInherited::CharaShot(Chara chara, Chara chara2, Chara chara3, Chara chara4, Chara chara5) {
    CharaShotProcess({chara, chara2, chara3, chara4, chara5}, 0);
}

void ADVScriptCommandInherited::CharaShotFade(Chara chara, float sec) {
    CharaShotProcess({chara}, sec);
}

void ADVScriptCommandInherited::CharaShotFade(Chara chara, Chara chara2, float sec) {
    CharaShotProcess({chara, chara2}, sec);
}

void ADVScriptCommandInherited::CharaShotFade(Chara chara, Chara chara2, Chara chara3, float sec) {
    CharaShotProcess({chara, chara2, chara3}, sec);
}

void ADVScriptCommandInherited::CharaShotFade(Chara chara, Chara chara2, Chara chara3, Chara chara4, float sec) {
    CharaShotProcess({chara, chara2, chara3, chara4}, sec);
}

void ADVScriptCommandInherited::CharaShotFade(Chara chara, Chara chara2, Chara chara3, Chara chara4, Chara chara5,
                                              float sec) {
    CharaShotProcess({chara, chara2, chara3, chara4, chara5}, sec);
}

void ADVScriptCommandInherited::SetCharaShotPosition(Stand pos) {
    // The list is replaced, not extended, and is kept until the next shot uses it. Entries pair up
    // with the shot's characters by index. Nothing is checked here; CharaShotProcess drops
    // positions that do not fit.
    positions = {pos};
}

void ADVScriptCommandInherited::SetCharaShotPosition(Stand pos, Stand pos2) {
    positions = {pos, pos2};
}

void ADVScriptCommandInherited::SetCharaShotPosition(Stand pos, Stand pos2, Stand pos3) {
    positions = {pos, pos2, pos3};
}

void ADVScriptCommandInherited::SetCharaShotPosition(Stand pos, Stand pos2, Stand pos3, Stand pos4) {
    positions = {pos, pos2, pos3, pos4};
}

void ADVScriptCommandInherited::SetCharaShotPosition(Stand pos, Stand pos2, Stand pos3, Stand pos4, Stand pos5) {
    positions = {pos, pos2, pos3, pos4, pos5};
}

void ADVScriptCommandInherited::CharaOutAll() {
    m_StandPicManager->HideAllChara();
    ResetHighlightsAfterExit();
}

void ADVScriptCommandInherited::CharaOutAllFade(float sec) {
    m_StandPicManager->HideAllCharaFade(sec);
    ResetHighlightsAfterExit();
}

void ADVScriptCommandInherited::CharaIn(Chara chara, Stand pos) {
    // The position is tested before anything is touched, so a bad one leaves the character exactly
    // as it was. The other CharaIn and CharaInFade commands do the same.
    if (!ADVUtility::IsStandPosition(pos)) {
        return;
    }
    m_StandPicManager->SetCharaEnableRender(chara, true, 0);
    m_StandPicManager->SetChara(chara, pos, 0, 0, LINEAR);
}

void ADVScriptCommandInherited::CharaIn(Chara chara, Stand pos, eADVSidePosition side, float sec, eADVCurveType curve) {
    CharaIn(chara, pos, side, sec, curve, 0);
}

void ADVScriptCommandInherited::CharaIn(Chara chara, Stand pos, eADVSidePosition side, float sec, eADVCurveType curve,
                                        float x) {
    if (!ADVUtility::IsStandPosition(pos)) {
        return;
    }
    m_StandPicManager->SetCharaEnableRender(chara, true, 0);
    // With a time of 0 this puts the picture at the chosen side at once, as the starting point of
    // the slide. It has to come before SetChara, which then moves it to its stand position plus x
    // over sec.
    m_StandPicManager->SetCharaScreenSide(chara, side, 0, 0, LINEAR, false);
    m_StandPicManager->SetChara(chara, pos, x, sec, curve);
    CharaHighlightReset(chara);
}

void ADVScriptCommandInherited::CharaOut(Chara chara) {
    // A plain exit is a fade of 0 seconds, so it shares the highlight resets with CharaOutFade.
    CharaOutFade(chara, 0);
}

void ADVScriptCommandInherited::CharaOut(Chara chara, eADVSidePosition side, float sec, eADVCurveType curve) {
    // The picture is made fully visible first, because this exit is a slide and not a fade.
    m_StandPicManager->SetCharaEnableRender(chara, true, 0);
    m_StandPicManager->SetCharaScreenSide(chara, side, 0, sec, curve, false);
    CharaHighlightReset(chara);
    m_Player->CharaHighlightTalkerResetAll();
    m_StandPicManager->LoadRecentPicMax();
}

void ADVScriptCommandInherited::CharaInFade(Chara chara, Stand pos, float sec) {
    if (!ADVUtility::IsStandPosition(pos)) {
        return;
    }
    // Only the fade takes time here; the position is set at once, so the picture appears in place.
    m_StandPicManager->SetCharaEnableRender(chara, true, sec);
    m_StandPicManager->SetChara(chara, pos, 0, 0, LINEAR);
    CharaHighlightReset(chara);
}

void ADVScriptCommandInherited::CharaInFade(Chara chara, Stand pos, eADVSidePosition side, float sec,
                                            eADVCurveType curve) {
    CharaInFade(chara, pos, side, sec, curve, 0);
}

void ADVScriptCommandInherited::CharaInFade(Chara chara, Stand pos, eADVSidePosition side, float sec,
                                            eADVCurveType curve, float x) {
    if (!ADVUtility::IsStandPosition(pos)) {
        return;
    }
    // Hiding the picture first makes the fade start from nothing even if the character was already
    // on show. It is then moved to the side unseen, and the fade and the slide start together with
    // the same duration.
    m_StandPicManager->SetCharaEnableRender(chara, false, 0);
    m_StandPicManager->SetCharaScreenSide(chara, side, 0, 0, LINEAR, false);
    m_StandPicManager->SetCharaEnableRender(chara, true, sec);
    m_StandPicManager->SetChara(chara, pos, x, sec, curve);
    CharaHighlightReset(chara);
}

void ADVScriptCommandInherited::CharaOutFade(Chara chara, float sec) {
    CharaHighlightReset(chara);
    m_Player->CharaHighlightTalkerResetAll();
    m_StandPicManager->SetCharaEnableRender(chara, false, sec);
    m_StandPicManager->LoadRecentPicMax();
}

void ADVScriptCommandInherited::CharaOutFade(Chara chara, eADVSidePosition side, float sec, eADVCurveType curve) {
    CharaHighlightReset(chara);
    m_Player->CharaHighlightTalkerResetAll();
    // The fade and the slide below get the same time, so the picture vanishes while it moves
    // towards the side.
    m_StandPicManager->SetCharaEnableRender(chara, false, sec);
    m_StandPicManager->SetCharaScreenSide(chara, side, 0, sec, curve, false);
    m_StandPicManager->LoadRecentPicMax();
}

void ADVScriptCommandInherited::SetTarget(Chara chara, Chara chara2, Chara chara3, Chara chara4, Chara chara5) {
    // The arguments take indexes 0 to 4, and CharaInTarget uses the index both as the stand
    // position and to look up CHARA_POSITION. The list stays set after CharaInTarget and
    // CharaOutTarget, so one SetTarget can serve both.
    m_TargetADVCharaIDs = {chara, chara2, chara3, chara4, chara5};
    std::ranges::replace_if(m_TargetADVCharaIDs, &ADVUtility::IsEmptyADVCharaID, "");
}

void ADVScriptCommandInherited::CharaInTarget(eADVSidePosition side, float sec, eADVCurveType curve, float x) {
    const int first = FindReferenceTarget(side);
    const Handle<ADVStandPic> reference =
        first < 0 ? nullptr : m_StandPicManager->GetStandPic(m_TargetADVCharaIDs[first]);
    // Covers both an empty group and a reference member without a picture. In either case nobody
    // is moved.
    if (!reference) {
        return;
    }
    // The reference must be shown before OutsideX measures it.
    m_StandPicManager->SetCharaEnableRender(m_TargetADVCharaIDs[first], true, 0);
    // One shift serves the whole group. If the reference belongs at 300 and must start at -1260,
    // the shift is -1560, and a member that belongs at -300 starts at -1860, so the distance of
    // 600 between them is kept.
    const float shift = OutsideX(*m_StandPicManager, *reference, side) - ADVDefine::CHARA_POSITION[first];
    for (int pos = 0; pos < Count(m_TargetADVCharaIDs); ++pos) {
        const std::string& chara = m_TargetADVCharaIDs[pos];
        if (const auto pic = m_StandPicManager->GetStandPic(chara)) {
            m_StandPicManager->SetCharaEnableRender(chara, true, 0);
            // The starting point leaves out x, which is applied only to the destination in the
            // next call.
            pic->SetAnchoredPosition({ADVDefine::CHARA_POSITION[pos] + shift, 0});
            m_StandPicManager->SetChara(chara, static_cast<Stand>(pos), x, sec, curve);
        }
    }
    CharaHighlightResetAll();
}

void ADVScriptCommandInherited::CharaInTarget(eADVSidePosition side, float sec, eADVCurveType curve) {
    CharaInTarget(side, sec, curve, 0);
}

void ADVScriptCommandInherited::CharaOutTarget(eADVSidePosition side, float sec, eADVCurveType curve) {
    const int first = FindReferenceTarget(side);
    const Handle<ADVStandPic> reference =
        first < 0 ? nullptr : m_StandPicManager->GetStandPic(m_TargetADVCharaIDs[first]);
    if (!reference) {
        return;
    }
    m_StandPicManager->SetCharaEnableRender(m_TargetADVCharaIDs[first], true, 0);
    // The way out is measured from where the reference stands now, not from the position table, so
    // earlier moves are taken into account. With the reference at 200 and a goal of 1260, the
    // shift is 1060, and a member at 500 ends at 1560.
    const float shift = OutsideX(*m_StandPicManager, *reference, side) - reference->GetNode()->AnchoredPosition().x;
    for (const std::string& chara : m_TargetADVCharaIDs) {
        if (const auto pic = m_StandPicManager->GetStandPic(chara)) {
            m_StandPicManager->SetCharaEnableRender(chara, true, 0);
            // The shift is a distance to travel and not a destination, so members keep their
            // spacing and their height.
            pic->Move({shift, 0}, sec, curve, true);
        }
    }
    ResetHighlightsAfterExit();
}

void ADVScriptCommandInherited::WaitCharaFade() {
    m_Player->WaitCharaFade();
    m_Player->EndBatch();
}

void ADVScriptCommandInherited::CharaAlignment(float sec, eADVCurveType curve) {
    m_StandPicManager->CharaAlignment(sec, curve);
}

void ADVScriptCommandInherited::CharaSwap(Chara chara, Chara chara2, float sec, eADVCurveType curve) {
    // Both places are read before either picture moves. Otherwise an immediate move of the first
    // would change what is read for the second.
    const Vector2 place = m_StandPicManager->GetCharaPosition(chara);
    const Vector2 place2 = m_StandPicManager->GetCharaPosition(chara2);
    if (const auto pic = m_StandPicManager->GetStandPic(chara)) {
        pic->MoveTo(place2, sec, curve, false);
    }
    if (const auto pic = m_StandPicManager->GetStandPic(chara2)) {
        pic->MoveTo(place, sec, curve, false);
    }
}

void ADVScriptCommandInherited::CharaPosition(Chara chara, Stand pos, float x, float y) {
    const auto pic = m_StandPicManager->GetStandPic(chara);
    // A missing picture or an invalid position leaves everything unchanged; CharaMove tests the
    // same two things.
    if (pic && ADVUtility::IsStandPosition(pos)) {
        // The offset is added to the stand position, not to the current place. A stand at (300, 0)
        // with an offset of (20, -10) gives (320, -10).
        pic->SetAnchoredPosition(ADVUtility::GetStandPosition(pos).XY() + Vector2(x, y));
    }
}

void ADVScriptCommandInherited::CharaMove(Chara chara, Stand pos, float x, float sec, eADVCurveType curve) {
    CharaMove(chara, pos, x, 0, sec, curve);
}

void ADVScriptCommandInherited::CharaMove(Chara chara, Stand pos, float x, float y, float sec, eADVCurveType curve) {
    const auto pic = m_StandPicManager->GetStandPic(chara);
    if (pic && ADVUtility::IsStandPosition(pos)) {
        // The destination is absolute, so repeating the same row does not carry the picture any
        // further.
        pic->MoveTo(ADVUtility::GetStandPosition(pos).XY() + Vector2(x, y), sec, curve, false);
    }
}

void ADVScriptCommandInherited::WaitCharaMove() {
    m_Player->WaitMove();
    m_Player->EndBatch();
}

void ADVScriptCommandInherited::CharaRotate(Chara chara, float pivotX, float pivotY, float angle, float sec,
                                            eADVCurveType curve) {
    if (const auto pic = m_StandPicManager->GetStandPic(chara)) {
        pic->RotatePivot({pivotX, pivotY}, angle, sec, curve);
    }
}

void ADVScriptCommandInherited::CharaRotate(Chara chara, eADVCharaAnchor anchor, float angle, float sec,
                                            eADVCurveType curve) {
    if (const auto pic = m_StandPicManager->GetStandPic(chara)) {
        pic->Rotate(anchor, angle, sec, curve);
    }
}

void ADVScriptCommandInherited::CharaRotate(Chara chara, eADVCharaAnchor anchor, float angle, float sec) {
    CharaRotate(chara, anchor, angle, sec, LINEAR);
}

void ADVScriptCommandInherited::CharaRotateReset(Chara chara, float sec) {
    if (const auto pic = m_StandPicManager->GetStandPic(chara)) {
        // The picture's present pivot is passed back in, so that only the angle returns to 0 and
        // the pivot is left as it was.
        pic->RotatePivot(pic->GetRotatePivot(), 0, sec, LINEAR);
    }
}

void ADVScriptCommandInherited::WaitCharaRotate(Chara chara) {
    // This overload waits for one character, the one without arguments for rotation in general.
    m_Player->WaitCharaRotate(chara);
    m_Player->EndBatch();
}

void ADVScriptCommandInherited::WaitCharaRotate() {
    m_Player->WaitRotate();
    m_Player->EndBatch();
}
