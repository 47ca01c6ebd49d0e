// Text on the wire is code page 1251, at most 40 bytes. Text from the partner is shown as plain text
// without control characters.
#pragma once

#include "game/rules/Packet.h"

#include <QByteArray>
#include <QString>
#include <string_view>

// Encodes to code page 1251 ('?' for a character outside it) and cuts at 40 bytes.
QByteArray EncodeWireText(const QString& text);
QString DecodeWireText(std::string_view bytes);

// Removes control characters (line breaks, tabs, escapes ...), invisible formatting (direction
// overrides, zero-width characters) and line separators, so a text stays one plain line: the partner's
// text off the wire, and every text the window shows on a label.
QString WithoutControlCharacters(const QString& text);

void SetPacketText(Packet& packet, const QString& text);
// The packet's text as the partner meant it to be shown: decoded, without control characters.
QString PacketText(const Packet& packet);
