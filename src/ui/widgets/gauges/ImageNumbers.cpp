/*
 * Draws a number with one sprite for each digit. ImageNumbers splits the value from the ones
 * upwards, passes each digit to an ImageNumber, and can hide leading zeros and centre the digits
 * left.
 */
#include "ui/widgets/gauges/ImageNumbers.h"

#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

FIELDS(ImageNumber, m_Image, m_0, m_1, m_2, m_3, m_4, m_5, m_6, m_7, m_8, m_9);
REQUIRED(ImageNumber, m_Image);
FIELDS(ImageNumbers, m_Numbers, m_RenderOffOnZero, m_EnableAutoCenterling, m_CenterlingOneDigitInterval);

void ImageNumber::SetValue(int value) {
    const std::array digits{&m_0, &m_1, &m_2, &m_3, &m_4, &m_5, &m_6, &m_7, &m_8, &m_9};
    if (HasIndex(digits, value)) {
        m_Image->SetSprite(*digits[value]);
    }
}

void ImageNumber::SetColor(const Color& color) {
    m_Image->SetColor(color);
}

void ImageNumbers::SetValue(int64_t value) {
    int shownCount = 0;
    int64_t rest = value;
    for (int place = 0; place < Count(m_Numbers); ++place, rest /= 10) {
        // For 305 in four places, the inner zero stays because 3 is still left in `rest`; only the
        // fourth place is hidden.
        const bool isShown = place == 0 || rest != 0 || !m_RenderOffOnZero;
        // The sign is removed from the digit, not from the value, since the lowest int64_t has no
        // positive counterpart.
        m_Numbers[place]->SetValue(static_cast<int>(std::abs(rest % 10)));
        if (place > 0) {
            m_Numbers[place]->SetEnableRender(isShown);
        }
        shownCount += isShown;
    }
    if (m_EnableAutoCenterling) {
        Center(shownCount);
    }
}

void ImageNumbers::Center(int shownCount) {
    const float middle = static_cast<float>(shownCount - 1) / 2;
    for (int place = 0; place < Count(m_Numbers); ++place) {
        Node& digit = *m_Numbers[place]->GetNode();
        // The ones go rightmost: three digits at an interval of 64 land at 64, 0 and -64.
        const float x = (middle - static_cast<float>(place)) * m_CenterlingOneDigitInterval;
        digit.SetAnchoredPosition({x, digit.AnchoredPosition().y});
    }
}

void ImageNumbers::SetColor(const Color& color) {
    for (const Handle<ImageNumber>& digit : m_Numbers) {
        digit->SetColor(color);
    }
}
