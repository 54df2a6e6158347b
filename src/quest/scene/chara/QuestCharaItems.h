#pragma once

// The QuestCharaItems family: QuestContentTitleItem and QuestCharaItem.

#include "character/CharacterEnums.h"
#include "ui/widgets/list/ScrollItemIcon.h"

class BustImage;
class ContentTitleLogo;
class CustomButton;
class Text;

/// The logo of a work that has characters' quests.
class QuestContentTitleItem : public ScrollItemIcon {
    COMPONENT(QuestContentTitleItem, ScrollItemIcon);

public:
    void ApplyData() override;
    void Destroy() override;

private:
    Handle<CustomButton> m_CustomButton;
    Handle<ContentTitleLogo> m_TitleLogo;
    Handle<Node> m_NewIcon;
};

/// One entry of the list of works.
class QuestContentTitleItemData : public ScrollItemData {
public:
    QuestContentTitleItemData(eTitleType titleType, bool isNew, Callback<eTitleType> onClick)
        : m_TitleType(titleType), m_IsNew(isNew), m_OnClick(std::move(onClick)) {}

    void OnClickItemCallBack() override {
        ScrollItemData::OnClickItemCallBack();
        m_OnClick(m_TitleType);
    }

    eTitleType m_TitleType;
    /// One of the work's unlocked quests is new.
    bool m_IsNew;
    Callback<eTitleType> m_OnClick;
};

/// The bust of a character whose quests these are, or what unlocks them.
class QuestCharaItem : public ScrollItemIcon {
    COMPONENT(QuestCharaItem, ScrollItemIcon);

public:
    void ApplyData() override;
    void Destroy() override;

private:
    Handle<CustomButton> m_CustomButton;
    Handle<BustImage> m_BustImage;
    Handle<Text> m_CharaNameText;
    Handle<Node> m_NewIcon;
    Handle<Text> m_LockText;
};

/// One entry of the list of a work's characters.
class QuestCharaItemData : public ScrollItemData {
public:
    QuestCharaItemData(int charaID, bool isNew, std::string lockText, Callback<int> onClick)
        : m_CharaID(charaID), m_IsNew(isNew), m_LockText(std::move(lockText)), m_OnClick(std::move(onClick)) {}

    void OnClickItemCallBack() override {
        ScrollItemData::OnClickItemCallBack();
        m_OnClick(m_CharaID);
    }

    /// The evolved character whose quests these are.
    int m_CharaID;
    /// One of its unlocked quests is new.
    bool m_IsNew;
    /// What unlocks its first quest; empty when the character can be chosen.
    std::string m_LockText;
    Callback<int> m_OnClick;
};
