#pragma once

#include "platform/core/Property.h"
#include "system/scene/GameStateMain.h"

class CharaListUI;

/// The scene where the player browses his characters, edits his parties, changes looks, and reaches growth and
/// ability boards. Each state shows one screen; the character list stays loaded across the states that use it.
class EditMain : public GameStateMain {
    COMPONENT(EditMain, GameStateMain);

public:
    static constexpr int STATE_INIT = 0;
    static constexpr int STATE_EDIT_TOP = 1;
    static constexpr int STATE_PARTY_EDIT = 2;
    static constexpr int STATE_CHARALIST_PARTY_EDIT = 3;
    static constexpr int STATE_SUPPORT_EDIT = 4;
    static constexpr int STATE_CHARALIST_SUPPORT_EDIT = 5;
    static constexpr int STATE_WEAPONLIST_EQUIP = 6;
    static constexpr int STATE_CHARALIST_UPGRADE = 8;
    static constexpr int STATE_UPGRADE = 9;
    static constexpr int STATE_UPGRADE_RESULT = 10;
    static constexpr int STATE_CHARALIST_LIMITBREAK = 11;
    static constexpr int STATE_LIMITBREAK = 12;
    static constexpr int STATE_LIMITBREAK_RESULT = 13;
    static constexpr int STATE_CHARALIST_EVOLUTION = 14;
    static constexpr int STATE_EVOLUTION = 15;
    static constexpr int STATE_EVOLUTION_RESULT = 16;
    static constexpr int STATE_CHARALIST_VIEW = 17;
    static constexpr int STATE_ENHANCE = 18;
    static constexpr int STATE_CHARALIST_ENHANCE = 19;
    static constexpr int STATE_VIEWCHANGE = 20;
    static constexpr int STATE_CHARALIST_VIEWCHANGE = 21;
    static constexpr int STATE_ABILITY = 22;
    static constexpr int STATE_CHARALIST_ABILITY = 23;

    /// Which of its two menus the edit top shows.
    enum class eTopType { CharaList, EnhanceTop };
    /// Which growth list the growth character list opens.
    enum class eCharaListType { Upgrade, LimitBreak, Evolution };
    /// The tab that the growth screen opens on.
    enum class eEnhanceType { Status, Upgrade, LimitBreak, Evolution };

    PROPERTY(eTopType, TopType, eTopType::CharaList);
    PROPERTY(eCharaListType, CharaListType, eCharaListType::Upgrade);
    PROPERTY(eEnhanceType, EnhanceType, eEnhanceType::Status);
    /// The character list's screen, while its child scene is loaded; the list states share it.
    PROPERTY(Handle<::CharaListUI>, CharaListUI);
    /// The edit top menu's scroll position, kept between its visits.
    PROPERTY(float, ScrollValue, 1);
    PROPERTY(int, AbilityBoardItemID, -1);

    void Destroy() override;

private:
    void OnStart() override;
    void OnDestroy() override;
    Ref<GameStateBase> ChangeState(int stateID) override;
};
