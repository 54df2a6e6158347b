#pragma once

#include "assets/sound/SoundDefine.h"
#include "data/master/TextIds.h"
#include "menu/option/OptionMenuItem.h"
#include "ui/framework/UIGroup.h"

class CustomButton;
class FixScrollRect;

class BattleOption;

/// The window of the sound volumes. A slider is heard at once; OK keeps the values in the settings file, cancel puts
/// the saved ones back, and the default button sets every row to its default. The menu and the battle both open it.
class OptionWindow : public UIGroup {
    COMPONENT(OptionWindow, UIGroup);

public:
    enum class eCategory { Sound };
    enum class eOptionItem { None = -1, BGM, SE, Voice, Movie, Num };

    /// What one row is.
    struct OptionItemData {
        eCategory m_Category = eCategory::Sound;
        eOptionItem m_Option = eOptionItem::None;
        OptionMenuItem::eType m_Type = OptionMenuItem::eType::Slider;
        eText_CommonDB m_Title = eText_CommonDB::MenuOptionWindowSoundBGM;
        bool m_IsBattleOption = true;
        /// None for a row that is no selector.
        std::optional<std::vector<eText_CommonDB>> m_SelectorStrings;

        OptionItemData(eCategory category, eOptionItem option, OptionMenuItem::eType type, eText_CommonDB title,
                       bool isBattleOption);
        OptionItemData(eCategory category, eOptionItem option, OptionMenuItem::eType type, eText_CommonDB title,
                       bool isBattleOption, std::vector<eText_CommonDB> selectorStrings);
        /// A sound slider of the battle options, titled by the option.
        explicit OptionItemData(eOptionItem option);
    };

    static constexpr int ITEM_NUM = static_cast<int>(eOptionItem::Num);

    OptionWindow();

    /// The battle hands over its settings, the menu none. The window shows the same rows everywhere and reads nothing
    /// of them.
    void Open(const BattleOption* battleOption);
    void Open() override { Open(nullptr); }
    /// Also destroys the rows.
    void Close() override;

    void Decide();
    void Cancel();
    void OnClickCancelButtonCallback();
    void OnClickCheckCancelDialogButtonCallback(int index);
    void OnClickDefalutButtonCallBack();
    void OnClickCheckDefalutDialogButtonCallBack(int index);

    void OnChangeBGMVolume() { OnChangeVolume(eOptionItem::BGM); }
    void OnChangeSEVolume() { OnChangeVolume(eOptionItem::SE); }
    void OnChangeVoiceVolume() { OnChangeVolume(eOptionItem::Voice); }
    void OnChangeMovieVolume();
    void OnChangeVolume(eOptionItem option);
    void OnValueChanged();
    void SetDirty() { m_IsDirty = true; }
    bool IsDirty() const { return m_IsDirty; }
    void RefreshRestoreButtonInteractable();
    void ApplyDefault();

    static eCategory GetCategory(eOptionItem option);
    static OptionMenuItem::eType GetItemType(eOptionItem option);
    static eText_CommonDB GetTitle(eOptionItem option);
    static bool IsBattleOption(eOptionItem option);
    static SoundDefine::eCategory ToSoundCategory(eOptionItem option);

    // Values of the slider rows, by option. -1 where there is none.
    float GetSliderStartingValue(eOptionItem option) const { return GetSliderStartingValue(ToInt(option)); }
    float GetSliderStartingValue(int option) const;
    float GetSliderDefaultValue(eOptionItem option) const { return GetSliderDefaultValue(ToInt(option)); }
    float GetSliderDefaultValue(int option) const;
    float GetSliderValue(eOptionItem option) const { return GetSliderValue(ToInt(option)); }
    float GetSliderValue(int option) const;
    void SetSliderValue(eOptionItem option, float value) { SetSliderValue(ToInt(option), value); }
    void SetSliderValue(int option, float value);
    void RegisterSliderStartingValue(eOptionItem option) { RegisterSliderStartingValue(ToInt(option)); }
    void RegisterSliderStartingValue(int option);
    void RegisterSliderStartingValue(const Handle<OptionMenuItem>& item, int option);
    void RegisterSliderStartingValue(const Handle<OptionMenuItem>& item, float value);
    void RegisterSliderDefaultValue(eOptionItem option) { RegisterSliderDefaultValue(ToInt(option)); }
    void RegisterSliderDefaultValue(int option);
    void RegisterSliderDefaultValue(const Handle<OptionMenuItem>& item, int option);
    void RegisterSliderDefaultValue(const Handle<OptionMenuItem>& item, float value);
    /// Into the settings record, which is not saved.
    void CommitSliderValue(eOptionItem option) { CommitSliderValue(ToInt(option)); }
    void CommitSliderValue(int option);
    /// The category goes back to the saved volume, which is not saved again.
    void RevertSoundManagerValue(eOptionItem option) { RevertSoundManagerValue(ToInt(option)); }
    void RevertSoundManagerValue(int option);

    // The toggle and selector rows, which this window does not have in its table.
    bool GetToggleStartingValue(eOptionItem /*option*/) const { return true; }
    bool GetToggleDefaultValue(eOptionItem /*option*/) const { return true; }
    bool GetToggleValue(eOptionItem /*option*/) const { return true; }
    bool GetToggleValue(const Handle<OptionMenuItem>& item) const { return !item || item->GetToggleValue(); }
    void RegisterToggleStartingValue(const Handle<OptionMenuItem>& item, bool value);
    void RegisterToggleDefaultValue(const Handle<OptionMenuItem>& item, bool value);
    int GetSelectorStartingValue(eOptionItem /*option*/) const { return 0; }
    int GetSelectorDefaultValue(eOptionItem /*option*/) const { return 0; }
    int GetSelectorValue(eOptionItem /*option*/) const { return 0; }
    int GetSelectorValue(const Handle<OptionMenuItem>& item) const { return item ? item->GetSelectorValue() : 0; }
    void RegisterSelectorStartingValue(const Handle<OptionMenuItem>& item, int value);
    void RegisterSelectorDefaultValue(const Handle<OptionMenuItem>& item, int value);

    void Revert(eOptionItem option) { Revert(ToInt(option)); }
    void Revert(int option);
    void Revert(const Handle<OptionMenuItem>& item);
    void Restore(eOptionItem option) { Restore(ToInt(option)); }
    void Restore(int option);
    void Restore(const Handle<OptionMenuItem>& item);

    /// Empty while the window is closed.
    Handle<OptionMenuItem> GetItem(eOptionItem option) const { return GetItem(ToInt(option)); }
    Handle<OptionMenuItem> GetItem(int option) const;

protected:
    void OnFinishPlayOut() override;

private:
    Handle<OptionMenuItem> CreateItem(const OptionItemData& data);
    void DestroyClosedItems();
    bool AnyItem(bool (OptionMenuItem::*isMatch)() const) const;
    static float SavedVolume(int option);

    std::vector<OptionItemData> m_ItemDatas;
    Handle<FixScrollRect> m_Scroll;
    Handle<Node> m_ItemParentSound;
    Handle<OptionMenuItem> m_ItemSliderTemplate;
    Handle<OptionMenuItem> m_ItemToggleTemplate;
    Handle<OptionMenuItem> m_ItemToggle2Template;
    Handle<OptionMenuItem> m_ItemSelectorTemplate;
    Handle<CustomButton> m_RestoreButton;
    /// By option; empty while the window is closed.
    std::vector<Handle<OptionMenuItem>> m_Objs;
    /// The rows of a closing window, which stay in sight until it has faded.
    std::vector<Handle<OptionMenuItem>> m_ClosedObjs;
    bool m_IsDirty = false;
    bool m_IsDirtyMovieSlider = false;
};
