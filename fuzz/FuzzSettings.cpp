// The settings file with any contents: reading never fails, a save either succeeds and reads back as
// saved, or fails and leaves the file exactly as it was.
#include "ui/settings/SettingsFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdlib>

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

QString Folder() {
    // Memory-backed when the system offers it, so an execution costs no disk; removed at exit.
    static QTemporaryDir folder(
        (QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath()) +
        QStringLiteral("/zelmor-fuzz-settings-XXXXXX"));
    Check(folder.isValid());
    return folder.path();
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Same(const Appearance& a, const Appearance& b) {
    return a.deskColor == b.deskColor && a.backIndex == b.backIndex && a.deskPicture == b.deskPicture;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = Folder() + QStringLiteral("/tesgal.ini");
    const QByteArray original(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    {
        QFile file(path);
        Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        Check(file.write(original) == original.size());
    }

    const Appearance read = ReadAppearance(path);
    Check(read.backIndex <= 3 && read.deskPicture <= 7 && read.deskColor <= 0xFFFFFF);
    Check(Same(read, ReadAppearance(path)));

    // Something valid to save, different from input to input.
    const std::uint32_t mix = static_cast<std::uint32_t>(size) * 2654435761u;
    const Appearance wanted{mix >> 8, static_cast<std::uint8_t>(mix & 3),
                            static_cast<std::uint8_t>((mix >> 2) & 7)};
    QString error;
    if (SaveAppearance(path, wanted, &error)) {
        Check(Same(ReadAppearance(path), wanted));
    } else {
        Check(!error.isEmpty());
        Check(Contents(path) == original); // a failed save loses nothing
    }
    return 0;
}
