/*
 * Loads, applies and releases the body and face pictures of a character's poses, and gives the
 * points on the picture that effects and turns refer to. ApplyPose records the wanted pose, and
 * UpdateApplyPose tries at once and again on each manager update until the sprites are loaded. It
 * then swaps the body, ends the old pose's booking and lays out body and face. Body slots run
 * parallel to the character's pose list, while one face pattern may serve several poses. In both
 * pose indices -1 stands for none.
 */
#include "story/stage/ADVStandPic.h"

#include "assets/sprites/SpriteHandler.h"
#include "assets/sprites/SpriteManager.h"
#include "platform/ui/Image.h"
#include "story/player/ADVPlayer.h"
#include "story/stage/StandPicManager.h"
#include "system/GameSystem.h"

namespace {

constexpr int NO_FACE = ADVCharacterListDB_Data::NO_FACE_PATTERN;

bool IsNoneLoading(std::span<const SpriteLease> pictures) {
    return std::ranges::all_of(pictures, [](const SpriteLease& picture) { return !picture || picture.IsAvailable(); });
}

} // namespace

void ADVStandPic::FacePatternData::Load(const std::string& resourceBaseName, int patternID,
                                        const std::vector<eADVFace>& faceList) {
    m_PatternID = patternID;
    for (const eADVFace face : faceList) {
        // A slot already held is skipped, so calling Load again requests just the faces that are
        // new.
        if (HasIndex(m_SpriteHandlers, face) && !m_SpriteHandlers[ToInt(face)]) {
            m_SpriteHandlers[ToInt(face)].Hold(
                GameSystem::Inst()->SpriteMng()->LoadAsyncADVFace(resourceBaseName, patternID, ToText(face)));
        }
    }
}

void ADVStandPic::FacePatternData::UnLoadAll() {
    std::ranges::for_each(m_SpriteHandlers, &SpriteLease::Release);
}

bool ADVStandPic::FacePatternData::IsAvailable() const {
    return IsNoneLoading(m_SpriteHandlers);
}

Ref<Sprite> ADVStandPic::FacePatternData::GetFaceSprite(eADVFace face) const {
    return HasIndex(m_SpriteHandlers, face) && m_SpriteHandlers[ToInt(face)] ? m_SpriteHandlers[ToInt(face)]->Obj()
                                                                             : nullptr;
}

const ADVCharacterListDB_Param& ADVStandPic::Chara() const {
    return m_OwnerManager->Player()->GetADVCharacterParam(m_ADVCharaID);
}

int ADVStandPic::FindPose(const std::string& poseName) const {
    return FindIndex(Chara().m_Datas, [&](const auto& pose) { return pose.m_PoseName == poseName; });
}

Ref<ADVStandPic::FacePatternData> ADVStandPic::FindFacePattern(int patternID) const {
    return FindFirst(m_FacePatternList, [&](const auto& pattern) { return pattern->GetPatternID() == patternID; });
}

void ADVStandPic::LoadPose(const std::string& poseName) {
    // An empty name means the first pose here and in UnloadPose, but not in ApplyPose, which looks
    // it up like any other.
    LoadPose(poseName.empty() ? 0 : FindPose(poseName));
}

void ADVStandPic::LoadPose(int idx) {
    if (!HasIndex(m_PoseSpriteHandlers, idx)) {
        return;
    }
    const ADVCharacterListDB_Data& pose = Chara().m_Datas[idx];
    if (!pose.m_DummyStandPic && !m_PoseSpriteHandlers[idx]) {
        m_PoseSpriteHandlers[idx].Hold(
            GameSystem::Inst()->SpriteMng()->LoadAsyncADVStandPic(Chara().m_ResourceBaseName, pose.m_PoseID));
    }
    // Kept apart from the check on the body, since a dummy pose has no body picture but may have
    // faces, and a pose already held may need further ones.
    if (pose.m_FacePattern != NO_FACE) {
        LoadFaces(pose.m_FacePattern);
    }
}

void ADVStandPic::LoadFaces(int patternID) {
    std::vector<eADVFace> faces{eADVFace::Default};
    if (const auto need = m_OwnerManager->GetNeedFaceLoadParam(m_ADVCharaID)) {
        // Starts after Default, which is in the list already and is loaded even if no need is
        // registered.
        for (int face = ToInt(eADVFace::Default) + 1; face < Count(need->m_Faces); ++face) {
            if (need->m_Faces[face]) {
                faces.push_back(static_cast<eADVFace>(face));
            }
        }
    }
    Ref<FacePatternData> pattern = FindFacePattern(patternID);
    if (!pattern) {
        pattern = m_FacePatternList.emplace_back(MakeRef<FacePatternData>());
    }
    pattern->Load(Chara().m_ResourceBaseName, patternID, faces);
}

void ADVStandPic::UnloadPose(const std::string& poseName) {
    UnloadPose(poseName.empty() ? 0 : FindPose(poseName));
}

void ADVStandPic::UnloadPose(int idx) {
    if (!HasIndex(m_PoseSpriteHandlers, idx) || !m_PoseSpriteHandlers[idx]) {
        return;
    }
    m_PoseSpriteHandlers[idx].Release();
    const auto& poses = Chara().m_Datas;
    const int patternID = poses[idx].m_FacePattern;
    // The pattern goes with its last user. If poses 0 and 1 share one, unloading 0 keeps it while
    // 1 is held. The slot was released above so that this pose does not count itself, unless it is
    // the current one.
    for (int other = 0; other < Count(poses); ++other) {
        if ((m_PoseSpriteHandlers[other] || other == m_CurrentPoseIdx) && poses[other].m_FacePattern == patternID) {
            return;
        }
    }
    if (const auto pattern = FindFacePattern(patternID)) {
        pattern->UnLoadAll();
        RemoveFirst(m_FacePatternList, pattern);
    }
}

void ADVStandPic::UnloadSprites() {
    m_BodyImage->SetSprite(nullptr);
    if (m_FaceImage) {
        m_FaceImage->SetSprite(nullptr);
    }
    std::ranges::for_each(m_PoseSpriteHandlers, &SpriteLease::Release);
    for (const auto& pattern : std::exchange(m_FacePatternList, {})) {
        pattern->UnLoadAll();
    }
}

std::optional<std::string> ADVStandPic::KeepShownPoseOnly() {
    // A pose still waiting to be applied counts as the shown one.
    const int shown = IsDoneApplyPose() ? m_CurrentPoseIdx : m_NextPoseIdx;
    for (int idx = 0; idx < Count(m_PoseSpriteHandlers); ++idx) {
        if (idx != shown) {
            UnloadPose(idx);
        }
    }
    if (shown < 0) {
        return std::nullopt;
    }
    LoadPose(shown);
    return Chara().m_Datas[shown].m_PoseName;
}

int ADVStandPic::GetLoadedPoseNum() const {
    return static_cast<int>(
        std::ranges::count_if(m_PoseSpriteHandlers, [](const SpriteLease& slot) { return static_cast<bool>(slot); }));
}

bool ADVStandPic::IsAvailable() const {
    // Covers all requested poses, not just the next one, so a pose that is loading ahead also
    // holds back UpdateApplyPose.
    return IsNoneLoading(m_PoseSpriteHandlers) &&
           std::ranges::all_of(m_FacePatternList, [](const auto& pattern) { return pattern->IsAvailable(); });
}

void ADVStandPic::ApplyPose(const std::string& poseName) {
    ApplyPose(FindPose(poseName));
}

void ADVStandPic::ApplyPose(int poseIdx) {
    if (!HasIndex(m_PoseSpriteHandlers, poseIdx)) {
        return;
    }
    // A face for the new pose must be set after this call, which resets it to Default.
    m_NextFace = eADVFace::Default;
    // Choosing the current pose cancels a pending change: with 2 on show and 5 waiting, asking for
    // 2 leaves nothing pending.
    m_NextPoseIdx = poseIdx == m_CurrentPoseIdx ? -1 : poseIdx;
    UpdateApplyPose();
}

bool ADVStandPic::UpdateApplyPose() {
    if (IsDoneApplyPose()) {
        return true;
    }
    // So that the pose of its last appearance is not seen meanwhile.
    m_RotateRect->SetActive(m_CurrentPoseIdx >= 0);
    if (!IsAvailable()) {
        return false;
    }
    const ADVCharacterListDB_Data& pose = Chara().m_Datas[m_NextPoseIdx];
    if (!ApplyBody(pose)) {
        m_OwnerManager->ForceLoadPic(m_ADVCharaID, pose.m_PoseName);
        // A pose may share its name with an earlier one, which is the one that the layer loads.
        LoadPose(m_NextPoseIdx);
        return false;
    }
    // Has to follow ApplyBody, which has taken the old sprite off the image, and precede the next
    // line, which overwrites the index that it reads.
    LeavePose();
    // m_NextPoseIdx must be cleared before LayOutFace, or its ApplyFace(Default) would count as a
    // request and overwrite m_NextFace.
    m_CurrentPoseIdx = std::exchange(m_NextPoseIdx, -1);
    m_RotateRect->SetActive(true);
    LayOutBody(pose);
    LayOutFace(pose);
    return true;
}

void ADVStandPic::LeavePose() {
    if (const int left = std::exchange(m_CurrentPoseIdx, -1); left >= 0) {
        m_OwnerManager->UnUse(m_ADVCharaID, Chara().m_Datas[left].m_PoseName);
    }
}

/// False when the pose has not been loaded.
bool ADVStandPic::ApplyBody(const ADVCharacterListDB_Data& pose) {
    const SpriteLease& body = m_PoseSpriteHandlers[m_NextPoseIdx];
    // Both parts are checked before the image is touched, so a failure leaves the old picture in
    // place.
    const bool lacksFaces = pose.m_FacePattern != NO_FACE && !FindFacePattern(pose.m_FacePattern);
    if (lacksFaces || (!pose.m_DummyStandPic && !body)) {
        return false;
    }
    m_BodyImage->SetSprite(pose.m_DummyStandPic ? nullptr : body->Obj());
    m_BodyImage->SetEnabled(!pose.m_DummyStandPic);
    return true;
}

Vector2 ADVStandPic::BodySize() const {
    return m_BodyImage->GetSprite() ? m_BodyImage->NativeSize() : Vector2::One();
}

void ADVStandPic::LayOutBody(const ADVCharacterListDB_Data& pose) {
    m_BodyImage->GetNode()->SetSize(BodySize());
    m_BodyImage->GetNode()->SetAnchoredPosition({pose.m_OffsetX, pose.m_OffsetY});
    // Twice the offset keeps a shifted body inside a node that stays centred: a 400 by 800 body
    // offset by (-30, 20) gives 460 by 820.
    GetNode()->SetSize(BodySize() + Vector2(2 * std::abs(pose.m_OffsetX), pose.m_OffsetY));
}

void ADVStandPic::LayOutFace(const ADVCharacterListDB_Data& pose) {
    if (!m_FaceImage) {
        return;
    }
    Node& face = *m_FaceImage->GetNode();
    face.SetActive(pose.m_FacePattern != NO_FACE);
    if (pose.m_FacePattern == NO_FACE) {
        return;
    }
    m_CurrentFacePatternData = FindFacePattern(pose.m_FacePattern);
    // Shown first as a fallback, since ApplyFace keeps the present sprite when the wanted face has
    // none.
    ApplyFace(eADVFace::Default);
    ApplyFace(m_NextFace);
    face.SetPivot({pose.m_FacePivotX, pose.m_FacePivotY});
    // From the middle of the picture's lower edge.
    Vector2 place{pose.m_OffsetX - BodySize().x / 2 + pose.m_FacePicX, GetNode()->Size().y - pose.m_FacePicY};
    // The face can be wider than the body, as with a dummy pose, whose BodySize is 1 by 1. The
    // node then takes its size from the face, and the place counts from the middle of the body's
    // height.
    if (BodySize().x < face.Size().x) {
        GetNode()->SetSize({face.Size().x, face.Size().y + pose.m_OffsetY * (1 - pose.m_FacePivotY)});
        place = {pose.m_FacePicX - BodySize().x / 2, pose.m_OffsetY + BodySize().y / 2 - pose.m_FacePicY};
    }
    // The face hangs from the top left, so that it does not depend on the pivot that the picture turns about.
    const Vector2 size = GetNode()->Size();
    // For a 400 by 800 body without offset and a face at (150, 200), place is (-50, 600) and the
    // result is (150, -200).
    face.SetAnchoredPosition(place - Vector2(-size.x / 2, size.y));
}

void ADVStandPic::ApplyFace(eADVFace face) {
    if (!IsDoneApplyPose()) {
        m_NextFace = face;
    }
    if (!m_FaceImage || !m_CurrentFacePatternData) {
        return;
    }
    if (const auto sprite = m_CurrentFacePatternData->GetFaceSprite(face)) {
        m_FaceImage->SetSprite(sprite);
        m_FaceImage->SetNativeSize();
    }
}

const ADVCharacterListDB_Data& ADVStandPic::AnchorPose() const {
    static const ADVCharacterListDB_Data NONE;
    const auto& poses = Chara().m_Datas;
    // Before a pose is applied the index is -1, and the first pose stands in.
    return poses.empty() ? NONE : poses[std::max(m_CurrentPoseIdx, 0)];
}

Vector2 ADVStandPic::GetCharaPosition() const {
    return m_OrigPosition + Vector2(0, GetNode()->Size().y / 2);
}

Vector2 ADVStandPic::GetCharaFacePosition() const {
    const ADVCharacterListDB_Data& pose = AnchorPose();
    Vector2 topLeft = m_OrigPosition;
    if (pose.m_FaceReferenceImageType == eADVCharaListPicType::StandPic) {
        topLeft += {pose.m_OffsetX - BodySize().x / 2, pose.m_OffsetY + BodySize().y};
    } else if (pose.m_FaceReferenceImageType == eADVCharaListPicType::Face && m_FaceImage) {
        const Node& face = *m_FaceImage->GetNode();
        topLeft += GetNode()->Size() * Vector2(-0.5f, 1) + face.AnchoredPosition() +
                   face.Size() * Vector2(-pose.m_FacePivotX, 1 - pose.m_FacePivotY);
    }
    // m_FaceY counts downwards. With a 400 by 800 body as reference, no offset and rest at (100,
    // 0), the corner is (-100, 800), and a face at (200, 150) gives (100, 650).
    return topLeft + Vector2(pose.m_FaceX, -pose.m_FaceY);
}

Vector2 ADVStandPic::GetCharaFootPosition() const {
    return m_OrigPosition + Vector2(AnchorPose().m_FootOffsetX, AnchorPose().m_FootOffsetY);
}

Vector2 ADVStandPic::GetEmoOffset() const {
    return {AnchorPose().m_EmoOffsetX, AnchorPose().m_EmoOffsetY};
}
