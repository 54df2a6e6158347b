#pragma once

// The ViewSelect family: ViewSelectWindow with its two cards
// (ViewSelectImage) and the panel that slides towards the chosen one (ViewSelectPanel).
// Together they make the two looks of a character side by side.

#include "ui/framework/UIGroup.h"

class CharaIllust;
class ClassIcon;
class CorvelwwwParam;
class CustomButton;
class ElementIcon;
class Image;
class Text;

/// A card that grows and brightens while chosen and shrinks and dims while not.
class ViewSelectImage : public Component {
    COMPONENT(ViewSelectImage, Component);

public:
    /// The card's size while its picture loads.
    static constexpr Vector2 IMAGE_SIZE_BASE{750, 1000};

    void Apply(int charaID);
    /// Runs towards the chosen state (1) or the other (-1); 0 stops.
    void RequestScaling(float direction);
    /// Jumps there at once.
    void SetAnimTimer(float timer);
    void UpdateScaling();
    Vector2 GetImageSize(float scale) const;
    void OnClick() { m_OnClickCallBack(); }
    void SetOnClickCallBack(Callback<> callback) { m_OnClickCallBack = std::move(callback); }
    float AnimTimer() const { return m_AnimTimer; }
    bool IsMoving() const { return m_ScalingFactor != 0; }

protected:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

private:
    Handle<CharaIllust> m_imgCharaCard;
    Handle<Image> m_imgLoading;
    Curve m_animCurveScaling;
    Curve m_animCurveImgColor;
    Handle<CustomButton> m_button;
    /// Timer units a second.
    float m_Velocity = 10;
    /// 1 chosen, -1 not.
    float m_AnimTimer = 0;
    float m_ScalingFactor = 0;
    Callback<> m_OnClickCallBack;
};

/// The panel behind the cards, which slides towards the chosen look.
class ViewSelectPanel : public Component {
    COMPONENT(ViewSelectPanel, Component);

public:
    /// -1 towards the look before evolution, 1 towards the evolved one.
    void RequestMoving(float direction);
    void SetAnimTimer(float timer);
    void UpdateMove();
    float AnimTimer() const { return m_AnimTimer; }

protected:
    void OnCreate() override { m_MovingFactor = 0; }
    void Update() override;

private:
    Curve m_moveAnimCurve;
    float m_Velocity = 10;
    float m_AnimTimer = 0;
    float m_MovingFactor = 0;
};

/// Chooses a look and sends it.
class ViewSelectWindow : public UIGroup {
    COMPONENT(ViewSelectWindow, UIGroup);

public:
    void Setup(int64_t managedCharaId);
    void SetCallbackSet(Callback<> callback) { m_callbackSet = std::move(callback); }
    void OnClickNormalImage();
    void OnClickEvoImage();
    bool IsChangedViewCharaID() const { return m_selectedCharaViewType != m_baseCharaViewType; }
    void OnClickDecideButton();
    void RequestSetCharaView(const std::vector<int64_t>& managedIDs, const std::vector<int>& viewEvolutions);
    void OnResponceRequestSetCharaView(const Ref<CorvelwwwParam>& param);

    int SelectedViewType() const { return m_selectedCharaViewType; }
    const Handle<CustomButton>& DecideButton() const { return m_btnDecide; }

private:
    void Choose(int viewType);

    Handle<ViewSelectPanel> m_selectPanel;
    Handle<ViewSelectImage> m_charaNormal;
    Handle<ViewSelectImage> m_charaEvolution;
    Handle<Text> m_charaName;
    Handle<ElementIcon> m_elementIcon;
    Handle<ClassIcon> m_classIcon;
    Handle<CustomButton> m_btnDecide;
    int64_t m_managedCharaID = -1;
    /// 0 before evolution, 1 evolved.
    int m_baseCharaViewType = 0;
    int m_selectedCharaViewType = 0;
    bool m_IsDecideListening = false;
    Callback<> m_callbackSet;
};
