#pragma once

enum class eText_CommonDB;
enum class eText_MessageDB;

/// Gives the text on its node an entry of the text tables, once, as soon as those are there.
class ReplaceTextWithDB : public Component {
    COMPONENT(ReplaceTextWithDB, Component);

public:
    enum class eDBType { None, Common, Message };

    eDBType DBType() const { return m_DBType; }
    eText_CommonDB CommonIndex() const { return m_CommonIndex; }
    eText_MessageDB MessageIndex() const { return m_MessageIndex; }
    void ReplaceInRuntime();

private:
    void Update() override;

    eDBType m_DBType = eDBType::Common;
    eText_CommonDB m_CommonIndex{};
    eText_MessageDB m_MessageIndex{};
    bool m_IsReplaced = false;
};
