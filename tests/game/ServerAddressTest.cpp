// What a client may type as the server's address: a name or an address, with or without a port, and
// every refusal with a sentence that names what is wrong.
#include "game/play/ServerAddress.h"

#include <gtest/gtest.h>

namespace {

// One row of the table test. A null host sends the row down the refusal branch, where port is not
// read; accepted rows leave error null, because it is not read there. The name also becomes the
// test's name, so it must be unique and made of letters, digits or underscores.
struct AddressCase {
    const char* name;
    const char* typed;
    const char* host;  // nullptr: refused
    quint16 port;      // when understood
    const char* error; // a part of the refusal's sentence
};

// GoogleTest finds this overload by argument type and prints the row's name in a failure instead
// of the struct's raw bytes.
void PrintTo(const AddressCase& c, std::ostream* os) {
    *os << c.name;
}

class ServerAddressParse : public ::testing::TestWithParam<AddressCase> {};

TEST_P(ServerAddressParse, UnderstandsOrSaysWhy) {
    const AddressCase& c = GetParam();
    // 2998 is the port to fall back on, so rows typed without a port expect it back.
    const ServerAddress parsed = ParseServerAddress(QString::fromUtf8(c.typed), 2998);
    if (c.host) {
        EXPECT_TRUE(parsed.ok()) << parsed.error.toStdString();
        EXPECT_EQ(parsed.host, QString::fromUtf8(c.host));
        EXPECT_EQ(parsed.port, c.port);
    } else {
        ASSERT_FALSE(parsed.ok());
        EXPECT_TRUE(parsed.error.contains(QString::fromUtf8(c.error))) << parsed.error.toStdString();
        EXPECT_TRUE(parsed.error.endsWith(QLatin1Char('.'))) << parsed.error.toStdString();
    }
}

// Colons decide most rows. "2001:db8::7" is a whole IPv6 address and gets port 2998, while a port
// after such an address needs brackets: "[2001:db8::7]:1" gives port 1. "host:998:1" has two
// colons but is no IPv6 address, so it is refused with a bracketed example. The limits are covered
// by 1 and 65535 accepted, 0 and 65536 refused.
INSTANTIATE_TEST_SUITE_P(
    Typed, ServerAddressParse,
    ::testing::Values(
        AddressCase{"Dotted", "192.0.2.7", "192.0.2.7", 2998, nullptr},
        AddressCase{"DottedWithPort", "192.0.2.7:998", "192.0.2.7", 998, nullptr},
        AddressCase{"NameWithPort", "friend.example.org:65535", "friend.example.org", 65535, nullptr},
        AddressCase{"NameAroundSpaces", "  friend.example.org  ", "friend.example.org", 2998, nullptr},
        AddressCase{"BareIPv6", "2001:db8::7", "2001:db8::7", 2998, nullptr},
        AddressCase{"BareIPv6Loopback", "::1", "::1", 2998, nullptr},
        AddressCase{"BracketedIPv6", "[2001:db8::7]", "2001:db8::7", 2998, nullptr},
        AddressCase{"BracketedIPv6WithPort", "[2001:db8::7]:1", "2001:db8::7", 1, nullptr},
        AddressCase{"Empty", "   ", nullptr, 0, "Введите адрес сервера или имя хоста"},
        AddressCase{"Space", "friend example", nullptr, 0, "пробел"},
        AddressCase{"PortZero", "192.0.2.7:0", nullptr, 0, "Порт «0» неверен: нужно число от 1 до 65535"},
        AddressCase{"PortTooLarge", "host:65536", nullptr, 0, "Порт «65536» неверен"},
        AddressCase{"PortNotANumber", "host:abc", nullptr, 0, "Порт «abc» неверен"},
        AddressCase{"PortSigned", "host:+998", nullptr, 0, "Порт «+998» неверен"},
        AddressCase{"PortMissing", "host:", nullptr, 0, "нет номера порта"},
        AddressCase{"HostMissing", ":998", nullptr, 0, "нет адреса сервера"},
        AddressCase{"UnclosedBracket", "[2001:db8::7:998", nullptr, 0, "нет закрывающей скобки"},
        AddressCase{"NotIPv6InBrackets", "[192.0.2.7]:998", nullptr, 0, "«192.0.2.7» им не является"},
        AddressCase{"JunkAfterBracket", "[2001:db8::7]998", nullptr, 0, "После «]»"},
        AddressCase{"BracketedPortMissing", "[::1]:", nullptr, 0, "нет номера порта"},
        AddressCase{"TwoColonsNotIPv6", "host:998:1", nullptr, 0, "[2001:db8::1]:998"}),
    [](const ::testing::TestParamInfo<AddressCase>& info) { return info.param.name; });

TEST(PortText, TakesOnlyADecimalNumberInRange) {
    quint16 port = 7;
    EXPECT_TRUE(ParsePort(QStringLiteral(" 2998 "), &port));
    EXPECT_EQ(port, 2998);
    // 65536 is one more than a quint16 holds and would wrap to 0 if it were simply narrowed;
    // 99999999999 does not fit 32 bits either.
    for (const char* bad : {"", "0", "65536", "99999999999", "-1", "0x10", "12a", "1 2"}) {
        SCOPED_TRACE(bad);
        // Reset before each text, so the check below shows that a refused text leaves the caller's
        // port as it was.
        port = 7;
        EXPECT_FALSE(ParsePort(QString::fromLatin1(bad), &port));
        EXPECT_EQ(port, 7);
    }
}

} // namespace
