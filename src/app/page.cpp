// The page process: lays out one page that the game hands it, under hard limits, and ends.
#include "platform/web/PageProcess.h"

#include <unistd.h>

int main(int argc, char** argv) {
    // Ends at once: there is nothing to tidy, and a leak report of what the layout library keeps is no answer.
    _exit(PageProcess::Main({argv, static_cast<size_t>(argc)}));
}
