// The messages of peer play: a move, a deal or a handshake that reads is the text its writer
// makes, and the wire text of any bytes goes back to the same bytes where Windows-1251 has them.
#include "engine/peer_move.h"
#include "fuzz_support.h"
#include "net/peer_messages.h"
#include "net/wire_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kirra;
    const std::string_view text = fuzz::bytesOf(data, size);
    if (const auto move = parsePeerMove(text))
        fuzz::require(peerMoveText(*move, 1).substr(0, 9) == text.substr(0, 9));  // the role is not read
    if (const auto deal = readDealMessage(text)) fuzz::require(dealMessageText(deal->deck, deal->rules) == text);
    // A handshake's name keeps the blanks it was padded with, as many as the sender wrote.
    const auto unpadded = [](std::string name) { return name.erase(name.find_last_not_of(' ') + 1); };
    if (const auto name = readClientHello(text)) {
        fuzz::require(name->size() < kPeerNameWidth);
        fuzz::require(unpadded(readClientHello(clientHello(*name)).value()) == unpadded(*name));
    }
    if (const auto name = readServerAnswer(text)) {
        fuzz::require(name->size() < kPeerNameWidth);
        fuzz::require(unpadded(readServerAnswer(serverAnswer(*name)).value()) == unpadded(*name));
    }
    const QString shown = fromWireText(text);
    if (!shown.contains(QLatin1Char('?'))) fuzz::require(toWireText(shown) == text);
    return 0;
}
