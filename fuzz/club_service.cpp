// The club server's answers against a real SQLite database in a temporary folder: any body to
// any service gets a reply, and no request loses an account.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <memory>

#include "fuzz_support.h"
#include "tools/service/club_service.h"

namespace {

using namespace kirra;

struct Club {
    Club() {
        QString error;
        store = service::ClubStore::open(folder.filePath("club.sqlite"), &error);
        if (!store) qFatal("cannot open the club's database: %s", qPrintable(error));
        answers = std::make_unique<service::ClubService>(*store, 100, "tournament-key");
    }
    QTemporaryDir folder;
    std::unique_ptr<service::ClubStore> store;
    std::unique_ptr<service::ClubService> answers;
};

Club& club() {
    // Qt SQL loads its driver through the application object.
    static int argc = 1;
    static char name[] = "fuzz_club_service";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static Club club;
    return club;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    Club& c = club();
    const auto service = static_cast<Service>(data[0] % 4);
    const qint64 membersBefore = c.store->memberCount();
    const std::string reply = c.answers->answer(service, fuzz::bytesOf(data + 1, size - 1), "127.0.0.1");
    fuzz::require(!reply.empty());
    fuzz::require(c.store->memberCount() >= membersBefore);
    return 0;
}
