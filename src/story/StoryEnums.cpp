/*
 * Lists the values of the story enumerations by name for the reflection system, one ENUM line for
 * each enumeration in the header. The names follow the header's order, so a value added there
 * belongs at the same place here.
 */
#include "story/StoryEnums.h"

#include "platform/core/Reflection.h"

ENUM(eADVCategory, None, Story, Event, Chara, Cross, Weapon, Other, Writer, Num);
ENUM(eADVLibraryCategory, None, Story, Event, Writer, Num);
ENUM(eADVStandPosition, Left, CenterLeft, Center, CenterRight, Right, LeftLeft, CenterLeftLeft, CenterHalfLeft,
     CenterHalfRight, CenterRightRight, RightRight);
ENUM(eADVCurveType, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic);
// ADVUtility takes a face's EnumName for its bundle path, so a name changed here asks for another
// bundle.
ENUM(eADVFace, Default, Joy, Angry, Sorrow, Happy, Shy, Surprise, Unique1, Unique2, Unique3, Unique4, Unique5, Unique6,
     Unique7, Unique8, Unique9, Unique10, Unique11, Unique12, Unique13, Num);
ENUM(eADVEmotionPosition, CharaDefault, CharaFace, CharaFaceLeft, CharaFaceRight, CharaBottom);
ENUM(eADVMotAction, None, Move, Scale);
ENUM(eADVCharaListPicType, StandPic, Face);
ENUM(eADVSidePosition, LeftSide, RightSide);
ENUM(eADVCharaAnchor, Center, Face, Bottom);
ENUM(eADVScreenAnchor, Middle, Upper, Lower);
ENUM(eADVAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter,
     LowerRight);
ENUM(eADVShakeType, RandomS, RandomM, RandomL, HorizontalS, HorizontalM, HorizontalL, VerticalS, VerticalM, VerticalL);
