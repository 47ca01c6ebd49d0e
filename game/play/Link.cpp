#include "game/play/Link.h"

#include "game/play/SocketText.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <cstring>

#ifdef __linux__
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#endif

Link::Link() {
    connectTimer.setSingleShot(true);
    connect(&connectTimer, &QTimer::timeout, this, &Link::onConnectTimeout);
}

Link::~Link() {
    if (socket) socket->abort();
}

bool Link::listen(quint16 port, QString* error) {
    return listen(port, error, QHostAddress(QHostAddress::Any));
}

bool Link::listen(quint16 port, QString* error, const QHostAddress& address) {
    connectTimer.stop();
    if (socket && !partnerTaken) socket->abort();
    if (!server) {
        server = new QTcpServer(this);
        server->setMaxPendingConnections(4);
        connect(server, &QTcpServer::newConnection, this, &Link::onNewConnection);
    }
    if (server->isListening() || server->listen(address, port)) return true;
    if (error) {
        // The command to type goes on a line of its own, so that no line break falls inside it.
        const QString command = listenCommand_ + QStringLiteral(" --port 2998");
        const bool typedInDialog = listenCommand_.isEmpty();
        switch (server->serverError()) {
        case QAbstractSocket::SocketAccessError:
            if (typedInDialog) {
                *error = QCoreApplication::translate(
                             "zelmor", "Не удалось открыть порт %1 для приёма партнера.\n"
                                       "Порты ниже 1024 открывает только администратор. Введите в поле "
                                       "«Порт» другой порт, например 2998, и нажмите «Быть сервером» снова; "
                                       "партнеру нужен тот же порт.\n"
                                       "Или запустите программу от root либо с правом cap_net_bind_service.")
                             .arg(port);
                break;
            }
            *error = QCoreApplication::translate(
                         "zelmor", "Не удалось открыть порт %1 для приёма партнера.\n"
                                   "Порты ниже 1024 открывает только администратор. Запустите обе копии "
                                   "с другим портом, например:\n%2\n"
                                   "или эту копию от root либо с правом cap_net_bind_service.")
                         .arg(port)
                         .arg(command);
            break;
        case QAbstractSocket::AddressInUseError:
            if (typedInDialog) {
                *error = QCoreApplication::translate(
                             "zelmor", "Не удалось открыть порт %1 для приёма партнера.\n"
                                       "Порт уже занят другой программой. Закройте её или введите в поле "
                                       "«Порт» другой порт, например 2998, и нажмите «Быть сервером» снова; "
                                       "партнеру нужен тот же порт.")
                             .arg(port);
                break;
            }
            *error = QCoreApplication::translate(
                         "zelmor", "Не удалось открыть порт %1 для приёма партнера.\n"
                                   "Порт уже занят другой программой. Закройте её или запустите обе копии "
                                   "с другим портом, например:\n%2")
                         .arg(port)
                         .arg(command);
            break;
        default:
            *error =
                QCoreApplication::translate("zelmor", "Не удалось открыть порт %1 для приёма партнера: %2.")
                    .arg(port)
                    .arg(SocketErrorWording(server->serverError()));
            break;
        }
        *error += QLatin1Char('\n') + SystemTextLine(server->errorString());
    }
    return false;
}

quint16 Link::serverPort() const {
    return server ? server->serverPort() : 0;
}

QAbstractSocket::SocketError Link::listenError() const {
    return server && !server->isListening() ? server->serverError() : QAbstractSocket::UnknownSocketError;
}

quint16 Link::partnerPort() const {
    return socket ? socket->peerPort() : 0;
}

void Link::connectTo(const QString& address, quint16 port) {
    if (server) server->close();
    if (socket) {
        socket->abort();
        socket->disconnect(this);
        socket->deleteLater();
    }
    pending.clear();
    endReported = false;
    established = false;
    dialledAddress = address;
    dialledPort = port;
    auto* client = new QTcpSocket(this);
    adopt(client);
    connect(client, &QTcpSocket::connected, this, [this, client] {
        connectTimer.stop();
        setLowDelay(client);
        setKeepAlive(client);
        established = true;
        emit connected();
    });
    if (!address.isEmpty() && address.front().isDigit()) {
        // Text that begins with a digit is always a numeric address, IPv4 or IPv6.
        QHostAddress numeric;
        if (!numeric.setAddress(address)) {
            enqueue(
                {Item::Type::Failure,
                 {},
                 Operation::Connect,
                 QCoreApplication::translate("zelmor", "«%1» не является числовым адресом.").arg(address)});
            return;
        }
        client->connectToHost(numeric, port);
    } else {
        client->connectToHost(address, port);
    }
    // A connect that is never answered would otherwise wait for the system's limit of about a minute.
    connectTimer.start(connectTimeoutMs);
}

void Link::close() {
    connectTimer.stop();
    outlet_ = nullptr;
    if (socket) {
        socket->flush();
        socket->disconnectFromHost();
    }
    if (server) server->close();
}

void Link::releasePartner() {
    if (!server) return;
    if (socket) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater(); // nothing up the stack holds it: its end came as a queued item
    }
    socket = nullptr;
    partnerTaken = false;
    established = false;
    endReported = false;
    pending.clear();
    inbox.clear();
}

bool Link::isOpen() const {
    return socket && socket->state() == QAbstractSocket::ConnectedState;
}

QString Link::partnerAddress() const {
    if (!dialledAddress.isEmpty()) return dialledAddress;
    if (!socket) return {};
    const QHostAddress peer = socket->peerAddress();
    // A partner over IPv4 reaches a dual-stack server as ::ffff:a.b.c.d; it is named as it dialled.
    bool mapped = false;
    const quint32 v4 = peer.toIPv4Address(&mapped);
    return mapped ? QHostAddress(v4).toString() : peer.toString();
}

void Link::send(const Packet& record) {
    if (outlet_) {
        outlet_(record);
        return;
    }
    if (!isOpen()) return;
    const auto* bytes = reinterpret_cast<const char*>(&record);
    auto size = static_cast<qint64>(PacketSize);
#ifdef __linux__
    // With nothing waiting before it, the record goes straight to the system: the socket's own
    // write would switch its write notification on and off around it, waking the event loop twice.
    // Whatever the system does not take (or an error) goes the usual way, behind what it took.
    if (socket->bytesToWrite() == 0) {
        const ssize_t taken = ::send(static_cast<int>(socket->socketDescriptor()), bytes, PacketSize,
                                     MSG_NOSIGNAL | MSG_DONTWAIT);
        if (taken == size) return;
        if (taken > 0) {
            bytes += taken;
            size -= taken;
        }
    }
#endif
    if (socket->write(bytes, size) != size) {
        enqueue({Item::Type::Failure, {}, Operation::Send, socket->errorString()});
        socket->abort();
        return;
    }
    socket->flush(); // hand it to the system now, not at the next event loop pass
}

void Link::adopt(QTcpSocket* connection) {
    socket = connection;
    connection->setReadBufferSize(ReadBufferSize);
    if (connection->state() == QAbstractSocket::ConnectedState) {
        setLowDelay(connection);
        setKeepAlive(connection);
    }
    connect(connection, &QTcpSocket::readyRead, this, &Link::onReadyRead);
    connect(connection, &QTcpSocket::errorOccurred, this, &Link::onError);
    connect(connection, &QTcpSocket::disconnected, this, [this, connection] {
        if (connection != socket || endReported) return;
        readRemaining(); // whatever arrived last is handled before the end
        endReported = true;
        enqueue({Item::Type::Closed, {}, Operation::Other, {}});
    });
}

void Link::setLowDelay(QTcpSocket* connection) {
    // Records are small and often go out two in a row; with Nagle's algorithm the second would wait
    // for the partner's delayed acknowledgement (about 40 ms). The option reaches the system only on
    // a socket that has a descriptor, so it is set once the connection is up.
    connection->setSocketOption(QAbstractSocket::LowDelayOption, 1);
}

void Link::setKeepAlive(QTcpSocket* connection) const {
    // The game may be silent for a long time while a player thinks, so a partner whose machine
    // vanished without closing the connection is found by the system's probes: after 10 s of
    // silence, every 5 s, six times; data that stays unacknowledged for 45 s ends the connection
    // too. The probes carry no data: the records on the wire stay as they are.
    connection->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
#ifdef __linux__
    const int descriptor = static_cast<int>(connection->socketDescriptor());
    if (descriptor < 0) return;
    const auto set = [descriptor](int level, int option, int value) {
        setsockopt(descriptor, level, option, &value, sizeof value);
    };
    set(IPPROTO_TCP, TCP_KEEPIDLE, KeepAliveIdleSeconds);
    set(IPPROTO_TCP, TCP_KEEPINTVL, KeepAliveIntervalSeconds);
    set(IPPROTO_TCP, TCP_KEEPCNT, KeepAliveProbes);
    set(IPPROTO_TCP, TCP_USER_TIMEOUT, unacknowledgedLimitMs);
#endif
}

bool Link::sendingWhenFailed(QTcpSocket* connection) {
    if (connection->bytesToWrite() > 0) return true;
#ifdef __linux__
    // What the system still holds unacknowledged.
    int unacknowledged = 0;
    const int descriptor = static_cast<int>(connection->socketDescriptor());
    if (descriptor >= 0 && ioctl(descriptor, SIOCOUTQ, &unacknowledged) == 0 && unacknowledged > 0)
        return true;
#endif
    return false;
}

void Link::onConnectTimeout() {
    if (!socket || established || endReported) return;
    endReported = true;
    socket->disconnect(this);
    socket->abort();
    enqueue({Item::Type::Failure,
             {},
             Operation::Connect,
             QCoreApplication::translate(
                 "zelmor", "Не удалось соединиться с %1, порт %2: ответа нет уже %3 с. Проверьте адрес и то, "
                           "что партнер нажал «Быть сервером».")
                 .arg(dialledAddress)
                 .arg(dialledPort)
                 .arg(connectTimeoutMs / 1000.0)});
}

void Link::onNewConnection() {
    while (QTcpSocket* incoming = server->nextPendingConnection()) {
        if (partnerTaken) {
            // One partner per game; anybody else is turned away at once.
            incoming->abort();
            incoming->deleteLater();
            continue;
        }
        partnerTaken = true;
        established = true;
        incoming->setParent(this);
        adopt(incoming);
        emit partnerAccepted();
        if (incoming->bytesAvailable() > 0) onReadyRead();
    }
}

void Link::onReadyRead() {
    if (!socket || !socket->isOpen()) return;
    while (inbox.size() < InboxLimit && readChunk()) {
    }
}

void Link::readRemaining() {
    // The connection is ending: everything it delivered is gathered now, past the inbox's bound (the
    // socket holds at most ReadBufferSize), so that its end is queued behind its last record.
    if (!socket || !socket->isOpen()) return;
    while (readChunk()) {
    }
}

bool Link::readChunk() {
    // Read into a buffer kept for the purpose: a fresh one of this size for every few bytes would
    // cost more than the rest of the reading.
    chunk_.resize(ReadBufferSize);
    const qint64 got = socket->read(chunk_.data(), ReadBufferSize);
    if (got <= 0) return false;
    gather(QByteArrayView(chunk_.constData(), static_cast<qsizetype>(got)));
    return true;
}

void Link::gather(QByteArrayView chunk) {
    pending.append(chunk);
    qsizetype offset = 0;
    while (pending.size() - offset >= static_cast<qsizetype>(PacketSize)) {
        Item item{Item::Type::Record, {}, Operation::Other, {}};
        std::memcpy(&item.record, pending.constData() + offset, PacketSize);
        offset += static_cast<qsizetype>(PacketSize);
        enqueue(std::move(item));
    }
    pending.remove(0, offset);
}

void Link::onError() {
    auto* connection = qobject_cast<QTcpSocket*>(sender());
    if (!connection || connection != socket || endReported) return;
    const auto error = connection->error();
    Operation operation = Operation::Other;
    QString report;
    if (!established) {
        // The port named is the one dialled: a socket that never connected has no peer port.
        connectTimer.stop();
        operation = Operation::Connect;
        report = QCoreApplication::translate("zelmor", "Не удалось соединиться с %1, порт %2: %3.")
                     .arg(dialledAddress)
                     .arg(dialledPort)
                     .arg(SocketErrorWording(error));
    } else if (error == QAbstractSocket::RemoteHostClosedError) {
        report = QCoreApplication::translate("zelmor", "Партнер закрыл соединение.");
    } else {
        // Data of ours that the partner never took means the sending failed (its acknowledgement
        // timed out); otherwise the failure came while receiving.
        operation = sendingWhenFailed(connection) ? Operation::Send : Operation::Receive;
        report = QCoreApplication::translate("zelmor", "Сбой соединения с партнером: %1.")
                     .arg(SocketErrorWording(error));
    }
    report += QLatin1Char('\n') + SystemTextLine(connection->errorString());
    readRemaining();
    endReported = true;
    enqueue({Item::Type::Failure, {}, operation, report});
}

void Link::enqueue(Item item) {
    inbox.push_back(std::move(item));
    scheduleDispatch();
}

void Link::setHeld(bool hold) {
    held = hold;
    if (!held) scheduleDispatch();
}

void Link::scheduleDispatch() {
    if (held || dispatchScheduled || inbox.empty()) return;
    dispatchScheduled = true;
    QMetaObject::invokeMethod(this, &Link::dispatchOne, Qt::QueuedConnection);
}

void Link::dispatchOne() {
    dispatchScheduled = false;
    if (held || inbox.empty()) return;
    Item item = std::move(inbox.front());
    inbox.pop_front();
    // The next item is scheduled before this one is handled, so a nested event loop inside the
    // handler receives it.
    scheduleDispatch();
    if (inbox.size() < InboxLimit / 2 && socket && socket->bytesAvailable() > 0) onReadyRead();
    switch (item.type) {
    case Item::Type::Record:
        emit record(item.record);
        break;
    case Item::Type::Failure:
        emit failed(item.operation, item.report);
        break;
    case Item::Type::Closed:
        emit partnerClosed();
        break;
    }
}
