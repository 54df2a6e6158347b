/*
 * A heading whose text can be changed and whose whole node can be shown or hidden.
 */
#pragma once

class Image;
class Text;

/// A heading with a line.
class HaveImageTitle : public Component {
    COMPONENT(HaveImageTitle, Component);

public:
    void Setup() {}
    void SetTitle(std::string_view title);
    void SetActive(bool active) { GetNode()->SetActive(active); }

private:
    Handle<Text> m_Title;
    Handle<Image> m_Line;
};
