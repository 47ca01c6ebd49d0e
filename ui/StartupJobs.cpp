#include "ui/StartupJobs.h"

#ifdef ZELMOR_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <QDBusConnection>

#include <system_error>

StartupJob::StartupJob(const std::function<void()>& work) {
    try {
        worker_ = std::thread(work);
    } catch (const std::system_error&) {
        // No thread to spare: the work is done later, where it is first needed.
    }
}

void LoadFontConfiguration() {
#ifdef ZELMOR_HAVE_FONTCONFIG
    FcInit();
#endif
}

void ConnectSessionBus() {
    (void)QDBusConnection::sessionBus().isConnected();
}
