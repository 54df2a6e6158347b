/*
 * Builds a row for each entry of m_ItemDatas and keeps three holders of a volume in order: the
 * slider, the sound manager and the settings record. A slider's change goes to the sound manager
 * at once, but reaches the record only in Decide. Cancel can therefore read the old volumes from
 * the record and give them back to the sound manager. m_Objs holds the open rows by option number;
 * Close hands them to m_ClosedObjs, and they are destroyed when the closing has played out or the
 * window opens again.
 */
#include "menu/option/OptionWindow.h"

#include "assets/sound/SoundManager.h"
#include "data/master/DatabaseManager.h"
#include "data/save/LocalSaveData.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/CustomButton.h"
#include "ui/widgets/scroll/FixScrollRect.h"

ENUM(OptionWindow::eOptionItem, None, BGM, SE, Voice, Movie, Num);
FIELDS(OptionWindow, m_Scroll, m_ItemParentSound, m_ItemSliderTemplate, m_ItemToggleTemplate, m_ItemToggle2Template,
       m_ItemSelectorTemplate, m_RestoreButton);
REQUIRED(OptionWindow, m_ItemParentSound, m_ItemSliderTemplate);
METHODS(OptionWindow, Decide, OnClickCancelButtonCallback, OnClickDefalutButtonCallBack);

namespace {

using eType = OptionMenuItem::eType;
using eOptionItem = OptionWindow::eOptionItem;

/// A record as a new player has it: the defaults.
const LocalSaveData::SaveData& Defaults() {
    static const LocalSaveData::SaveData defaults;
    return defaults;
}

// Gives the member rather than a value, so that it can be read from Defaults(); null for an option
// without a volume.
float LocalSaveData::SaveData::*VolumeField(int option) {
    using Data = LocalSaveData::SaveData;
    switch (static_cast<eOptionItem>(option)) {
    case eOptionItem::BGM: return &Data::m_BgmVolume;
    case eOptionItem::SE: return &Data::m_SeVolume;
    case eOptionItem::Voice: return &Data::m_VoiceVolume;
    case eOptionItem::Movie: return &Data::m_MovieVolume;
    default: return nullptr;
    }
}

/// The settings record's volume of an option, and its setter.
std::optional<float> ReadVolume(int option) {
    const LocalSaveData& save = *LocalSaveData::Inst();
    switch (static_cast<eOptionItem>(option)) {
    case eOptionItem::BGM: return save.BgmVolume();
    case eOptionItem::SE: return save.SeVolume();
    case eOptionItem::Voice: return save.VoiceVolume();
    case eOptionItem::Movie: return save.MovieVolume();
    default: return std::nullopt;
    }
}

// A new volume option needs a case here as well as in VolumeField and ReadVolume, or its slider's
// value is silently dropped.
void WriteVolume(int option, float volume) {
    LocalSaveData& save = *LocalSaveData::Inst();
    switch (static_cast<eOptionItem>(option)) {
    case eOptionItem::BGM: save.SetBgmVolume(volume); break;
    case eOptionItem::SE: save.SetSeVolume(volume); break;
    case eOptionItem::Voice: save.SetVoiceVolume(volume); break;
    case eOptionItem::Movie: save.SetMovieVolume(volume); break;
    default: break;
    }
}

} // namespace

OptionWindow::OptionItemData::OptionItemData(eCategory category, eOptionItem option, OptionMenuItem::eType type,
                                             eText_CommonDB title, bool isBattleOption)
    : m_Category(category), m_Option(option), m_Type(type), m_Title(title), m_IsBattleOption(isBattleOption) {}

OptionWindow::OptionItemData::OptionItemData(eCategory category, eOptionItem option, OptionMenuItem::eType type,
                                             eText_CommonDB title, bool isBattleOption,
                                             std::vector<eText_CommonDB> selectorStrings)
    : OptionItemData(category, option, type, title, isBattleOption) {
    m_SelectorStrings = std::move(selectorStrings);
}

OptionWindow::OptionItemData::OptionItemData(eOptionItem option)
    : OptionItemData(eCategory::Sound, option, eType::Slider, GetTitle(option), true) {}

OptionWindow::OptionWindow() {
    using enum eText_CommonDB;
    // Rows are created in this order. An option may stand here only once: m_Objs has one slot for
    // each, and a second row would take the first one's place.
    m_ItemDatas = {
        {eCategory::Sound, eOptionItem::BGM, eType::Slider, MenuOptionWindowSoundBGM, true},
        {eCategory::Sound, eOptionItem::SE, eType::Slider, MenuOptionWindowSoundSE, true},
        {eCategory::Sound, eOptionItem::Voice, eType::Slider, MenuOptionWindowSoundVoice, true},
        {eCategory::Sound, eOptionItem::Movie, eType::Slider, MenuOptionWindowSoundMovie, true},
    };
}

OptionWindow::eCategory OptionWindow::GetCategory(eOptionItem /*option*/) {
    return eCategory::Sound;
}

OptionMenuItem::eType OptionWindow::GetItemType(eOptionItem /*option*/) {
    return eType::Slider;
}

// The option's number is the offset from the first title, so the title ids must lie in the order
// of the options: BGM as 0 adds nothing, and SE as 1 gives the id after it.
eText_CommonDB OptionWindow::GetTitle(eOptionItem option) {
    if (option >= eOptionItem::BGM && option < eOptionItem::Num) {
        return static_cast<eText_CommonDB>(ToInt(eText_CommonDB::MenuOptionWindowSoundBGM) + ToInt(option));
    }
    return eText_CommonDB::TitleLaunchNotice;
}

bool OptionWindow::IsBattleOption(eOptionItem /*option*/) {
    return true;
}

// The sound categories must carry the same numbers as the options. Num stands for no category.
SoundDefine::eCategory OptionWindow::ToSoundCategory(eOptionItem option) {
    if (option >= eOptionItem::BGM && option < eOptionItem::Num) {
        return static_cast<SoundDefine::eCategory>(ToInt(option));
    }
    return SoundDefine::eCategory::Num;
}

void OptionWindow::Open(const BattleOption* /*battleOption*/) {
    // Rows of a closing that has not played out yet would otherwise stay beside the new ones.
    DestroyClosedItems();
    UIGroup::Open();
    m_IsDirty = false;
    m_IsDirtyMovieSlider = false;
    // Empty slots first, so that an option whose row could not be made reads as null and is passed
    // over.
    m_Objs.assign(ITEM_NUM, {});
    for (const OptionItemData& data : m_ItemDatas) {
        const Handle<OptionMenuItem> item = CreateItem(data);
        if (!item) {
            continue;
        }
        item->GetNode()->SetName(EnumName(data.m_Option));
        item->SetTitleText(GameSystem::Inst()->DbMng()->GetTextCommon(data.m_Title));
        // Bound after CreateItem has put the slider at its starting value, so that opening does
        // not mark the window dirty.
        item->OnValueChanged() += Bind(this, &OptionWindow::OnValueChanged);
        if (HasIndex(m_Objs, ToInt(data.m_Option))) {
            m_Objs[ToInt(data.m_Option)] = item;
        }
    }
    RefreshRestoreButtonInteractable();
}

// Copies the template of the row's kind and registers the row's values. The result is null when
// the template is missing or the kind has no case, and Open then skips the entry.
Handle<OptionMenuItem> OptionWindow::CreateItem(const OptionItemData& data) {
    const auto create = [this](const Handle<OptionMenuItem>& source) {
        Handle<OptionMenuItem> item = source ? Instantiate(source, m_ItemParentSound) : nullptr;
        if (item) {
            item->GetNode()->SetActive(true);
        }
        return item;
    };
    const int option = ToInt(data.m_Option);
    switch (data.m_Type) {
    case eType::Slider: {
        const Handle<OptionMenuItem> item = create(m_ItemSliderTemplate);
        // The row is passed directly, as Open puts it into m_Objs only after this method has
        // returned.
        RegisterSliderStartingValue(item, option);
        RegisterSliderDefaultValue(item, option);
        static constexpr void (OptionWindow::*VOLUME_HANDLERS[])() = {
            &OptionWindow::OnChangeBGMVolume, &OptionWindow::OnChangeSEVolume, &OptionWindow::OnChangeVoiceVolume,
            &OptionWindow::OnChangeMovieVolume};
        // The table is read by the option's number, so it must keep the order of the options, with
        // BGM as 0. Bound only now, so that showing the starting volume does not count as a move
        // of the movie slider.
        if (item && HasIndex(VOLUME_HANDLERS, option)) {
            item->OnValueChanged() += Bind(this, VOLUME_HANDLERS[option]);
        }
        return item;
    }
    case eType::Toggle:
    case eType::Toggle2: {
        const Handle<OptionMenuItem> item =
            create(data.m_Type == eType::Toggle ? m_ItemToggleTemplate : m_ItemToggle2Template);
        RegisterToggleStartingValue(item, true);
        RegisterToggleDefaultValue(item, true);
        return item;
    }
    case eType::Selector: {
        const Handle<OptionMenuItem> item = create(m_ItemSelectorTemplate);
        if (item) {
            // The texts go in before the starting value, which looks up its text as it is
            // registered.
            item->SetSelectorTexts(data.m_SelectorStrings.value_or(std::vector<eText_CommonDB>{}));
        }
        RegisterSelectorStartingValue(item, 0);
        RegisterSelectorDefaultValue(item, 0);
        return item;
    }
    default: return nullptr;
    }
}

// The rows stay alive so that they can be seen while the window plays out. With m_Objs empty, the
// cancel and default buttons do nothing from here on, and GetItem gives null.
void OptionWindow::Close() {
    UIGroup::Close();
    std::ranges::move(m_Objs, std::back_inserter(m_ClosedObjs));
    m_Objs.clear();
}

void OptionWindow::OnFinishPlayOut() {
    UIGroup::OnFinishPlayOut();
    DestroyClosedItems();
}

void OptionWindow::DestroyClosedItems() {
    for (const Handle<OptionMenuItem>& item : std::exchange(m_ClosedObjs, {})) {
        if (item) {
            item->GetNode()->Destroy();
        }
    }
}

// Without a change the record is neither written nor saved; with one, all rows are written,
// changed or not. The values must be read before Close, which empties m_Objs.
void OptionWindow::Decide() {
    if (m_IsDirty) {
        for (int option = 0; option < ITEM_NUM; ++option) {
            if (GetItem(option)) {
                CommitSliderValue(option);
            }
        }
        // Set only when the movie slider itself has moved, not for a change of another volume.
        if (m_IsDirtyMovieSlider) {
            LocalSaveData::Inst()->SetMoveInitFlag(true);
        }
        LocalSaveData::Inst()->Save();
    }
    Close();
}

// Only the sound manager has to go back, since the record has not been written yet. The rows keep
// their changed values, as they are destroyed after the close.
void OptionWindow::Cancel() {
    const Ref<SoundManager>& sound = GameSystem::Inst()->SoundMng();
    for (int option = 0; option < ITEM_NUM; ++option) {
        sound->SetCategoryVolume(ToSoundCategory(static_cast<eOptionItem>(option)), SavedVolume(option), true);
    }
    Close();
}

void OptionWindow::OnClickCancelButtonCallback() {
    if (m_Objs.empty()) {
        return;
    }
    // AnyItem is true when a row does not match, so here nothing differs and the question is
    // spared. The test goes by values, not by m_IsDirty: a slider moved from 0.5 to 0.75 and back
    // to exactly 0.5 closes without asking.
    if (!AnyItem(&OptionMenuItem::IsMatchValueAndStartingValue)) {
        Cancel();
        return;
    }
    GameSystem::Inst()->CmnMsgWindow()->Open(CommonMessageWindow::eType::YES_NO,
                                             eText_MessageDB::MenuOptionWindowCheckCancelDialogTitle,
                                             eText_MessageDB::MenuOptionWindowCheckCancelDialogMessage,
                                             Bind(this, &OptionWindow::OnClickCheckCancelDialogButtonCallback));
}

void OptionWindow::OnClickCheckCancelDialogButtonCallback(int index) {
    if (index == CommonMessageWindow::ANSWER_YES) {
        Cancel();
    }
}

void OptionWindow::OnClickDefalutButtonCallBack() {
    if (m_Objs.empty()) {
        return;
    }
    if (!AnyItem(&OptionMenuItem::IsMatchValueAndDefaultValue)) {
        // With every row at its default the player has nothing to lose, so the answer is given for
        // them.
        OnClickCheckDefalutDialogButtonCallBack(CommonMessageWindow::ANSWER_YES);
        return;
    }
    GameSystem::Inst()->CmnMsgWindow()->Open(CommonMessageWindow::eType::YES_NO,
                                             eText_MessageDB::MenuOptionWindowCheckResetDialogTitle,
                                             eText_MessageDB::MenuOptionWindowCheckResetDialogMessage,
                                             Bind(this, &OptionWindow::OnClickCheckDefalutDialogButtonCallBack));
}

void OptionWindow::OnClickCheckDefalutDialogButtonCallBack(int index) {
    if (index != CommonMessageWindow::ANSWER_YES) {
        return;
    }
    // The rows take the defaults, and their sliders' events carry them to the sound manager. The
    // record waits for Decide, so Cancel can still undo this.
    ApplyDefault();
    SetDirty();
    RefreshRestoreButtonInteractable();
}

/// True when some row's value differs from the one that `isMatch` compares with.
bool OptionWindow::AnyItem(bool (OptionMenuItem::*isMatch)() const) const {
    return std::ranges::any_of(m_Objs,
                               [&](const Handle<OptionMenuItem>& item) { return item && !((*item).*isMatch)(); });
}

void OptionWindow::OnChangeMovieVolume() {
    OnChangeVolume(eOptionItem::Movie);
    m_IsDirtyMovieSlider = true;
}

// Reads the volume from the slider, as the change event carries no value.
void OptionWindow::OnChangeVolume(eOptionItem option) {
    GameSystem::Inst()->SoundMng()->SetCategoryVolume(ToSoundCategory(option), GetSliderValue(option), true);
}

void OptionWindow::OnValueChanged() {
    m_IsDirty = true;
    RefreshRestoreButtonInteractable();
}

// The button can be used only while some row differs from its default. It may be absent from the
// window.
void OptionWindow::RefreshRestoreButtonInteractable() {
    if (m_RestoreButton) {
        m_RestoreButton->SetInteractable(AnyItem(&OptionMenuItem::IsMatchValueAndDefaultValue));
    }
}

void OptionWindow::ApplyDefault() {
    for (const Handle<OptionMenuItem>& item : m_Objs) {
        Restore(item);
    }
}

// Null for a number outside the list, for an empty slot and after Close.
Handle<OptionMenuItem> OptionWindow::GetItem(int option) const {
    return HasIndex(m_Objs, option) ? m_Objs[option] : nullptr;
}

// Reads the record, not the slider. -1 means that the option has no volume, which keeps it apart
// from a silent 0.
float OptionWindow::SavedVolume(int option) {
    return ReadVolume(option).value_or(-1);
}

float OptionWindow::GetSliderStartingValue(int option) const {
    return SavedVolume(option);
}

// For BGM this reads m_BgmVolume of the default record; an option that VolumeField does not know
// gives -1.
float OptionWindow::GetSliderDefaultValue(int option) const {
    const auto field = VolumeField(option);
    return field ? Defaults().*field : -1;
}

float OptionWindow::GetSliderValue(int option) const {
    const Handle<OptionMenuItem> item = GetItem(option);
    return item ? item->GetSliderNormalizedValue() : -1;
}

void OptionWindow::SetSliderValue(int option, float value) {
    if (const Handle<OptionMenuItem> item = GetItem(option)) {
        item->SetSliderNormalizedValue(value);
    }
}

void OptionWindow::RegisterSliderStartingValue(int option) {
    RegisterSliderStartingValue(GetItem(option), option);
}

// The overloads differ by the second argument: an int is an option whose volume is looked up, a
// float is the volume itself. So 1 means option 1, and 1.0f the top of the range.
void OptionWindow::RegisterSliderStartingValue(const Handle<OptionMenuItem>& item, int option) {
    RegisterSliderStartingValue(item, GetSliderStartingValue(option));
}

void OptionWindow::RegisterSliderStartingValue(const Handle<OptionMenuItem>& item, float value) {
    if (item) {
        item->RegisterSliderStartingNormalizedValue(value);
    }
}

void OptionWindow::RegisterSliderDefaultValue(int option) {
    RegisterSliderDefaultValue(GetItem(option), option);
}

void OptionWindow::RegisterSliderDefaultValue(const Handle<OptionMenuItem>& item, int option) {
    RegisterSliderDefaultValue(item, GetSliderDefaultValue(option));
}

void OptionWindow::RegisterSliderDefaultValue(const Handle<OptionMenuItem>& item, float value) {
    if (item) {
        item->RegisterSliderDefaultNormalizedValue(value);
    }
}

// Writes the share of the slider's range, the same unit in which the starting value is read.
void OptionWindow::CommitSliderValue(int option) {
    if (const Handle<OptionMenuItem> item = GetItem(option)) {
        WriteVolume(option, item->GetSliderNormalizedValue());
    }
}

void OptionWindow::RevertSoundManagerValue(int option) {
    GameSystem::Inst()->SoundMng()->SetCategoryVolume(ToSoundCategory(static_cast<eOptionItem>(option)),
                                                      SavedVolume(option), true);
}

// An empty handle is passed over, so CreateItem need not test whether its template gave a row.
void OptionWindow::RegisterToggleStartingValue(const Handle<OptionMenuItem>& item, bool value) {
    if (item) {
        item->RegisterToggleStartingValue(value);
    }
}

void OptionWindow::RegisterToggleDefaultValue(const Handle<OptionMenuItem>& item, bool value) {
    if (item) {
        item->RegisterToggleDefaultValue(value);
    }
}

void OptionWindow::RegisterSelectorStartingValue(const Handle<OptionMenuItem>& item, int value) {
    if (item) {
        item->RegisterSelectorStartingValue(value);
    }
}

void OptionWindow::RegisterSelectorDefaultValue(const Handle<OptionMenuItem>& item, int value) {
    if (item) {
        item->RegisterSelectorDefaultValue(value);
    }
}

void OptionWindow::Revert(int option) {
    Revert(GetItem(option));
}

void OptionWindow::Revert(const Handle<OptionMenuItem>& item) {
    if (item) {
        item->Revert();
    }
}

void OptionWindow::Restore(int option) {
    Restore(GetItem(option));
}

// The row skips a value that is already at its default, so ApplyDefault can call this for all of
// them.
void OptionWindow::Restore(const Handle<OptionMenuItem>& item) {
    if (item) {
        item->Restore();
    }
}
