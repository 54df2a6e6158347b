@id 1000000
@category Story
@title 灯をともす前に

BGVisible 0 bg_inn
PlayBGM bgm_adv_1
FadeIn black 1
WaitFade
CharaIn koharu Center LeftSide 0.5 OutCubic
WaitCharaMove
koharu (Joy): 届いたプレゼント、ちゃんと受け取れましたね！
"灯守": うん。小さな包みだったけど、なんだかあたたかい。
koharu (Default): その包みのなかに、灯のかけらが入っているんです。
  かけらを灯にくべると、だれかの物語が、この宿に呼ばれてきます。
"灯守": 呼ぶって……どんなひとが来るの？
koharu (Wink): それは、ともしてみてのお楽しみです。
  さあ、いっしょに灯のところへ行きましょう！
CloseTalk
FadeOut black 1
WaitFade
