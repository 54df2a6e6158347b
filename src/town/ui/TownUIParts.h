#pragma once

// The TownUIParts family: the small pieces that the town's screens and templates place: BuildGauge, BuildBufPanel,
// TownBuildArrow, TownTrainingIcon, TownObjectLivingIcon, TownObjectCommon, and the static TownObjWindowUtil.

class Image;
class Sprite;
class Text;
class TownMain;

/// A construction's progress bar, with a picture that shows once it is full.
class BuildGauge : public Component {
    COMPONENT(BuildGauge, Component);

public:
    void Apply(float value);
    void SetActive(bool flg) { GetNode()->SetActive(flg); }

private:
    void OnStart() override;
    void Update() override;

    Handle<Image> m_Gauge;
    Handle<Image> m_CompleteImage;
    float m_Value = 0;
    bool m_IsDirty = false;
};

/// One line of a facility's buff: its kind and "+12%".
class BuildBufPanel : public Component {
    COMPONENT(BuildBufPanel, Component);

public:
    void Apply(const std::string& type, float value);
    void SetActive(bool flg) { GetNode()->SetActive(flg); }

private:
    Handle<Text> m_TypeTextObj;
    Handle<Text> m_ValueTextObj;
};

/// The arrow over a build point, bobbing up and down about its rest place.
class TownBuildArrow : public Component {
    COMPONENT(TownBuildArrow, Component);

public:
    void SetActive(bool flg) { GetNode()->SetActive(flg); }

private:
    void OnStart() override;
    void Update() override;

    float m_Radius = 20;
    Vector3 m_ArrowPos;
    Vector3 m_WorkVec;
    Handle<Node> m_RectTransform;
};

/// The icon over a resident in training; its tap takes the player to training.
class TownTrainingIcon : public Component {
    COMPONENT(TownTrainingIcon, Component);

public:
    void OnClickIconCallBack();

private:
    void OnStart() override;

    Handle<Image> m_IconImage;
    Handle<TownMain> m_TownMain;
    int64_t m_CharaMngID = -1;
};

/// The icon of who lives in a facility.
class TownObjectLivingIcon : public Component {
    COMPONENT(TownObjectLivingIcon, Component);

public:
    void SetEnableRender(bool flg) { GetNode()->SetActive(flg); }
    void SetIcon(Ref<Sprite> sprite);

private:
    Handle<Image> m_IconImage;
};

/// A town object's name plate: its name, its work's name and its icon.
class TownObjectCommon : public Component {
    COMPONENT(TownObjectCommon, Component);

public:
    static Handle<TownObjectCommon> CreateCommon(const Handle<Node>& obj);
    void SetUpView(int fobjid);
};

namespace TownObjWindowUtil {

/// Shows or hides the "TargetText" within four levels of the target; nothing when there is none.
void SetAfterTextActive(const Handle<Node>& ptarget, bool factive);

} // namespace TownObjWindowUtil
