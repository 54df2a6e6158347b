#pragma once

// The CharaIconWithFrame family: CharaIconWithFrame and FaceIcon.

#include "ui/widgets/icons/CharaIconFrame.h"

class CharaIcon;
class CharacterParam;
class TemplateCloner;

/// A character's icon in its frame. Applying nobody clears the picture and leaves the frame.
class CharaIconWithFrame : public Component {
    COMPONENT(CharaIconWithFrame, Component);

public:
    void ApplyCharaID(int charaID);
    void ApplyCharaMngID(int64_t charaMngID);
    void ApplySupport(const Ref<UserSupportData>& supportData);
    void Destroy();

    Handle<CharaIconFrame> GetCharaIconFrame();
    void SetLimitBreak(int lb) { GetCharaIconFrame()->SetLimitBreak(lb); }
    void SetArousal(eRare rarity, int arousalLevel) { GetCharaIconFrame()->SetArousal(rarity, arousalLevel); }
    void SetReflection(eRare rarity, int arousalLevel) { GetCharaIconFrame()->SetReflection(rarity, arousalLevel); }
    void SetNew(bool flg) { GetCharaIconFrame()->SetNew(flg); }
    void SetDropExt(bool flg, eEventQuestDropExtPlusType plusType) {
        GetCharaIconFrame()->SetDispDropItem(flg, plusType);
    }
    void ChangeDetailText(CharaIconFrame::eDetailType detailType) { GetCharaIconFrame()->ChangeDetailText(detailType); }
    /// The card's growth (its shine, limit breaks, awakening) and its level on the status line, or none of them.
    void ShowGrowth(const CharacterParam& param, bool isShown);
    /// The status line shows what that list is sorted by, or else the level.
    void ChangeDetailTextToCharaListSort();
    void ChangeDetailTextToSupportSelectSort();

private:
    CharaIcon& Icon();

    Handle<TemplateCloner> m_CharaIconFrame;
    /// The one on its own node, unless the template says otherwise.
    Handle<CharaIcon> m_CharaIcon;
};

/// A character's icon without a frame.
class FaceIcon : public Component {
    COMPONENT(FaceIcon, Component);

public:
    void Apply(int charaID);
    void Destroy();

private:
    Handle<CharaIcon> m_CharaIcon;
    int m_CharaID = -1;
};
