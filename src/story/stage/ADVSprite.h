/*
 * Declares a picture component that is told by file name what to show and gets the sprite itself
 * later; in between it counts as loading. Its look is changed by timed calls, and each kind of
 * change has its own query, so a caller can wait for one while the others go on.
 */
#pragma once

class Image;
class Sprite;

/// A free picture on stage. A new image stays unseen until the script shows it or fades it in.
class ADVSprite : public Component {
    COMPONENT(ADVSprite, Component);

public:
    enum class eFadeState { None, Hide, Show };

    bool Initialize(int instId);
    void Destroy();
    int InstID() const { return m_InstID; }
    Handle<Node> SceneObject() const { return GetNode(); }
    Handle<Node> RectTransform() const { return GetNode(); }

    void SetUseFileName(std::string fileName) { m_UseFileName = std::move(fileName); }
    const std::string& GetUseFileName() const { return m_UseFileName; }
    bool IsAvailable() const { return m_IsAvailable; }
    // A name without a sprite means waiting. RemoveSprite leaves the name alone, so clearing a
    // picture for good also takes an empty name; otherwise it would count as loading again.
    bool IsLoading() const { return !m_UseFileName.empty() && !m_IsAvailable; }
    void SetSprite(const Ref<Sprite>& sprite);
    /// Also puts back its place, scale and colour.
    void RemoveSprite();
    void SetImageEnabled(bool enabled);
    void ApplyColor(Color color);
    void FadeInit();

    void Move(Vector2 pos, float sec);
    void Scale(Vector2 scale, float sec);
    void SetColor(Color color, float sec);
    void FadeIn(float sec) { BeginFade(eFadeState::Show, sec); }
    void FadeOut(float sec) { BeginFade(eFadeState::Hide, sec); }
    bool IsMoving() const { return m_IsMoving; }
    bool IsScaling() const { return m_IsScaling; }
    bool IsChangingColor() const { return m_IsChangingColor; }
    bool IsFade() const { return m_FadeState != eFadeState::None; }

private:
    void Update() override;
    void BeginFade(eFadeState state, float sec);
    void OnCompleteMove() { m_IsMoving = false; }
    void OnCompleteScale() { m_IsScaling = false; }
    void OnUpdateColor(float value) { ApplyColor(Lerp(m_ColorTweenStart, m_ColorTweenEnd, value)); }
    void OnCompleteColor() { m_IsChangingColor = false; }

    int m_InstID = -1;
    Handle<Image> m_Image;
    bool m_IsAvailable = false;
    std::string m_UseFileName;
    Color m_ColorTweenStart;
    Color m_ColorTweenEnd;
    /// Before the fade.
    Color m_OrigColor = Color::White();
    // Multiplies the alpha of m_OrigColor: 0 is unseen, 1 is the full colour and also the value at
    // rest.
    float m_FadeRate = 1;
    // Seconds for the whole way between 0 and 1. It is kept above 0, as Update divides by it.
    float m_FadeDuration = 1;
    eFadeState m_FadeState = eFadeState::None;
    bool m_IsMoving = false;
    bool m_IsScaling = false;
    bool m_IsChangingColor = false;
};
