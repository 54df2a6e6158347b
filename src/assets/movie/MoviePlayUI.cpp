#include "assets/movie/MoviePlayUI.h"

FIELDS(MoviePlayUI);

void MoviePlayUI::SetEnableSkipButton(bool) { Unbuilt("movie skip button"); }
void MoviePlayUI::EnableInput(bool) { Unbuilt("movie skip button"); }
void MoviePlayUI::Destroy() { Unbuilt("movie skip button"); }
void MoviePlayUI::SetSkipMode(eSkipMode) { Unbuilt("movie skip button"); }
void MoviePlayUI::SetExecSkip(Callback<>) { Unbuilt("movie skip button"); }
