#pragma once

#include "story/StoryEnums.h"
#include "ui/widgets/pictures/SpriteLease.h"

class ADVPlayer;
class CanvasGroup;
class Image;
class Sprite;
class Text;

/// A title card over the stage. Its band and its text each go from a start pose to an idle pose, wait for a tap, and
/// leave to an end pose. The look stays from caption to caption.
class ADVCaption : public Component {
    COMPONENT(ADVCaption, Component);

public:
    enum class eState { Hide, In, Idle, Out };
    enum class ePoseKey { Start, Idle, End, Num };
    enum class eEaseKey { In, Out, Num };

    struct Pose {
        Vector2 m_Position;
        Vector2 m_Scale;
        Color m_Color;
    };

    struct Ease {
        float m_Sec = 0;
        float m_Delay = 0;
        eADVCurveType m_CurveType{};
    };

    /// How long auto mode leaves it idle.
    static constexpr float AUTO_SEC = 2;
    static constexpr std::string_view INVALID_FILENAME = "無し";

    void Setup(const Handle<ADVPlayer>& player);
    void Destroy();

    void SetupDefault();
    void SetCaptionBGStart(Vector2 pos, Vector2 scl, Color rgba);
    void SetCaptionBGIdle(Vector2 pos, Vector2 scl, Color rgba);
    void SetCaptionBGEnd(Vector2 pos, Vector2 scl, Color rgba);
    void SetCaptionTextStart(Vector2 pos, Vector2 scl, Color rgba);
    void SetCaptionTextIdle(Vector2 pos, Vector2 scl, Color rgba);
    void SetCaptionTextEnd(Vector2 pos, Vector2 scl, Color rgba);
    void SetCaptionBGEaseIn(float sec, float delay, eADVCurveType curveType);
    void SetCaptionBGEaseOut(float sec, float delay, eADVCurveType curveType);
    void SetCaptionTextEaseIn(float sec, float delay, eADVCurveType curveType);
    void SetCaptionTextEaseOut(float sec, float delay, eADVCurveType curveType);
    /// Loads nothing. With no width or no height, the image's own size is used.
    void SetCaptionBGSprite(const std::string& fileName, float width, float height);
    void SetCaptionTextAlignment(eADVAnchor anchor);
    /// Of the band's three poses, which keep their alphas.
    void SetColor(float r, float g, float b);

    /// Forgets the coming captions' images, as before a new section is listed.
    void ClearUseSprite();
    /// Once for each caption row, in order; empty for one without an image.
    void AddUseSprite(const std::string& fileName);

    /// Held back while its image loads.
    void Play(const std::string& text);
    void Tap();
    eState State() const { return m_State; }
    bool IsPlaying() const { return m_State != eState::Hide || m_Reserve; }
    float GetIdleTime() const { return m_State == eState::Idle ? m_IdleTime : 0; }

private:
    using Poses = std::array<Pose, ToInt(ePoseKey::Num)>;
    using Eases = std::array<Ease, ToInt(eEaseKey::Num)>;

    void OnStart() override { ChangeState(eState::Hide); }
    void Update() override;
    void LoadNextSprite();
    void ChangeState(eState state);
    void StartEase(const Handle<Node>& node, const Eases& eases, void (ADVCaption::*apply)(float), bool& isEasing);
    void UpdateState();
    void End();
    /// Adds the shown caption to the log, with the readings of its words.
    void LogCaption();
    Pose PoseAt(const Poses& poses, float rate) const;
    void ApplyBGPose(float rate);
    void ApplyTextPose(float rate);

    Handle<Node> m_Body;
    Handle<Image> m_BG;
    Handle<Text> m_Text;
    Handle<CanvasGroup> m_TextGroup;
    /// The band of a caption without an image.
    Ref<Sprite> m_PlainBand;

    Handle<ADVPlayer> m_Player;
    Poses m_BGPoses;
    Poses m_TextPoses;
    Eases m_BGEases;
    Eases m_TextEases;
    eState m_State = eState::Hide;
    bool m_IsEasingBG = false;
    bool m_IsEasingText = false;
    float m_IdleTime = 0;
    std::deque<std::string> m_SpriteNameList;
    /// The image of the list's first entry.
    SpriteLease m_SpriteHandler;
    std::string m_CurrentSprite;
    std::optional<std::string> m_Reserve;
    /// The shown caption as written, with its tags.
    std::string m_Source;
};
