#pragma once

class Text;
class TitleImage;
class UserCharacterData;

/// The profile tab: the logo of the character's work, the voice actor and the profile text.
class CharaContentsProfile : public Component {
    COMPONENT(CharaContentsProfile, Component);

public:
    void Apply(const Ref<UserCharacterData>& userCharacterData);
    void Destroy();

private:
    Handle<TitleImage> m_TitleImage;
    Handle<Text> m_CV;
    Handle<Text> m_ProfileText;
};
