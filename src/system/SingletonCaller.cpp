/*
 * Creates GameScreen and Frame from the one accepted instance, then forwards its Update and
 * LateUpdate to Frame.
 */
#include "system/SingletonCaller.h"

#include "engine/core/Frame.h"
#include "system/GameScreen.h"

FIELDS(SingletonCaller);

void SingletonCaller::OnCreate() {
    if (CheckInstance()) {
        GameScreen::Create();
        Frame::Create();
    }
}

void SingletonCaller::Update() {
    Frame::Instance()->Update();
}

void SingletonCaller::LateUpdate() {
    Frame::Instance()->LateUpdate();
}
