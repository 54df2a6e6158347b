#pragma once

#include "story/StoryEnums.h"
#include "ui/widgets/pictures/SpriteLease.h"

class Image;
class Material;
class Sprite;
class StandPicManager;
struct ADVCharacterListDB_Data;
struct ADVCharacterListDB_Param;
struct ADVMotionListDB_Data;

/// One character on stage: a body chosen by pose and a face over it. Places are pixels in the cast's layer, from the
/// middle of its lower edge. Moves, motions and turns act only while it is shown.
class ADVStandPic : public Component {
    COMPONENT(ADVStandPic, Component);

public:
    enum class eState { Hide, In, Wait, Out };
    enum class eHighlightState { None, Talker, Command, Shader };
    enum class ePriorityState { Error, Normal, TopSet, BottomSet };

    static constexpr const char* SHADER_PROPERTY_NAME_HDRFACTOR = "_HDRFactor";

    /// The faces that go with some of a character's poses.
    class FacePatternData {
    public:
        /// Faces that it has already stay as they are.
        void Load(const std::string& resourceBaseName, int patternID, const std::vector<eADVFace>& faceList);
        void UnLoadAll();
        bool IsAvailable() const;
        int GetPatternID() const { return m_PatternID; }
        /// None for a face that it has not loaded.
        Ref<Sprite> GetFaceSprite(eADVFace face) const;

    private:
        int m_PatternID = -1;
        std::array<SpriteLease, ToInt(eADVFace::Num)> m_SpriteHandlers;
    };

    /// After SetADVCharaID.
    void Setup(const Handle<StandPicManager>& manager);
    void ChangeMaterial(const Ref<Material>& mat);
    const std::string& ADVCharaID() const { return m_ADVCharaID; }
    void SetADVCharaID(std::string id) { m_ADVCharaID = std::move(id); }
    Handle<Node> RectTransform() const { return GetNode(); }
    Handle<Node> CacheSceneObject() const { return GetNode(); }

    // Poses and faces. To load, an empty name is the first pose.
    void LoadPose(const std::string& poseName);
    void LoadPose(int idx);
    void UnloadPose(const std::string& poseName);
    void UnloadSprites();
    /// Keeps only the pose that it shows, with the faces that are needed now. Gives that pose's name.
    std::optional<std::string> KeepShownPoseOnly();
    int GetLoadedPoseNum() const;
    bool IsAvailable() const;
    /// The change waits until the picture is there.
    void ApplyPose(const std::string& poseName);
    void ApplyPose(int poseIdx);
    /// True when no change is left waiting.
    bool UpdateApplyPose();
    bool IsDoneApplyPose() const { return m_NextPoseIdx < 0; }
    int CurrentPoseIdx() const { return m_CurrentPoseIdx; }
    void ApplyFace(eADVFace face);
    float GetBodySpriteWidth() const { return BodySize().x; }
    float GetBodySpriteHeight() const { return BodySize().y; }

    // Showing. Every appearance starts in the first pose.
    void SetEnableRender(bool flg);
    void FadeIn(float sec);
    void FadeOut(float sec);
    eState State() const { return m_State; }
    bool IsActive() const { return m_State == eState::In || m_State == eState::Wait; }
    bool IsFading() const { return m_State == eState::In || m_State == eState::Out; }

    // Colour. What a command lit or shaded is not changed by talking.
    void UpdateFinalColor();
    void SetColor(Color color);
    Color GetColor() const;
    void HighlightTalker();
    void HighlightTalkerReset();
    void Highlight() { SetHighlight(eHighlightState::Command); }
    void HighlightDefault();
    void Shading() { SetHighlight(eHighlightState::Shader); }
    /// `alpha` is in percent.
    void AlphaTo(float alpha, float duration, eADVCurveType easeType);
    /// Jumps to where the change was going.
    void StopAlpha();
    void SetHDRFactor(float hdrFactor, float sec);
    /// Writes the materials only.
    void SetHDRFactor(float hdrFactor);

    void SetPriorityState(ePriorityState state) { m_PriorityStateState = state; }
    ePriorityState GetPriorityState() const { return m_PriorityStateState; }
    void SetPositionZ(float z);

    // Movement.
    void SetAnchoredPosition(Vector2 pos);
    void SetPosition(Vector2 pos);
    /// With `isCharaOut` it hides itself on arrival.
    void MoveTo(Vector2 pos, float duration, eADVCurveType easeType, bool isCharaOut = false);
    void Move(Vector2 pos, float duration, eADVCurveType easeType, bool isCharaOut = false);
    void PlayMotion(const std::string& motion);
    /// Also ends a move and a change of transparency, and puts it at its resting place.
    void StopMotion();
    /// `pivotPos` is in shares of its size.
    void RotatePivot(Vector2 pivotPos, float angle, float duration, eADVCurveType easeType);
    void Rotate(eADVCharaAnchor pivotCharaAnchor, float angle, float duration, eADVCurveType easeType);
    Vector2 GetRotatePivot() const { return m_RotateRect->Pivot(); }
    bool IsPlayingMotion() const { return m_MotionID != NO_MOTION; }
    bool IsMoving() const { return m_IsMoving; }
    bool IsRotate() const { return m_IsRotate; }

    // Points on it at rest. Without a current pose, those of the first.
    Vector2 GetCharaPosition() const;
    Vector2 GetCharaFacePosition() const;
    Vector2 GetCharaFootPosition() const;
    Vector2 GetEmoOffset() const;
    Vector2 CharaPositionToRotPosition(Vector2 pos) const;
    Vector2 GetCharaPositionWithRot() const { return CharaPositionToRotPosition(GetCharaPosition()); }
    Vector2 GetCharaFacePositionWithRot() const { return CharaPositionToRotPosition(GetCharaFacePosition()); }
    Vector2 GetCharaFootPositionWithRot() const { return CharaPositionToRotPosition(GetCharaFootPosition()); }

private:
    static constexpr const char* NO_MOTION = "なし";

    void Update() override;
    void UpdateFade();
    void UpdateHDRFactor();
    void SetHighlight(eHighlightState state);

    const ADVCharacterListDB_Param& Chara() const;
    const ADVCharacterListDB_Data& AnchorPose() const;
    int FindPose(const std::string& poseName) const;
    Ref<FacePatternData> FindFacePattern(int patternID) const;
    void LoadFaces(int patternID);
    void UnloadPose(int idx);
    void LeavePose();
    bool ApplyBody(const ADVCharacterListDB_Data& pose);
    void LayOutBody(const ADVCharacterListDB_Data& pose);
    void LayOutFace(const ADVCharacterListDB_Data& pose);
    Vector2 BodySize() const;

    void DoMotAction();
    void StartMotionStep(const ADVMotionListDB_Data& step, bool endsBatch);
    void OnCompleteMotAction();
    void OnCompleteMove();
    void OnUpdateAlpha(float value);
    void OnCompleteInAlpha() { UpdateFinalColor(); }
    void OnUpdateRotate(float value);
    void OnCompleteRotate() { m_IsRotate = false; }

    Handle<Image> m_BodyImage;
    Handle<Image> m_FaceImage;
    Handle<Node> m_RotateRect;

    std::string m_ADVCharaID;
    Handle<StandPicManager> m_OwnerManager;
    /// One for each pose of the character.
    std::vector<SpriteLease> m_PoseSpriteHandlers;
    std::vector<Ref<FacePatternData>> m_FacePatternList;
    Ref<FacePatternData> m_CurrentFacePatternData;
    int m_CurrentPoseIdx = -1;
    int m_NextPoseIdx = -1;
    /// Asked for while a pose was on its way, which would otherwise arrive with its default face.
    eADVFace m_NextFace = eADVFace::Default;

    eState m_State = eState::Hide;
    eHighlightState m_HighlightState = eHighlightState::None;
    ePriorityState m_PriorityStateState = ePriorityState::Normal;
    float m_FadeDuration = 0;
    float m_FadeRate = 1;
    float m_AlphaRate = 1;
    float m_OrigAlpha = 1;
    float m_CurrentHDRFactor = 1;
    float m_GoalHDRFactor = 1;
    float m_HDRFactorSpeed = 0;

    /// Where motions start from and return to.
    Vector2 m_OrigPosition;
    std::string m_MotionID = NO_MOTION;
    int m_MotActionIdx = 0;
    bool m_IsMoving = false;
    bool m_isCharaOutMove = false;
    bool m_IsRotate = false;
    float m_StartRotate = 0;
    float m_FinalRotate = 0;
};
