/*
 * Shows one character by handing each value to a child widget, and skips the widget when its
 * handle is empty. Data comes in by two paths: a lottery row gives only a card id, from which
 * names, icons and the title are looked up in the master tables, while a party member brings its
 * own level, cost, rarity and arousal. Pictures take a separate route through the view controller,
 * as plain or as forced requests. Setup prepares the children and raises the dirty flags, and
 * Destroy passes the teardown on to the children.
 */
#include "character/info/CharacterInformationPanel.h"

#include "character/info/SelectedCharaInfoFields.h"
#include "character/info/SelectedCharaInfoTitle.h"
#include "character/info/SelectedCharaInfoVoiceList.h"
#include "character/info/detail/SelectedCharaInfoDetailInfo.h"
#include "character/tables/ArousalLevelsDB.h"
#include "character/tables/CharacterListDB.h"
#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "gacha/GachaDetailDropList.h"
#include "growth/EditUtility.h"
#include "party/view/CharacterDataController.h"
#include "ui/widgets/marks/ReflectFrameImage.h"
#include "ui/widgets/pictures/CharaPictures.h"
#include "ui/widgets/pictures/TitleImage.h"

FIELDS(CharacterInformationPanel, m_TitleImage, m_InfoTitle, m_BustImage, m_CharaViewController, m_InfoState,
       m_ArousalLv, m_Friendship, m_SkillList, m_ProfileMessage, m_EventQuestInfo, m_CharacterVoiceName, m_VoiceList,
       m_HaveTitleTextFields, m_Reflection);

namespace {

// Looks the card up in the current master database on each call. The result is a reference and not
// a copy, so callers here use it at once and do not store it.
const CharacterListDB_Param& CardOf(int charaId) {
    return CharacterListDB_Ext::GetParam(DatabaseManager::Current().CharaListDB(), charaId);
}

} // namespace

// Each child is checked on its own, so a panel with only some of the pieces still sets up the ones
// it has.
void CharacterInformationPanel::Setup() {
    if (m_TitleImage) {
        m_TitleImage->Setup();
    }
    if (m_InfoTitle) {
        m_InfoTitle->Setup();
    }
    if (m_CharaViewController) {
        m_CharaViewController->Setup();
    }
    if (m_InfoState) {
        m_InfoState->Setup();
    }
    if (m_Friendship) {
        m_Friendship->Setup();
    }
    if (m_SkillList) {
        m_SkillList->Setup();
    }
    if (m_EventQuestInfo) {
        m_EventQuestInfo->Setup();
    }
    if (m_ProfileMessage) {
        m_ProfileMessage->Setup();
    }
    if (m_CharacterVoiceName) {
        m_CharacterVoiceName->Setup();
    }
    if (m_VoiceList) {
        m_VoiceList->Setup();
    }
    // Comes last because the method is virtual: a derived panel's override then runs when the
    // children are already set up.
    ResetDirtyFlag();
}

// Takes in the bust image too, for which Setup has no step. The dirty flags stay as they are; the
// next Setup raises them again.
void CharacterInformationPanel::Destroy() {
    if (m_TitleImage) {
        m_TitleImage->Destroy();
    }
    if (m_InfoTitle) {
        m_InfoTitle->Destroy();
    }
    if (m_BustImage) {
        m_BustImage->Destroy();
    }
    if (m_CharaViewController) {
        m_CharaViewController->Destroy();
    }
    if (m_InfoState) {
        m_InfoState->Destroy();
    }
    if (m_Friendship) {
        m_Friendship->Destroy();
    }
    if (m_SkillList) {
        m_SkillList->Destroy();
    }
    if (m_EventQuestInfo) {
        m_EventQuestInfo->Destroy();
    }
    if (m_ProfileMessage) {
        m_ProfileMessage->Destroy();
    }
    if (m_CharacterVoiceName) {
        m_CharacterVoiceName->Destroy();
    }
    if (m_VoiceList) {
        m_VoiceList->Destroy();
    }
}

// Raises both flags whatever they held before. An override that adds flags of its own has to call
// this one as well, or these two keep their old values.
void CharacterInformationPanel::ResetDirtyFlag() {
    m_IsDirtyResource = true;
    m_IsDirtyParameter = true;
}

// Takes the card id out of a lottery row and drives the title image, the icon view and the info
// title from it. A row that is not usable returns before anything is changed, so the panel never
// shows half of a new character.
void CharacterInformationPanel::ApplyGachaDetailDropListCharacter(
    const Ref<GachaDetailDropListItemDataController>& item) {
    // Only a character row of a line-up has a character; headings, notes and gaps leave the panel as it is.
    if (!item || item->GetGachaDetailDropListItemDataType() != eGachaDetailDropListItemDataType::Character) {
        return;
    }
    // The row's type is not relied on alone: the cast is checked as well before the id is read
    // through it.
    const auto chara = item->GetGachaDetailDropListItemData().As<GachaCharacterData>();
    if (!chara) {
        return;
    }
    const int charaId = chara->GetCharaId();
    SetTitleImage(charaId);
    // A caller may have hidden the view with this same method, so it is switched on again before
    // the icon is requested.
    SetEnableRenderCharacterView(true);
    // A card the lottery gives, not one the player holds: no weapon of its own.
    ForceRequestLoadCharacterView(eViewType::Icon, charaId, false, -1);
    // Costs and arousal stars are not written on this path, since both setters need a party
    // member.
    SetCharaInfoTitle(charaId);
}

// Needs two lookups: the card row gives m_NamedType, and the named list turns that into the title
// type the image is prepared with. AutoDisplay follows Prepare, which has to know the title first.
void CharacterInformationPanel::SetTitleImage(int charaId) {
    if (!m_TitleImage) {
        return;
    }
    const DatabaseManager& db = DatabaseManager::Current();
    m_TitleImage->Prepare(NamedListDB_Ext::GetTitleType(db.GetNamedListDB(), CardOf(charaId).m_NamedType));
    m_TitleImage->AutoDisplay();
}

// Writes just what the card row itself holds. The stars are the card's own rarity; arousal is
// added separately by SetArousalLv2CharaInfoTitle from a party member.
void CharacterInformationPanel::SetCharaInfoTitle(int charaId) {
    if (!m_InfoTitle) {
        return;
    }
    const CharacterListDB_Param& card = CardOf(charaId);
    m_InfoTitle->SetName(card.m_Name);
    m_InfoTitle->SetClassIcon(card.m_Class);
    m_InfoTitle->SetElementIcon(card.m_Element);
    m_InfoTitle->SetCharacterRareStars(card.m_Rare);
}

void CharacterInformationPanel::SetCharaInfoTitleCost(const Member& partyMember) {
    if (!m_InfoTitle || !partyMember) {
        return;
    }
    // A default weapon counts as free whatever its own cost says. A character of cost 12 holding
    // one is written as 12 and 0; with another weapon of cost 5 it is 12 and 5.
    const int weaponCost =
        EditUtility::CheckDefaultWeapon(partyMember->GetWeaponId()) ? 0 : partyMember->GetWeaponCost();
    m_InfoTitle->SetCostText(partyMember->GetCharaCost(), weaponCost);
}

// Reads the rarity from the member and not from the card table, so that stars and arousal level
// come from the same source.
void CharacterInformationPanel::SetArousalLv2CharaInfoTitle(const Member& partyMember) {
    if (m_InfoTitle && partyMember) {
        m_InfoTitle->SetArousalStar(partyMember->GetRarity(), partyMember->GetArousalLv());
    }
}

// The panel's own frame takes precedence and gets a finished yes or no, on only when the arousal
// level is the highest for that rarity. Without a frame the view controller receives rarity and
// level. Just one of the two is driven, and an empty controller leaves the previous state.
void CharacterInformationPanel::SetReflection(const Ref<CharacterDataController>& characterController) {
    if (!characterController) {
        return;
    }
    const eRare rarity = characterController->GetRarity();
    const int arousal = characterController->GetArousalLv();
    if (m_Reflection) {
        m_Reflection->Activate(
            ArousalLevelsDB_Ext::IsMax(DatabaseManager::Current().GetArousalLevelsDB(), rarity, arousal));
    } else if (m_CharaViewController) {
        m_CharaViewController->SetReflection(rarity, arousal);
    }
}

// Reaches the panel's own frame alone; unlike the other overload it does not fall back to the view
// controller.
void CharacterInformationPanel::SetReflection(bool active) {
    if (m_Reflection) {
        m_Reflection->Activate(active);
    }
}

// Switches the view's whole node. The request methods below do not look at this state, so hiding
// the view does not stop them from passing requests on.
void CharacterInformationPanel::SetEnableRenderCharacterView(bool flg) {
    if (m_CharaViewController) {
        m_CharaViewController->GetNode()->SetActive(flg);
    }
}

// The common end of the three single-picture requests. The member is dereferenced for the
// controller, so an empty one has to be stopped here.
void CharacterInformationPanel::RequestLoadView(eViewType viewType, const Member& partyMember, bool automaticDisplay) {
    if (m_CharaViewController && partyMember) {
        m_CharaViewController->RequestLoadView(viewType, *partyMember, automaticDisplay);
    }
}

void CharacterInformationPanel::RequestLoadCharacterViewCharacterIllustOnly(const Member& partyMember,
                                                                            bool automaticDisplay) {
    RequestLoadView(eViewType::Illust, partyMember, automaticDisplay);
}

void CharacterInformationPanel::RequestLoadCharacterViewCharacterBustImageOnly(const Member& partyMember,
                                                                               bool automaticDisplay) {
    RequestLoadView(eViewType::Bust, partyMember, automaticDisplay);
}

void CharacterInformationPanel::RequestLoadCharacterViewCharacterIconOnly(const Member& partyMember,
                                                                          bool automaticDisplay) {
    RequestLoadView(eViewType::Icon, partyMember, automaticDisplay);
}

// Has no display parameter: the forced requests pass true where RequestLoadView passes the
// caller's automaticDisplay.
void CharacterInformationPanel::ForceRequestLoadCharacterView(eViewType viewType, const Member& partyMember) {
    if (m_CharaViewController && partyMember) {
        m_CharaViewController->ForceRequestLoadView(viewType, *partyMember, true);
    }
}

// For a character known only by id. No member is needed, so the ids go to the controller
// unchecked, including a weapon id of -1 as the lottery path sends it.
void CharacterInformationPanel::ForceRequestLoadCharacterView(eViewType viewType, int charaID, bool isUserChara,
                                                              int weaponID) {
    if (m_CharaViewController) {
        m_CharaViewController->ForceRequestLoadView(viewType, charaID, isUserChara, weaponID, true);
    }
}

void CharacterInformationPanel::SetCharacterIconLimitBreak(int lb) {
    if (m_CharaViewController) {
        m_CharaViewController->SetLimitBreak(lb);
    }
}

void CharacterInformationPanel::SetCharacterIconArousal(eRare rarity, int arousalLevel) {
    if (m_CharaViewController) {
        m_CharaViewController->SetArousal(rarity, arousalLevel);
    }
}

void CharacterInformationPanel::SetBeforeLevel(int nowLevel, int maxLevel,
                                               const std::optional<EmphasisExpressionInfo>& info) {
    if (m_InfoState) {
        m_InfoState->SetBeforeLevel(nowLevel, maxLevel, info);
    }
}

void CharacterInformationPanel::SetAfterLevel(int nowLevel, int maxLevel,
                                              const std::optional<EmphasisExpressionInfo>& info) {
    if (m_InfoState) {
        m_InfoState->SetAfterLevel(nowLevel, maxLevel, info);
    }
}

void CharacterInformationPanel::SetBeforeLimitBreakIconValue(int value) {
    if (m_InfoState) {
        m_InfoState->SetBeforeLimitBreakIconValue(value);
    }
}

void CharacterInformationPanel::SetAfterLimitBreakIconValue(int value) {
    if (m_InfoState) {
        m_InfoState->SetAfterLimitBreakIconValue(value);
    }
}

// The stored experience is not shown raw: it goes through EditUtility together with the level, as
// does the upper end of the gauge. Both must use the same level, which is why it is read once.
void CharacterInformationPanel::SetExpDataEquipWeapon(const Member& partyMember) {
    if (!partyMember || !m_InfoState) {
        return;
    }
    const int level = partyMember->GetCharaLv();
    m_InfoState->SetExpData(level, EditUtility::GetCharaNowExp(level, partyMember->GetCharaExp()),
                            partyMember->GetCharaMaxLv(), EditUtility::GetCharaNextMaxExp(level));
}

void CharacterInformationPanel::SetCost(int cost) {
    if (m_InfoState) {
        m_InfoState->SetCost(cost);
    }
}

// Unlike the experience setter, this hands on an empty member too, so the state part has to deal
// with it.
void CharacterInformationPanel::ApplyState(const Member& partyMember) {
    if (m_InfoState) {
        m_InfoState->ApplyState(partyMember);
    }
}

void CharacterInformationPanel::SetStateWeaponIcon(int weaponId) {
    if (m_InfoState) {
        m_InfoState->SetWeaponIcon(weaponId);
    }
}

void CharacterInformationPanel::SetStateWeaponIcon(const Member& partyMember) {
    if (m_InfoState) {
        m_InfoState->SetWeaponIcon(partyMember);
    }
}

void CharacterInformationPanel::SetStateWeaponIconMode(WeaponIconWithFrame::eMode mode) {
    if (m_InfoState) {
        m_InfoState->SetWeaponIconMode(mode);
    }
}

// An empty controller is passed on as it is; only a missing child stops the call.
void CharacterInformationPanel::ApplyEventQuestInfo(const Ref<CharacterDataController>& characterController) {
    if (m_EventQuestInfo) {
        m_EventQuestInfo->Apply(characterController);
    }
}
