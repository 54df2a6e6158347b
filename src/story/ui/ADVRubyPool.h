#pragma once

class Text;

/// Lends the small texts that show readings. It grows as needed.
class ADVRubyPool : public Component {
    COMPONENT(ADVRubyPool, Component);

public:
    static constexpr int DEFAULT_INSTANCE_NUM = 16;

    void Setup();
    void CreateRubyText();
    Handle<Text> ScoopRuby();
    /// Lends a text with that reading, hung in `parent` halfway between the two places.
    Handle<Text> ScoopRuby(const std::string& reading, const Handle<Node>& parent, Vector2 startPos, Vector2 endPos);
    void SinkRuby(const Handle<Text>& obj);
    /// Takes all of them back, and empties the list.
    void SinkRubies(std::vector<Handle<Text>>& objs);
    void ClearRuby();
    void Destroy();

private:
    Handle<Text> m_RubyTemplate;
    std::vector<Handle<Text>> m_RubyListPool;
    std::vector<Handle<Text>> m_ActiveRubyList;
};
