#pragma once

#include "story/script/RubyData.h"
#include "ui/widgets/list/ScrollItemIcon.h"
#include "ui/widgets/list/ScrollViewBase.h"

class ADVPlayer;
class ADVRubyPool;

/// One line of a log.
class ADVBackLogScrollItemData : public ScrollItemData {
public:
    /// Empty without a story character.
    std::string m_ADVCharaID;
    std::string m_Talker;
    /// Rich text, whose story tags are gone.
    std::string m_Text;
    std::vector<RubyData> m_RubyList;
};

/// The list of a log, and what its cells share.
class ADVBackLogScroll : public ScrollViewBase {
    COMPONENT(ADVBackLogScroll, ScrollViewBase);

public:
    const Handle<ADVPlayer>& Player() const { return m_Player; }
    const Handle<ADVRubyPool>& RubyPool() const { return m_RubyPool; }
    void Destroy() override;

private:
    Handle<ADVPlayer> m_Player;
    Handle<ADVRubyPool> m_RubyPool;
};
