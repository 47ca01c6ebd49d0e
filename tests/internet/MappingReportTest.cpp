// What an outside address is good for, and what a player is told of each kind of report.
#include "game/portmap/PortMapping.h"

#include <gtest/gtest.h>

namespace {

TEST(OutsideKind, NamesPrivateAndCarrierGradeRanges) {
    const std::pair<const char*, OutsideKind> cases[] = {
        {"44.10.20.1", OutsideKind::Public},       {"10.0.0.1", OutsideKind::Private},
        {"172.16.0.1", OutsideKind::Private},      {"172.31.255.254", OutsideKind::Private},
        {"172.32.0.1", OutsideKind::Public},       {"192.168.1.1", OutsideKind::Private},
        {"100.64.0.1", OutsideKind::CarrierGrade}, {"100.127.255.254", OutsideKind::CarrierGrade},
        {"100.128.0.1", OutsideKind::Public},      {"100.63.255.255", OutsideKind::Public},
        {"0.0.0.0", OutsideKind::Unknown},         {"2001:db8::7", OutsideKind::Public},
    };
    for (const auto& [text, kind] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(OutsideKindOf(QHostAddress(QString::fromLatin1(text))), kind);
    }
    EXPECT_EQ(OutsideKindOf(QHostAddress()), OutsideKind::Unknown);
}

// One report is changed step by step, so a field not set again keeps its value: the ports stay 998
// throughout, and the state is still Mapped in the carrier-grade case.
TEST(MappingLines, SayWhereToConnectOrWhatStandsInTheWay) {
    MappingReport report;
    report.port = 998;
    report.state = MappingReport::State::Mapped;
    report.outside = QHostAddress(QStringLiteral("44.10.20.1"));
    report.outsideKind = OutsideKind::Public;
    report.externalPort = 998;
    EXPECT_EQ(MappingLines(report), QStringList{QStringLiteral("Адрес для партнера: 44.10.20.1, порт 998")});
    // A mapping on a carrier-grade address leads nowhere: no address to hand over, and why.
    report.outside = QHostAddress(QStringLiteral("100.64.3.2"));
    report.outsideKind = OutsideKind::CarrierGrade;
    // The size is asserted, not just expected, because front() on an empty list is undefined.
    ASSERT_EQ(MappingLines(report).size(), 1);
    EXPECT_TRUE(MappingLines(report).front().contains(QStringLiteral("100.64.3.2")));
    report.state = MappingReport::State::NoAnswer;
    report.outsideKind = OutsideKind::Unknown;
    ASSERT_EQ(MappingLines(report).size(), 1);
    EXPECT_TRUE(MappingLines(report).front().contains(QStringLiteral("не ответил")));
    EXPECT_EQ(PartnerAddressText(QHostAddress(QStringLiteral("2001:db8::7")), 998),
              QStringLiteral("[2001:db8::7]:998"));
    // An IPv4 address mapped into IPv6 must come out in dotted form without brackets.
    EXPECT_EQ(PartnerAddressText(QHostAddress(QStringLiteral("::ffff:44.10.20.1")), 998),
              QStringLiteral("44.10.20.1:998"));
}

} // namespace
