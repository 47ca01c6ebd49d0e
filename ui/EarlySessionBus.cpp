#include "ui/EarlySessionBus.h"

#include <QDBusConnection>

#include <system_error>

EarlySessionBus::EarlySessionBus() {
    try {
        connector_ = std::thread([] { (void)QDBusConnection::sessionBus().isConnected(); });
    } catch (const std::system_error&) {
        // No thread to spare: the bridge connects when it first needs to.
    }
}

EarlySessionBus::~EarlySessionBus() {
    if (connector_.joinable()) connector_.join();
}
