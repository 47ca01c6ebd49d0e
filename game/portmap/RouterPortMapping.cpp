#include "game/portmap/RouterPortMapping.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtEndian>

#include <miniupnpc/miniupnpc.h>
#include <miniupnpc/upnpcommands.h>
#include <miniupnpc/upnperrors.h>
#include <natpmp.h>
#include <sys/select.h>

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

// How long each way of asking may take: NAT-PMP retries at 250 ms, 500 ms, ...; UPnP's discovery
// waits this long for a router to answer.
constexpr int NatPmpBudgetMs = 1000;
constexpr int UpnpDiscoveryMs = 1500;
constexpr const char* Description = "zelmor";

// Waits for the answer to the pending NAT-PMP request, resending as the library says, within the budget.
int AwaitNatPmp(natpmp_t* natpmp, natpmpresp_t* response, int budgetMs) {
    QElapsedTimer clock;
    clock.start();
    int result = NATPMP_TRYAGAIN;
    while (result == NATPMP_TRYAGAIN) {
        const qint64 left = budgetMs - clock.elapsed();
        if (left <= 0) break;
        timeval timeout{};
        getnatpmprequesttimeout(natpmp, &timeout);
        const qint64 wanted = qint64(timeout.tv_sec) * 1000 + timeout.tv_usec / 1000;
        if (wanted > left || wanted < 0) {
            timeout.tv_sec = static_cast<time_t>(left / 1000);
            timeout.tv_usec = static_cast<suseconds_t>((left % 1000) * 1000);
        }
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(natpmp->s, &readable);
        select(natpmp->s + 1, &readable, nullptr, nullptr, &timeout);
        result = readnatpmpresponseorretry(natpmp, response);
    }
    return result;
}

QString NatPmpError(int code) {
    switch (code) {
    case NATPMP_ERR_NOTAUTHORIZED:
        return QStringLiteral("not authorized");
    case NATPMP_ERR_NETWORKFAILURE:
        return QStringLiteral("network failure");
    case NATPMP_ERR_OUTOFRESOURCES:
        return QStringLiteral("out of resources");
    default:
        return QStringLiteral("NAT-PMP error %1").arg(code);
    }
}

} // namespace

class RouterWorker : public QObject {
public:
    explicit RouterWorker(int leaseSeconds) : leaseSeconds_(leaseSeconds) {
        renewal_.setSingleShot(true);
        connect(&renewal_, &QTimer::timeout, this, [this] { ask(false); });
    }
    ~RouterWorker() override { release(); }

    std::function<void(const MappingReport&)> tell;

    void map(quint16 port) {
        if (port_ && port_ != port) release();
        port_ = port;
        clock_.start();
        MappingReport asking;
        asking.port = port;
        say(asking);
        ask(true);
    }

    void unmap() {
        const bool had = port_ != 0;
        release();
        if (!had) return;
        MappingReport removed;
        removed.state = MappingReport::State::Removed;
        say(removed);
    }

private:
    enum class Method { None, NatPmp, Upnp };

    void say(const MappingReport& report) {
        if (tell) tell(report);
    }

    // Asks for the mapping (first: by every way; at a renewal: by the way that worked) and reports.
    void ask(bool first) {
        MappingReport report;
        report.port = port_;
        bool answered = false;
        if (first || method_ == Method::NatPmp) answered = askNatPmp(report);
        if (!answered && (first || method_ == Method::Upnp)) answered = askUpnp(report);
        if (!answered) report.state = MappingReport::State::NoAnswer;
        report.elapsedMs = clock_.elapsed();
        if (report.state == MappingReport::State::Mapped) {
            // Renewed at half the lease, so a lost answer still leaves time for another try.
            const int seconds = std::max(report.leaseSeconds, 10);
            renewal_.start(seconds * 500);
        }
        if (first || report.state != MappingReport::State::Mapped || report.outside != lastOutside_)
            say(report);
        lastOutside_ = report.outside;
    }

    // NAT-PMP: the router's outside address, then the mapping. False when no router answered.
    bool askNatPmp(MappingReport& report) {
        natpmp_t natpmp;
        if (initnatpmp(&natpmp, 0, 0) < 0) return false;
        natpmpresp_t response{};
        bool answered = false, withheld = false;
        if (sendpublicaddressrequest(&natpmp) >= 0) {
            const int result = AwaitNatPmp(&natpmp, &response, NatPmpBudgetMs);
            if (result >= 0 && response.type == NATPMP_RESPTYPE_PUBLICADDRESS) {
                answered = true;
                quint32 outside = 0;
                std::memcpy(&outside, &response.pnu.publicaddress.addr, sizeof outside);
                report.outside = QHostAddress(qFromBigEndian(outside));
            } else if (result <= NATPMP_ERR_UNSUPPORTEDVERSION) {
                // A protocol answer: the router spoke, and said no (the codes above it are this
                // side's own failures, a refused datagram among them: nobody answered).
                answered = true;
                report.detail = NatPmpError(result);
                withheld = result == NATPMP_ERR_NETWORKFAILURE;
            }
        }
        if (answered) {
            report.method = QStringLiteral("NAT-PMP");
            // "Network failure" to the question of the outside address: the router has none to give.
            report.outsideKind = withheld ? OutsideKind::Withheld : OutsideKindOf(report.outside);
            if (sendnewportmappingrequest(&natpmp, NATPMP_PROTOCOL_TCP, port_, port_,
                                          static_cast<uint32_t>(leaseSeconds_)) >= 0) {
                const int result = AwaitNatPmp(&natpmp, &response, NatPmpBudgetMs);
                if (result >= 0 && response.type == NATPMP_RESPTYPE_TCPPORTMAPPING &&
                    response.pnu.newportmapping.lifetime > 0) {
                    report.state = MappingReport::State::Mapped;
                    report.externalPort = response.pnu.newportmapping.mappedpublicport;
                    report.leaseSeconds = static_cast<int>(response.pnu.newportmapping.lifetime);
                    method_ = Method::NatPmp;
                    externalPort_ = report.externalPort;
                } else {
                    report.state = MappingReport::State::Refused;
                    if (report.detail.isEmpty())
                        report.detail = result < 0 ? NatPmpError(result) : QStringLiteral("no lease");
                }
            }
        }
        closenatpmp(&natpmp);
        // A refusal by NAT-PMP leaves UPnP to try, unless the router's outside address says why.
        return answered &&
               (report.state == MappingReport::State::Mapped || report.outsideKind != OutsideKind::Public);
    }

    // UPnP IGD: discovery, the outside address, the mapping. False when no router answered.
    bool askUpnp(MappingReport& report) {
        if (!haveIgd_) {
            int error = 0;
            UPNPDev* devices =
                upnpDiscover(UpnpDiscoveryMs, nullptr, nullptr, UPNP_LOCAL_PORT_ANY, 0, 2, &error);
            if (!devices) return false;
            char lan[64] = {};
            const int found = UPNP_GetValidIGD(devices, &urls_, &data_, lan, sizeof lan);
            freeUPNPDevlist(devices);
            if (found != 1 && found != 2) {
                if (found != 0) FreeUPNPUrls(&urls_);
                return false;
            }
            haveIgd_ = true;
            igdConnected_ = found == 1;
            lanAddress_ = QByteArray(lan);
        }
        report.method = QStringLiteral("UPnP IGD");
        char outside[64] = {};
        if (UPNP_GetExternalIPAddress(urls_.controlURL, data_.first.servicetype, outside) ==
            UPNPCOMMAND_SUCCESS)
            report.outside = QHostAddress(QString::fromLatin1(outside));
        report.outsideKind = OutsideKindOf(report.outside);
        // A gateway that calls itself not connected and names no outside address has none to give.
        if (!igdConnected_ && report.outsideKind == OutsideKind::Unknown)
            report.outsideKind = OutsideKind::Withheld;
        const QByteArray port = QByteArray::number(port_);
        const QByteArray lease = QByteArray::number(leaseSeconds_);
        const int result =
            UPNP_AddPortMapping(urls_.controlURL, data_.first.servicetype, port.constData(), port.constData(),
                                lanAddress_.constData(), Description, "TCP", nullptr, lease.constData());
        if (result == UPNPCOMMAND_SUCCESS) {
            report.state = MappingReport::State::Mapped;
            report.externalPort = port_;
            report.leaseSeconds = leaseSeconds_;
            method_ = Method::Upnp;
            externalPort_ = port_;
        } else {
            report.state = MappingReport::State::Refused;
            report.detail = QString::fromLatin1(strupnperror(result));
        }
        return true;
    }

    // Removes the mapping made, if any, and forgets it.
    void release() {
        renewal_.stop();
        if (method_ == Method::NatPmp) {
            natpmp_t natpmp;
            if (initnatpmp(&natpmp, 0, 0) >= 0) {
                natpmpresp_t response{};
                // A lifetime of 0 removes the mapping of this private port.
                if (sendnewportmappingrequest(&natpmp, NATPMP_PROTOCOL_TCP, port_, 0, 0) >= 0)
                    AwaitNatPmp(&natpmp, &response, NatPmpBudgetMs / 2);
                closenatpmp(&natpmp);
            }
        } else if (method_ == Method::Upnp && haveIgd_) {
            const QByteArray external = QByteArray::number(externalPort_);
            UPNP_DeletePortMapping(urls_.controlURL, data_.first.servicetype, external.constData(), "TCP",
                                   nullptr);
        }
        if (haveIgd_) FreeUPNPUrls(&urls_);
        haveIgd_ = false;
        method_ = Method::None;
        port_ = 0;
        externalPort_ = 0;
        lastOutside_.clear();
    }

    const int leaseSeconds_;
    QTimer renewal_{this}; // a child, so that it moves to the worker's thread with it
    QElapsedTimer clock_;
    quint16 port_ = 0;
    quint16 externalPort_ = 0;
    Method method_ = Method::None;
    QHostAddress lastOutside_;
    bool haveIgd_ = false;
    bool igdConnected_ = false;
    UPNPUrls urls_{};
    IGDdatas data_{};
    QByteArray lanAddress_;
};

RouterPortMapping::RouterPortMapping(int leaseSeconds, QObject* parent)
    : PortMapping(parent), worker_(new RouterWorker(leaseSeconds)) {
    worker_->moveToThread(&thread_);
    worker_->tell = [this](const MappingReport& report) {
        QMetaObject::invokeMethod(
            this, [this, report] { emit this->report(report); }, Qt::QueuedConnection);
    };
    connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_.setObjectName(QStringLiteral("port mapping"));
    thread_.start();
}

RouterPortMapping::~RouterPortMapping() {
    // The mapping is removed before the program goes on ending; the worker answers within a few
    // seconds at most, whatever the router does.
    QMetaObject::invokeMethod(
        worker_,
        [worker = worker_] {
            worker->tell = nullptr; // on its own thread: nothing is told to this object any more
            worker->unmap();
        },
        Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

void RouterPortMapping::start(quint16 port) {
    QMetaObject::invokeMethod(
        worker_, [worker = worker_, port] { worker->map(port); }, Qt::QueuedConnection);
}

void RouterPortMapping::stop() {
    QMetaObject::invokeMethod(
        worker_, [worker = worker_] { worker->unmap(); }, Qt::QueuedConnection);
}
