/*
 * Shows a character's remark in three forms: a window whose icon flies in from a start place, a
 * window with a large bust, and a bubble switched on and off at once. Both windows work in two
 * steps: Open stores the ids and starts the pictures, and the next Update writes the text and
 * opens the group again. Closing waits for their own movement as well as the group's, through
 * CheckOutEnd, and the pictures are released only after that. Setup has to run before either
 * window is opened.
 */
#include "town/ui/TownTweet.h"

#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/tables/TweetListDB.h"
#include "platform/animation/Tween.h"
#include "platform/core/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/widgets/pictures/CharaPictures.h"

FIELDS(TownTweet, m_IconSceneObject, m_CharaIcon, m_TweetTextObj, m_IconPlace, m_MoveTimeSec, m_Button);
METHODS(TownTweet, OnCancelButtonCallBack);
FIELDS(TownTweetSpecial, m_BackGround, m_BGAnim, m_TweetWindowAnim, m_BustImage, m_TweetTextObj);
METHODS(TownTweetSpecial, OnCancelButtonCallBack);
FIELDS(TownCharaTweet, m_Text);
FIELDS(TownCharaHud, m_CharaTweet);

namespace {

/// The flights start a moment late, so that the icon has taken its start place first.
constexpr float FLIGHT_DELAY = 0.001f;

// Tweets are listed by the character's m_NamedType, not by its id. The pointer refers to the
// database's own table and is not owned; it is null when the character has no row.
const TweetListDB* TweetsOf(int charaID) {
    const DatabaseManager& db = DatabaseManager::Current();
    const CharacterListDB_Param* row = CharacterListDB_Ext::GetParamNullable(db.CharaListDB(), charaID);
    return row ? &db.GetTweetListDB(row->m_NamedType) : nullptr;
}

void SetText(const Handle<Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

} // namespace

// ---- The flying icon's window

void TownTweet::Setup() {
    m_SceneObject = GetNode();
    // The same node under a second handle: one is used to show and hide the icon, the other to
    // move and scale it.
    m_IconRectTransform = m_IconSceneObject;
    if (m_IconSceneObject) {
        m_IconSceneObject->SetActive(false);
    }
}

void TownTweet::SetStartPosition(Vector2 pos, float size) {
    m_StartPosition = pos;
    const float height = m_IconRectTransform ? m_IconRectTransform->Size().y : 0;
    // The scale that makes the icon as high as the given size: a size of 60 on an icon 120 high
    // gives 0.5. Without an icon, or with no height, it stays 1 rather than dividing by zero.
    m_StartScale = Vector2(1, 1) * (height > 0 ? size / height : 1);
    if (m_IconRectTransform) {
        const Vector3 at = m_IconRectTransform->LocalPosition();
        // Only x and y are replaced, so the icon keeps its depth. Close later flies back to this
        // same place and scale, so this must be called before Open.
        m_IconRectTransform->SetLocalPosition({pos.x, pos.y, at.z});
        m_IconRectTransform->SetLocalScale({m_StartScale.x, m_StartScale.y, 1});
    }
}

void TownTweet::Open(int charaID, int tweetID) {
    // Makes the next Update run OpenLoaded, which needs the table and both ids stored below.
    m_IsDonePrepare = false;
    m_TweetListDB = TweetsOf(charaID);
    m_CharaID = charaID;
    m_TweetID = tweetID;
    if (m_CharaIcon) {
        m_CharaIcon->Apply(charaID);
    }
    UIGroup::Open();
}

void TownTweet::Update() {
    UIGroup::Update();
    UpdatePrepare();
}

void TownTweet::UpdatePrepare() {
    if (!m_IsDonePrepare) {
        // Set before the call, so that OpenLoaded runs once for each Open.
        m_IsDonePrepare = true;
        OpenLoaded();
    }
}

void TownTweet::OpenLoaded() {
    if (m_IconSceneObject) {
        m_IconSceneObject->SetActive(true);
    }
    SetText(m_TweetTextObj, CalcTweetText(m_CharaID, m_TweetID));
    UIGroup::Open();
    if (m_IconPlace) {
        FlyTo(m_IconPlace->LocalPosition(), m_IconPlace->LocalScale(), &TownTweet::OnCompleteInMove);
    }
}

std::string TownTweet::CalcTweetText(int charaID, int tweetID) const {
    (void)charaID;
    if (!m_TweetListDB) {
        return {};
    }
    // The id is a starting point to which a random offset is added, so the same id can give
    // different lines. The bust window, in contrast, reads exactly the id it was given.
    return TweetListDB_Ext::GetText(*m_TweetListDB, tweetID + Random::Range(0, 2));
}

void TownTweet::Close() {
    if (m_IconSceneObject) {
        m_IconSceneObject->SetActive(true);
    }
    UIGroup::Close();
    // The group's closing and the flight back run side by side; OnCompleteOutMove hides the icon
    // when it arrives.
    FlyTo({m_StartPosition.x, m_StartPosition.y, 0}, {m_StartScale.x, m_StartScale.y, 1},
          &TownTweet::OnCompleteOutMove);
}

void TownTweet::FlyTo(Vector3 position, Vector3 scale, void (TownTweet::*onComplete)()) {
    // Without an icon no flight starts and m_IsMoving stays unset, so CheckOutEnd does not wait
    // for an arrival that would never come.
    if (!m_IconRectTransform) {
        return;
    }
    // A window closed while its icon is still flying in would otherwise have two tweens pulling
    // the icon to different places.
    Tween::Stop(m_IconRectTransform, TweenKind::Move);
    Tween::Stop(m_IconRectTransform, TweenKind::Scale);
    const TweenOptions flight{.time = m_MoveTimeSec, .delay = FLIGHT_DELAY, .ease = Ease::OutQuad};
    TweenOptions move = flight;
    // Only the move reports its end. The scale has the same time and delay, so one callback serves
    // for both.
    move.onComplete = Bind(this, onComplete);
    Tween::MoveTo(m_IconRectTransform, position, move);
    Tween::ScaleTo(m_IconRectTransform, scale, flight);
    m_IsMoving = true;
}

void TownTweet::OnCompleteInMove() {
    m_IsMoving = false;
    if (m_Button) {
        // The button appears only once the icon has landed, and goes again when the flight back
        // ends.
        m_Button->SetActive(true);
    }
}

void TownTweet::OnCompleteOutMove() {
    if (m_IconSceneObject) {
        m_IconSceneObject->SetActive(false);
    }
    m_IsMoving = false;
    if (m_Button) {
        m_Button->SetActive(false);
    }
}

bool TownTweet::CheckOutEnd() {
    // Keeps the window from finishing while the icon is still on its way back, even if the group's
    // own animation is over.
    return UIGroup::CheckOutEnd() && !m_IsMoving;
}

void TownTweet::OnFinishPlayOut() {
    UIGroup::OnFinishPlayOut();
    // The icon's picture is released only here, because it is still visible during the flight
    // back.
    Destroy();
}

void TownTweet::Destroy() {
    m_TweetListDB = nullptr;
    if (m_CharaIcon) {
        m_CharaIcon->Destroy();
    }
}

// ---- The bust window

void TownTweetSpecial::Setup() {
    // Update and Close both drive the bust through this handle. If it is unset, the bust and the
    // text window are not played in, though the background still is.
    m_BustAnim = m_BustImage ? m_BustImage->GetComponent<AnimUIPlayer>() : Handle<AnimUIPlayer>();
}

void TownTweetSpecial::Open(int charaID, int tweetID) {
    m_IsDonePrepare = false;
    m_TweetListDB = TweetsOf(charaID);
    m_CharaID = charaID;
    m_TweetID = tweetID;
    if (m_BustImage) {
        m_BustImage->Apply(charaID, true, BustImage::eBustImageType::Chara);
    }
    UIGroup::Open();
}

void TownTweetSpecial::Update() {
    UIGroup::Update();
    if (!m_IsDonePrepare) {
        UpdatePrepare();
        return;
    }
    if (!IsIdle()) {
        return;
    }
    // The bust waits until its picture has loaded, and the text window comes in with it. Testing
    // for the hidden state starts each animation once, as it leaves that state when played.
    if (m_BustAnim && m_BustAnim->State() == AnimUIPlayer::STATE_HIDE && m_BustImage && m_BustImage->IsDoneLoad()) {
        m_BustAnim->PlayIn();
        if (m_TweetWindowAnim) {
            m_TweetWindowAnim->PlayIn();
        }
    }
    // Does not depend on the picture, so the background can appear while the bust is still
    // loading.
    if (m_BGAnim && m_BGAnim->State() == AnimUIPlayer::STATE_HIDE) {
        m_BGAnim->PlayIn();
    }
}

void TownTweetSpecial::UpdatePrepare() {
    m_IsDonePrepare = true;
    OpenLoaded();
}

void TownTweetSpecial::OpenLoaded() {
    SetText(m_TweetTextObj, m_TweetListDB ? TweetListDB_Ext::GetText(*m_TweetListDB, m_TweetID) : std::string());
    UIGroup::Open();
    // The text has been written by now and nothing else reads the table, so the pointer is dropped
    // until the next Open.
    m_TweetListDB = nullptr;
}

void TownTweetSpecial::Close() {
    for (const Handle<AnimUIPlayer>& anim : {m_BustAnim, m_TweetWindowAnim, m_BGAnim}) {
        if (anim) {
            anim->PlayOut();
        }
    }
    UIGroup::Close();
}

bool TownTweetSpecial::CheckOutEnd() {
    const auto hidden = [](const Handle<AnimUIPlayer>& anim) {
        // A missing animation counts as hidden, so a layout without one of the three can still
        // finish closing.
        return !anim || anim->State() == AnimUIPlayer::STATE_HIDE;
    };
    return UIGroup::CheckOutEnd() && hidden(m_BustAnim) && hidden(m_TweetWindowAnim) && hidden(m_BGAnim);
}

void TownTweetSpecial::OnFinishPlayOut() {
    if (m_BustImage) {
        // The bust is released after all three animations are hidden, so it does not vanish while
        // playing out.
        m_BustImage->Destroy();
    }
    UIGroup::OnFinishPlayOut();
}

// ---- The bubble that follows a character

void TownCharaHud::OnCreate() {
    m_Transform = GetNode();
    if (m_CharaTweet) {
        // The bubble starts hidden, whatever state the scene left it in, until its first Open.
        m_CharaTweet->Close();
    }
}

void TownCharaTweet::Open(const std::string& text) {
    // Written before the node is shown, so the previous remark does not appear.
    SetText(m_Text, text);
    GetNode()->SetActive(true);
}

void TownCharaTweet::Close() {
    // Hides the bubble at once, with no animation to wait for; the old text stays in the label
    // until the next Open.
    GetNode()->SetActive(false);
}
