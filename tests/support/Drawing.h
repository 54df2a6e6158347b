#pragma once

#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"

#include <gtest/gtest.h>

/// Draws on a small screen, through a camera to which a world unit is a pixel and the origin the lower left corner.
class DrawingTest : public testing::Test {
protected:
    static constexpr float SIZE = 64;
    static constexpr Rect WHOLE{0, 0, SIZE, SIZE};
    static constexpr Rect LEFT{0, 0, SIZE / 2, SIZE};
    static constexpr Rect RIGHT{SIZE / 2, 0, SIZE / 2, SIZE};
    static constexpr Color RED{1, 0, 0};
    static constexpr Color GREEN{0, 1, 0};
    static constexpr Color BLUE{0, 0, 1};
    static constexpr Color BLACK = Color::Black();

    DrawingTest();

    static Handle<Camera> AddCamera(float depth, ClearMode clear);
    /// The colour is in the vertices, so it works with any shader.
    static Handle<MeshRenderer> AddQuad(Rect area, Color color, std::string_view shader = ShaderName::SPRITE);
    static Ref<Texture> SolidTexture(Color color);
    /// Draws a frame and looks at one pixel of it.
    static testing::AssertionResult Shows(int x, int y, Color expected);

    Handle<Camera> camera;
};

testing::AssertionResult IsNear(Color actual, Color expected, float tolerance = 0.02f);
int CountDifferentPixels(const Texture& a, const Texture& b);
/// A PNG file of one pixel, some seventy bytes, whose header claims the sides given.
Bytes PngClaiming(uint32_t width, uint32_t height);
/// A true PNG file of `side` x `side` black pixels at one bit each: a few kilobytes that decode to side² x 4 bytes.
Bytes OneBitPng(uint32_t side);
