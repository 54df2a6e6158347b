#pragma once

#include "ui/widgets/list/ScrollItemIcon.h"
#include "ui/widgets/pictures/SpriteLease.h"

class ADVBackLogScroll;
class ADVCalcText;
class Image;
class Text;
struct ADVCharacterListDB_Data;

/// A cell of a log: the talker's name, the line with its readings, and the face, cut from the standing picture.
/// Its text has the talk window's font, in which the readings were placed, and is made smaller by its scale.
class ADVBackLogItem : public ScrollItemIcon {
    COMPONENT(ADVBackLogItem, ScrollItemIcon);

public:
    void ApplyData() override;
    void AddRuby(const std::string& text, Vector2 startPos, Vector2 endPos);
    void ClearRuby();
    void Load(const std::string& advCharaID);
    bool IsBodyAvailable() const;
    void Destroy() override;
    const Handle<ADVCalcText>& GetCalcTextObj() const { return m_CalcText; }
    /// Where the body picture goes so that the face shows through the mask; each node is the size of its picture.
    static Vector2 BodyPosition(const ADVCharacterListDB_Data& pose, const Node& body, const Node& face);

private:
    void Update() override;
    Handle<ADVBackLogScroll> List() const;
    /// Null without a character that has pictures.
    const ADVCharacterListDB_Data* FirstPose() const;
    void FitText();
    void ShowPictures(const ADVCharacterListDB_Data& pose);

    Handle<Image> m_BodyImage;
    Handle<Image> m_FaceImage;
    /// Shown only with a picture in it.
    Handle<Node> m_MaskImage;
    Handle<Text> m_TalkerTextObj;
    Handle<Text> m_TextObj;
    Handle<ADVCalcText> m_CalcText;
    /// Of a text that fits the cell; a longer one shrinks.
    float m_TextScale = 1;

    std::vector<Handle<Text>> m_RubyList;
    /// Whose pictures it has loaded.
    std::string m_ADVCharaID;
    SpriteLease m_BodySpriteHandler;
    SpriteLease m_FaceSpriteHandler;
};
