#pragma once

#include "character/CharacterEnums.h"
#include "quest/tables/EventQuestDropExtDB.h"

class ArousalLvIcon;
class CanvasGroup;
class ClassIcon;
class ElementIcon;
class IconStatusTitle;
class Image;
class ItemDropExtDisplay;
class LimitBreakIcon;
class ReflectFrameImage;
class Sprite;
class Text;
class UserSupportData;

/// What lies over a character's icon: the rarity frame, the marks and a status line.
class CharaIconFrame : public Component {
    COMPONENT(CharaIconFrame, Component);

public:
    enum class eDetailType { None, Lv, HP, Atk, Mgc, Def, MDef, Spd, Cost, FriendShip };

    /// With `showUserCharaParam` it looks like a card that was just obtained.
    void ApplyCharaID(int charaID, bool showUserCharaParam);
    /// A character that the player does not own changes nothing.
    void ApplyCharaMngID(int64_t charaMngID);
    void ApplySupport(const Ref<UserSupportData>& supportData);

    void SetLimitBreak(int lb);
    void SetArousal(eRare rarity, int arousalLevel);
    /// It shines at the highest arousal level.
    void SetReflection(eRare rarity, int arousalLevel);
    void SetNew(bool flg);
    void ChangeDetailText(eDetailType detailType);
    void SetDetailText(std::string_view text);
    void SetDispDropItem(bool flg, eEventQuestDropExtPlusType plusType);
    /// From then on it scales itself to that rectangle's width.
    void SetOwnerIcon(const Handle<Node>& owner);
    void Destroy() {}

private:
    void Update() override;
    void ApplyCharaParam(int charaID);
    void ApplyGrowth(int limitBreak, eRare rarity, int arousalLevel);
    void RefreshDropItem();
    void FixScale();
    void CycleMarks();
    void ShowMark(int index, float alpha);
    /// By eDetailType, from Lv on; none for a card that is neither owned nor lent.
    std::optional<std::array<int, 9>> DetailValues() const;

    Handle<Image> m_FrameImage;
    Handle<ReflectFrameImage> m_Reflection;
    /// By rarity.
    std::vector<Ref<Sprite>> m_FrameSprites;
    Handle<ElementIcon> m_ElementIcon;
    Handle<ClassIcon> m_ClassIcon;
    Handle<LimitBreakIcon> m_LBIcon;
    Handle<ArousalLvIcon> m_ArousalIcon;
    Handle<Node> m_StatusObj;
    Handle<IconStatusTitle> m_StatusTitle;
    Handle<Text> m_DetailText;
    Handle<ItemDropExtDisplay> m_DropDisp;
    /// The limit-break marks and the arousal mark, which take turns in one place.
    std::vector<Handle<CanvasGroup>> m_SwitchIconTarget;
    Handle<Node> m_NewObj;
    eDetailType m_DetailType = eDetailType::Lv;

    /// The mark was switched on by data, and outlasts ApplyCharaID.
    bool forceActive = false;
    bool forceActiveArousal = false;
    int64_t m_CharaMngID = -1;
    int m_CharaID = -1;
    Ref<UserSupportData> m_SupportData;
    Handle<Node> m_OwnerRect;
    bool m_DispDropItem = false;
    eEventQuestDropExtPlusType m_PlusType = eEventQuestDropExtPlusType::Self;
    bool m_ExistLimitBreak = false;
    bool m_ExistArousal = false;
};
