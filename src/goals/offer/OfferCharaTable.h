#pragma once

// The OfferCharaTable family: OfferCharaTable, a person's cards three at a time with paging, and OfferCharaIcon, one
// card with its marks.

class Badge;
class CharaIcon;
class ColorGroup;
class CustomButton;
class Image;

/// A card of a person with sub offers, and what it calls for.
class OfferCharaIcon : public Component {
    COMPONENT(OfferCharaIcon, Component);

public:
    /// Has offers to look at; one can be ordered; one can be completed; the player lacks the card.
    enum class eState { Enable, BadgeOrder, BadgeComplete, Disable };

    struct OfferCharaData {
        OfferCharaData() = default;
        OfferCharaData(int charaID, eState state) : m_CharaID(charaID), m_State(state) {}

        static bool IsBadge(eState state) { return state == eState::BadgeOrder || state == eState::BadgeComplete; }
        /// The cards that the player has first, then by id.
        static bool Sort(const OfferCharaData& a, const OfferCharaData& b);

        int m_CharaID = -1;
        eState m_State = eState::Enable;
    };

    void Apply(int charaID, eState state);
    void SetCursor(bool flag);
    void SetLock(bool flag);
    void SetAttentionBadge(bool flag);
    void SetActive(bool flag) { GetNode()->SetActive(flag); }
    int CharaID() const { return m_CharaID; }
    void Destroy();
    void OnClick();

    Callback<int, eState> m_OnClickCallback;

private:
    Handle<Image> m_BG;
    Handle<CharaIcon> m_CharaIcon;
    Handle<Node> m_Cursor;
    Handle<Node> m_LockIcon;
    Handle<Node> m_AttentionBadge;
    Handle<ColorGroup> m_ColorGroup;
    Handle<CustomButton> m_Button;
    int m_CharaID = -1;
    eState m_State = eState::Enable;
};

/// The cards of one person, three to a page. Choosing one of them makes it the current card.
class OfferCharaTable : public Component {
    COMPONENT(OfferCharaTable, Component);

public:
    using OfferCharaData = OfferCharaIcon::OfferCharaData;
    static constexpr int ICON_LISTUP_COUNT = 3;

    void Apply(std::vector<OfferCharaData> dataList, int currentCharaID);
    /// Keeps the current card.
    void Apply(std::vector<OfferCharaData> dataList) { Apply(std::move(dataList), m_CurrentCharaID); }
    void ApplyPage(int page, int currentCharaID);
    void OnClickNextPage();
    void OnClickPrevPage();
    void Destroy();

    int Page() const { return m_Page; }
    int PageMax() const { return m_PageMax; }
    int CurrentCharaID() const { return m_CurrentCharaID; }
    /// Hears the card that has become current.
    Callback<int> m_OnChangeChara;

private:
    void OnDestroy() override { Destroy(); }
    void OnClickIcon(int charaID, OfferCharaIcon::eState state);
    void UpdateCursors();

    Handle<Node> m_CharaIconRoot;
    Handle<OfferCharaIcon> m_CharaIconTemplate;
    Handle<CustomButton> m_NextPageButton;
    Handle<CustomButton> m_PrevPageButton;
    std::vector<Handle<OfferCharaIcon>> m_CharaIconList;
    int m_Page = 0;
    int m_PageMax = 0;
    int m_CurrentCharaID = -1;
    std::vector<OfferCharaData> m_DataList;
};
