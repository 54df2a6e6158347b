#pragma once

#include "story/StoryEnums.h"
#include "story/stage/ADVStandPic.h"

class ADVPlayer;
class Material;

/// One pose of one character that the script will show. A booking uses up one of its rows, and lasts until the
/// picture leaves the pose.
struct StandPicLoadParam {
    void AddUseIdx(int idx);
    void RemoveRecentUseIdx();
    int GetUseIdxListNum() const { return Count(m_UseIdxList); }
    /// -1 when no row is left.
    int GetRecentIdx() const { return m_UseIdxList.empty() ? -1 : m_UseIdxList.front(); }

    std::string m_AdvCharaID;
    std::string m_PoseName;
    /// The rows still to come, ascending.
    std::vector<int> m_UseIdxList;
    bool m_IsLoaded = false;
    /// Bookings that have not ended.
    int m_UseCount = 0;
    /// The row at which the last booking ended.
    int m_UnuseIdx = -1;
};

/// The faces of one character that the script will show.
struct FaceLoadParam {
    std::string m_AdvCharaID;
    /// By eADVFace.
    std::array<bool, ToInt(eADVFace::Num)> m_Faces{};
};

/// The layer of the cast: one standing picture for each character of the script, with poses loaded ahead within a
/// budget. Whatever names a character without a picture does nothing.
class StandPicManager : public Component {
    COMPONENT(StandPicManager, Component);

public:
    using ePriorityState = ADVStandPic::ePriorityState;

    static constexpr int STAND_PIC_FIRST_NUM = 10;
    static constexpr int STAND_PIC_POSE_MAX = 15;
    static constexpr float ZSPACE = 100;

    void Prepare(const Handle<ADVPlayer>& player);
    void Destroy();
    Handle<Node> RectTransform() const { return GetNode(); }
    const Handle<Node>& CanvasRectTransform() const { return m_CanvasRectTransform; }
    const Handle<ADVPlayer>& Player() const { return m_Player; }

    // What the section needs.
    void ClearNeedList();
    void AddNeedList(int startIdx, const std::string& advCharaID, const std::string& poseName);
    /// Ignores what is no face.
    void AddNeedFaceList(const std::string& advCharaID, eADVFace face);
    Ref<FaceLoadParam> GetNeedFaceLoadParam(const std::string& advCharaID) const;
    std::vector<std::string> GetNeedPoseList(const std::string& advCharaID) const;

    // The start of a story, in this order.
    void DestroyAllNotNeedStandPic();
    void CreateAllNeedStandPic();
    void LoadFirstNeedStandPics();
    /// In place of the three above after a jump: whoever is on stage stays as they are.
    void LoadNeedStandPicsKeepingStage();
    bool IsLoading() const;
    void LoadFirstLoadStandPics(int currentIdx);

    // Booking ahead.
    Ref<StandPicLoadParam> GetRecentNeedStandPic() const;
    void LoadRecentPic();
    void LoadStandPic(const Ref<StandPicLoadParam>& param);
    void UnUse(const std::string& advCharaID, const std::string& poseName);
    /// For a pose that must be shown now. One that was never registered raises the budget.
    void ForceLoadPic(const std::string& advCharaID, const std::string& poseName);
    void UnloadUnusePose();
    void LoadRecentPicMax();
    int UsingPicNum() const;
    int LoadedPicNum() const;
    bool IsDoneApplyPose() const;

    // Who is on stage.
    Handle<ADVStandPic> GetStandPic(const std::string& advCharaID) const;
    const std::vector<Handle<ADVStandPic>>& GetStandPicList() const { return m_InstList; }
    void SetCharaEnableRender(const std::string& advCharaID, bool flg, float fadesec = 0);
    void HideChara(const std::string& advCharaID);
    void HideAllChara();
    void HideAllCharaFade(float sec);
    void RemovePicList(const Handle<ADVStandPic>& standPic);
    /// Does not count a single character that fades out.
    bool IsFading() const;
    bool IsPlayingMotion() const;
    bool IsMoving() const;
    bool IsRotate() const;
    bool IsMovingChara(const std::string& charaId) const;
    bool IsRotateChara(const std::string& charaId) const;

    // Where they stand.
    void SetChara(const std::string& advCharaID, eADVStandPosition standPos, float xOffset, float sec,
                  eADVCurveType curveType);
    /// Just beyond the edge. A timed move always hides the picture at its end.
    void SetCharaScreenSide(const std::string& advCharaID, eADVSidePosition side, float xOffset, float sec,
                            eADVCurveType curveType, bool charaOut);
    void CharaAlignment(float sec, eADVCurveType curveType);
    Vector2 GetCharaPosition(const std::string& advCharaID) const;
    /// In the space of effects.
    Vector2 GetCharaEmoPosition(const std::string& charaID, eADVEmotionPosition position, bool offsetRotateMode) const;
    Vector3 ConvertPositionTo3D(Vector2 pos) const;

    // Drawing order: the bottom group, the normal one, then the top one.
    void SetAsLastSibling(const std::string& advCharaID, bool isExecNormalOnly = true);
    void SetAsFirstSibling(const std::string& advCharaID, bool isExecNormalOnly);
    void CharaPriorityTop(const std::string& advCharaID) { SetAsLastSibling(advCharaID, false); }
    void CharaPriorityBottom(const std::string& advCharaID) { SetAsFirstSibling(advCharaID, false); }
    void CharaPriorityReset(const std::string& advCharaID);
    void SetAsTopSetGroupLastSibling(const std::string& advCharaID);
    void SetAsTopSetGroupFirstSibling(const std::string& advCharaID);
    void SetAsNormalGroupLastSibling(const std::string& advCharaID);
    void SetAsNormalGroupFirstSibling(const std::string& advCharaID);
    void SetAsBottomSetGroupLastSibling(const std::string& advCharaID);
    void SetAsBottomSetGroupFirstSibling(const std::string& advCharaID);
    ePriorityState GetPriorityState(const Handle<ADVStandPic>& pic) const;
    ePriorityState GetPriorityState(const std::string& advCharaID) const;
    void SetPriorityState(const Handle<ADVStandPic>& pic, ePriorityState state);
    void SetPriorityState(const std::string& advCharaID, ePriorityState state);
    // A group's tail is its rearmost place, and its head the foremost.
    int GetPriorityTopSetGroupTailIndex() const;
    int GetPriorityNormalGroupHeadIndex() const { return GetPriorityTopSetGroupTailIndex() - 1; }
    int GetPriorityNormalGroupTailIndex() const { return GetPriorityBottomSetGroupHeadIndex() + 1; }
    int GetPriorityBottomSetGroupHeadIndex() const;
    void InsertSiblingIndex(int index, const Handle<ADVStandPic>& pic);
    void RefreshPositionZ();

    // Who is lit. Everybody else is drawn at half brightness.
    void HighlightTalker(const std::optional<std::string>& advCharaID);
    void HighlightTalkerResetAll();
    void AddNextTalkTalkerHighlightCharacter(const std::string& advCharaID);
    void Highlight(const std::string& advCharaID);
    void HighlightAll();
    void HighlightDefault(const std::string& advCharaID);
    void HighlightDefaultAll();
    void Shading(const std::string& advCharaID);
    void ShadingAll();
    /// `alpha` is in percent.
    void AlphaToAll(float alpha, float duration, eADVCurveType easeType);
    void SetHDRFactor(const std::string& advCharaID, float hdrFactor);

private:
    void Update() override;

    void CreateStandPic(const std::string& advCharaID);
    Ref<StandPicLoadParam> FindNeed(const std::string& advCharaID, const std::string& poseName) const;
    Ref<StandPicLoadParam> FindOrAddNeed(const std::string& advCharaID, const std::string& poseName);
    void BookFirstPoses();
    /// `place` is given the picture's present index, once the picture is in its new group.
    void MoveToGroup(const std::string& advCharaID, ePriorityState group, const std::function<int(int)>& place);

    Handle<ADVStandPic> m_StandPicTemplate;
    Handle<Node> m_CanvasRectTransform;
    Ref<Material> m_PicMaterialBase;
    int m_PosePicMax = STAND_PIC_POSE_MAX;

    Handle<ADVPlayer> m_Player;
    std::vector<Ref<StandPicLoadParam>> m_NeedList;
    std::vector<Ref<FaceLoadParam>> m_FaceNeedList;
    std::vector<Handle<ADVStandPic>> m_InstList;
    /// Those on screen, in the order in which they came.
    std::vector<Handle<ADVStandPic>> m_PicList;
    std::vector<std::string> m_NextTalkTalkerHighlightCharacters;
};
