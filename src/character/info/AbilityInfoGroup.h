#pragma once

#include "ui/framework/UIGroup.h"

class CustomButton;
class UserAbilityData;

/// The passive skills that a character's spheres grant.
class AbilityInfoGroup : public UIGroup {
    COMPONENT(AbilityInfoGroup, UIGroup);

public:
    /// Before each Open.
    void SetUp(const Ref<UserAbilityData>& data);
    void CloseWindow() { Close(); }

private:
    Handle<Node> m_parent;
    Handle<Node> m_ExSkillTemplate;
    Handle<CustomButton> m_BtnClose;
    Handle<Node> m_AbilityIconTemplate;
};
