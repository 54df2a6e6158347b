/*
 * Ends a Tracked object's life in the state that its handles share. The state is made on first
 * request, so an object that nobody refers to allocates none.
 */
#include "platform/core/Handle.h"

void ThrowEmptyReference(const char* where, const void* reference, bool wasSet) {
    // The compiler ends the function's name with "[T = Type]".
    const std::string_view function = where;
    const size_t start = function.find("T = ") + 4;
    const std::string_view type = function.substr(start, function.rfind(']') - start);
    throw EmptyReferenceError(fmt::format("used a reference to {} that is empty or destroyed", type), reference,
                              wasSet);
}

const Lifeline& Tracked::GetLifeline() const {
    if (!m_Lifeline.m_State) {
        m_Lifeline.m_State = new Lifeline::State;
    }
    return m_Lifeline;
}

Tracked::~Tracked() {
    if (m_Lifeline.m_State) {
        m_Lifeline.m_State->alive = false;
    }
}

void Tracked::EndLife() {
    // Makes the state if there is none yet, so handles taken after this call are empty too.
    GetLifeline().m_State->alive = false;
}
