/*
 * Table-driven checks of the network entry helpers: the address shape test, the ordered problem
 * search of checkNetworkEntry with portNumber, the character filters for the address and port
 * fields, and ownAddressRows with publicAddressText, which build the list of the machine's own
 * addresses. The rows spell out the accepted ranges: the address shape counts groups and their
 * lengths but not their values, a port must lie from 1 to 65535 with leading zeros allowed, and an
 * empty address passes when the player is the server. Own-address lists are compared as joined
 * text through the texts helper, so each hint shows in the same string as its address.
 */
#include <gtest/gtest.h>

#include "table/network_entry.h"
#include "table/own_addresses.h"

using namespace kirra;

namespace {

// Four dot-separated groups of one to three characters each; an empty group anywhere or a
// four-character group rejects the whole text, while group values above 255 still pass.
TEST(IpAddressShape, needsFourGroupsOfOneToThreeCharacters) {
    const struct {
        const char* address;
        bool valid;
    } rows[] = {
        {"192.168.0.1", true},
        {"1.2.3.4", true},
        {"300.1.1.1", true},  // values are not range-checked
        {"999.999.999.999", true},
        {"192.168.0.", false},
        {"192.168.0", false},
        {"1.2.3.4.5", false},
        {"1921.168.0.1", false},
        {"192..0.1", false},
        {".168.0.1", false},
        {"", false},
    };
    // Streaming the address names the failing row in the gtest message.
    for (const auto& row : rows) EXPECT_EQ(isIpAddressShape(row.address), row.valid) << row.address;
}

// Each row gives the problem found first: with both fields wrong only the address problem is
// returned, and a server's empty address is not treated as a problem.
TEST(NetworkEntryCheck, findsTheFirstProblem) {
    const struct {
        bool server;
        const char* address;
        const char* port;
        NetworkProblem expected;
    } rows[] = {
        {true, "", "25666", NetworkProblem::None},
        {false, "10.0.0.7", "25666", NetworkProblem::None},
        {false, "10.0.0.", "25666", NetworkProblem::IncorrectIpAddress},
        {false, "10.0.0", "", NetworkProblem::IncorrectIpAddress},  // the address is reported first
        {true, "", "", NetworkProblem::IncorrectPort},
        {false, "10.0.0.7", "", NetworkProblem::IncorrectPort},
        {true, "", "0", NetworkProblem::IncorrectPort},
        {true, "", "65535", NetworkProblem::None},
        {true, "", "65536", NetworkProblem::IncorrectPort},
        {true, "", "00080", NetworkProblem::None},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(checkNetworkEntry(row.server, row.address, row.port), row.expected)
            << row.server << " " << row.address << ":" << row.port;
    }
    // Leading zeros are dropped when the port text becomes a number, so five characters can still
    // name a two-digit port.
    EXPECT_EQ(portNumber("00080"), 80);
    EXPECT_EQ(portNumber("65535"), 65535);
}

// An empty text passes, so a field may be cleared, while any letter or space fails; only the
// address filter also lets dots through.
TEST(NetworkFieldFilters, letThroughDigitsAndForTheAddressDots) {
    EXPECT_TRUE(isAddressText("10.0.0.7"));
    EXPECT_TRUE(isAddressText(""));
    EXPECT_FALSE(isAddressText("10.0.0.x"));
    EXPECT_FALSE(isAddressText("10 0"));
    EXPECT_TRUE(isPortText("25666"));
    EXPECT_FALSE(isPortText("256.6"));
    EXPECT_FALSE(isPortText("٣"));  // a digit, but not one a port is written with
}

// Joins each row's text with its hint in parentheses, giving one comparable string per row; a row
// without a hint is its text alone.
QStringList texts(const QList<OwnAddress>& rows) {
    QStringList out;
    for (const auto& row : rows) out << row.text + (row.hint.isEmpty() ? "" : " (" + row.hint + ")");
    return out;
}

// IPv4 addresses keep the order they were found in and a repeated one appears once; IPv6 entries
// and the loopback among them are dropped, and the loopback is appended last with its hint, so
// nothing found yields the loopback alone.
TEST(OwnAddressRows, listIPv4InterfacesThenTheLoopback) {
    const QList<QHostAddress> found{QHostAddress("192.168.1.20"), QHostAddress::LocalHost,
                                    QHostAddress::LocalHostIPv6, QHostAddress("fe80::1"),
                                    QHostAddress("10.0.0.5"), QHostAddress("192.168.1.20")};
    EXPECT_EQ(texts(ownAddressRows(found)), QStringList({"192.168.1.20", "10.0.0.5", "127.0.0.1 (Loop)"}));
    EXPECT_EQ(texts(ownAddressRows({})), QStringList({"127.0.0.1 (Loop)"}));
}

// Of seven addresses found only the first five fit before the loopback; a public address takes the
// fifth place and pushes out one more, so each case here ends with six rows at most.
TEST(OwnAddressRows, keepTheLastFieldsForThePublicAddressAndTheLoopback) {
    QList<QHostAddress> found;
    for (int i = 1; i <= 7; ++i) found << QHostAddress(QStringLiteral("10.0.0.%1").arg(i));
    EXPECT_EQ(texts(ownAddressRows(found)),
              QStringList({"10.0.0.1", "10.0.0.2", "10.0.0.3", "10.0.0.4", "10.0.0.5", "127.0.0.1 (Loop)"}));
    const OwnAddress seen{"203.0.113.7", "http://club.test/get_ip.php"};
    EXPECT_EQ(texts(ownAddressRows(found, seen)),
              QStringList({"10.0.0.1", "10.0.0.2", "10.0.0.3", "10.0.0.4", "203.0.113.7 (http://club.test/get_ip.php)",
                           "127.0.0.1 (Loop)"}));
    EXPECT_EQ(texts(ownAddressRows({}, seen)),
              QStringList({"203.0.113.7 (http://club.test/get_ip.php)", "127.0.0.1 (Loop)"}));
}

// The reply is trimmed of surrounding whitespace and kept only if it parses as an address, IPv6
// included; an out-of-range group, a host name, trailing text or an empty reply gives nothing.
TEST(OwnAddressRows, thePublicAddressIsAnAddressOrNothing) {
    EXPECT_EQ(publicAddressText(" 203.0.113.7\r\n"), "203.0.113.7");
    EXPECT_EQ(publicAddressText("2001:db8::1"), "2001:db8::1");
    for (const char* reply : {"", "<html>Not found</html>", "203.0.113.7; rm -rf", "999.1.1.1", "localhost"})
        EXPECT_FALSE(publicAddressText(reply)) << reply;
}

}  // namespace
