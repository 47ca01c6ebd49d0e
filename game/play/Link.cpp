#include "game/play/Link.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <cstring>

Link::Link() = default;

Link::~Link() {
    if (socket) socket->abort();
}

bool Link::listen(quint16 port, QString* error) {
    if (socket && !partnerTaken) socket->abort();
    if (!server) {
        server = new QTcpServer(this);
        server->setMaxPendingConnections(4);
        connect(server, &QTcpServer::newConnection, this, &Link::onNewConnection);
    }
    if (server->isListening() || server->listen(QHostAddress::Any, port)) return true;
    if (error) {
        *error = QStringLiteral("Не удалось открыть порт %1 для приёма партнера: %2.")
                     .arg(port)
                     .arg(server->errorString());
        if (server->serverError() == QAbstractSocket::SocketAccessError)
            *error += QStringLiteral("\nПорты ниже 1024 доступны только администратору. Запустите обе "
                                     "копии с другим портом, например: zelmor --port 2998, или эту копию "
                                     "от root либо с правом cap_net_bind_service.");
        else if (server->serverError() == QAbstractSocket::AddressInUseError)
            *error += QStringLiteral("\nПорт уже занят другой программой. Закройте её или выберите другой "
                                     "порт ключом --port у обеих копий.");
    }
    return false;
}

quint16 Link::serverPort() const {
    return server ? server->serverPort() : 0;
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
    auto* client = new QTcpSocket(this);
    adopt(client);
    connect(client, &QTcpSocket::connected, this, [this, client] {
        setLowDelay(client);
        established = true;
        emit connected();
    });
    if (!address.isEmpty() && address.front().isDigit()) {
        // Text that begins with a digit is always a numeric address, IPv4 or IPv6.
        QHostAddress numeric;
        if (!numeric.setAddress(address)) {
            enqueue({Item::Type::Failure,
                     {},
                     Operation::Connect,
                     QStringLiteral("«%1» не является числовым адресом.").arg(address)});
            return;
        }
        client->connectToHost(numeric, port);
    } else {
        client->connectToHost(address, port);
    }
}

void Link::close() {
    if (socket) {
        socket->flush();
        socket->disconnectFromHost();
    }
    if (server) server->close();
}

bool Link::isOpen() const {
    return socket && socket->state() == QAbstractSocket::ConnectedState;
}

void Link::send(const Packet& record) {
    if (!isOpen()) return;
    const auto* bytes = reinterpret_cast<const char*>(&record);
    if (socket->write(bytes, static_cast<qint64>(PacketSize)) != static_cast<qint64>(PacketSize)) {
        enqueue({Item::Type::Failure, {}, Operation::Send, socket->errorString()});
        socket->abort();
        return;
    }
    socket->flush(); // hand it to the system now, not at the next event loop pass
}

void Link::adopt(QTcpSocket* connection) {
    socket = connection;
    connection->setReadBufferSize(ReadBufferSize);
    if (connection->state() == QAbstractSocket::ConnectedState) setLowDelay(connection);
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
    while (inbox.size() < InboxLimit) {
        const QByteArray chunk = socket->read(ReadBufferSize);
        if (chunk.isEmpty()) break;
        gather(chunk);
    }
}

void Link::readRemaining() {
    // The connection is ending: everything it delivered is gathered now, past the inbox's bound (the
    // socket holds at most ReadBufferSize), so that its end is queued behind its last record.
    if (!socket || !socket->isOpen()) return;
    while (true) {
        const QByteArray chunk = socket->read(ReadBufferSize);
        if (chunk.isEmpty()) break;
        gather(chunk);
    }
}

void Link::gather(const QByteArray& chunk) {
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
    const QString peer =
        connection->peerName().isEmpty() ? connection->peerAddress().toString() : connection->peerName();
    if (!established) {
        operation = Operation::Connect;
        report = QStringLiteral("Не удалось соединиться с %1, порт %2: %3.")
                     .arg(peer)
                     .arg(connection->peerPort())
                     .arg(connection->errorString());
    } else if (error == QAbstractSocket::RemoteHostClosedError) {
        report = QStringLiteral("Партнер закрыл соединение (%1).").arg(connection->errorString());
    } else {
        operation = Operation::Receive;
        report = QStringLiteral("Сбой соединения с партнером (код %1): %2.")
                     .arg(static_cast<int>(error))
                     .arg(connection->errorString());
    }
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
