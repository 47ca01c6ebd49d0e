#include "game/play/SocketText.h"

QString SocketErrorWording(QAbstractSocket::SocketError error) {
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return QStringLiteral("там никто не ждет соединения (партнер ещё не нажал «Быть сервером», или порт "
                              "не тот)");
    case QAbstractSocket::RemoteHostClosedError:
        return QStringLiteral("партнер закрыл соединение");
    case QAbstractSocket::HostNotFoundError:
        return QStringLiteral("такой хост не найден");
    case QAbstractSocket::SocketAccessError:
        return QStringLiteral("нет прав на это действие");
    case QAbstractSocket::SocketResourceError:
        return QStringLiteral("системе не хватает ресурсов");
    case QAbstractSocket::SocketTimeoutError:
        return QStringLiteral("партнер не отвечает");
    case QAbstractSocket::NetworkError:
        return QStringLiteral("сеть недоступна или связь прервалась");
    case QAbstractSocket::AddressInUseError:
        return QStringLiteral("порт уже занят другой программой");
    case QAbstractSocket::SocketAddressNotAvailableError:
        return QStringLiteral("такого адреса нет у этого компьютера");
    case QAbstractSocket::UnsupportedSocketOperationError:
        return QStringLiteral("адреса такого вида эта система не поддерживает");
    default:
        return QStringLiteral("ошибка сети");
    }
}

QString SystemTextLine(const QString& systemText) {
    return QStringLiteral("Сообщение системы: %1").arg(systemText);
}
