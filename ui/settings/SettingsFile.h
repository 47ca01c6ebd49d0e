// The settings file: the player's card back, table colour and table picture, kept between runs in
// "tesgal.ini" (section "Settings") in the current directory.
#pragma once

#include <QColor>
#include <QString>
#include <cstdint>

struct Appearance {
    std::uint32_t deskColor = 0;  // colour value: red in the lowest byte, then green, then blue
    std::uint8_t backIndex = 1;   // 0..3: back picture "BK1".."BK4"
    std::uint8_t deskPicture = 0; // 0 none, 1..7: table picture "DT1".."DT7"
};

// "tesgal.ini" in the current directory, as an absolute path.
QString SettingsPath();

// Reads the three keys of section "Settings"; keys match regardless of case. A missing or unreadable
// file, a missing key, a value that is not a decimal integer or one out of range gives the default.
Appearance ReadAppearance(const QString& path);
// The same; a file that is there but cannot be read also sets *problem to one sentence that names the
// full path and the reason, and says that the defaults are used.
Appearance ReadAppearance(const QString& path, QString* problem);

// Writes "BGround", "DeskColor" and "DeskTop" into section "Settings" as decimal integers. Every other
// byte of the file stays as it was. The new file replaces the old one in a single rename, so a failed
// save loses nothing; a file with other names (hard links) is written in place instead, so that all
// of them keep it, as a symbolic link is written through to its target. On failure returns false and sets
// *error (when given) to one sentence that names the full path and the reason, and says that the file was
// left as it was.
bool SaveAppearance(const QString& path, const Appearance& appearance, QString* error);

// The computer partner's level as last chosen (key "Level" of section "Computer"), as written; empty
// when there is none.
QString ReadComputerLevel(const QString& path);
// Writes it into its section; every other byte of the file stays as it was (as SaveAppearance).
bool SaveComputerLevel(const QString& path, const QString& level, QString* error);

// Whether the match journal's window was left open (key "Shown" of section "Journal" is 1); false
// when the file, the section or the key is missing or holds anything else.
bool ReadJournalShown(const QString& path);
// Writes it into its section as 1 or 0; every other byte of the file stays as it was.
bool SaveJournalShown(const QString& path, bool shown, QString* error);
// Section "Internet": the port last used ("Port", 1..65535), whether the router is asked to forward
// it ("PortMapping", 0 turns it off) and the lease asked for, in seconds ("MappingLease").
struct InternetSettings {
    static constexpr int ShortestLease = 10;
    static constexpr int LongestLease = 86400;
    quint16 lastPort = 0; // none
    bool portMapping = true;
    int leaseSeconds = 0; // the mapping's own default
};
InternetSettings ReadInternetSettings(const QString& path);
// Writes the port last used into its section; every other byte of the file stays as it was.
bool SaveLastPort(const QString& path, quint16 port, QString* error);

// Colour value (0x00BBGGRR) to and from QColor.
QColor ColorFromValue(std::uint32_t value);
std::uint32_t ValueFromColor(const QColor& color);

// Whether the history of matches is kept (key "Record" of section "History"): true unless it holds 0.
bool ReadHistoryRecorded(const QString& path);
// Writes it into its section as 1 or 0; every other byte of the file stays as it was.
bool SaveHistoryRecorded(const QString& path, bool recorded, QString* error);
