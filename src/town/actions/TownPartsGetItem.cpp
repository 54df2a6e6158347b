/*
 * Plays the pop-up for something gained: a title or icon with the amount in hopping digits, which
 * fades in, holds, then rises and fades out. Both constructors borrow the object, hide it and
 * build the digits; they differ in the first step, since only the item variant has an icon to
 * load. PartsUpdate drives the whole by m_Step and m_Time, while each digit runs a small step
 * machine of its own in UpdateDigit. Destory returns the object and the icon, both at the normal
 * end and when the action is dropped early.
 */
#include "town/actions/TownPartsGetItem.h"

#include "assets/sprites/SpriteHandler.h"
#include "assets/sprites/SpriteManager.h"
#include "platform/core/Time.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "town/actions/TownPartsCanvasRender.h"
#include "town/world/FldUICamera.h"
#include "town/world/TownBuilder.h"
#include "town/world/TownResourceBind.h"
#include "town/world/TownResourceObjectData.h"

namespace {

// The pop-up's table of pictures: the digits 0 to 9, then the titles.
constexpr int RES_STAMINA = 10;
constexpr int RES_POINT = 11;
constexpr int RES_FRIENDSHIP = 12;

constexpr float FADE_IN = 0.15f;
constexpr float HOLD = 0.8f;
// Serves as the length of the last step and also as the height climbed, because the offset is RISE
// minus the time left.
constexpr float RISE = 1.0f;
constexpr float HOP = 0.4f;
/// Pixels of a digit's hop.
constexpr float HOP_HEIGHT = 8.0f;

} // namespace

void TownPartsGetItem::TakeObject(Vector3 position) {
    m_BasePos = position;
    if (m_Builder) {
        m_Object = m_Builder->GetGeneralObj(eTownObjectType::GET_ITEM);
    }
    if (!m_Object) {
        return;
    }
    m_Object->SetPosition(position);
    // Stays inactive until the delay has run out in step 2, which is why the lookups below include
    // inactive nodes.
    m_Object->SetActive(false);
    m_Message = m_Object->GetComponentsInChildren<Text>(Inactive::Include);
    m_TitleImage = m_Object->GetComponentInChildren<Image>(Inactive::Include);
}

TownPartsGetItem::TownPartsGetItem(Handle<TownBuilder> builder, ComItemUpState::eUpCategory category, int amount,
                                   Vector3 position, float delay)
    : m_Builder(std::move(builder)) {
    m_Active = true;
    // Starts at the delay, past the two icon steps, as this variant takes its picture from the
    // object's own table.
    m_Step = 2;
    m_Time = delay;
    TakeObject(position);
    std::string title;
    int picture = -1;
    using enum ComItemUpState::eUpCategory;
    switch (category) {
    case Item: title = FldMessageUtil::GetMessage(0); break;
    case Money: title = FldMessageUtil::GetMessage(1); break;
    case Point: title = FldMessageUtil::GetMessage(3), picture = RES_POINT; break;
    case Stamina: title = FldMessageUtil::GetMessage(2), picture = RES_STAMINA; break;
    case FriendShip: title = FldMessageUtil::GetMessage(4), picture = RES_FRIENDSHIP; break;
    }
    for (const Handle<Text>& text : m_Message) {
        text->SetText(title);
        text->SetAlpha(0);
        text->SetEnabled(false);
    }
    if (m_TitleImage) {
        const auto bind = m_Object->GetComponent<TownResourceBind>();
        // Item and Money leave picture at -1, so no sprite is set for them here.
        if (const Ref<Sprite> sprite = bind && picture >= 0 ? bind->GetRes<Sprite>(picture) : Ref<Sprite>()) {
            m_TitleImage->SetEnabled(true);
            m_TitleImage->SetSprite(sprite);
        }
        m_TitleImage->SetAlpha(0);
    }
    MakeDigits(amount, delay);
}

TownPartsGetItem::TownPartsGetItem(Handle<TownBuilder> builder, const std::string& text, int itemID, int amount,
                                   Vector3 position, Vector3 spriteOffset, Vector3 spriteScale, float delay,
                                   float timeScale)
    : m_Builder(std::move(builder)), m_ItemID(itemID), m_TimeScale(timeScale) {
    m_Active = true;
    m_Step = 0;
    m_Time = delay;
    TakeObject(position);
    if (m_TitleImage) {
        // The image stays off until step 1 has the loaded icon, so it never shows a picture left
        // from before.
        m_TitleImage->SetEnabled(false);
        m_TitleImage->SetSprite(nullptr);
        m_TitleImage->GetNode()->SetLocalScale(spriteScale);
        m_TitleImage->GetNode()->SetLocalPosition(spriteOffset);
        m_TitleImage->SetAlpha(0);
    }
    for (const Handle<Text>& message : m_Message) {
        message->SetText(text);
        message->SetAlpha(0);
    }
    MakeDigits(amount, delay);
}

void TownPartsGetItem::MakeDigits(int amount, float delay) {
    // A negative amount means no digits at all, which also keeps a minus sign out of the string;
    // zero still gives one digit.
    if (amount < 0 || !m_Object) {
        return;
    }
    const std::string digits = std::to_string(amount);
    const int length = Count(digits);
    const auto bind = m_Object->GetComponent<TownResourceBind>();
    for (int g = 0; g < length; ++g) {
        // Walks from the last character, so g = 0 is the units digit: for 250 the values come as
        // 0, 5, 2.
        const int value = digits[size_t(length - 1 - g)] - '0';
        NumberState state;
        state.m_Number = Node::Create(std::to_string(value), m_Object);
        state.m_Number->SetSizeDelta({DIGIT_WIDTH, DIGIT_HEIGHT});
        // The units stand furthest right. With three digits they lie at 3, 2 and 1 digit widths,
        // and the delay below grows with g, so the hop runs from right to left.
        state.m_BasePos = {DIGIT_WIDTH * float(length) - DIGIT_WIDTH * float(g), 0, 0};
        state.m_Number->SetLocalPosition(state.m_BasePos);
        state.m_Time = delay + DIGIT_DELAY * float(g);
        state.m_Render = state.m_Number->AddComponent<TownPartsCanvasRender>();
        state.m_Render->SetRaycastTarget(false);
        state.m_Render->SetSpriteQuad(bind ? bind->GetRes<Sprite>(value) : Ref<Sprite>(), DIGIT_WIDTH, DIGIT_HEIGHT,
                                      {1, 1, 1, 0});
        m_Number.push_back(std::move(state));
    }
    m_NumberNum = Count(m_Number);
}

void TownPartsGetItem::SetAlpha(float alpha) {
    for (const Handle<Text>& text : m_Message) {
        if (text) {
            text->SetAlpha(alpha);
        }
    }
    if (m_TitleImage) {
        m_TitleImage->SetAlpha(alpha);
    }
}

// Steps are 0 waiting, 1 hopping, 2 at rest and 3 fading. A digit goes from 0 to 2 by itself;
// PartsUpdate puts it into 3.
void TownPartsGetItem::UpdateDigit(NumberState& digit, float dt) const {
    if (!digit.m_Render) {
        return;
    }
    switch (digit.m_Step) {
    case 0:
        digit.m_Time -= dt;
        if (digit.m_Time <= 0) {
            digit.m_Step = 1;
            digit.m_Time = HOP;
        }
        break;
    case 1: {
        digit.m_Time -= dt;
        if (digit.m_Time <= 0) {
            digit.m_Step = 2;
            // Clamped to exactly 0 so that the sine below is 0 and the digit lands on its base
            // position, fully opaque.
            digit.m_Time = 0;
        }
        // Half a sine wave over the hop: no offset at 0.4 left, the full 8 at 0.2, none again at
        // 0.
        digit.m_Number->SetLocalPosition(digit.m_BasePos +
                                         Vector3::Up() * HOP_HEIGHT * std::sin(PI * digit.m_Time / HOP));
        // Fades in over the first 0.1 of the hop: with 0.35 left the alpha is 0.5, and from 0.3
        // down it is 1.
        digit.m_Render->SetAlpha(digit.m_Time < 0.3f ? 1.0f : (HOP - digit.m_Time) * 10);
        break;
    }
    case 3:
        digit.m_Time -= dt;
        // Opaque for the first half, then down to 0: 0.25 left gives 0.5. The floor matters
        // because the time may drop below zero.
        if (digit.m_Time < 0.5f) {
            digit.m_Render->SetAlpha(std::max(2 * digit.m_Time, 0.0f));
        }
        break;
    default: break;
    }
}

bool TownPartsGetItem::PartsUpdate() {
    // Returning true keeps the action in place with its timers frozen.
    if (!IsEnableUpdate) {
        return true;
    }
    const float dt = Time::Delta() * m_TimeScale;
    switch (m_Step) {
    case 0:
        if (m_ItemID >= 0) {
            m_SpriteHandler = GameSystem::Inst()->SpriteMng()->LoadAsyncItemIcon(m_ItemID);
        }
        // Without an item, or when the load gives no handler, the pop-up goes on without an icon.
        m_Step = m_SpriteHandler ? 1 : 2;
        break;
    case 1:
        if (m_SpriteHandler->IsAvailable()) {
            if (m_TitleImage) {
                m_TitleImage->SetEnabled(true);
                m_TitleImage->SetSprite(m_SpriteHandler->Obj());
            }
            m_Step = 2;
        }
        break;
    case 2:
        m_Time -= dt;
        if (m_Time <= 0) {
            if (m_Object) {
                m_Object->SetActive(true);
            }
            m_Step = 3;
            m_Time = FADE_IN;
        }
        break;
    case 3:
        // Set before the time is taken off, so the first frame starts at alpha 0; the last one is
        // forced to 1 because the steps seldom land exactly on zero.
        SetAlpha(1 - m_Time / FADE_IN);
        m_Time -= dt;
        if (m_Time <= 0) {
            SetAlpha(1);
            m_Step = 4;
            m_Time = HOLD;
        }
        break;
    case 4:
        m_Time -= dt;
        if (m_Time <= 0) {
            // Each digit is moved to its fade whatever step it was in, with a time equal to RISE
            // so that it fades along with the title.
            for (NumberState& digit : m_Number) {
                digit.m_Step = 3;
                digit.m_Time = 1.0f;
            }
            m_Step = 5;
            m_Time = RISE;
        }
        break;
    case 5:
        if (m_Object) {
            // Measured from the base position rather than added up, so frame length does not
            // matter: with 0.25 left the object is 0.75 up and its alpha is 0.5.
            m_Object->SetPosition(m_BasePos + Vector3::Up() * (RISE - m_Time));
        }
        if (m_Time < 0.5f) {
            SetAlpha(2 * m_Time);
        }
        m_Time -= dt;
        if (m_Time <= 0) {
            // The icon goes back at the end too, not only when the package is released: each load has its unload.
            Destory();
            m_Active = false;
            // Leaves before the digit loop, since the digits hang under the object that has just
            // been given back.
            return false;
        }
        break;
    default: break;
    }
    for (NumberState& digit : m_Number) {
        UpdateDigit(digit, dt);
    }
    return true;
}

void TownPartsGetItem::Destory() {
    // Let go of early (replaced, or with its handler), the pop-up still goes back to the pool.
    if (m_Object && m_Builder) {
        m_Builder->ReleaseCharaMarker(m_Object);
    }
    // Both handles are emptied here, so the package may call this again after the normal end
    // without a second release or unload.
    m_Object = {};
    if (m_SpriteHandler) {
        GameSystem::Inst()->SpriteMng()->Unload(std::exchange(m_SpriteHandler, nullptr));
    }
}
