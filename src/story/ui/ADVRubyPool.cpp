/*
 * Keeps reading texts in two lists, idle and lent, and moves them between the two instead of
 * creating new ones each time. A lent text hangs in the borrower's node, so it should be sunk
 * before that node is destroyed.
 */
#include "story/ui/ADVRubyPool.h"

#include "platform/ui/Text.h"

FIELDS(ADVRubyPool, m_RubyTemplate);
REQUIRED(ADVRubyPool, m_RubyTemplate);

void ADVRubyPool::Setup() {
    for (int i = 0; i < DEFAULT_INSTANCE_NUM; ++i) {
        CreateRubyText();
    }
}

void ADVRubyPool::CreateRubyText() {
    const auto ruby = m_RubyListPool.emplace_back(Instantiate(m_RubyTemplate, GetNode()));
    ruby->GetNode()->SetName("Ruby");
    ruby->GetNode()->SetActive(false);
}

Handle<Text> ADVRubyPool::ScoopRuby() {
    if (m_RubyListPool.empty()) {
        CreateRubyText();
    }
    const auto ruby = m_ActiveRubyList.emplace_back(m_RubyListPool.front());
    m_RubyListPool.erase(m_RubyListPool.begin());
    ruby->GetNode()->SetActive(true);
    return ruby;
}

Handle<Text> ADVRubyPool::ScoopRuby(const std::string& reading, const Handle<Node>& parent, Vector2 startPos,
                                    Vector2 endPos) {
    const auto ruby = ScoopRuby();
    ruby->SetText(reading);
    ruby->GetNode()->SetParent(parent, Keep::Local);
    // Places (10, 8) and (50, 8) put the reading at (30, 8).
    ruby->GetNode()->SetAnchoredPosition((startPos + endPos) / 2);
    return ruby;
}

void ADVRubyPool::SinkRuby(const Handle<Text>& obj) {
    // One that was destroyed with what it hung in is only forgotten.
    if (!RemoveFirst(m_ActiveRubyList, obj) || !obj) {
        return;
    }
    obj->GetNode()->SetActive(false);
    obj->GetNode()->SetParent(GetNode(), Keep::Local);
    // Undoes a borrower's recolouring, such as the white of ADVNovelCaption.
    obj->SetColor(m_RubyTemplate->GetColor());
    m_RubyListPool.push_back(obj);
}

void ADVRubyPool::SinkRubies(std::vector<Handle<Text>>& objs) {
    for (const auto& ruby : std::exchange(objs, {})) {
        SinkRuby(ruby);
    }
}

void ADVRubyPool::ClearRuby() {
    // SinkRubies empties the list it is given. Handed m_ActiveRubyList itself, it would leave
    // SinkRuby no loan to find, and no text would come back.
    auto onLoan = m_ActiveRubyList;
    SinkRubies(onLoan);
}

void ADVRubyPool::Destroy() {
    // Loans come back first, so that the loop below destroys them too.
    ClearRuby();
    for (const auto& ruby : std::exchange(m_RubyListPool, {})) {
        ruby->GetNode()->Destroy();
    }
}
