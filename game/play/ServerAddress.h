// What a client types to reach a server: a host name or address, optionally with a port:
// "host", "host:port", "192.0.2.7:998", "2001:db8::7" (a bare IPv6 address, no port) or
// "[2001:db8::7]:998". A refused text comes back with one sentence that says what is wrong with it.
#pragma once

#include <QString>

struct ServerAddress {
    QString host;     // the name or the address, without brackets
    quint16 port = 0; // the port typed, or the default given
    QString error;    // empty when the text was understood
    bool ok() const { return error.isEmpty(); }
};

ServerAddress ParseServerAddress(const QString& text, quint16 defaultPort);

// A TCP port as typed: a decimal number from 1 to 65535, nothing else (spaces around it are allowed).
bool ParsePort(const QString& text, quint16* port);
// The sentence that refuses a port typed wrongly.
QString PortRefusal(const QString& text);
