#pragma once

#include "town/TownEnums.h"

class Text;
class TextField;
class TextFieldValueChange;
class TownObjectIcon;
struct TownObjectLevelUpDB_Param;

/// What one town object is: its icon, name, description and level, and what it produces or which buffs it gives, at
/// one level or as the change from one level to the next. An area is told by its work's content building.
class TownObjInfo : public Component {
    COMPONENT(TownObjInfo, Component);

public:
    /// The player's object with that management id, at its level.
    void Apply(int64_t objMngID);
    void Apply(int objID, int lv);
    void ApplyLvUp(int64_t objMngID, int beforeLv, int afterLv);
    void ApplyBaseInfo(int objID, int lv);

    /// The slot of a buff kind: Hp to Spd 0 to 5, Luck also 5, the resistances 6 to 11.
    static int BuffTypeToIdx(eTownObjectBuffType buffType);
    /// The first drop's amount times the drops that can wait.
    static int GetMoneyMaxStock(const TownObjectLevelUpDB_Param& param);
    /// The first drop's amount a minute; 0 without an interval.
    static int GetMoneySpeed(const TownObjectLevelUpDB_Param& param);

private:
    void ShowEffect(bool effect);
    void HideBuffSlots();

    Handle<TownObjectIcon> m_Icon;
    Handle<Text> m_NameText;
    Handle<Text> m_DetailText;
    Handle<TextField> m_LvText;
    Handle<TextFieldValueChange> m_LvValueChange;
    Handle<Node> m_EffectObj;
    Handle<Text> m_EffectText;
    Handle<Node> m_BuffObj;
    std::vector<Handle<TextField>> m_StatusTexts;
    std::vector<Handle<TextFieldValueChange>> m_ValueChanges;
    Handle<Text> m_BuffConditionText;
};
