/*
 * Gives room tests a placeable object with no game data behind it: Make puts one on a node of its
 * own, and the overrides either answer from a plain field or store what they were told, so a test
 * sets the input and reads the outcome directly.
 */
#pragma once

#include "room/object/IRoomObjectControll.h"

/// A room object whose footprint a test sets by hand.
class TestPiece : public IRoomObjectControll {
    COMPONENT(TestPiece, IRoomObjectControll);

public:
    static Handle<TestPiece> Make(float x, float y, int sx, int sy, eRoomObjectCategory category = {}) {
        const auto piece = Node::Create("Piece")->AddComponent<TestPiece>();
        piece->m_Category = category;
        piece->m_DefaultSizeX = sx;
        piece->m_DefaultSizeY = sy;
        piece->m_BlockData->SetSize({float(sx), float(sy)});
        piece->m_BlockData->SetPos(x, y);
        piece->m_ObjGroupKey = 1;
        return piece;
    }
    void SetDepth(int depth) { m_DefaultDepth = depth; }
    /// As a character that has let itself go.
    void LetGo() { m_Active = false; }
    void SetIdentity(eRoomObjectCategory category, int id) {
        m_Category = category;
        m_ObjID = id;
    }
    bool IsAction() const override { return m_Free; }
    void SetBaseColor(Color color) override { m_Tint = color; }
    void LinkObjectParam(int forder, float fposz) override { m_LinkedOrder = forder; }

    bool m_Free = false;
    Color m_Tint;
    // The last `forder` passed to LinkObjectParam; `fposz` is dropped.
    int m_LinkedOrder = 0;
};
