#pragma once

class AnimUIPlayer;
class TemplateCloner;
class Text;

/// The name plate over a point of a quest map: the group's name, a badge of the quests left, and the new and current
/// marks.
class QuestLandMarkUI : public Component {
    COMPONENT(QuestLandMarkUI, Component);

public:
    void PlayIn();
    void PlayInNewIcon();
    void PlayInCurrentIcon();
    /// As PlayIn, without animation.
    void Show();
    void PlayOut();
    void PlayOutNewIcon();
    void PlayOutCurrentIcon();
    void Hide();
    bool IsPlayIn() const;
    bool IsPlayOut() const;
    bool IsAnim() const;

    void SetBadgeValue(int value);
    void SetNameBarText(std::string_view name);
    /// Off hides the mark at once; on shows it at the next PlayIn or Show.
    void SetIsNew(bool flag);
    void SetIsCurrent(bool flag);
    void SetIsADVOnly(bool flag) { m_IsADVOnly = flag; }
    bool IsNew() const { return m_IsNew; }
    bool IsCurrent() const { return m_IsCurrent; }
    /// From where the name bar stood at the first call.
    void SetNameBarLocalPositionOffset(Vector3 offset);

private:
    void ShowMarks(bool animate);

    Handle<AnimUIPlayer> m_NewIconAnim;
    Handle<AnimUIPlayer> m_CurrentIconAnim;
    Handle<TemplateCloner> m_BadgeCloner;
    Handle<Node> m_ADVOnlyIconObj;
    Handle<AnimUIPlayer> m_Anim;
    Handle<Text> m_NameBarText;
    Handle<Node> m_NameBarTransform;
    Vector3 m_NameBarDefaultLocalPos;
    bool m_InitializedNameBarDefaultLocalPos = false;
    bool m_IsNew = false;
    bool m_IsCurrent = false;
    bool m_IsADVOnly = false;
};
