// Russian wording of the socket layer's errors, for the reports the player sees. The system's own
// text goes on a line of its own below, so nothing of what it said is lost.
#pragma once

#include <QAbstractSocket>
#include <QString>

// What went wrong, as the end of a sentence ("там никто не ждет соединения").
QString SocketErrorWording(QAbstractSocket::SocketError error);

// The line with the system's own text, "Сообщение системы: Connection refused", in Qt's wording for
// the interface's language where it has one.
QString SystemTextLine(const QString& systemText);
