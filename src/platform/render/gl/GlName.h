#pragma once

#include <cstdint>

/// Owns one OpenGL object. Dropping it only queues the deletion, so an asset may die on any thread or at exit.
class GlName {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    explicit GlName(Kind kind);
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    ~GlName();

    operator uint32_t() const { return m_Name; }

    static void DeleteDropped();

private:
    Kind m_Kind;
    uint32_t m_Name = 0;
};
