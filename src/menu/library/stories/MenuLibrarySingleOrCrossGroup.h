#pragma once

#include "character/CharacterEnums.h"
#include "ui/framework/UIGroup.h"

class BustImage;
class CustomButton;

/// One person's page: a button for each kind of story, with how many of them are open.
class MenuLibrarySingleOrCrossGroup : public UIGroup {
    COMPONENT(MenuLibrarySingleOrCrossGroup, UIGroup);

public:
    using UIGroup::Open;
    void Open(eCharaNamedType named);

private:
    void ApplyWeaponStories(eCharaNamedType named);
    void ApplyOffers(eCharaNamedType named);

    Handle<CustomButton> m_SummonButton;
    Handle<CustomButton> m_SingleButton;
    Handle<CustomButton> m_CrossButton;
    /// These two each have a parent of their own, which is hidden for a person who has none of the kind.
    Handle<CustomButton> m_WeaponButton;
    Handle<CustomButton> m_OfferButton;
    Handle<Text> m_SingleText;
    Handle<Text> m_CrossText;
    Handle<Text> m_WeaponText;
    Handle<Node> m_SingleNew;
    Handle<Node> m_CrossNew;
    Handle<Text> m_NameText;
    Handle<BustImage> m_BustImage;
};
