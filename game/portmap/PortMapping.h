// Asking the home router to forward the game's TCP port to this machine, so that a partner on the
// internet can reach a server behind it. The asking runs off the caller's thread; what became of it
// comes as reports. The mapping is leased and renewed, and removed when stopped. Tests replace the
// router with a PortMapping of their own.
#pragma once

#include <QHostAddress>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

// What an outside address is good for.
enum class OutsideKind {
    Unknown,      // the router named none (or 0.0.0.0)
    Public,       // reachable from the internet
    Private,      // 10/8, 172.16/12, 192.168/16: another router stands in front of this one
    CarrierGrade, // 100.64/10: the provider's own network address translation
    Withheld,     // the router answered that it has no outside address fit for forwarding: what a
                  // router says whose own outside address is private or carrier-grade
};
OutsideKind OutsideKindOf(const QHostAddress& address);

struct MappingReport {
    enum class State {
        Asking,   // the question is out; nothing known yet
        Mapped,   // the router forwards outside:externalPort to this machine's port
        NoAnswer, // no router answered a port mapping request (NAT-PMP or UPnP IGD)
        Refused,  // a router answered but did not forward the port; detail says why
        Removed,  // the mapping was removed (or its removal was asked for)
    };
    State state = State::Asking;
    QString method; // "NAT-PMP" or "UPnP IGD" once a router answered
    QHostAddress outside;
    OutsideKind outsideKind = OutsideKind::Unknown;
    quint16 port = 0;         // this machine's port
    quint16 externalPort = 0; // the router's port that leads to it
    int leaseSeconds = 0;     // as granted
    qint64 elapsedMs = 0;     // from the start of the asking to this report
    QString detail;           // the router's own words on a refusal
};
Q_DECLARE_METATYPE(MappingReport)

class PortMapping : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Asks for the port to be forwarded; a mapping already made for another port is removed first.
    virtual void start(quint16 port) = 0;
    // Removes the mapping; no report but Removed follows.
    virtual void stop() = 0;

signals:
    void report(const MappingReport& report);
};

// The lines a player is shown for a report, in the interface's language: where the partner should
// connect, or why the port is not forwarded and what to do.
QStringList MappingLines(const MappingReport& report);
// The text to hand the partner, in the form the connect dialog's address field takes: "host:port" or
// "[IPv6]:port"; empty when there is nothing to hand over.
QString PartnerAddressText(const QHostAddress& address, quint16 port);

// This machine's global IPv6 addresses (no router needed to reach them), best first.
QList<QHostAddress> GlobalIPv6Addresses();
