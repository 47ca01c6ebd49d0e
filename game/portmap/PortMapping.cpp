/*
 * Turns addresses and router reports into what a player can read or pass on. An outside address is
 * sorted by IPv4 range, and that kind, carried in the report, decides together with the report's
 * state which lines are shown. The other two functions format an address with its port and collect
 * this machine's own IPv6 addresses. Nothing is kept between calls.
 */
#include "game/portmap/PortMapping.h"

#include <QCoreApplication>
#include <QNetworkInterface>

OutsideKind OutsideKindOf(const QHostAddress& address) {
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    if (!isV4) return address.isNull() ? OutsideKind::Unknown : OutsideKind::Public;
    if (v4 == 0) return OutsideKind::Unknown;
    const auto in = [v4](quint32 network, int bits) {
        return (v4 >> (32 - bits)) == (network >> (32 - bits));
    };
    if (in(0x0A000000, 8) || in(0xAC100000, 12) || in(0xC0A80000, 16)) return OutsideKind::Private;
    if (in(0x64400000, 10)) return OutsideKind::CarrierGrade;
    return OutsideKind::Public;
}

QString PartnerAddressText(const QHostAddress& address, quint16 port) {
    if (address.isNull() || port == 0) return {};
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    // Rebuilt from the number, so a mapped address prints as plain dotted IPv4, without the
    // ::ffff: prefix.
    if (isV4) return QStringLiteral("%1:%2").arg(QHostAddress(v4).toString()).arg(port);
    return QStringLiteral("[%1]:%2").arg(address.toString()).arg(port);
}

// State and outside kind are judged separately: a Mapped report with a CarrierGrade address gives
// no address to hand out, only the explanation at the end. The list can be empty, as for Removed
// with an Unknown kind.
QStringList MappingLines(const MappingReport& report) {
    const auto tr = [](const char* text) { return QCoreApplication::translate("Internet", text); };
    QStringList lines;
    switch (report.state) {
    case MappingReport::State::Asking:
        lines << tr("Спрашиваем роутер, откроет ли он порт %1 для партнера из интернета...").arg(report.port);
        break;
    case MappingReport::State::Mapped:
        if (report.outsideKind == OutsideKind::Public)
            lines << tr("Адрес для партнера: %1, порт %2")
                         .arg(report.outside.toString())
                         .arg(report.externalPort);
        break;
    case MappingReport::State::NoAnswer:
        lines << tr("Роутер не ответил на запрос проброса порта. Пробросьте порт %1 (TCP) на роутере "
                    "вручную или играйте по IPv6.")
                     .arg(report.port);
        break;
    case MappingReport::State::Refused:
        if (report.outsideKind != OutsideKind::Public && report.outsideKind != OutsideKind::Unknown)
            break; // the outside address says why, below
        // The router's own words are filled in last, so a percent sign with a digit in them is not
        // taken for a placeholder.
        lines << tr("Роутер (%1) не стал пробрасывать порт %2: %3. Пробросьте порт вручную или играйте "
                    "по IPv6.")
                     .arg(report.method)
                     .arg(report.port)
                     .arg(report.detail);
        break;
    case MappingReport::State::Removed:
        break;
    }
    if (report.outsideKind == OutsideKind::Withheld)
        lines << tr(
            "Роутер ответил, что внешнего адреса для проброса у него нет: так бывает, когда провайдер "
            "выдает ему частный или провайдерский адрес (CGNAT, 100.64.0.0/10). Сеть провайдера "
            "скрывает этот компьютер, и прямая игра через интернет невозможна без IPv6 или помощи "
            "провайдера.");
    if (report.outsideKind == OutsideKind::Private || report.outsideKind == OutsideKind::CarrierGrade)
        lines << tr("Внешний адрес роутера %1 - частный или провайдерский: сеть провайдера скрывает этот "
                    "компьютер, и прямая игра через интернет невозможна без IPv6 или помощи провайдера.")
                     .arg(report.outside.toString());
    return lines;
}

QList<QHostAddress> GlobalIPv6Addresses() {
    QList<QHostAddress> global, temporary;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        if (!(interface.flags() & QNetworkInterface::IsUp) ||
            (interface.flags() & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            const QHostAddress address = entry.ip();
            // Qt counts unique local addresses (fc00::/7) as global, so they need a test of their
            // own.
            if (address.protocol() != QAbstractSocket::IPv6Protocol || !address.isGlobal() ||
                address.isUniqueLocalUnicast() || address.isLinkLocal())
                continue;
            // A temporary (privacy) address changes within hours: a stable one is handed out first.
            (entry.isTemporary() ? temporary : global) << address;
        }
    }
    // Temporary addresses are still offered, after the stable ones; the list is empty when neither
    // kind exists.
    return global + temporary;
}
