#include "game/play/WireText.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {
constexpr char CodePage[] = "windows-1251";
constexpr char Substitute = 0x1A; // what the encoder writes for a character outside the code page

// The converters are made once per thread: opening one by name looks the code page up, a good
// part of the time a chat takes to handle.
QStringEncoder& Encoder() {
    thread_local QStringEncoder encoder(CodePage);
    encoder.resetState();
    return encoder;
}
QStringDecoder& Decoder() {
    thread_local QStringDecoder decoder(CodePage);
    decoder.resetState();
    return decoder;
}

} // namespace

QByteArray EncodeWireText(const QString& text) {
    QStringEncoder& encoder = Encoder();
    QByteArray bytes = encoder.isValid() ? QByteArray(encoder.encode(text)) : text.toLatin1();
    bytes.replace(Substitute, '?');
    bytes.truncate(static_cast<qsizetype>(PacketTextMax));
    return bytes;
}

QString DecodeWireText(std::string_view bytes) {
    QStringDecoder& decoder = Decoder();
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return decoder.isValid() ? QString(decoder.decode(view)) : QString::fromLatin1(view);
}

QString WithoutControlCharacters(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const auto category = c.category();
        if (category == QChar::Other_Control || category == QChar::Other_Format ||
            category == QChar::Separator_Line || category == QChar::Separator_Paragraph)
            continue;
        result.append(c);
    }
    return result;
}

void SetPacketText(Packet& packet, const QString& text) {
    const QByteArray bytes = EncodeWireText(text);
    packet.setTextBytes(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QString PacketText(const Packet& packet) {
    return WithoutControlCharacters(DecodeWireText(packet.textBytes()));
}
