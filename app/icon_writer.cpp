// cardboard-rover-icons FOLDER: writes the game's icon at every hicolor size into FOLDER/NxN/apps/, as the
// desktop package installs it (a build step runs this; nothing drawn is committed).
#include <cstdio>

#include "app/app_icon.h"
#include "engine/core/context.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: cardboard-rover-icons FOLDER\n", stderr);
        return 2;
    }
    engine::Context context;  // its log tells which file could not be written
    return app::WriteAppIcons(argv[1], "cardboard-rover", app::APP_ICON_SIZES) ? 0 : 2;
}
