/*
 * Decides which poses of the standing pictures are held in memory, and when. Needs are gathered
 * first, each with a sorted list of the indexes at which it will be used; then one picture is
 * created per character, and LoadRecentPic books the need whose next use comes soonest. A booking
 * raises the need's m_UseCount and UnUse lowers it, so a need back at zero may be dropped by
 * UnloadUnusePose. m_PosePicMax is the number of loaded poses that LoadFirstLoadStandPics and
 * LoadRecentPicMax aim for.
 */
#include "story/stage/StandPicManager.h"

#include "platform/render/Material.h"
#include "story/player/ADVPlayer.h"

// Keeps the list ascending and without duplicates: adding 5, 2 and 5 leaves {2, 5}.
// RemoveRecentUseIdx depends on that order, since it drops the soonest use by erasing the front.
void StandPicLoadParam::AddUseIdx(int idx) {
    const auto place = std::ranges::lower_bound(m_UseIdxList, idx);
    if (place == m_UseIdxList.end() || *place != idx) {
        m_UseIdxList.insert(place, idx);
    }
}

void StandPicLoadParam::RemoveRecentUseIdx() {
    if (!m_UseIdxList.empty()) {
        m_UseIdxList.erase(m_UseIdxList.begin());
    }
}

void StandPicManager::ClearNeedList() {
    m_NeedList.clear();
    m_FaceNeedList.clear();
}

Ref<StandPicLoadParam> StandPicManager::FindNeed(const std::string& advCharaID, const std::string& poseName) const {
    return FindFirst(
        m_NeedList, [&](const auto& need) { return need->m_AdvCharaID == advCharaID && need->m_PoseName == poseName; });
}

Ref<StandPicLoadParam> StandPicManager::FindOrAddNeed(const std::string& advCharaID, const std::string& poseName) {
    if (const auto need = FindNeed(advCharaID, poseName)) {
        return need;
    }
    return m_NeedList.emplace_back(
        MakeRef<StandPicLoadParam>(StandPicLoadParam{.m_AdvCharaID = advCharaID, .m_PoseName = poseName}));
}

void StandPicManager::AddNeedList(int startIdx, const std::string& advCharaID, const std::string& poseName) {
    FindOrAddNeed(advCharaID, poseName)->AddUseIdx(startIdx);
}

void StandPicManager::AddNeedFaceList(const std::string& advCharaID, eADVFace face) {
    Ref<FaceLoadParam> need = GetNeedFaceLoadParam(advCharaID);
    if (!need) {
        need = m_FaceNeedList.emplace_back(MakeRef<FaceLoadParam>());
        need->m_AdvCharaID = advCharaID;
        // The default face is marked as soon as a character enters the list, whichever face was
        // asked for.
        need->m_Faces[ToInt(eADVFace::Default)] = true;
    }
    // A face outside the array is passed over, but the character's entry stays.
    if (HasIndex(need->m_Faces, face)) {
        need->m_Faces[ToInt(face)] = true;
    }
}

Ref<FaceLoadParam> StandPicManager::GetNeedFaceLoadParam(const std::string& advCharaID) const {
    return FindFirst(m_FaceNeedList, [&](const auto& need) { return need->m_AdvCharaID == advCharaID; });
}

std::vector<std::string> StandPicManager::GetNeedPoseList(const std::string& advCharaID) const {
    const auto& poses = m_Player->GetADVCharacterParam(advCharaID).m_Datas;
    std::vector<std::string> names;
    for (const auto& need : m_NeedList) {
        const auto isNeeded = [&](const ADVCharacterListDB_Data& pose) { return pose.m_PoseName == need->m_PoseName; };
        // A needed name that the character's own table lacks is left out of the result.
        if (need->m_AdvCharaID == advCharaID && std::ranges::any_of(poses, isNeeded)) {
            names.push_back(need->m_PoseName);
        }
    }
    return names;
}

void StandPicManager::DestroyAllNotNeedStandPic() {
    HideAllChara();
    // Walks a copy, because RemoveFirst changes m_InstList inside the loop.
    for (const auto& pic : std::vector(m_InstList)) {
        // Only the character is compared, so a picture stays even if the poses now needed are
        // different ones.
        const auto isItsNeed = [&](const auto& need) { return need->m_AdvCharaID == pic->ADVCharaID(); };
        if (std::ranges::none_of(m_NeedList, isItsNeed)) {
            RemoveFirst(m_InstList, pic);
            pic->UnloadSprites();
            pic->GetNode()->DestroyNow();
        }
    }
}

void StandPicManager::CreateAllNeedStandPic() {
    for (const auto& need : m_NeedList) {
        CreateStandPic(need->m_AdvCharaID);
    }
    RefreshPositionZ();
}

void StandPicManager::CreateStandPic(const std::string& advCharaID) {
    if (GetStandPic(advCharaID)) {
        return;
    }
    const auto pic = Instantiate(m_StandPicTemplate, GetNode());
    pic->GetNode()->SetName(advCharaID);
    pic->GetNode()->SetLayerRecursively(GetNode()->Layer());
    pic->SetADVCharaID(advCharaID);
    pic->Setup(this);
    if (m_PicMaterialBase) {
        pic->ChangeMaterial(m_PicMaterialBase->Copy());
    }
    m_InstList.push_back(pic);
}

void StandPicManager::LoadFirstNeedStandPics() {
    for (const auto& pic : m_InstList) {
        pic->UnloadSprites();
    }
    BookFirstPoses();
}

void StandPicManager::LoadNeedStandPicsKeepingStage() {
    CreateAllNeedStandPic();
    // The bookings went with the old need list, so the poses on stage are booked again.
    for (const auto& pic : m_InstList) {
        if (const auto shownPose = pic->KeepShownPoseOnly()) {
            // The need may have just been added without any use index. GetRecentNeedStandPic skips
            // such needs, so it is booked directly here.
            LoadStandPic(FindOrAddNeed(pic->ADVCharaID(), *shownPose));
        }
    }
    BookFirstPoses();
}

void StandPicManager::BookFirstPoses() {
    for (int i = 0; i < STAND_PIC_FIRST_NUM; ++i) {
        LoadRecentPic();
    }
}

bool StandPicManager::IsLoading() const {
    return std::ranges::any_of(m_InstList, [](const auto& pic) { return !pic->IsAvailable(); });
}

void StandPicManager::LoadFirstLoadStandPics(int /*currentIdx*/) {
    // The room is worked out once, before the first booking: with m_PosePicMax at 6 and 4 poses
    // loaded, two bookings follow. With no room left, nothing is booked.
    for (int room = m_PosePicMax - LoadedPicNum(); room > 0; --room) {
        LoadRecentPic();
    }
}

Ref<StandPicLoadParam> StandPicManager::GetRecentNeedStandPic() const {
    Ref<StandPicLoadParam> soonest;
    for (const auto& need : m_NeedList) {
        // A need whose indexes are all used up is no candidate. On equal indexes the need that was
        // added first wins, as the comparison is strict.
        if (need->GetUseIdxListNum() > 0 && (!soonest || need->GetRecentIdx() < soonest->GetRecentIdx())) {
            soonest = need;
        }
    }
    return soonest;
}

// Each call uses up one index, so a need can be booked more than once: with A at {3, 9} and B at
// {5}, three calls book A, B and A, and A then takes two UnUse calls to become idle.
void StandPicManager::LoadRecentPic() {
    if (const auto need = GetRecentNeedStandPic()) {
        LoadStandPic(need);
        need->RemoveRecentUseIdx();
    }
}

void StandPicManager::LoadStandPic(const Ref<StandPicLoadParam>& param) {
    if (!param) {
        return;
    }
    param->m_IsLoaded = true;
    ++param->m_UseCount;
    if (const auto pic = GetStandPic(param->m_AdvCharaID)) {
        pic->LoadPose(param->m_PoseName);
    }
}

void StandPicManager::UnUse(const std::string& advCharaID, const std::string& poseName) {
    const auto need = FindNeed(advCharaID, poseName);
    if (!need || need->m_UseCount < 1) {
        return;
    }
    // The pose is not unloaded here. It only becomes idle at a count of zero, and m_UnuseIdx
    // records when, for UnloadUnusePose to compare.
    --need->m_UseCount;
    need->m_UnuseIdx = m_Player->GetCurrentCommandIdx();
    LoadRecentPic();
}

void StandPicManager::ForceLoadPic(const std::string& advCharaID, const std::string& poseName) {
    // This must be asked before FindOrAddNeed, after which the need would always be found. An
    // unplanned pose raises the limit by one, so it takes no room from the planned ones.
    if (!FindNeed(advCharaID, poseName)) {
        ++m_PosePicMax;
    }
    const auto need = FindOrAddNeed(advCharaID, poseName);
    LoadStandPic(need);
    need->RemoveRecentUseIdx();
}

int StandPicManager::UsingPicNum() const {
    return static_cast<int>(std::ranges::count_if(m_NeedList, [](const auto& need) { return need->m_UseCount > 0; }));
}

int StandPicManager::LoadedPicNum() const {
    int count = 0;
    for (const auto& pic : m_InstList) {
        count += pic->GetLoadedPoseNum();
    }
    return count;
}

void StandPicManager::UnloadUnusePose() {
    Ref<StandPicLoadParam> oldest;
    for (const auto& need : m_NeedList) {
        const bool isIdle = need->m_IsLoaded && need->m_UseCount < 1;
        // Picks the idle need that was let go earliest: of the indexes 12, 7 and 9, the one with 7
        // is unloaded.
        if (isIdle && (!oldest || oldest->m_UnuseIdx < 0 || need->m_UnuseIdx < oldest->m_UnuseIdx)) {
            oldest = need;
        }
    }
    if (!oldest) {
        return;
    }
    // Clearing the mark takes this need out of the search, so the next call can pick another one.
    oldest->m_IsLoaded = false;
    if (const auto pic = GetStandPic(oldest->m_AdvCharaID)) {
        pic->UnloadPose(oldest->m_PoseName);
    }
}

void StandPicManager::LoadRecentPicMax() {
    // Makes room for at least one pose, as long as more are loaded than are in use: at a limit of
    // 6 with 6 loaded and 4 in use, dropping one to 5 ends the loop. The bound on i ends it when
    // UnloadUnusePose finds nothing idle.
    for (int i = 0; i < m_PosePicMax && UsingPicNum() < LoadedPicNum() && LoadedPicNum() >= m_PosePicMax; ++i) {
        UnloadUnusePose();
    }
    // A booking need not raise the loaded count, for example when no use index is left, so this
    // loop is bounded by i as well.
    for (int i = 0; i < m_PosePicMax && LoadedPicNum() < m_PosePicMax; ++i) {
        LoadRecentPic();
    }
}
