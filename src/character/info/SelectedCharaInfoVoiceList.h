#pragma once

// The SelectedCharaInfoVoiceList family: SelectedCharaInfoVoiceListItemLock, SelectedCharaInfoVoiceListItem and
// SelectedCharaInfoVoiceList.

#include "character/CharacterEnums.h"
#include "ui/widgets/list/ScrollItemIcon.h"

class Image;
class ImageNumbers;
class ScrollViewBase;
class Text;
struct ProfileVoiceListDB_Param;

/// One line of a character's profile voices.
class SelectedCharaInfoVoiceListItemData : public ScrollItemData {
public:
    /// Which kind of cue an entry plays.
    enum class eSPCategory { Cue, Tweets };

    SelectedCharaInfoVoiceListItemData() = default;
    SelectedCharaInfoVoiceListItemData(eCharaNamedType charaNamed, int needFriendship,
                                       const ProfileVoiceListDB_Param& row, bool loadedVoice);

    eCharaNamedType charaNamed = eCharaNamedType::None;
    std::string category;
    std::string voiceTitle;
    std::string cueName;
    /// The friendship that unlocks it; -1 when it is unlocked.
    int needFriendship = -1;
    int spCategoryID = 0;
    /// For a group of a character's lines, the first ids of their blocks.
    std::vector<int> spParams;
    /// The person's cue sheet is loaded.
    bool loadedVoice = false;
};

/// Covers a line that the friendship has not reached yet.
class SelectedCharaInfoVoiceListItemLock : public ScrollItemIcon {
    COMPONENT(SelectedCharaInfoVoiceListItemLock, ScrollItemIcon);

public:
    /// Empty hides the cover.
    void SetLock(const std::string& conditionMeesage);

private:
    Handle<Node> m_BlockSheet;
    Handle<Text> m_Message;
};

/// A cell of the voice list. While its line plays, its bars light up one after another.
class SelectedCharaInfoVoiceListItem : public ScrollItemIcon {
    COMPONENT(SelectedCharaInfoVoiceListItem, ScrollItemIcon);

public:
    struct EqualizerInformation {
        RECORD(EqualizerInformation);

        /// Seconds that the bar holds.
        float m_WaitTime = 0;
        Handle<Node> m_Object;

        float GetWaitTime() const { return m_WaitTime; }
        void SetActive(bool flag) const;
        void Destroy() { m_Object = nullptr; }
    };

    void ApplyData() override;
    void Destroy() override;
    void SetCategory(const std::string& text);
    void SetVoiceTitle(const std::string& text);
    void SetLock(const SelectedCharaInfoVoiceListItemData& data);
    void SetLock(const std::string& charaName, int needFriendship);
    void SetLock(const std::string& lockMessage);
    void OnClickItem();
    void SetEqualizerNoPlaying();
    void SetEqualizerFirstIndex(int index);
    /// Whether its line plays now.
    bool IsPlaying() const { return m_UId >= 0; }

    /// How many variations a line has: at least one.
    static int CountVariations(const SelectedCharaInfoVoiceListItemData& data);

private:
    void Update() override;
    const SelectedCharaInfoVoiceListItemData* Data() const;

    /// The line can be played; it cannot.
    std::array<Handle<Image>, 2> m_BGImage;
    Handle<Text> m_Category;
    Handle<Text> m_VoiceTitle;
    Handle<SelectedCharaInfoVoiceListItemLock> m_Lock;
    Handle<Node> m_EqualizerParent;
    std::vector<EqualizerInformation> m_EqualizerInformations;
    Handle<ImageNumbers> m_ImageNumbers;
    /// The play of this cell's line, -1 for none.
    int m_UId = -1;
    int m_Index = 0;
    float m_WaitTime = 0;
};

/// Every profile voice line of a character, each locked until the friendship reaches it.
class SelectedCharaInfoVoiceList : public Component {
    COMPONENT(SelectedCharaInfoVoiceList, Component);

public:
    void Setup();
    /// Empties the list.
    void Destroy();
    void Dispose();
    /// Appends; call Destroy first to replace.
    void SetVoiceListItems(eCharaNamedType charaNamed, int nowFriendship);

private:
    Handle<ScrollViewBase> m_ScrollView;
};
