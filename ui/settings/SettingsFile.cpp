#include "ui/settings/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

// The file is handled as bytes, exactly as stored: no text conversion, so nothing of it is changed
// by reading it in and writing it back.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <optional>
#include <span>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* SectionName = "Settings";
// The computer partner's level lives in a section of its own, so the appearance section stays as
// the original program reads and writes it.
constexpr const char* ComputerSection = "Computer";
constexpr const char* KeyComputerLevel = "Level";
// Whether the match journal's window is open, likewise in a section of its own.
constexpr const char* JournalSection = "Journal";
constexpr const char* KeyJournalShown = "Shown";
constexpr const char* InternetSection = "Internet";
constexpr const char* KeyLastPort = "Port";
constexpr const char* KeyPortMapping = "PortMapping";
constexpr const char* KeyMappingLease = "MappingLease";
constexpr const char* KeyDeskColor = "DeskColor";
constexpr const char* KeyBackIndex = "BGround";
constexpr const char* KeyDeskPicture = "DeskTop";

// A settings file is a few lines; anything far larger is not one of ours and is not read into memory.
constexpr qint64 MaxFileSize = 64 * 1024 * 1024;

enum class FileState { Missing, Read, Unreadable };

// Why a file could not be read, as the end of a sentence, for the message of a refused save.
FileState ReadFileBytes(const QString& path, QByteArray& bytes, QString* why = nullptr) {
    bytes.clear();
    const auto refuse = [&](const QString& reason) {
        bytes.clear();
        if (why) *why = reason;
        return FileState::Unreadable;
    };
    const QFileInfo info(path);
    if (!info.exists()) return FileState::Missing;
    // A directory, pipe or device is not a settings file; opening a pipe could block forever.
    if (info.isDir()) return refuse(QCoreApplication::translate("zelmor", "на этом месте папка, а не файл"));
    if (!info.isFile()) return refuse(QCoreApplication::translate("zelmor", "это не обычный файл"));
    if (info.size() > MaxFileSize)
        return refuse(
            QCoreApplication::translate("zelmor", "файл больше %1 МБ, для файла настроек это слишком много")
                .arg(MaxFileSize / (1024 * 1024)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(info.isReadable()
                          ? QCoreApplication::translate("zelmor", "файл не открывается для чтения (%1)")
                                .arg(file.errorString())
                          : QCoreApplication::translate("zelmor", "нет права читать файл"));
    // Ask for what the file holds (plus one byte, to notice a file that grew past the limit),
    // not for the limit: a read allocates what it is asked for.
    bytes = file.read(std::min<qint64>(info.size(), MaxFileSize) + 1);
    if (file.error() != QFileDevice::NoError)
        return refuse(QCoreApplication::translate("zelmor", "файл не читается (%1)").arg(file.errorString()));
    if (bytes.size() > MaxFileSize)
        return refuse(
            QCoreApplication::translate("zelmor", "файл больше %1 МБ, для файла настроек это слишком много")
                .arg(MaxFileSize / (1024 * 1024)));
    return FileState::Read;
}

// Why the new file could not be put in place, when the folder or the old file tells.
QString WriteFailure(const QString& path, const QString& systemText) {
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists())
        return QCoreApplication::translate("zelmor", "папки %1 нет")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    if (info.exists() && !info.isWritable())
        return QCoreApplication::translate("zelmor", "файл открыт только для чтения");
    if (!folder.isWritable())
        return QCoreApplication::translate("zelmor", "нет права писать в папку %1")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    return QCoreApplication::translate("zelmor", "файл не записывается (%1)").arg(systemText);
}

// Parses the bytes the same way for reading and for checking a save. An error leaves it empty.
bool LoadIni(CSimpleIniA& ini, const QByteArray& bytes) {
    if (ini.LoadData(bytes.constData(), static_cast<size_t>(bytes.size())) < 0) {
        ini.Reset();
        return false;
    }
    return true;
}

// The value of a key as a decimal integer; nothing for a missing key or anything else in its place.
std::optional<long long> IntegerValue(const CSimpleIniA& ini, const char* key,
                                      const char* section = SectionName) {
    const char* text = ini.GetValue(section, key, nullptr);
    if (!text || !*text) return std::nullopt;
    const char* end = text + std::strlen(text);
    long long value = 0;
    const auto [rest, error] = std::from_chars(text, end, value);
    if (error != std::errc() || rest != end) return std::nullopt;
    return value;
}

Appearance AppearanceFromIni(const CSimpleIniA& ini) {
    Appearance appearance;
    if (const auto value = IntegerValue(ini, KeyDeskColor); value && *value >= 0 && *value <= 0xFFFFFF)
        appearance.deskColor = static_cast<std::uint32_t>(*value);
    // Card back and table picture keep the lowest 8 bits; a result that names no picture is refused.
    if (const auto value = IntegerValue(ini, KeyBackIndex)) {
        const auto low = static_cast<std::uint8_t>(static_cast<unsigned long long>(*value) & 0xFF);
        if (low <= 3) appearance.backIndex = low;
    }
    if (const auto value = IntegerValue(ini, KeyDeskPicture)) {
        const auto low = static_cast<std::uint8_t>(static_cast<unsigned long long>(*value) & 0xFF);
        if (low <= 7) appearance.deskPicture = low;
    }
    return appearance;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsNoCase(QByteArrayView a, QByteArrayView b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

QByteArrayView Trimmed(QByteArrayView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

struct KeyValue {
    const char* key;
    QByteArray value;
    bool present = false;
};

// Puts the values into the bytes of an INI file, touching nothing else: the value of every line of
// the keys inside the section is replaced in place, keys not found are added at the end of the
// last such section, and a missing section is added at the end of the file. Lines are recognised as
// SimpleIni recognises them (comments start with ';' or '#', keys and sections match regardless of
// ASCII case), so what is written here is what the reading finds.
QByteArray PutValues(const QByteArray& bytes, const char* section, std::span<KeyValue> values) {
    QByteArray newline = "\n";
    if (const qsizetype at = bytes.indexOf('\n'); at > 0 && bytes[at - 1] == '\r') newline = "\r\n";

    struct Replacement {
        qsizetype begin;
        qsizetype end;
        QByteArray text;
    };
    std::vector<Replacement> replacements;
    std::optional<qsizetype> insertAt; // just after the last line of the last "Settings" section
    bool inSettings = false;

    const qsizetype size = bytes.size();
    qsizetype lineBegin = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (lineBegin < size) {
        qsizetype lineEnd = lineBegin;
        while (lineEnd < size && bytes[lineEnd] != '\n' && bytes[lineEnd] != '\r')
            ++lineEnd;
        qsizetype next = lineEnd;
        if (next < size && bytes[next] == '\r') ++next;
        if (next < size && bytes[next] == '\n' && (next == lineEnd || bytes[next - 1] == '\r')) ++next;

        const QByteArrayView line = QByteArrayView(bytes).sliced(lineBegin, lineEnd - lineBegin);
        const QByteArrayView content = Trimmed(line);
        if (content.startsWith('[')) {
            if (const qsizetype close = content.indexOf(']'); close > 0) {
                inSettings = EqualsNoCase(Trimmed(content.sliced(1, close - 1)), section);
                if (inSettings) insertAt = next;
            }
        } else if (!content.isEmpty() && content[0] != ';' && content[0] != '#') {
            const qsizetype equals = line.indexOf('=');
            if (equals >= 0 && !Trimmed(line.first(equals)).isEmpty() && inSettings) {
                const QByteArrayView key = Trimmed(line.first(equals));
                for (KeyValue& entry : values) {
                    if (!EqualsNoCase(key, entry.key)) continue;
                    qsizetype valueBegin = lineBegin + equals + 1;
                    qsizetype valueEnd = lineEnd;
                    while (valueBegin < valueEnd && IsBlank(bytes[valueBegin]))
                        ++valueBegin;
                    while (valueEnd > valueBegin && IsBlank(bytes[valueEnd - 1]))
                        --valueEnd;
                    replacements.push_back({valueBegin, valueEnd, entry.value});
                    entry.present = true;
                }
            }
            if (inSettings) insertAt = next;
        }
        lineBegin = next;
    }

    QByteArray added;
    for (const KeyValue& entry : values)
        if (!entry.present) added += QByteArray(entry.key) + '=' + entry.value + newline;
    qsizetype at = insertAt.value_or(size);
    if (!insertAt && !added.isEmpty()) added.prepend(QByteArray("[") + section + ']' + newline);
    if (!added.isEmpty() && at == size && size > 0 && bytes.back() != '\n' && bytes.back() != '\r')
        added.prepend(newline);

    QByteArray result;
    result.reserve(size + added.size() + 32);
    qsizetype copied = 0;
    for (const Replacement& replacement : replacements) {
        if (at >= copied && at <= replacement.begin) {
            result += QByteArrayView(bytes).sliced(copied, at - copied);
            result += added;
            copied = at;
            at = -1;
        }
        result += QByteArrayView(bytes).sliced(copied, replacement.begin - copied);
        result += replacement.text;
        copied = replacement.end;
    }
    if (at >= copied) {
        result += QByteArrayView(bytes).sliced(copied, at - copied);
        result += added;
        copied = at;
    }
    result += QByteArrayView(bytes).sliced(copied);
    return result;
}

} // namespace

QString SettingsPath() {
    return QDir::current().absoluteFilePath(QStringLiteral("tesgal.ini"));
}

Appearance ReadAppearance(const QString& path) {
    return ReadAppearance(path, nullptr);
}

Appearance ReadAppearance(const QString& path, QString* problem) {
    QByteArray bytes;
    CSimpleIniA ini(false, false, false);
    QString why;
    const FileState state = ReadFileBytes(path, bytes, &why);
    if (state == FileState::Read) LoadIni(ini, bytes);
    if (state == FileState::Unreadable && problem)
        *problem =
            QCoreApplication::translate("zelmor", "Не удалось прочесть настройки из %1: %2. Взяты настройки "
                                                  "по умолчанию.")
                .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), why);
    return AppearanceFromIni(ini);
}

namespace {

// Whether the file has other names besides this one (hard links).
bool HardLinked(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode) &&
           status.st_nlink > 1;
}

// Writes the values into the section, every other byte of the file as it was, in a single rename.
bool SaveValues(const QString& path, const char* section, std::span<KeyValue> values, QString* error) {
    const auto fail = [&](const QString& why) {
        if (error) {
            *error = QCoreApplication::translate("zelmor", "Не удалось сохранить настройки в %1: %2.")
                         .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), why);
            if (QFileInfo(path).isFile())
                *error += QCoreApplication::translate("zelmor", " Файл оставлен как был.");
        }
        return false;
    };
    // A check of the new bytes that fails for any other reason than a NUL byte: the file holds
    // something our writing and SimpleIni's reading would see differently.
    const QString unlike = QCoreApplication::translate(
        "zelmor", "в файле есть строки, после правки которых значения прочлись бы иначе");

    // The rest of the file must survive the save, so a file that cannot be read is left alone.
    QByteArray bytes;
    QString why;
    if (ReadFileBytes(path, bytes, &why) == FileState::Unreadable) return fail(why);
    CSimpleIniA original(false, false, false);
    if (!LoadIni(original, bytes)) return fail(unlike);

    // The values are edited in place rather than saved through SimpleIni's own writer, which would
    // write the whole file anew in its own layout: this way the user's file stays byte for byte as it
    // was, apart from the values.
    const QByteArray updated = PutValues(bytes, section, values);

    // Make sure the new bytes read back as written (a NUL byte, for one, ends what the reader sees).
    CSimpleIniA check(false, false, false);
    const QString checkFailure =
        bytes.contains('\0')
            ? QCoreApplication::translate("zelmor", "в файле есть нулевой байт, и всё, что после него, "
                                                    "при чтении пропало бы")
            : unlike;
    if (!LoadIni(check, updated)) return fail(checkFailure);
    for (const KeyValue& entry : values) {
        const char* stored = check.GetValue(section, entry.key, nullptr);
        if (!stored || entry.value != stored) return fail(checkFailure);
    }

    if (HardLinked(path)) {
        // A file with other names besides this one is written through its inode, so that every name
        // keeps seeing it, as a symbolic link is written through to its target; a rename would
        // detach this name. The bytes were checked above; the file is cut to size only once they
        // are all written.
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite)) return fail(WriteFailure(path, file.errorString()));
        if (file.write(updated) != updated.size() || !file.resize(updated.size()) || !file.flush() ||
            fsync(file.handle()) != 0)
            return fail(WriteFailure(path, file.errorString()));
        return true;
    }
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return fail(WriteFailure(path, file.errorString()));
    if (file.write(updated) != updated.size()) {
        const QString systemText = file.errorString();
        file.cancelWriting();
        return fail(WriteFailure(path, systemText));
    }
    if (!file.commit()) return fail(WriteFailure(path, file.errorString()));
    return true;
}

} // namespace

bool SaveAppearance(const QString& path, const Appearance& appearance, QString* error) {
    std::array<KeyValue, 3> values{{
        {KeyBackIndex, QByteArray::number(appearance.backIndex)},
        {KeyDeskColor, QByteArray::number(appearance.deskColor)},
        {KeyDeskPicture, QByteArray::number(appearance.deskPicture)},
    }};
    return SaveValues(path, SectionName, values, error);
}

namespace {

QString ReadValue(const QString& path, const char* section, const char* key) {
    QByteArray bytes;
    CSimpleIniA ini(false, false, false);
    if (ReadFileBytes(path, bytes, nullptr) == FileState::Read) LoadIni(ini, bytes);
    return QString::fromUtf8(ini.GetValue(section, key, ""));
}

} // namespace

QString ReadComputerLevel(const QString& path) {
    return ReadValue(path, ComputerSection, KeyComputerLevel);
}

bool ReadJournalShown(const QString& path) {
    return ReadValue(path, JournalSection, KeyJournalShown).trimmed() == QLatin1String("1");
}

bool SaveJournalShown(const QString& path, bool shown, QString* error) {
    std::array<KeyValue, 1> values{{{KeyJournalShown, shown ? QByteArray("1") : QByteArray("0")}}};
    return SaveValues(path, JournalSection, values, error);
}

bool SaveComputerLevel(const QString& path, const QString& level, QString* error) {
    std::array<KeyValue, 1> values{{{KeyComputerLevel, level.toUtf8()}}};
    return SaveValues(path, ComputerSection, values, error);
}

InternetSettings ReadInternetSettings(const QString& path) {
    QByteArray bytes;
    CSimpleIniA ini(false, false, false);
    if (ReadFileBytes(path, bytes, nullptr) == FileState::Read) LoadIni(ini, bytes);
    InternetSettings settings;
    if (const auto port = IntegerValue(ini, KeyLastPort, InternetSection);
        port && *port >= 1 && *port <= 65535)
        settings.lastPort = static_cast<quint16>(*port);
    if (const auto mapping = IntegerValue(ini, KeyPortMapping, InternetSection); mapping && *mapping == 0)
        settings.portMapping = false;
    if (const auto lease = IntegerValue(ini, KeyMappingLease, InternetSection);
        lease && *lease >= InternetSettings::ShortestLease && *lease <= InternetSettings::LongestLease)
        settings.leaseSeconds = static_cast<int>(*lease);
    return settings;
}

bool SaveLastPort(const QString& path, quint16 port, QString* error) {
    std::array<KeyValue, 1> values{{{KeyLastPort, QByteArray::number(port)}}};
    return SaveValues(path, InternetSection, values, error);
}

QColor ColorFromValue(std::uint32_t value) {
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

std::uint32_t ValueFromColor(const QColor& color) {
    const QColor rgb = color.toRgb();
    return static_cast<std::uint32_t>(rgb.red()) | static_cast<std::uint32_t>(rgb.green()) << 8 |
           static_cast<std::uint32_t>(rgb.blue()) << 16;
}

// Whether the history of matches is kept: key "Record" of section "History", in a section of its own
// like the computer's level.
bool ReadHistoryRecorded(const QString& path) {
    return ReadValue(path, "History", "Record").trimmed() != QLatin1String("0");
}

bool SaveHistoryRecorded(const QString& path, bool recorded, QString* error) {
    std::array<KeyValue, 1> values{{{"Record", recorded ? QByteArray("1") : QByteArray("0")}}};
    return SaveValues(path, "History", values, error);
}
