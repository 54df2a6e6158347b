/*
 * Gathers what a script will use and then loads it. The AddNeed methods pass each item to the
 * manager in charge and, where a path is known here, note it in one list of resource paths without
 * duplicates. LoadFirstNeedResource afterwards drops what is no longer needed and loads the rest,
 * so the needs must be complete before it runs. The lookups at the top return references to
 * database rows, which the gathering uses to find poses and faces.
 */
#include "engine/effects/EffectManager.h"
#include "story/ADVUtility.h"
#include "story/player/ADVPlayer.h"
#include "story/stage/ADVBackGroundManager.h"
#include "story/stage/ADVEffectManager.h"
#include "story/stage/ADVSoundManager.h"
#include "story/stage/ADVSpriteManager.h"
#include "story/stage/StandPicManager.h"
#include "system/GameSystem.h"

namespace {

/// Empty for a pose without faces.
std::string FacePath(const ADVCharacterListDB_Param& chara, const ADVCharacterListDB_Data& pose, int face) {
    // Callers need not test for the empty path, since AddUseResourcePathList drops it.
    if (pose.m_FacePattern == ADVCharacterListDB_Data::NO_FACE_PATTERN) {
        return {};
    }
    return ADVUtility::GetADVFaceResourcePath(chara.m_ResourceBaseName, pose.m_FacePattern,
                                              EnumName(static_cast<eADVFace>(face)));
}

} // namespace

const ADVCharacterListDB_Param& ADVPlayer::GetADVCharacterParam(const std::string& ADVCharaID) const {
    return m_DB->CharaList().Get(ADVCharaID);
}

const ADVCharacterListDB_Data& ADVPlayer::GetADVCharacterListDBData(const std::string& ADVCharaID,
                                                                    const std::string& poseName) const {
    // Stands in for a pose the character does not have. It is static because a reference is
    // returned, which must outlive the call.
    static const ADVCharacterListDB_Data none;
    const std::vector<ADVCharacterListDB_Data>& poses = GetADVCharacterParam(ADVCharaID).m_Datas;
    const auto pose = std::ranges::find(poses, poseName, &ADVCharacterListDB_Data::m_PoseName);
    return pose == poses.end() ? none : *pose;
}

const ADVMotionListDB_Param& ADVPlayer::GetADVMotionParam(const std::string& ADVMotionID) const {
    return m_DB->MotionList().Get(ADVMotionID);
}

const ADVEmotionListDB_Param& ADVPlayer::GetADVEmotionParam(const std::string& ADVEmotionID) const {
    return m_DB->EmotionList().Get(ADVEmotionID);
}

const ADVTextTagArgDB_Param& ADVPlayer::GetADVTextTagParam(const std::string& ADVTextTagArgRefName) const {
    return m_DB->TextTagArgList().Get(ADVTextTagArgRefName);
}

void ADVPlayer::AddUseResourcePathList(const std::string& resourcePath) {
    // Paths are compared in lower case, so "Chara/A" and "chara/a" count as one entry. The list
    // keeps the order in which paths were first added.
    std::string path = Strings::ToLower(resourcePath);
    if (!path.empty() && !Contains(m_UseResourcePathList, path)) {
        m_UseResourcePathList.push_back(std::move(path));
    }
}

void ADVPlayer::ClearNeedStandPic() {
    m_StandPicManager->ClearNeedList();
}

void ADVPlayer::ClearNeedEffect() {
    m_ADVEffectManager->ClearNeedList();
}

void ADVPlayer::ClearNeedSprite() {
    m_SpriteManager->ClearNeedList();
}

void ADVPlayer::AddNeedStandPic(int idx, const std::string& charaID, const std::string& poseName) {
    const ADVCharacterListDB_Param& chara = GetADVCharacterParam(charaID);
    // An empty character ID or a character without poses needs no loading, so it leaves before the
    // preparation is marked as undone.
    if (ADVUtility::IsEmptyADVCharaID(charaID) || chara.m_Datas.empty()) {
        return;
    }
    m_IsDonePrepare = false;
    // The pose found may have another name than the one asked for, so the need list and the paths
    // below use the name and ID of the result and not poseName.
    const ADVCharacterListDB_Data pose = ADVCharacterListDB_Ext::GetNeededPose(chara, poseName);
    m_StandPicManager->AddNeedList(idx, charaID, pose.m_PoseName);
    // A dummy pose has no picture to load, but it is still on the need list and its faces are
    // still considered.
    if (!pose.m_DummyStandPic) {
        AddUseResourcePathList(ADVUtility::GetADVStandPicResourcePath(chara.m_ResourceBaseName, pose.m_PoseID));
    }
    // The default face is taken for every pose, others only if they are marked for this character.
    // There may be no marks at all, hence the test of the handle.
    const Ref<FaceLoadParam> marked = m_StandPicManager->GetNeedFaceLoadParam(charaID);
    for (int face = 0; face < ToInt(eADVFace::Num); ++face) {
        if (face == ToInt(eADVFace::Default) || (marked && marked->m_Faces[face])) {
            AddUseResourcePathList(FacePath(chara, pose, face));
        }
    }
}

void ADVPlayer::AddNeedFace(const std::string& charaID, int face) {
    m_StandPicManager->AddNeedFaceList(charaID, static_cast<eADVFace>(face));
    // Covers the poses that are already needed, while AddNeedStandPic looks at the marked faces
    // for a pose that comes later. Together they let faces and poses be added in either order.
    for (const std::string& poseName : m_StandPicManager->GetNeedPoseList(charaID)) {
        AddUseResourcePathList(
            FacePath(GetADVCharacterParam(charaID), GetADVCharacterListDBData(charaID, poseName), face));
    }
}

void ADVPlayer::AddNeedEffect(const std::string& effectID) {
    m_IsDonePrepare = false;
    m_ADVEffectManager->AddNeedList(effectID);
    AddUseResourcePathList(EffectManager::GetSingleEffectResourcePath(effectID));
}

// Only the emotion's ID is passed on; unlike AddNeedEffect, this adds no path to the list.
void ADVPlayer::AddNeedEmo(const std::string& emotionID) {
    m_IsDonePrepare = false;
    m_ADVEffectManager->AddNeedListByEmotionID(emotionID);
}

void ADVPlayer::AddNeedSprite(int instId, const std::string& fileName) {
    m_IsDonePrepare = false;
    m_SpriteManager->AddNeedList(instId, fileName);
    AddUseResourcePathList(ADVUtility::GetADVSpritePath(fileName));
}

void ADVPlayer::LoadFullVoiceCueSheet(const std::string& cueSheet) {
    m_SoundManager->LoadFullVoiceCueSheet(cueSheet);
}

void ADVPlayer::LoadFirstNeedResource() {
    // Old pictures and effects are let go before the unload is requested, as assets still in use
    // would not count as unused. New ones are created only after that, which keeps the two sets
    // from being asked for together. Voices are likewise unloaded before LoadNeededResources
    // fetches the next ones.
    DestroyAllNotNeedStandPics();
    UnloadAllNotNeedEffect();
    GameSystem::Inst()->RequesetUnloadUnusedAssets(true);
    CreateAllNeedStandPics();
    LoadFirstNeedStandPics();
    m_SoundManager->UnloadVoice();
    LoadNeededResources();
}

/// All but the standing pictures. It lets go of nothing, so it also serves after a jump.
void ADVPlayer::LoadNeededResources() {
    LoadAllNeedEffect();
    LoadRecentNeedSprite();
    // Counts from the current command, so after a jump the index must already be at its new place.
    m_SoundManager->LoadRecentlyNeed(GetCurrentCommandIdx());
    m_SoundManager->LoadNeedSE();
    m_BackGroundManager->LoadFirst();
}

void ADVPlayer::DestroyAllNotNeedStandPics() {
    m_StandPicManager->DestroyAllNotNeedStandPic();
}

void ADVPlayer::CreateAllNeedStandPics() {
    m_StandPicManager->CreateAllNeedStandPic();
}

void ADVPlayer::LoadFirstNeedStandPics() {
    m_StandPicManager->LoadFirstNeedStandPics();
}

void ADVPlayer::UnloadAllNotNeedEffect() {
    m_ADVEffectManager->UnloadAllNotNeedEffect();
}

void ADVPlayer::LoadAllNeedEffect() {
    m_ADVEffectManager->LoadAllNeedEffect();
}

void ADVPlayer::LoadRecentNeedSprite() {
    m_SpriteManager->LoadRecentNeedSprite();
}
