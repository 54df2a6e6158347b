#pragma once

/// A story's kind, which chooses its script folder.
enum class eADVCategory {
    None,
    Story,
    Event,
    Chara,
    Cross,
    Weapon,
    Other,
    Writer,
    Num,
};

/// The kind of a list in the story library.
enum class eADVLibraryCategory { None, Story, Event, Writer, Num };

// Scripts pass these as integers, so a value may lie outside its enumeration.

enum class eADVStandPosition {
    Left,
    CenterLeft,
    Center,
    CenterRight,
    Right,
    LeftLeft,
    CenterLeftLeft,
    CenterHalfLeft,
    CenterHalfRight,
    CenterRightRight,
    RightRight,
    Num,
};

enum class eADVCurveType { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic };

enum class eADVFace {
    Default,
    Joy,
    Angry,
    Sorrow,
    Happy,
    Shy,
    Surprise,
    Unique1,
    Unique2,
    Unique3,
    Unique4,
    Unique5,
    Unique6,
    Unique7,
    Unique8,
    Unique9,
    Unique10,
    Unique11,
    Unique12,
    Unique13,
    Num,
};

enum class eADVEmotionPosition { CharaDefault, CharaFace, CharaFaceLeft, CharaFaceRight, CharaBottom };
enum class eADVMotAction { None, Move, Scale };
/// The picture from whose corner a pose's face anchor is measured.
enum class eADVCharaListPicType { StandPic, Face };
enum class eADVSidePosition { LeftSide, RightSide };
enum class eADVCharaAnchor { Center, Face, Bottom };
enum class eADVScreenAnchor { Middle, Upper, Lower };

enum class eADVAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class eADVShakeType {
    RandomS,
    RandomM,
    RandomL,
    HorizontalS,
    HorizontalM,
    HorizontalL,
    VerticalS,
    VerticalM,
    VerticalL,
};
