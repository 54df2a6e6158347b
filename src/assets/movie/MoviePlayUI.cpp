#include "assets/movie/MoviePlayUI.h"

FIELDS(MoviePlayUI);
