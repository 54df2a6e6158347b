/*
 * Forwards questions and commands to the one sound object that the handle holds, and answers false
 * or an empty string without one. OnMngConstruct and OnMngDestruct attach and release it with one
 * AddRef and one RemoveRef, and SoundManager leaves an object in use while it is held.
 */
#include "assets/sound/SoundHandler.h"

#include "assets/sound/SoundObject.h"

bool SoundHandler::IsPrepare() const {
    return m_SoundObject && m_SoundObject->GetStatus() == SoundObject::eStatus::Prepare;
}

bool SoundHandler::IsCompletePrepare() const {
    return m_SoundObject && m_SoundObject->IsCompletePrepare();
}

bool SoundHandler::IsPlaying(bool isIgnorePaused) const {
    return m_SoundObject && m_SoundObject->GetStatus() == SoundObject::eStatus::Playing &&
           (isIgnorePaused || !IsPaused());
}

bool SoundHandler::IsPaused() const {
    return m_SoundObject && m_SoundObject->IsPaused();
}

bool SoundHandler::IsFadingOut() const {
    return m_SoundObject && m_SoundObject->IsFadingOut();
}

std::string SoundHandler::GetCueSheet() const {
    return m_SoundObject ? m_SoundObject->CueSeet() : std::string();
}

std::string SoundHandler::GetCueName() const {
    return m_SoundObject ? m_SoundObject->CueName() : std::string();
}

bool SoundHandler::Play() {
    if (!m_SoundObject)
        return false;
    // SoundFrameController relies on the second branch to replay a voice when its animation loops.
    return m_SoundObject->IsPrepared() ? m_SoundObject->Resume() : m_SoundObject->Play();
}

bool SoundHandler::Stop() {
    return m_SoundObject && m_SoundObject->Stop();
}

bool SoundHandler::Suspend() {
    return m_SoundObject && m_SoundObject->Suspend();
}

bool SoundHandler::Resume() {
    if (m_SoundObject)
        m_SoundObject->Resume();
    return false;
}

void SoundHandler::OnMngConstruct(Ref<SoundObject> object) {
    // `object` is a reference of its own, so handing in the object already held does not destroy
    // it here.
    OnMngDestruct(false);
    m_SoundObject = std::move(object);
    m_SoundObject->AddRef();
}

void SoundHandler::OnMngDestruct(bool stopIfStatusIsNotRemoved) {
    if (!m_SoundObject)
        return;
    if (stopIfStatusIsNotRemoved)
        m_SoundObject->Stop();
    m_SoundObject->RemoveRef();
    // Emptied so that a second call, such as the one from the destructor, does not remove the
    // reference twice.
    m_SoundObject = {};
}
