/*
 * Runs the layer of standing pictures: finds a character's picture, shows, hides and places it,
 * and passes on highlighting and shading. m_InstList holds the pictures of the cast, and m_PicList
 * those on stage. Calls that name a character mostly look in the first, so they also reach one off
 * stage, while calls for everybody and the checks on moves, turns and fades go through the second.
 * Update drives the pending pose changes. Prepare must come first, since the pictures read their
 * character data through the player it sets.
 */
#include "story/stage/StandPicManager.h"

#include "platform/render/Material.h"
#include "story/ADVUtility.h"
#include "story/stage/StageSpace.h"

FIELDS(StandPicManager, m_StandPicTemplate, m_CanvasRectTransform, m_PicMaterialBase, m_PosePicMax);
REQUIRED(StandPicManager, m_StandPicTemplate);

namespace {

using Pictures = std::vector<Handle<ADVStandPic>>;

bool AnyOf(const Pictures& pictures, bool (ADVStandPic::*test)() const) {
    return std::ranges::any_of(pictures, [&](const auto& pic) { return (*pic.*test)(); });
}

void ForEach(const Pictures& pictures, void (ADVStandPic::*act)()) {
    for (const auto& pic : pictures) {
        (*pic.*act)();
    }
}

Handle<ADVStandPic> Find(const Pictures& pictures, const std::string& advCharaID) {
    return FindFirst(pictures, [&](const auto& pic) { return pic->ADVCharaID() == advCharaID; });
}

} // namespace

void StandPicManager::Prepare(const Handle<ADVPlayer>& player) {
    m_Player = player;
    ClearNeedList();
    Destroy();
}

void StandPicManager::Destroy() {
    m_PicList.clear();
    for (const auto& pic : std::exchange(m_InstList, {})) {
        pic->UnloadSprites();
        pic->GetNode()->DestroyNow();
    }
}

void StandPicManager::Update() {
    for (const auto& pic : m_InstList) {
        pic->UpdateApplyPose();
    }
}

bool StandPicManager::IsDoneApplyPose() const {
    return std::ranges::all_of(m_InstList, [](const auto& pic) { return pic->IsDoneApplyPose(); });
}

Handle<ADVStandPic> StandPicManager::GetStandPic(const std::string& advCharaID) const {
    return Find(m_InstList, advCharaID);
}

void StandPicManager::SetCharaEnableRender(const std::string& advCharaID, bool flg, float fadesec) {
    const auto pic = GetStandPic(advCharaID);
    if (!pic || pic->IsActive() == flg) {
        return;
    }
    if (fadesec <= 0) {
        pic->SetEnableRender(flg);
    } else if (flg) {
        pic->FadeIn(fadesec);
    } else {
        pic->FadeOut(fadesec);
    }
    // Also before showing: one that fades out with everybody else is still listed.
    RemovePicList(pic);
    // A hidden picture is off the list even while it still fades, so IsFading does not wait for
    // it.
    if (flg) {
        m_PicList.push_back(pic);
    }
}

void StandPicManager::HideChara(const std::string& advCharaID) {
    if (const auto pic = GetStandPic(advCharaID)) {
        pic->SetEnableRender(false);
    }
}

void StandPicManager::HideAllChara() {
    for (const auto& pic : std::exchange(m_PicList, {})) {
        pic->SetEnableRender(false);
    }
}

void StandPicManager::HideAllCharaFade(float sec) {
    // They stay listed here, so that IsFading can see the fades.
    for (const auto& pic : m_PicList) {
        pic->FadeOut(sec);
    }
}

void StandPicManager::RemovePicList(const Handle<ADVStandPic>& standPic) {
    RemoveFirst(m_PicList, standPic);
}

bool StandPicManager::IsFading() const {
    return AnyOf(m_PicList, &ADVStandPic::IsFading);
}

bool StandPicManager::IsPlayingMotion() const {
    return AnyOf(m_PicList, &ADVStandPic::IsPlayingMotion);
}

bool StandPicManager::IsMoving() const {
    return AnyOf(m_PicList, &ADVStandPic::IsMoving);
}

bool StandPicManager::IsRotate() const {
    return AnyOf(m_PicList, &ADVStandPic::IsRotate);
}

bool StandPicManager::IsMovingChara(const std::string& charaId) const {
    const auto pic = Find(m_PicList, charaId);
    return pic && pic->IsMoving();
}

bool StandPicManager::IsRotateChara(const std::string& charaId) const {
    const auto pic = Find(m_PicList, charaId);
    return pic && pic->IsRotate();
}

void StandPicManager::SetChara(const std::string& advCharaID, eADVStandPosition standPos, float xOffset, float sec,
                               eADVCurveType curveType) {
    const auto pic = GetStandPic(advCharaID);
    if (!pic || !ADVUtility::IsStandPosition(standPos)) {
        return;
    }
    const Vector2 target{ADVUtility::GetStandPosition(standPos).x + xOffset, 0};
    // A timed move does nothing to a hidden picture, as MoveTo returns early, while the immediate
    // one still places it.
    if (sec > 0) {
        pic->MoveTo(target, sec, curveType);
    } else {
        pic->SetAnchoredPosition(target);
    }
}

void StandPicManager::SetCharaScreenSide(const std::string& advCharaID, eADVSidePosition side, float xOffset, float sec,
                                         eADVCurveType curveType, bool charaOut) {
    const auto pic = GetStandPic(advCharaID);
    if (!pic) {
        return;
    }
    const float half = side == eADVSidePosition::RightSide ? 0.5f : -0.5f;
    // Half of both widths puts the picture just outside: with a layer 1000 wide and a picture 400
    // wide, x is 700, so its near edge lies at 500, the edge of the layer.
    const Vector2 target{(GetNode()->Size().x + pic->GetNode()->Size().x) * half + xOffset, 0};
    if (sec > 0) {
        pic->MoveTo(target, sec, curveType, true);
        return;
    }
    pic->SetAnchoredPosition(target);
    if (charaOut) {
        pic->SetEnableRender(false);
    }
}

void StandPicManager::CharaAlignment(float sec, eADVCurveType curveType) {
    // A copy, as sorting m_PicList itself would lose the order of entry.
    Pictures leftToRight = m_PicList;
    // GetCharaPosition goes by the resting position, so a moving character is sorted by its
    // destination. Equal ones keep their order of entry.
    std::ranges::stable_sort(leftToRight, {}, [](const auto& pic) { return pic->GetCharaPosition().x; });
    const float width = GetNode()->Size().x;
    for (int i = 0; i < Count(leftToRight); ++i) {
        // Leaves equal gaps between neighbours and at both edges: three pictures on a width of
        // 1200 stand at -300, 0 and 300.
        const float x = width * static_cast<float>(i + 1) / static_cast<float>(Count(leftToRight) + 1) - width / 2;
        leftToRight[i]->MoveTo({x, 0}, sec, curveType);
    }
}

Vector2 StandPicManager::GetCharaPosition(const std::string& advCharaID) const {
    const auto pic = GetStandPic(advCharaID);
    // The node's place at this moment, even in the middle of a move, unlike
    // ADVStandPic::GetCharaPosition, which works from the target.
    return pic ? pic->GetNode()->LocalPosition().XY() : Vector2();
}

Vector2 StandPicManager::GetCharaEmoPosition(const std::string& charaID, eADVEmotionPosition position,
                                             bool offsetRotateMode) const {
    const auto pic = GetStandPic(charaID);
    if (!pic) {
        return ConvertPositionTo3D({}).XY();
    }
    if (position == eADVEmotionPosition::CharaBottom) {
        // ConvertPositionTo3D adds the layer's local y, so its anchored y is taken off first and
        // just the difference of the two remains.
        return ConvertPositionTo3D(pic->GetCharaFootPosition() - Vector2(0, GetNode()->AnchoredPosition().y)).XY();
    }
    Vector2 offset = pic->GetEmoOffset();
    // The offset is mirrored for the left and loses its x for the face itself: (80, 40) becomes
    // (-80, 40) or (0, 40). Other positions use it as it is.
    if (position == eADVEmotionPosition::CharaFaceLeft) {
        offset.x = -offset.x;
    } else if (position == eADVEmotionPosition::CharaFace) {
        offset.x = 0;
    }
    // In rotate mode the offset is added first and turns with the picture. Otherwise it is added
    // to the finished face point and keeps its direction.
    const Vector2 point = offsetRotateMode ? pic->CharaPositionToRotPosition(pic->GetCharaFacePosition() + offset)
                                           : pic->GetCharaFacePositionWithRot() + offset;
    return ConvertPositionTo3D(point).XY();
}

Vector3 StandPicManager::ConvertPositionTo3D(Vector2 pos) const {
    // With the layer at y 75, (375, 300) becomes (0.5, 0.5, 0).
    return Vector3(pos.x, pos.y + GetNode()->LocalPosition().y, 0) / StageSpace::PIXELS_PER_UNIT;
}

void StandPicManager::HighlightTalker(const std::optional<std::string>& advCharaID) {
    // Comes before the lighting below, which it would otherwise undo.
    HighlightTalkerResetAll();
    if (advCharaID) {
        AddNextTalkTalkerHighlightCharacter(*advCharaID);
    }
    // Lights the talkers queued by AddNextTalkTalkerHighlightCharacter together with the one named
    // here, even when none is named. Taking the queue empties it, so they count for one call.
    for (const std::string& talker : std::exchange(m_NextTalkTalkerHighlightCharacters, {})) {
        if (const auto pic = GetStandPic(talker)) {
            pic->HighlightTalker();
        }
    }
}

void StandPicManager::HighlightTalkerResetAll() {
    ForEach(m_PicList, &ADVStandPic::HighlightTalkerReset);
}

void StandPicManager::AddNextTalkTalkerHighlightCharacter(const std::string& advCharaID) {
    m_NextTalkTalkerHighlightCharacters.push_back(advCharaID);
}

void StandPicManager::Highlight(const std::string& advCharaID) {
    if (const auto pic = GetStandPic(advCharaID)) {
        pic->Highlight();
    }
}

void StandPicManager::HighlightAll() {
    ForEach(m_PicList, &ADVStandPic::Highlight);
}

void StandPicManager::HighlightDefault(const std::string& advCharaID) {
    if (const auto pic = GetStandPic(advCharaID)) {
        pic->HighlightDefault();
    }
}

void StandPicManager::HighlightDefaultAll() {
    ForEach(m_PicList, &ADVStandPic::HighlightDefault);
}

void StandPicManager::Shading(const std::string& advCharaID) {
    if (const auto pic = GetStandPic(advCharaID)) {
        pic->Shading();
    }
}

void StandPicManager::ShadingAll() {
    ForEach(m_PicList, &ADVStandPic::Shading);
}

void StandPicManager::AlphaToAll(float alpha, float duration, eADVCurveType easeType) {
    // Changes the pictures on stage now; one that enters later is not touched by this call.
    for (const auto& pic : m_PicList) {
        pic->AlphaTo(alpha, duration, easeType);
    }
}

void StandPicManager::SetHDRFactor(const std::string& advCharaID, float hdrFactor) {
    if (const auto pic = GetStandPic(advCharaID)) {
        pic->SetHDRFactor(hdrFactor, 0);
    }
}
