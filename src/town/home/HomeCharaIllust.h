#pragma once

#include "platform/ui/events/PointerHandlers.h"

class AnimUIPlayer;
class CharaIllust;
class Text;
class TweetListDB;

/// The home screen's favourite character: a large bust with a speech bubble and a spoken comment. A swipe to the
/// right brings the next favourite. The picture slots take turns, so that the outgoing one plays out while the
/// incoming one plays in.
class HomeCharaIllust : public Component, public IDragHandler {
    COMPONENT(HomeCharaIllust, Component);

public:
    void Setup();
    /// Starts again from the first favourite.
    void DisplayFirstChara();
    void NextChara();
    void SetChara(int charaID);
    void HideTalkWindow();
    void StopVoice();
    void SetEnablePlayVoice(bool flag) { m_IsEnablePlayVoice = flag; }
    /// A character is shown and stands still.
    bool IsDisplay() const;
    void Destroy();

    int CharaID() const { return m_CharaID; }
    int CurrentIdx() const { return m_CurrentIdx; }

private:
    void Update() override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

    bool IsAnySlotMoving() const;
    void UpdateComment();
    void UpdateSlots();

    std::vector<Handle<CharaIllust>> m_CharaIllusts;
    std::vector<Handle<AnimUIPlayer>> m_IllustAnims;
    Handle<AnimUIPlayer> m_TalkWindow;
    Handle<Text> m_TalkTextObj;
    /// The rightward drag, in screen pixels, beyond which a drag brings the next favourite.
    float m_Threshold = 0.2f;

    std::vector<Handle<Node>> m_IllustRectTransforms;
    /// The slot of the character shown; -1 before the first.
    int m_CurrentIdx = -1;
    bool m_IsHold = false;
    /// Where in the favourite list the shown character is; -1 before the first.
    int m_RoomInCharaIdx = -1;
    int m_CharaID = -1;
    /// The lines of the shown character's person; the master data keeps it for the whole run.
    const TweetListDB* m_TweetListDB = nullptr;
    int m_VoiceReqID = -1;
    bool m_IsEnablePlayVoice = false;
};
