#pragma once

// The RoomCharaHud family: RoomCharaHud, the head-up mark over a room character, and CharaTweet, its speech bubble.

#include "room/chara/IRoomCharaHud.h"

class Text;

/// A speech bubble over a room character.
class CharaTweet : public Component {
    COMPONENT(CharaTweet, Component);

public:
    void Open(const std::string& text);
    void Close();
    bool IsOpen() const;

private:
    Handle<Text> m_Text;
    Handle<Node> m_Transform;
};

/// The head-up mark of one room character, made from the builder's template. It starts with its bubble hidden.
class RoomCharaHud : public Component, public IRoomCharaHud {
    COMPONENT(RoomCharaHud, Component);

public:
    const Handle<CharaTweet>& GetCharaTweet() const { return m_CharaTweet; }
    const Handle<Node>& CacheTransform() const { return m_Transform; }
    void CloseTweet() override;

protected:
    void OnCreate() override;

private:
    Handle<CharaTweet> m_CharaTweet;
    Handle<Node> m_Transform;
};
