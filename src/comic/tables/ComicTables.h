#pragma once

#include "data/master/Table.h"

/// How a value moves from the key before to this one.
enum class eComicActionCurveType { None, Linear, EaseIn, EaseOut, EaseInOut };
/// Which property a key sets, and so what its values mean.
enum class eComicActionElementType { Position, Rotate, Scale, Color, ShakeRandom, ShakeX, ShakeY };

struct ComicScriptDB_Data {
    RECORD(ComicScriptDB_Data);

    std::string m_CommandName;
    /// In the order of the command's parameters.
    std::vector<std::string> m_Args;
};

struct ComicScriptDB_Param {
    RECORD(ComicScriptDB_Param);

    std::string m_ComicName;
    std::vector<ComicScriptDB_Data> m_Datas;
};

/// The scripts of every comic of a group. Entries of one comic are played one after the other.
class ComicScriptDB : public Table<ComicScriptDB_Param> {
    RECORD(ComicScriptDB, Asset);
};

struct ComicSpriteListDB_Data {
    RECORD(ComicSpriteListDB_Data);

    /// The name by which scripts refer to the picture.
    std::string m_RefName;
    /// The picture's name in the comic's bundle.
    std::string m_ResourceName;
    /// In the cell's 1024 x 1024 space, from its top left, y down.
    float m_X = 0;
    float m_Y = 0;
    int m_CellNo = 0;
};

struct ComicSpriteListDB_Param {
    RECORD(ComicSpriteListDB_Param);

    std::string m_ComicName;
    /// A row's place is the picture's drawing priority: later rows lie above.
    std::vector<ComicSpriteListDB_Data> m_Datas;
};

/// The pictures that the comics of a group place.
class ComicSpriteListDB : public Table<ComicSpriteListDB_Param> {
    RECORD(ComicSpriteListDB, Asset);
};

struct ComicActionListDB_Data {
    RECORD(ComicActionListDB_Data);

    /// From the start of the action.
    float m_Sec = 0;
    eComicActionCurveType m_CurveType{};
    eComicActionElementType m_ElementType{};
    /// Position: x, y. Rotate: degrees. Scale: x, y. Color: r, g, b, a of 0 to 255. Shakes: amplitude, cycle seconds.
    std::vector<float> m_Args;
};

struct ComicActionListDB_Param {
    RECORD(ComicActionListDB_Param);

    std::string m_ActionName;
    std::vector<ComicActionListDB_Data> m_Datas;
};

/// The named motions of cells and pictures, shared by every comic.
class ComicActionListDB : public Table<ComicActionListDB_Param> {
    RECORD(ComicActionListDB, Asset);
};
