#pragma once

class SelectedCharaInfoScheduleDropStateInfo;
class Text;
class TitleImage;
class UserCharacterData;

/// The profile tab: the logo of the character's work, the voice actor, the profile text and the souvenir.
class CharaContentsProfile : public Component {
    COMPONENT(CharaContentsProfile, Component);

public:
    void Apply(const Ref<UserCharacterData>& userCharacterData);
    void Destroy();

private:
    Handle<TitleImage> m_TitleImage;
    Handle<Text> m_CV;
    Handle<Text> m_ProfileText;
    Handle<SelectedCharaInfoScheduleDropStateInfo> m_PresentInfo;
};
