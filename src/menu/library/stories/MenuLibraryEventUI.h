#pragma once

#include "menu/MenuScreen.h"
#include "system/GameGlobalParameter.h"

class ABResourceLoader;
class ADVDataBase;
class Badge;
class ComicDBManager;
class CustomButton;
class FlavorController;
class GachaCharaFlavor;
class MenuLibraryADVCharaGroup;
class MenuLibraryADVLibGroup;
class MenuLibraryADVListGroup;
class MenuLibraryADVPartLibGroup;
class MenuLibraryADVTitleGroup;
class MenuLibraryFlavorGroup;
class MenuLibrarySingleOrCrossGroup;
class MenuLibrarySummonGroup;
class NPCCharaDisplayUI;
class OfflineScriptPlayer;
struct ADVListDB_Param;
enum class eFlavorConditionType;

/// The story library: panels that lead, one at a time, from a category or a person to a list of stories. Nothing is
/// downloaded, so a chosen story starts only after its files have been found.
class MenuLibraryEventUI : public MenuScreen {
    COMPONENT(MenuLibraryEventUI, MenuScreen);

public:
    /// The panel that is shown, or what is going on in its place.
    enum class eState {
        Main,
        ADVPart,
        ADVLib,
        ADV,
        Title,
        Chara,
        SingleOrCross,
        Summon,
        PlayingGachaFlavor,
        FlavorSelect,
        PlayingFlavor,
        CheckAdvResource,
        CheckComicResource
    };
    /// The buttons of the first panel, and those of a person's.
    enum class eCategoryButton { Main, Writer, Event, Chara };
    enum class ePersonButton { Summon, Single, Cross, Weapon, Offer };

    void Setup(const Handle<NPCCharaDisplayUI>& npcUI);
    /// Goes one panel back. True on the first panel, from which only the screen's state can go back.
    bool ExecuteBack();
    /// The story chosen for replay, or -1.
    int SelectADVID() const { return m_SelectADVID; }
    /// The chosen replay may start.
    Event<>& OnTransit() { return m_OnTransit; }

    void OnClickCategoryCallBack(eCategoryButton btn);
    void OnClickSingleOrCross(ePersonButton btn);
    void OnClickSkipFlavor();
    void OnBackButtonCallBack() override {}

private:
    using eCharaADVType = GameGlobalParameter::eCharaADVType;

    void Update() override;
    void OpenPanels() override;
    void ClosePanels() override;
    bool IsDonePlayIn() const override { return IsAtRest(); }
    bool IsDonePlayOut() const override { return IsAtRest(); }
    bool IsAtRest() const;
    void SetupPanels();
    void SetupCategoryButtons();

    /// Closes the panel of the present state. The caller opens that of `next`.
    void LeavePanel(eState next);
    Handle<UIGroup> CurrentPanel() const;
    void ReturnToCategories();
    void ReturnFromStoryList();
    void OpenPersonStories(eCharaADVType type, int topADVID);

    void OnClickADVPartLibCallBack(int part);
    void OnClickADVLibCallBack(int advLibID);
    void OnClickADVTitleCallBack(eTitleType title);
    void OnClickNamedCallBack(eCharaNamedType named);
    void OnResponseOfferGetAll();

    // Self-introductions and offer lines, which play within this screen: MenuLibraryEventUI_Flavor.cpp.
    void SetupIntroductions();
    void OpenFlavorList();
    void CloseFlavorList();
    void OnClickSummonCallBack(int charaID);
    void InterruptIntroduction();
    void OnCloseGachaFlavor();
    void OnClickFlavorCallBack(eFlavorConditionType conditionType, int conditionId);
    void UpdateFlavor();
    void OnLoadedFlavor();
    void OnFinishFlavor();
    void ClearStage();
    void RestoreStage();

    // The checks before a replay: MenuLibraryEventUI_Replay.cpp.
    void OnClickADVCallBack(int advID);
    /// Each is false when a file that the check itself needs is missing.
    bool BeginADVCheck(const ADVListDB_Param& story);
    bool BeginComicCheck(const ADVListDB_Param& story);
    void CheckADVResource();
    void CheckComicResource();
    void FinishDestroyingADVScript();
    /// Starts the replay, or refuses it with `error` when there is one.
    void EndCheck(const char* error);
    void EndFailedCheck(const Cause& cause);
    void RefuseReplay(const std::string& error, bool isLoadError = false);

    Handle<CustomButton> m_MainScenarioButton;
    Handle<CustomButton> m_WriterScenarioButton;
    Handle<CustomButton> m_EventScenarioButton;
    Handle<CustomButton> m_CharaScenarioButton;
    Handle<Badge> m_CharaScenarioBadge;
    Handle<MenuLibraryADVLibGroup> m_ADVLibGroup;
    Handle<MenuLibraryADVPartLibGroup> m_ADVPartLibGroup;
    Handle<MenuLibraryADVListGroup> m_ADVListGroup;
    Handle<MenuLibraryADVTitleGroup> m_TitleGroup;
    Handle<MenuLibraryADVCharaGroup> m_CharaGroup;
    Handle<MenuLibrarySingleOrCrossGroup> m_SingleOrCrossGroup;
    Handle<MenuLibrarySummonGroup> m_SummonGroup;
    Handle<MenuLibraryFlavorGroup> m_FlavorGroup;
    Handle<GachaCharaFlavor> m_GachaFlavor;
    Handle<Node> m_FlavorSkipButtonObj;
    Handle<Node> m_FlavorUITemplateObj;
    std::vector<Handle<UIGroup>> m_UIGroups;

    // The way to the list that is shown: by a library list and its part, or by a person.
    int m_ADVLibID = -1;
    int m_ADVPartLibID = -1;
    eCharaNamedType m_NamedType = eCharaNamedType::None;
    eCharaADVType m_CharaADVType = eCharaADVType::Single;

    bool m_WaitDestroyADVScript = false;
    Ref<OfflineScriptPlayer> m_OfflineScriptPlayer;
    Ref<ADVDataBase> m_ADV_DB;
    Ref<ABResourceLoader> m_Loader;
    std::string m_ComicName;
    Ref<ComicDBManager> m_ComicDBMng;

    eState m_CurrentState = eState::Main;
    int m_SelectADVID = -1;
    Event<> m_OnTransit;
    Handle<NPCCharaDisplayUI> m_NpcUI;
    Ref<FlavorController> m_FlavorController;
};
