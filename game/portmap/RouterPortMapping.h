// The home router's port mapping through Debian's libraries: NAT-PMP (libnatpmp) first, then UPnP IGD
// (miniupnpc), each with a short timeout, on a thread of its own so that the caller never waits for
// the network. The lease asked for is renewed at half its time; stop() and the destructor remove the
// mapping (the destructor waits for that a bounded time, so a program that ends leaves nothing open).
#pragma once

#include "game/portmap/PortMapping.h"

#include <QThread>

class RouterWorker;

class RouterPortMapping : public PortMapping {
    Q_OBJECT
public:
    static constexpr int DefaultLeaseSeconds = 3600;
    explicit RouterPortMapping(int leaseSeconds = DefaultLeaseSeconds, QObject* parent = nullptr);
    ~RouterPortMapping() override;

    void start(quint16 port) override;
    void stop() override;

private:
    QThread thread_;
    RouterWorker* worker_;
};
