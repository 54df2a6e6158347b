@id 9900011
@title 灯りの値札

BGVisible 0 bg_town
FadeIn black 0.3
WaitFade
CharaIn koharu Center LeftSide 0.5 OutCubic
WaitCharaMove
koharu (Joy, sparkle): いらっしゃいませ！このランタンは職人さんの手作りなんだ。代金は１，０００円だよ。
koharu: それから、今日は、お店のくじ引きで当たったお客さまにゴールド×１，０００をどうぞ。
koharu: 常連のお客さんたちは、このランタンのことをいつでも親しみをこめて”ひだまり”って呼んでいるの。
koharu: 去年の秋のお祭りの灯りくらべも、町のみんなの投票でランキングＮｏ．１に選ばれたんだから！
