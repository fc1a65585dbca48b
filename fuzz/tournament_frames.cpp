// The tournament link at both ends: the reassemblers give the same whole messages however the
// reads cut the stream and lose no byte; a message that reads is what its writer makes.
#include "fuzz_support.h"
#include "online/tournament_frames.h"
#include "tools/tournament/frame_reassembler.h"
#include "tools/tournament/tournament_frames.h"

namespace {

using namespace kirra;

// The reassembler is taken by value, so each call starts from a fresh copy. After every read the
// buffer must stay below `longest`, and at the end the bytes of all messages plus those still
// pending must add up to the stream, so no byte is lost or invented.
template <typename Reassembler>
std::vector<std::string> reassembled(Reassembler reassembler, const std::vector<std::string_view>& reads,
                                     std::size_t longest) {
    std::vector<std::string> all;
    for (const std::string_view read : reads) {
        for (std::string& message : reassembler.feed(read)) all.push_back(std::move(message));
        fuzz::require(reassembler.pending() < longest);
    }
    std::string joined;
    for (const std::string& message : all) joined += message;
    std::size_t streamSize = 0;
    for (const std::string_view read : reads) streamSize += read.size();
    fuzz::require(joined.size() + reassembler.pending() == streamSize);
    return all;
}

// Feeds the stream once as a single read and once cut by readsOf, and both must give the same
// messages. Their concatenation must also start the stream, so messages keep stream order with no
// bytes skipped between them.
template <typename Reassembler>
std::vector<std::string> cutTwice(Reassembler reassembler, std::string_view stream, std::size_t longest) {
    auto whole = reassembled(reassembler, {stream}, longest);
    fuzz::require(reassembled(reassembler, fuzz::readsOf(stream), longest) == whole);
    std::string joined;
    for (const std::string& message : whole) joined += message;
    fuzz::require(stream.starts_with(joined));
    return whole;
}

// What a player's program makes of a message from the game server.
void readAsPlayer(const std::string& whole) {
    const auto message = readTournamentMessage(whole);
    if (!message) return;
    if (const auto* deal = std::get_if<TournamentDeal>(&*message)) fuzz::require(tournamentDealText(deal->deck) == whole);
    if (const auto* move = std::get_if<PeerMove>(&*message))
        fuzz::require(peerMoveText(*move, 1).substr(0, 9) == whole.substr(0, 9));
    // A chat that reads has no '#' in its text and comes from seat 1 or 2.
    if (const auto* chat = std::get_if<TournamentChat>(&*message))
        fuzz::require(chat->text.find('#') == std::string::npos && (chat->seat == 1 || chat->seat == 2));
}

// What the game server makes of a player's frame.
void readAsServer(const std::string& frame) {
    // Only printable frames go to the server's readers.
    if (!tournament::isPrintableFrame(frame)) return;
    if (const auto seat = tournament::connectSeat(frame)) fuzz::require(*seat == 1 || *seat == 2);
    // A reported margin must survive being written as a result report in a frame and read again.
    if (const auto margin = tournament::reportedMargin(frame))
        fuzz::require(tournament::reportedMargin(frameText(resultReportText(*margin), 1)) == margin);
}

}  // namespace

// Three reassemblers take the same stream: the player's, limited by kTournamentDealSize, and the
// server's, for game-server frames limited by tournament::kDealSize and for player frames limited
// by tournament::kFrameSize. Messages from the game-server side are only checked for cutting.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view stream = fuzz::bytesOf(data, size);
    for (const std::string& whole : cutTwice(FrameReassembler{}, stream, kTournamentDealSize)) readAsPlayer(whole);
    cutTwice(tournament::FrameReassembler(tournament::FrameSource::GameServer), stream, tournament::kDealSize);
    for (const std::string& frame :
         cutTwice(tournament::FrameReassembler(tournament::FrameSource::Player), stream, tournament::kFrameSize))
        readAsServer(frame);
    return 0;
}
