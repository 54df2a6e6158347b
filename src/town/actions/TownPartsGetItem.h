#pragma once

#include "town/actions/TownPartsActionPakage.h"
#include "town/field/net/ComItemUpState.h"

class Image;
class SpriteHandler;
class Text;
class TownBuilder;
class TownPartsCanvasRender;

/// The pop-up of what a touch or a collection gave: a title (a word, a picture or an item's icon) and hopping digits
/// that rise and fade. The town screen may hold it still while a character speaks.
class TownPartsGetItem : public ITownPartsAction {
public:
    /// One digit of the amount.
    struct NumberState {
        /// 0 waiting, 1 hopping, 2 shown, 3 fading.
        int m_Step = 0;
        float m_Time = 0;
        Handle<Node> m_Number;
        Vector3 m_BasePos;
        Handle<TownPartsCanvasRender> m_Render;
    };

    /// Pixels between two digits.
    static constexpr float DIGIT_WIDTH = 18.0f;
    static constexpr float DIGIT_HEIGHT = 20.0f;
    /// Seconds from one digit's hop to the next one's.
    static constexpr float DIGIT_DELAY = 0.09f;

    /// A pop-up of the player's own things, titled by their kind.
    TownPartsGetItem(Handle<TownBuilder> builder, ComItemUpState::eUpCategory category, int amount, Vector3 position,
                     float delay);
    /// A pop-up of an item, titled by its icon (none for an id below 0) and a text.
    TownPartsGetItem(Handle<TownBuilder> builder, const std::string& text, int itemID, int amount, Vector3 position,
                     Vector3 spriteOffset, Vector3 spriteScale, float delay, float timeScale);
    bool PartsUpdate() override;
    void Destory() override;

    /// False holds the pop-up still where it is.
    bool IsEnableUpdate = true;

    int Step() const { return m_Step; }
    const Handle<Node>& Object() const { return m_Object; }
    const std::vector<NumberState>& Numbers() const { return m_Number; }

private:
    void TakeObject(Vector3 position);
    void MakeDigits(int amount, float delay);
    void SetAlpha(float alpha);
    void UpdateDigit(NumberState& digit, float dt) const;

    Handle<TownBuilder> m_Builder;
    Handle<Node> m_Object;
    int m_Step = 0;
    float m_Time = 0;
    std::vector<Handle<Text>> m_Message;
    Handle<Image> m_TitleImage;
    Vector3 m_BasePos;
    int m_ItemID = -1;
    Ref<SpriteHandler> m_SpriteHandler;
    float m_TimeScale = 1;
    std::vector<NumberState> m_Number;
    int m_NumberNum = 0;
};
