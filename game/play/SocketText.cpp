/*
 * Builds the two pieces of a socket error report: a Russian phrase chosen from the error code, and
 * a separate line carrying the system's own text. Both go through Qt's translation lookup at the
 * moment of the call and keep no state, so a translator installed later affects only later calls.
 */
#include "game/play/SocketText.h"

#include <QCoreApplication>

QString SocketErrorWording(QAbstractSocket::SocketError error) {
    switch (error) {
    // A refusal looks the same whether nobody is listening yet or the port is wrong, so the phrase
    // names both.
    case QAbstractSocket::ConnectionRefusedError:
        return QCoreApplication::translate(
            "zelmor", "там никто не ждет соединения (партнер ещё не нажал «Быть сервером», или порт "
                      "не тот)");
    case QAbstractSocket::RemoteHostClosedError:
        return QCoreApplication::translate("zelmor", "партнер закрыл соединение");
    case QAbstractSocket::HostNotFoundError:
        return QCoreApplication::translate("zelmor", "такой хост не найден");
    case QAbstractSocket::SocketAccessError:
        return QCoreApplication::translate("zelmor", "нет прав на это действие");
    case QAbstractSocket::SocketResourceError:
        return QCoreApplication::translate("zelmor", "системе не хватает ресурсов");
    case QAbstractSocket::SocketTimeoutError:
        return QCoreApplication::translate("zelmor", "партнер не отвечает");
    case QAbstractSocket::NetworkError:
        return QCoreApplication::translate("zelmor", "сеть недоступна или связь прервалась");
    case QAbstractSocket::AddressInUseError:
        return QCoreApplication::translate("zelmor", "порт уже занят другой программой");
    case QAbstractSocket::SocketAddressNotAvailableError:
        return QCoreApplication::translate("zelmor", "такого адреса нет у этого компьютера");
    case QAbstractSocket::UnsupportedSocketOperationError:
        return QCoreApplication::translate("zelmor", "адреса такого вида эта система не поддерживает");
    // Codes without a phrase of their own, proxy and TLS errors among them, end here, so the
    // result is never empty for want of a case.
    default:
        return QCoreApplication::translate("zelmor", "ошибка сети");
    }
}

QString SystemTextLine(const QString& systemText) {
    // Some of the socket layer's texts are the system's own (a timed-out connection's is): Qt's
    // translation of the socket engine's texts words them in the interface's language too.
    const QByteArray source = systemText.toUtf8();
    // The text itself is the lookup key, so it must match Qt's source string exactly; without a
    // match translate returns it unchanged. The named byte array keeps the pointer valid during
    // the call.
    const QString worded = QCoreApplication::translate("QNativeSocketEngine", source.constData());
    return QCoreApplication::translate("zelmor", "Сообщение системы: %1").arg(worded);
}
