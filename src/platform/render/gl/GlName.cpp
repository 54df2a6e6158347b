/*
 * Creates OpenGL objects and puts off their deletion until DeleteDropped runs. The constructor and
 * DeleteDropped call OpenGL, so they need a thread where the context is current; the destructor
 * only adds to a list under a mutex.
 */
#include "platform/render/gl/GlName.h"

#include <GLES3/gl3.h>
#include <mutex>
#include <vector>

namespace {

// The kind is stored with the name because each kind has its own delete call.
struct Dropped {
    std::mutex mutex;
    std::vector<std::pair<GlName::Kind, GLuint>> names;
};

/// Never destroyed: static assets drop their names while the program exits.
Dropped& AllDropped() {
    static Dropped& dropped = *new Dropped;
    return dropped;
}

} // namespace

GlName::GlName(Kind kind) : m_Kind(kind) {
    switch (kind) {
    case Kind::Texture: glGenTextures(1, &m_Name); break;
    case Kind::Buffer: glGenBuffers(1, &m_Name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &m_Name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &m_Name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &m_Name); break;
    case Kind::Program: m_Name = glCreateProgram(); break;
    }
}

GlName::~GlName() {
    const std::lock_guard lock(AllDropped().mutex);
    AllDropped().names.emplace_back(m_Kind, m_Name);
}

void GlName::DeleteDropped() {
    const std::lock_guard lock(AllDropped().mutex);
    for (const auto& [kind, name] : AllDropped().names) {
        switch (kind) {
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
        }
    }
    // Emptied under the same lock, since OpenGL may reuse a deleted name and deleting it twice
    // could destroy a newer object.
    AllDropped().names.clear();
}
