#include "ui/EarlyFonts.h"

#ifdef ZELMOR_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <system_error>

EarlyFonts::EarlyFonts() {
#ifdef ZELMOR_HAVE_FONTCONFIG
    try {
        loader_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: Qt loads the configuration itself when it first needs it.
    }
#endif
}
