// `--replay`'s window over the records kirra-selfplay writes: every deal step by step with the
// keys, all cards open, ending at the score the record holds.
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "table/pictures.h"
#include "table/replay_screen.h"

using namespace kirra;

namespace {

// Runs kirra-selfplay for two games with a fixed seed and parses each non-empty line of its
// records file as one deal. Any failure to run or open aborts the whole test with qFatal, and the
// dereference expects every line to parse.
std::vector<DealRecord> selfPlayRecords(const QTemporaryDir& dir) {
    const QString path = dir.filePath("records.jsonl");
    QProcess selfplay;
    selfplay.start(KIRRA_SELFPLAY, {"--games", "2", "--seed", "7", "--records", path});
    if (!selfplay.waitForFinished(-1) || selfplay.exitCode() != 0) qFatal("kirra-selfplay did not run");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("no records");
    std::vector<DealRecord> records;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty()) records.push_back(*dealRecordFromJson(line.toStdString()));
    return records;
}

// Counts the cards in the hands of seats 1 and 2 plus every card in the centre.
int cardsShown(const TableScene& scene) {
    return scene.hands[1].count() + scene.hands[2].count() + static_cast<int>(scene.centre.size());
}

}  // namespace

class ReplayTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theKeysStepThroughEveryDealToItsRecordedScore() {
        QTemporaryDir dir;
        const std::vector<DealRecord> records = selfPlayRecords(dir);
        // Two games must produce more than two deals.
        QVERIFY(records.size() > 2);
        const Texts texts(Language::English);
        auto replay = DealReplay::build(records, texts, "Tester");
        QVERIFY(replay);
        QCOMPARE(replay->dealCount(), static_cast<int>(records.size()));
        Pictures pictures;
        ReplayScreen screen(std::move(*replay), pictures, TableLook{}, TableFonts{}, ScaleModel::forWindowSize(1), texts);
        screen.show();
        for (std::size_t d = 0; d < records.size(); ++d) {
            const DealRecord& r = records[d];
            QCOMPARE(screen.deal(), static_cast<int>(d));
            QCOMPARE(screen.step(), 0);
            // Both hands, the talon and the second talon, all face up.
            QCOMPARE(cardsShown(screen.scene()), 24);
            QVERIFY(screen.scene().openOpponent);
            for (const auto& [key, card] : screen.scene().centre) QVERIFY(card.faceUp);
            int steps = 0;
            // Presses Right until a press no longer moves the step; steps counts every press, the
            // final one that had no effect included.
            for (int last = -1; screen.step() != last; ++steps) {
                last = screen.step();
                QTest::keyClick(&screen, Qt::Key_Right);
            }
            // The auction, talon, discard and contract, twenty cards and ten tricks.
            QCOMPARE(steps, static_cast<int>(r.auction.size()) + 4 + 30 + 1);
            // At the end, each board must show the remaining score the record holds for that seat.
            for (int seat : {1, 2}) QCOMPARE(screen.scene().boards[seat].second, std::optional(r.remaining[seat]));
            const auto& log = screen.scene().log;
            QCOMPARE(QString::fromStdString(log[1].text), texts(Word::ReplayRecorded));
            QCOMPARE(log[2].text, std::to_string(r.dealPoints[1]) + " : " + std::to_string(r.dealPoints[2]));
            QCOMPARE(log[3].text, std::to_string(r.remaining[1]) + " : " + std::to_string(r.remaining[2]));
            const int end = screen.step();
            QTest::keyClick(&screen, Qt::Key_Left);
            QCOMPARE(screen.step(), end - 1);
            QTest::keyClick(&screen, Qt::Key_Home);
            QCOMPARE(screen.step(), 0);
            QTest::keyClick(&screen, Qt::Key_End);
            QCOMPARE(screen.step(), end);
            // Moves to the next deal, which the loop's first checks expect at step 0.
            QTest::keyClick(&screen, Qt::Key_PageDown);
        }
        // The last PageDown leaves the screen on the final deal, so one PageUp lands on the deal
        // before it.
        QTest::keyClick(&screen, Qt::Key_PageUp);
        QCOMPARE(screen.deal(), static_cast<int>(records.size()) - 2);
    }

    void aRecordWhoseMovesDoNotFitIsRefused() {
        QTemporaryDir dir;
        std::vector<DealRecord> records = selfPlayRecords(dir);
        const Texts texts;
        // Swapping the first trick's first two cards makes the other seat lead, which the build
        // must reject.
        std::swap(records[0].tricks[0].cards[0], records[0].tricks[0].cards[1]);  // the wrong seat leads
        QVERIFY(!DealReplay::build(records, texts, "Tester"));
        // Runs selfplay again for an unaltered set of records before the second alteration.
        records = selfPlayRecords(dir);
        records[1].auction.pop_back();  // the auction never ends
        QVERIFY(!DealReplay::build(records, texts, "Tester"));
    }
};

int main(int argc, char** argv) {
    // Set before QApplication is created, so the test needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ReplayTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "replay_test.moc"
