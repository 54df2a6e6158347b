/*
 * Declares the building blocks of a character's detail panel and the argument objects that fill
 * them. A list owns handles to groups, a group to items, and an item to its widgets; calls go down
 * that chain with a group type and an index. Arguments travel as a reference to one common base,
 * and each filled item recovers its own type from it, which lets the list and the groups stay
 * unaware of what is shown. Setup comes before any filling, and Destroy lets go of what was
 * gathered. The remaining components, for event bonus, friendship and arousal level, are filled
 * directly and do not take part in the chain.
 */
#pragma once

// The SelectedCharaInfoDetailInfo family: SelectedCharaInfoDetailInfoBase, SelectedCharaInfoSkillInfoBase,
// SelectedCharaInfoSkillInfo, SelectedCharaInfoSkillLevelBeforeAfterInfo, SelectedCharaInfoScheduleDropStateInfo,
// SelectedCharaInfoDetailInfoGroupBase, SelectedCharaInfoDetailInfoGroup, SelectedCharaInfoScheduleDropStateInfoGroup,
// SelectedCharaInfoDetailInfoList, SelectedCharaInfoEventQuestInfo, SelectedCharaInfoFriendship,
// SelectedCharaInfoFriendshipIcon and SelectedCharaInfoArousalLv.

#include "character/info/SelectedCharaInfoFields.h"
#include "character/info/SelectedCharaInfoLevel.h"
#include "town/UserScheduleData.h"
#include "ui/widgets/skills/SkillIcon.h"

class ArousalLvGauge;
class ArousalLvIcon;
class CanvasGroup;
class CharacterDataController;
class EquipWeaponCharacterDataController;
class FriendshipGauge;
class Image;
class ItemDropExtDisplay;
class SkillInfo;
class Sprite;
class SwitchFade;
// A scoped enum has int as its underlying type unless told otherwise, so this declaration is
// enough to hold and pass values without the enumerators.
enum class eEventQuestDropExtPlusType;

/// A current and a greatest level; -1 for both when there is none.
struct LevelInformation {
    int m_Now = -1;
    int m_Max = -1;
};

/// An item of a detail block, filled from an argument object.
class SelectedCharaInfoDetailInfoBase : public Component {
    COMPONENT(SelectedCharaInfoDetailInfoBase, Component);

public:
    struct ApplyArgumentBase {
        // The virtual destructor also makes the struct polymorphic, which the dynamic_cast in the
        // items' Apply requires.
        virtual ~ApplyArgumentBase() = default;
    };

    // The defaults do nothing, so an item overrides only the steps it needs.
    virtual void Setup() {}
    virtual void Destroy() {}
    // An override must expect arguments of other types, since groups pass on whatever they are
    // given; the items here then return without changing anything.
    virtual void Apply(const ApplyArgumentBase& /*argument*/) {}
    virtual void ApplyEmpty() {}
};

/// An item that shows one skill.
class SelectedCharaInfoSkillInfoBase : public SelectedCharaInfoDetailInfoBase {
    COMPONENT(SelectedCharaInfoSkillInfoBase, SelectedCharaInfoDetailInfoBase);

public:
    // The fields that both kinds of skill item need. A skillID of -1 and levels of -1 stand for
    // nothing chosen yet.
    struct SkillInfoApplyArgumentBase : ApplyArgumentBase {
        SkillIcon::eSkillDBType skillDBType = SkillIcon::eSkillDBType::Player;
        int skillID = -1;
        eElementType ownerElement = eElementType::None;
        LevelInformation beforeLevel;
    };

    void ApplyEmpty() override;

protected:
    // The common last step of both skill items; it does nothing when m_SkillInfo is unset.
    void ApplySkillInfo(SkillIcon::eSkillDBType skillDBType, int skillID, eElementType ownerElement,
                        const std::optional<LevelInformation>& beforeLevel, int64_t remainExp, bool isAroused);

    Handle<SkillInfo> m_SkillInfo;
};

// Shows a single skill at one level, together with its experience and aroused state.
class SelectedCharaInfoSkillInfo : public SelectedCharaInfoSkillInfoBase {
    COMPONENT(SelectedCharaInfoSkillInfo, SelectedCharaInfoSkillInfoBase);

public:
    struct ApplyArgument : SkillInfoApplyArgumentBase {
        ApplyArgument(SkillIcon::eSkillDBType skillDBType, int skillID, eElementType ownerElement,
                      LevelInformation beforeLevel, int64_t remainExp = -1, bool isArouse = false);

        // Handed to the widget unchanged; the before and after item passes the same -1 because it
        // has no such number.
        int64_t remainExp = -1;
        bool bAroused = false;
    };

    void Apply(const ApplyArgumentBase& argument) override;
};

/// A skill before growth, with the level line after it.
class SelectedCharaInfoSkillLevelBeforeAfterInfo : public SelectedCharaInfoSkillInfoBase {
    COMPONENT(SelectedCharaInfoSkillLevelBeforeAfterInfo, SelectedCharaInfoSkillInfoBase);

public:
    struct ApplyArgument : SkillInfoApplyArgumentBase {
        ApplyArgument(SkillIcon::eSkillDBType skillDBType, int skillID, eElementType ownerElement,
                      LevelInformation beforeLevel, LevelInformation afterLevel);

        // Its cap is compared with that of beforeLevel to choose the emphasis. The level line is
        // written only when m_Now is above 0.
        LevelInformation afterLevel;
    };

    void Apply(const ApplyArgumentBase& argument) override;

private:
    Handle<SelectedCharaInfoLevelInfo> m_afterLevelInfo;
};

/// The souvenir that a character brings back from the town.
class SelectedCharaInfoScheduleDropStateInfo : public SelectedCharaInfoDetailInfoBase {
    COMPONENT(SelectedCharaInfoScheduleDropStateInfo, SelectedCharaInfoDetailInfoBase);

public:
    /// Shown for a character whose souvenir is none of the kinds.
    static constexpr std::string_view NO_SOUVENIR = ">>お土産はありません<<";

    // One kind of souvenir: the key that a character is matched by and the picture to show.
    struct ScheduleDropStateInfoParam {
        RECORD(ScheduleDropStateInfoParam);

        // Compared with the key in the character's name parameters. If two entries share a key,
        // the later one is shown.
        int m_DropItemKey = 0;
        Ref<Sprite> m_SpriteAssets;
        int m_TextCommonId = 0;

        void Destroy() { m_SpriteAssets = nullptr; }
    };
    struct ApplyArgument : ApplyArgumentBase {
        int charaId = -1;
        /// The first souvenir waiting in the town, if any.
        std::optional<UserScheduleData::DropState> dropState;
    };

    void Destroy() override;
    // Looks up the character's data and calls the overload below, so both ways in show the same
    // result.
    void Apply(int charaID);
    void Apply(const ApplyArgumentBase& argument) override;

private:
    // The order matters: the position of an entry selects its text as an offset from the first
    // souvenir text.
    std::vector<ScheduleDropStateInfoParam> m_ScheduleDropStateInfoParams;
    Handle<Image> m_ScheduleDropStateImage;
    Handle<Text> m_ScheduleDropStateMessage;
};

/// A titled block of items.
class SelectedCharaInfoDetailInfoGroupBase : public Component {
    COMPONENT(SelectedCharaInfoDetailInfoGroupBase, Component);

public:
    enum class eSkillInfoGroupType {
        None,
        UniquieSkill,
        GeneralSkill,
        Weapon,
        WeaponSkill,
        MasterSkill,
        ScheduleDropState
    };

    virtual void Setup() {}
    virtual void Destroy() {}
    virtual void ApplySkill(int /*index*/, const SelectedCharaInfoDetailInfoBase::ApplyArgumentBase& /*argument*/) {}
    // A group that does not override this is reached only by a request for None.
    virtual eSkillInfoGroupType GetGroupType() const { return eSkillInfoGroupType::None; }

protected:
    // Sets the title alone; whether the label is visible is decided elsewhere.
    void SetHeading(std::string_view title);

    Handle<HaveImageTitle> m_GroupTypeLabel;
};

// A block whose type is held in a field and whose items may be of different kinds.
class SelectedCharaInfoDetailInfoGroup : public SelectedCharaInfoDetailInfoGroupBase {
    COMPONENT(SelectedCharaInfoDetailInfoGroup, SelectedCharaInfoDetailInfoGroupBase);

public:
    // Uses the group's own type, so the heading agrees with what GetGroupType returns. This is the
    // form that the list calls.
    void Setup() override { Setup(m_GroupType); }
    void Setup(eSkillInfoGroupType groupType);
    void Destroy() override;
    void ApplySkill(int index, const SelectedCharaInfoDetailInfoBase::ApplyArgumentBase& argument) override;
    eSkillInfoGroupType GetGroupType() const override { return m_GroupType; }

private:
    eSkillInfoGroupType m_GroupType = eSkillInfoGroupType::None;
    // The position is the index given to ApplySkill. An empty handle keeps its place, so the items
    // after it do not shift.
    std::vector<Handle<SelectedCharaInfoDetailInfoBase>> m_SkillInfos;
};

/// The souvenir block.
class SelectedCharaInfoScheduleDropStateInfoGroup : public SelectedCharaInfoDetailInfoGroupBase {
    COMPONENT(SelectedCharaInfoScheduleDropStateInfoGroup, SelectedCharaInfoDetailInfoGroupBase);

public:
    // Gives the block its type and title; its items are not set up from here.
    void Setup() override { SetupProcess(eSkillInfoGroupType::ScheduleDropState, ">>お土産タイプ.<<"); }
    void Destroy() override;
    void ApplySkill(int index, const SelectedCharaInfoDetailInfoBase::ApplyArgumentBase& argument) override;
    eSkillInfoGroupType GetGroupType() const override { return m_GroupType; }
    void SetupProcess(eSkillInfoGroupType type, std::string_view title);

private:
    // None until SetupProcess runs, so the list cannot find the block by type before its own
    // Setup.
    eSkillInfoGroupType m_GroupType = eSkillInfoGroupType::None;
    std::vector<Handle<SelectedCharaInfoScheduleDropStateInfo>> m_SkillInfos;
};

/// The stacked blocks of a panel.
class SelectedCharaInfoDetailInfoList : public Component {
    COMPONENT(SelectedCharaInfoDetailInfoList, Component);

public:
    using eSkillInfoGroupType = SelectedCharaInfoDetailInfoGroupBase::eSkillInfoGroupType;
    using eEmphasisExpressionType = SelectedCharaInfoLevelInfo::eEmphasisExpressionType;
    using EmphasisExpressionInfo = SelectedCharaInfoLevelInfo::EmphasisExpressionInfo;

    /// Once a panel's life: the typed groups come first.
    void Setup();
    // Passes the call on to the groups first and then forgets them; the other order would leave
    // nothing to call.
    void Destroy();
    // Fills the item at the index in each group of the type. For unique and general skills it also
    // writes the cap line, provided the argument carries a level after growth.
    void ApplySkill(eSkillInfoGroupType groupType, int index,
                    const SelectedCharaInfoDetailInfoBase::ApplyArgumentBase& argument);
    // Affects the groups known since Setup, so a call made before it misses the typed ones.
    void SetDetailInfoGroupActive(eSkillInfoGroupType groupType, bool active);

    static std::string ConvertToRichText(std::string_view text, eEmphasisExpressionType type);
    static EmphasisExpressionInfo
    MakeEmphasisExpressionInfo(const SelectedCharaInfoSkillLevelBeforeAfterInfo::ApplyArgument& argEx);
    /// Up for a greater cap after, Down for a smaller one.
    static eEmphasisExpressionType CompareMax(const LevelInformation& before, const LevelInformation& after);
    /// "before → after", the after in the colour of the change.
    static std::string CapChangeText(const LevelInformation& before, const LevelInformation& after);

private:
    // The source for Setup only; the other methods work on the merged vector below.
    std::vector<Handle<SelectedCharaInfoDetailInfoGroup>> m_SkillInfoGroup;
    // Holds the general groups at first and, after Setup, the typed groups followed by them.
    std::vector<Handle<SelectedCharaInfoDetailInfoGroupBase>> m_SkillInfoGroups;
    // This line and the next show the cap change outside the blocks, one for each of the two skill
    // types.
    Handle<Text> m_UniqueSkillLevel;
    Handle<Text> m_GeneralSkillLevel;
};

/// The bonus line of a character in an event quest.
class SelectedCharaInfoEventQuestInfo : public Component {
    COMPONENT(SelectedCharaInfoEventQuestInfo, Component);

public:
    void Setup() {}
    void Destroy() {}
    void Apply(const Ref<CharacterDataController>& cdc);
    void Apply(int charaId, eEventQuestDropExtPlusType plusType);
    // Remembers the three values and refreshes the drops only if one of them differs from the last
    // call.
    void SetDispDropItem(int charaId, bool flg, eEventQuestDropExtPlusType plusType);
    // Draws from the remembered values alone, so it can be repeated without new arguments.
    void UpdateDropItemDisp();

private:
    Handle<SwitchFade> m_SwitchLabel;
    Handle<CanvasGroup> m_IsBonusCharaCG;
    Handle<ItemDropExtDisplay> m_DropDisp;
    // This and the next two fields are the last state asked for; SetDispDropItem compares against
    // them, so they should change only there.
    int m_CharaID = -1;
    bool m_DispDropItem = false;
    eEventQuestDropExtPlusType m_PlusType{};
};

/// The friendship of a panel, which settles its layout for some frames.
class SelectedCharaInfoFriendship : public SelectedCharaInfoHaveTitleField {
    COMPONENT(SelectedCharaInfoFriendship, SelectedCharaInfoHaveTitleField);

private:
    void Update() override;

    Handle<FriendshipGauge> m_FriendshipGauge;
    Handle<Node> m_LayoutGroupTransform;
    // The updates left in which the layout is marked dirty; at 0 Update does nothing.
    int m_frame = 0;
};

// Two nodes of which at most one is shown.
class SelectedCharaInfoFriendshipIcon : public Component {
    COMPONENT(SelectedCharaInfoFriendshipIcon, Component);

public:
    // NotExist has no node of its own: it hides the other two.
    enum class eState { Complete, NotComplete, NotExist };

    void Setup() {}
    void Destroy() {}
    void SetState(eState state);

private:
    Handle<Node> m_Complete;
    Handle<Node> m_NotComplete;
};

// Shows the arousal level as an icon and its progress as a gauge; either may be unset.
class SelectedCharaInfoArousalLv : public SelectedCharaInfoHaveTitleField {
    COMPONENT(SelectedCharaInfoArousalLv, SelectedCharaInfoHaveTitleField);

public:
    // Reads level, rarity and duplicate count from the controller at the time of the call, so it
    // must be called again after they change.
    void SetArousalLv(const Ref<EquipWeaponCharacterDataController>& cdc);

private:
    Handle<ArousalLvIcon> m_Icon;
    Handle<ArousalLvGauge> m_AroualExpGauge;
};
