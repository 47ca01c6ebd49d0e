/*
 * Splits typed text into a host and a port by its form alone; no name is looked up. The trimmed
 * text is bracketed IPv6, bare IPv6 with several colons, or a host with at most one colon. The
 * branches only set the port's text aside, and one shared step at the end parses it. The first
 * problem found ends up in error, possibly with host already filled, so error has to be read
 * first.
 */
#include "game/play/ServerAddress.h"

#include <QCoreApplication>
#include <QHostAddress>

namespace {

// setAddress parses numeric addresses only, so a host name gives false; a dotted IPv4 address
// parses but fails the protocol test.
bool isIPv6(const QString& text) {
    QHostAddress address;
    return address.setAddress(text) && address.protocol() == QAbstractSocket::IPv6Protocol;
}

} // namespace

QString PortRefusal(const QString& text) {
    return QCoreApplication::translate("Internet", "Порт «%1» неверен: нужно число от 1 до 65535.")
        .arg(text.trimmed());
}

// Writes port only on success, so a caller's default survives a refusal.
bool ParsePort(const QString& text, quint16* port) {
    const QString digits = text.trimmed();
    // Five characters at most keep toUInt far from overflow. Leading zeros count: 00998 gives 998,
    // but 000998 is refused.
    if (digits.isEmpty() || digits.size() > 5) return false;
    // The ASCII range test refuses signs, inner spaces and digits of other scripts.
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    const uint value = digits.toUInt();
    if (value < 1 || value > 65535) return false;
    *port = static_cast<quint16>(value);
    return true;
}

ServerAddress ParseServerAddress(const QString& text, quint16 defaultPort) {
    ServerAddress result;
    result.port = defaultPort;
    const QString typed = text.trimmed();
    if (typed.isEmpty()) {
        result.error = QCoreApplication::translate("zelmor", "Введите адрес сервера или имя хоста.");
        return result;
    }
    for (const QChar c : typed)
        if (c.isSpace()) {
            result.error = QCoreApplication::translate(
                               "zelmor", "В адресе «%1» есть пробел: адрес пишется без пробелов.")
                               .arg(typed);
            return result;
        }

    // hasPort tells a trailing colon from none: "host:" is refused for its empty portText, while
    // "host" takes defaultPort.
    QString portText;
    bool hasPort = false;
    if (typed.startsWith(QLatin1Char('['))) {
        const qsizetype close = typed.indexOf(QLatin1Char(']'));
        if (close < 0) {
            result.error =
                QCoreApplication::translate("Internet", "В адресе «%1» нет закрывающей скобки «]».")
                    .arg(typed);
            return result;
        }
        // For [2001:db8::1]:998 the bracket closes at index 12, so the host is the 11 characters
        // from index 1 and rest is ":998".
        result.host = typed.mid(1, close - 1);
        if (!isIPv6(result.host)) {
            result.error = QCoreApplication::translate(
                               "zelmor", "В квадратных скобках пишется адрес IPv6, а «%1» им не является.")
                               .arg(result.host);
            return result;
        }
        const QString rest = typed.mid(close + 1);
        if (!rest.isEmpty()) {
            if (!rest.startsWith(QLatin1Char(':'))) {
                result.error = QCoreApplication::translate(
                                   "zelmor", "После «]» может стоять только двоеточие и порт: «%1».")
                                   .arg(typed);
                return result;
            }
            hasPort = true;
            portText = rest.mid(1);
        }
    } else {
        const qsizetype colons = typed.count(QLatin1Char(':'));
        if (colons > 1) {
            // Several colons: an IPv6 address, which takes its port only inside brackets.
            if (!isIPv6(typed)) {
                result.error =
                    QCoreApplication::translate(
                        "zelmor", "«%1» не является адресом IPv6. Адрес IPv6 с портом пишется так: "
                                  "[2001:db8::1]:998.")
                        .arg(typed);
                return result;
            }
            // The whole text is the host even when its last group resembles a port:
            // 2001:db8::1:998 keeps defaultPort.
            result.host = typed;
        } else if (colons == 1) {
            const qsizetype colon = typed.indexOf(QLatin1Char(':'));
            result.host = typed.left(colon);
            hasPort = true;
            portText = typed.mid(colon + 1);
            if (result.host.isEmpty()) {
                result.error =
                    QCoreApplication::translate("Internet", "Перед двоеточием в «%1» нет адреса сервера.")
                        .arg(typed);
                return result;
            }
        } else {
            result.host = typed;
        }
    }
    if (hasPort && portText.isEmpty()) {
        result.error =
            QCoreApplication::translate("Internet", "После двоеточия в «%1» нет номера порта.").arg(typed);
    } else if (hasPort && !ParsePort(portText, &result.port)) {
        result.port = defaultPort;
        result.error = PortRefusal(portText);
    }
    return result;
}
