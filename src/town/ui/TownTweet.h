#pragma once

// The TownTweet family: a character's short lines in the town. TownTweet, a window to which the character's icon flies
// from over the character; TownTweetSpecial, a larger window with the character's bust; TownCharaHud and
// TownCharaTweet, a block that follows a character with its speech bubble.

#include "ui/framework/UIGroup.h"

class AnimUIPlayer;
class BustImage;
class CharaIcon;
class Image;
class Text;
class TweetListDB;

/// The icon flies in from its start place and the line shows; closing flies it back.
class TownTweet : public UIGroup {
    COMPONENT(TownTweet, UIGroup);

public:
    void Setup();
    /// Where the icon starts and lands back, and how high it is there.
    void SetStartPosition(Vector2 pos, float size);
    using UIGroup::Open;
    void Open(int charaID, int tweetID);
    void Close() override;
    void Destroy();
    void OnCancelButtonCallBack() { Close(); }
    bool IsMoving() const { return m_IsMoving; }
    /// The row `tweetID` or the one after it, at random; the empty text without a table or a row.
    std::string CalcTweetText(int charaID, int tweetID) const;

protected:
    void Update() override;
    bool CheckOutEnd() override;
    void OnFinishPlayOut() override;

private:
    void UpdatePrepare();
    void OpenLoaded();
    void FlyTo(Vector3 position, Vector3 scale, void (TownTweet::*onComplete)());
    void OnCompleteInMove();
    void OnCompleteOutMove();

    Handle<Node> m_IconSceneObject;
    Handle<CharaIcon> m_CharaIcon;
    Handle<Text> m_TweetTextObj;
    Handle<Node> m_IconPlace;
    float m_MoveTimeSec = 0.3f;
    Handle<Node> m_Button;
    bool m_IsDonePrepare = true;
    const TweetListDB* m_TweetListDB = nullptr;
    bool m_IsMoving = false;
    Vector2 m_StartPosition;
    Vector2 m_StartScale{1, 1};
    int m_CharaID = -1;
    int m_TweetID = -1;
    Handle<Node> m_IconRectTransform;
    Handle<Node> m_SceneObject;
};

/// The bust, its line and a backdrop, each playing in once the window has opened and the bust has loaded.
class TownTweetSpecial : public UIGroup {
    COMPONENT(TownTweetSpecial, UIGroup);

public:
    void Setup();
    using UIGroup::Open;
    void Open(int charaID, int tweetID);
    void Close() override;
    void Destroy() { m_TweetListDB = nullptr; }
    void OnCancelButtonCallBack() { Close(); }

protected:
    void Update() override;
    bool CheckOutEnd() override;
    void OnFinishPlayOut() override;

private:
    void UpdatePrepare();
    void OpenLoaded();

    Handle<Image> m_BackGround;
    Handle<AnimUIPlayer> m_BGAnim;
    Handle<AnimUIPlayer> m_TweetWindowAnim;
    Handle<AnimUIPlayer> m_BustAnim;
    Handle<BustImage> m_BustImage;
    Handle<Text> m_TweetTextObj;
    bool m_IsDonePrepare = true;
    const TweetListDB* m_TweetListDB = nullptr;
    int m_CharaID = -1;
    int m_TweetID = -1;
};

/// A speech bubble.
class TownCharaTweet : public Component {
    COMPONENT(TownCharaTweet, Component);

public:
    void Open(const std::string& text);
    void Close();

private:
    Handle<Text> m_Text;
};

/// The interface block that follows a character, with its bubble.
class TownCharaHud : public Component {
    COMPONENT(TownCharaHud, Component);

public:
    const Handle<TownCharaTweet>& GetCharaTweet() const { return m_CharaTweet; }
    const Handle<Node>& CacheTransform() const { return m_Transform; }

private:
    void OnCreate() override;

    Handle<TownCharaTweet> m_CharaTweet;
    Handle<Node> m_Transform;
};
