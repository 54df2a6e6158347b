#pragma once

class ClassIcon;
class FaceIcon;
class RareStar;
class Text;
struct WeaponListDB_Param;

/// A weapon's rarity and name, and the class or the one character that can hold it.
class WeaponNamePlate : public Component {
    COMPONENT(WeaponNamePlate, Component);

public:
    void Apply(const WeaponListDB_Param& weapon, std::string_view replaceName = {});
    void Destroy();

private:
    void ShowOwner(int charaID, const std::string& className);
    void HideOwner();

    Handle<ClassIcon> m_ClassIcon;
    Handle<FaceIcon> m_FaceIcon;
    Handle<RareStar> m_RareStar;
    Handle<Text> m_ClassText;
    Handle<Text> m_NameText;
    Handle<Text> m_JobText;
};
