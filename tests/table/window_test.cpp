/*
 * Drives the whole table screen through simulated mouse and keyboard input in an offscreen Qt
 * session and checks the engine's game state after each step. Program builds the engine, both
 * computer players, the flow controller and the TableScreen, and routes the screen's main-timer
 * requests to a QTimer so that its ticks run on a shortened time scale. Most tests queue one fixed
 * deck so the auction and contract take a known course. Before each next input they wait until the
 * screen is no longer busy and the engine has reached the expected phase. The free helpers turn a
 * hand slot into a pixel position, press buttons by click or by Alt mnemonic, and play a deal out.
 */
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "ai/autopilot.h"
#include "ai/both_seats.h"
#include "ai/card_choice.h"
#include "engine/scoring.h"
#include "table/button_text.h"
#include "table/contract_dialog.h"
#include "table/keyboard_play.h"
#include "table/table_screen.h"
#include "table/pictures.h"
#include "table/sound_player.h"

using namespace kirra;

namespace {

// Decks given in advance, then shuffled ones.
class QueuedDecks : public DeckSource {
public:
    // Decks handed out in order before any shuffling; a test that pushes one deck gets it for the
    // first deal only.
    std::vector<Deck> queued;
    // Each call moves next_ past one queued deck. Once the queue is used up, every further deal is
    // shuffled from random_.
    Deck nextDeck() override {
        if (next_ < queued.size()) return queued[next_++];
        return shuffleDeck(random_);
    }

private:
    std::size_t next_ = 0;
    // Constructed with a constant seed rather than one taken at run time.
    Random random_{3};
};

// Splits the text at single blanks and fills deck slots from 1 upward, so the first word lands in
// deck[1]. Doubled blanks give empty words, which are skipped without using a slot. The result of
// fromUtf8 is dereferenced, so every word must name a card. kDeclaringDeal has 10 + 10 + 4 = 24
// words and fills slots 1 to 24.
Deck deckOf(const char* text) {
    Deck deck;
    std::string s(text);
    int slot = 0;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t end = s.find(' ', i);
        // With no blank left, npos as the length takes the rest of the string as the last word.
        const std::string word = s.substr(i, end == std::string::npos ? std::string::npos : end - i);
        if (!word.empty()) deck[++slot] = *CardCode::fromUtf8(word);
        if (end == std::string::npos) break;
        // Continues just past the blank, e.g. from "9ч Вч" the second word starts at index 3.
        i = end + 1;
    }
    return deck;
}

// The program's wiring, with a fast clock.
struct Program {
    // Members are initialised in declaration order, so each of these is declared before the
    // members built from it: engine from decks and options, the computers from their randoms, both
    // from the two computers, flow from engine.
    QueuedDecks decks;
    FixedOptions options{Rules{}, true};
    Engine engine{decks, options};
    Random random1{1}, random2{2};
    // Seat 1's player. The screen is also given it, and it is the one whose card tests compare
    // with nothing directly.
    Computer computer{1, random1, options};
    // Seat 2's computer is the window's advisor, and its known() feeds the hint check in
    // lastTrickShowsForAMomentAndTheHintIsTheComputersCard.
    Computer local{2, random2, options};
    BothSeats both{computer, local};
    FlowController flow{engine};
    Pictures pictures;
    SoundPlayer sounds;
    QTimer timer1;  // the main window's timer, which the table drives
    std::unique_ptr<TableScreen> window;

    Program() {
        // The engine asks the combined object rather than either computer alone.
        engine.setComputer(&both);
        sounds.setEnabled(false);
        WindowOptions o;
        o.speed = 6;
        o.timeScale = 0.02;
        // Anything the screen writes to its data folder goes under the temporary directory.
        o.dataFolder = QDir::tempPath();
        window = std::make_unique<TableScreen>(engine, flow, computer, pictures, sounds, o);
        // Sets the advisor after construction, so the hint reads from the seat 2 computer.
        window->setAdvisor(&local);
        window->resize(760, 500);
        // The screen requests start, stop and interval changes through this callback. Together
        // with the connection below, timer1 is the only clock that advances the table.
        window->onMainTimer = [this](bool running, int intervalMs) {
            timer1.setInterval(intervalMs);
            if (running) timer1.start();
            else timer1.stop();
        };
        QObject::connect(&timer1, &QTimer::timeout, window.get(), &TableScreen::tick);
        // Shown and activated because pressByKey waits for an active window before sending Alt
        // shortcuts.
        window->show();
        window->activateWindow();
    }
    // A new player's profile unless a slot is given; noHintInAGameForTheAccount passes
    // kAccountProfile.
    void start(int profileSlot = kNewPlayerProfile) {
        window->startGame({.profileSlot = profileSlot, .playerName = "Mr.X"});
    }
    const GameState& state() const { return engine.state(); }
};

// Clicks the middle of a card of the local hand.
void clickCard(TableScreen& w, int slot) {
    // lefts holds each card's left edge in hand 2, index 0 for slot 1, relative to the hand
    // rectangle.
    const TableGeometry& g = w.geometry();
    const Rect hand = g.hand(2);
    const auto lefts = g.cardLefts(2, w.state().hands[2].count());
    // Cards overlap, so the next card's left edge bounds the visible part of this one; the last
    // slot has no next card and uses its full width.
    const int right = slot < static_cast<int>(lefts.size()) ? lefts[slot] : lefts[slot - 1] + g.card().width;
    // Clicks midway across the visible part. With lefts {0, 30, 60} and width 70, slot 2 gives
    // (30+60)/2 = 45 and slot 3 gives (60+130)/2 = 95, both offset by hand.left.
    const QPoint at(hand.left + (lefts[slot - 1] + right) / 2, hand.top + g.card().height / 2);
    QTest::mouseClick(&w, Qt::LeftButton, {}, at);
}

QString logText(const TableScreen& w, int row) { return QString::fromStdString(w.scene().log[row].text); }
QString bubbleText(const TableScreen& w, int seat) { return QString::fromStdString(w.scene().bubbles[seat].text); }

// Returns false if the screen is still busy after 10 s, so callers wrap it in QVERIFY.
bool settle(TableScreen& w) { return QTest::qWaitFor([&] { return !w.busy(); }, 10000); }

// Waits until the button is enabled and the screen idle, because a click during an animation would
// race it.
void pressWhenEnabled(QPushButton* b, TableScreen& w) {
    QVERIFY(QTest::qWaitFor([&] { return b->isEnabled() && !w.busy(); }, 10000));
    QTest::mouseClick(b, Qt::LeftButton);
}

// Presses a button as a keyboard user does: Alt and its underlined letter.
void pressByKey(QPushButton* b, TableScreen& w) {
    // Without a window manager nothing gives the window back its activation after a dialog.
    if (!w.isActiveWindow()) w.activateWindow();
    // Alt shortcuts only reach an active window, so this waits for the activation requested above.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(QTest::qWaitFor([&] { return b->isEnabled() && !w.busy(); }, 10000));
    const QString text = b->text();
    // The first ampersand marks the mnemonic; "&Pass" gives index 0 and the key 'p'. Escaped pairs
    // further on, as in "&R&&D", are not reached.
    const qsizetype at = text.indexOf(u'&');
    QVERIFY2(at >= 0 && at + 1 < text.size(), qPrintable(text));
    QTest::keyClick(&w, text[at + 1].toLower().toLatin1(), Qt::AltModifier);
    // The button shows itself pressed for a moment before it acts.
    QVERIFY(b->isDown());
    // Waits up to 5 s for the button to come up again, which is when it has acted.
    QVERIFY(QTest::qWaitFor([&] { return !b->isDown(); }, 5000));
}

// Plays the deal out once the contract stands: `press` works the action button (to start the play
// and to collect each trick), `playOne` plays one card of the own hand on each turn.
void playDealOut(TableScreen& w, void (*press)(QPushButton*, TableScreen&), const std::function<void()>& playOne) {
    press(w.actionButton(), w);  // play starts: seat 2 leads
    // Each pass waits until the screen is idle in one of four phases. Seat 1's turns therefore run
    // on the timer ticks alone, and the loop only acts on TrickDone and on seat 2's turn.
    while (w.state().phase != Phase::DealOver && w.state().phase != Phase::GameOver) {
        QVERIFY(QTest::qWaitFor([&] {
            const Phase ph = w.state().phase;
            return !w.busy() && (ph == Phase::PlaySeat2 || ph == Phase::TrickDone || ph == Phase::DealOver ||
                                 ph == Phase::GameOver);
        }, 20000));
        // A finished trick waits for the action button before the next one starts.
        if (w.state().phase == Phase::TrickDone) {
            press(w.actionButton(), w);
            QVERIFY(settle(w));
        } else if (w.state().phase == Phase::PlaySeat2) {
            // playOne must remove a card, otherwise the next pass finds PlaySeat2 again and calls
            // it once more.
            playOne();
        }
    }
}

// Presses the action button whenever it is ready until the game reaches `phase`.
void pressOnUntil(Phase phase, TableScreen& w) {
    // Stops after 10 presses so a phase that is never reached cannot loop forever; the wait below
    // then fails.
    for (int presses = 0; presses < 10 && w.state().phase != phase; ++presses) {
        QVERIFY(QTest::qWaitFor([&] {
            // Ready to press means enabled and not busy; reaching the phase ends the wait early.
            return w.state().phase == phase || (w.actionButton()->isEnabled() && !w.busy());
        }, 20000));
        if (w.state().phase != phase) QTest::mouseClick(w.actionButton(), Qt::LeftButton);
    }
    // Also waits for the screen to finish animating into the target phase.
    QVERIFY(QTest::qWaitFor([&] { return w.state().phase == phase && !w.busy(); }, 20000));
}

// Moves the keyboard's focus onto `slot` of the own hand with the arrow keys.
void focusByKeys(TableScreen& w, int slot) {
    // One arrow key per step toward the slot, at most 12. A slot the focus cannot land on makes
    // the comparison below fail.
    for (int presses = 0; presses < 12 && w.scene().focusSlot != slot; ++presses)
        QTest::keyClick(&w, w.scene().focusSlot < slot ? Qt::Key_Right : Qt::Key_Left);
    QCOMPARE(w.scene().focusSlot, slot);
}

// The deal that personPlaysADealWithTheMouse opens with: seat 2 declares at 105.
const char* const kDeclaringDeal = "9ч Вч Дч 9б Вб Дб 9к Вк Дк 9п "
                                   "Тч 1ч Кч Тб 1б Кб Тк 1к Кк Вп "
                                   "Тп 1п Кп Дп";

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The autopilot plays seat 2 whenever the screen reports it is idle, until the screen asks for
    // the menu at the end of the game.
    void demoGamePlaysToTheEnd() {
        Program p;
        Autopilot autopilot(p.engine, p.flow, p.local);
        bool finished = false;
        p.window->unattended = true;
        p.window->onIdle = [&] {
            // The zero-delay timer defers the step until the current event has been handled, and
            // the busy check there skips steps during animations.
            QTimer::singleShot(0, p.window.get(), [&] {
                if (!p.window->busy()) p.window->input([&] { autopilot.step(); });
            });
        };
        p.window->onShowMenu = [&] { finished = true; };
        p.start();
        // Gives a whole game up to two minutes.
        QVERIFY(QTest::qWaitFor([&] { return finished; }, 120000));
        QVERIFY(p.state().menuActive);
        QVERIFY(p.state().dealNumber >= 1);
        // At the end of the game at least one seat's remaining count is below 1.
        QVERIFY(p.state().remaining[1] < 1 || p.state().remaining[2] < 1);
    }

    void personPlaysADealWithTheMouse() {
        Program p;
        // Seat 1 holds no ace, so it opens 100 and passes on 105; seat 2 declares.
        p.decks.queued.push_back(deckOf(kDeclaringDeal));
        p.start();
        pressWhenEnabled(p.window->actionButton(), *p.window);  // start the round
        QVERIFY(QTest::qWaitFor([&] { return p.state().phase == Phase::BidSeat2; }, 10000));
        pressWhenEnabled(p.window->actionButton(), *p.window);  // 105
        QVERIFY(QTest::qWaitFor([&] { return p.state().phase == Phase::AuctionOver; }, 10000));
        // After seat 1 passes on 105, seat 2 is declarer.
        QCOMPARE(p.state().declarer, 2);
        pressWhenEnabled(p.window->actionButton(), *p.window);  // open the talon
        pressWhenEnabled(p.window->actionButton(), *p.window);  // take it
        QVERIFY(settle(*p.window));
        QCOMPARE(p.state().phase, Phase::TalonTaken);
        // Clicking two cards after taking the talon marks them as the discard, which moves the
        // phase to DiscardMarked.
        clickCard(*p.window, 1);
        QVERIFY(settle(*p.window));
        clickCard(*p.window, 2);
        QVERIFY(settle(*p.window));
        QCOMPARE(p.state().phase, Phase::DiscardMarked);

        // The contract dialog opens after the discard: raise by 5 and accept.
        QTimer answer;
        // The dialog runs modally inside the action button's handler, so the test cannot reach it
        // directly. A timer fires every 20 ms inside the dialog's event loop and answers whichever
        // ContractDialog is the active modal widget.
        connect(&answer, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<ContractDialog*>(QApplication::activeModalWidget())) {
                QTest::mouseClick(dialog->findChild<QPushButton*>("step5"), Qt::LeftButton);
                QTest::mouseClick(dialog->findChild<QPushButton*>("ok"), Qt::LeftButton);
            }
        });
        answer.start(20);
        pressWhenEnabled(p.window->actionButton(), *p.window);
        QVERIFY(QTest::qWaitFor([&] { return p.state().phase == Phase::ContractSet; }, 10000));
        // 105 raised by one step of 5.
        QCOMPARE(p.state().contract, 110);
        // Stopped here so the timer cannot answer a later dialog.
        answer.stop();

        playDealOut(*p.window, pressWhenEnabled, [&] {
            int legal = 0, illegal = 0;
            // Going from the highest slot down leaves each variable at the lowest slot of its
            // kind. With slots 2 and 4 illegal in five cards, legal = 1 and illegal = 2; zero
            // means no card of that kind.
            for (int slot = p.state().hands[2].count(); slot >= 1; --slot)
                (isIllegalCard(p.state(), 2, slot) ? illegal : legal) = slot;
            if (illegal != 0) {  // a refused card changes nothing
                const Hand before = p.state().hands[2];
                clickCard(*p.window, illegal);
                QVERIFY(settle(*p.window));
                QCOMPARE(p.state().phase, Phase::PlaySeat2);
                QVERIFY(p.state().hands[2] == before);
                // Row 3 of the log carries the reason a card was refused.
                const QString why = logText(*p.window, 3);
                QVERIFY2(why == "Follow suit" || why == "Play a trump", qPrintable(why));
                QCOMPARE(p.window->scene().log[3].kind, 4);
            }
            const int cards = p.state().hands[2].count();
            clickCard(*p.window, legal);
            // The card is played once the hand has shrunk by one.
            QVERIFY(QTest::qWaitFor([&] { return p.state().hands[2].count() == cards - 1; }, 5000));
        });
        // Checks that the points of both sides together reach at least 120 once the deal is played
        // out.
        QCOMPARE(p.state().dealPoints[1] + p.state().dealPoints[2] >= 120, true);
        QVERIFY(settle(*p.window));
        // The deal ends with its result and what each side wrote off.
        const bool made = p.state().dealPoints[2] >= 110;
        QCOMPARE(logText(*p.window, 1),
                 QString(made ? "110 made (%1)" : "110 failed (%1)").arg(p.state().dealPoints[2]));
        // The person's row reads -110 when the contract is made and +110 when it fails.
        QCOMPARE(logText(*p.window, 2), QString(made ? "Mr.X: -110" : "Mr.X: +110"));
        // The computer's row shows its points rounded by roundedTo5 and negated; if that gives 35,
        // the row reads "PC: -35".
        QCOMPARE(logText(*p.window, 3), "PC: " + QString::number(-roundedTo5(p.state().dealPoints[1])));
    }

    void personPlaysADealWithTheKeyboard() {
        Program p;
        p.decks.queued.push_back(deckOf(kDeclaringDeal));
        p.start();
        pressByKey(p.window->actionButton(), *p.window);  // start the round
        QVERIFY(QTest::qWaitFor([&] { return p.state().phase == Phase::BidSeat2; }, 10000));
        pressByKey(p.window->actionButton(), *p.window);  // 105
        QVERIFY(QTest::qWaitFor([&] { return p.state().phase == Phase::AuctionOver; }, 10000));
        pressByKey(p.window->actionButton(), *p.window);  // open the talon
        pressByKey(p.window->actionButton(), *p.window);  // take it
        QVERIFY(settle(*p.window));
        QCOMPARE(p.state().phase, Phase::TalonTaken);
        // Focus slot 0 means no card has focus yet.
        QCOMPARE(p.window->scene().focusSlot, 0);
        for (int slot : {1, 2}) {  // lay the first two cards away
            focusByKeys(*p.window, slot);
            // Return marks the first card and Space the second, so each key is seen to work.
            QTest::keyClick(p.window.get(), slot == 1 ? Qt::Key_Return : Qt::Key_Space);
            QVERIFY(settle(*p.window));
        }
        QCOMPARE(p.state().phase, Phase::DiscardMarked);

        // The contract dialog opens with its Ok ready for Enter.
        QTimer answer;
        connect(&answer, &QTimer::timeout, [&] {
            // Return takes the default Ok without stepping, so the contract stays at the bid.
            if (auto* dialog = qobject_cast<ContractDialog*>(QApplication::activeModalWidget()))
                QTest::keyClick(dialog, Qt::Key_Return);
        });
        answer.start(20);
        pressByKey(p.window->actionButton(), *p.window);
        QVERIFY(QTest::qWaitFor([&] { return p.state().phase == Phase::ContractSet; }, 10000));
        answer.stop();
        QCOMPARE(p.state().contract, 105);

        playDealOut(*p.window, pressByKey, [&] {
            // The focus walks over the cards the rules allow and nothing else.
            QTest::keyClick(p.window.get(), Qt::Key_Left);
            const int last = p.window->scene().focusSlot;
            QVERIFY(last != 0 && !isIllegalCard(p.state(), 2, last));
            // Ten more steps must each land on an allowed card, so the focus never stops on a
            // refused one.
            for (int presses = 0; presses < 10; ++presses) {
                QTest::keyClick(p.window.get(), Qt::Key_Left);
                QVERIFY(!isIllegalCard(p.state(), 2, p.window->scene().focusSlot));
            }
            const int cards = p.state().hands[2].count();
            QTest::keyClick(p.window.get(), Qt::Key_Return);
            QVERIFY(QTest::qWaitFor([&] { return p.state().hands[2].count() == cards - 1; }, 5000));
        });
        QVERIFY(p.state().dealPoints[1] + p.state().dealPoints[2] >= 120);
    }

    void lastTrickShowsForAMomentAndTheHintIsTheComputersCard() {
        Program p;
        p.decks.queued.push_back(deckOf(kDeclaringDeal));
        p.start();
        pressWhenEnabled(p.window->actionButton(), *p.window);
        QVERIFY(QTest::qWaitFor([&] { return p.state().phase == Phase::BidSeat2; }, 10000));
        pressWhenEnabled(p.window->passButton(), *p.window);  // seat 1 declares at 100
        // Presses through the remaining steps until seat 2 is to play.
        pressOnUntil(Phase::PlaySeat2, *p.window);

        // Before any trick is collected there is nothing to show.
        QTest::keyClick(p.window.get(), Qt::Key_L);
        QVERIFY(!p.window->scene().showingLastTrick);

        QVERIFY(p.window->hintAllowed());
        // The hint uses seed 7. A fresh Random(7) passed to chooseComputerCard with the advisor's
        // knowledge must then choose the same slot.
        p.window->setHintSeed(7);
        QTest::keyClick(p.window.get(), Qt::Key_H);
        // The hint is worked out asynchronously, so this waits until a slot appears.
        QVERIFY(QTest::qWaitFor([&] { return p.window->scene().hintSlot != 0; }, 20000));
        Random same(7);
        QCOMPARE(p.window->scene().hintSlot, chooseComputerCard(p.state(), 2, p.local.known(), same).slot);
        QCOMPARE(p.state().phase, Phase::PlaySeat2);  // the hint plays nothing

        const int hinted = p.window->scene().hintSlot;
        const CardCode played = p.state().hands[2][hinted];
        focusByKeys(*p.window, hinted);
        QTest::keyClick(p.window.get(), Qt::Key_Return);
        // Playing any card clears the hint at once, before the trick finishes.
        QCOMPARE(p.window->scene().hintSlot, 0);  // gone with the move
        QVERIFY(QTest::qWaitFor([&] { return p.state().phase == Phase::TrickDone && !p.window->busy(); }, 20000));
        pressWhenEnabled(p.window->actionButton(), *p.window);  // collect the trick
        // Waits, after the collection, until two cards are on the table and the screen is idle.
        QVERIFY(QTest::qWaitFor([&] { return p.state().playedCards.size() == 2 && !p.window->busy(); }, 20000));

        const std::vector<CardCode> trick = p.state().playedCards;
        QTest::keyClick(p.window.get(), Qt::Key_L);
        QVERIFY(p.window->scene().showingLastTrick);
        QCOMPARE(p.window->scene().lastTrick[2], played);
        // Seat 1's card in the last-trick view must be one of the two collected cards.
        QVERIFY(p.window->scene().lastTrick[1] == trick[0] || p.window->scene().lastTrick[1] == trick[1]);
        // The view closes by itself within 5 s.
        QVERIFY(QTest::qWaitFor([&] { return !p.window->scene().showingLastTrick; }, 5000));
        // A click on the own score board shows it too; Escape puts it away at once.
        const Rect board = p.window->geometry().board(2);
        // A point 5 pixels inside the corner of seat 2's score board.
        QTest::mouseClick(p.window.get(), Qt::LeftButton, {}, QPoint(board.left + 5, board.top + 5));
        QVERIFY(p.window->scene().showingLastTrick);
        QTest::keyClick(p.window.get(), Qt::Key_Escape);
        QVERIFY(!p.window->scene().showingLastTrick);
    }

    // A game under the account profile gives no hints, and H does nothing.
    void noHintInAGameForTheAccount() {
        Program p;
        p.decks.queued.push_back(deckOf(kDeclaringDeal));
        p.start(kAccountProfile);
        pressWhenEnabled(p.window->actionButton(), *p.window);
        QVERIFY(QTest::qWaitFor([&] { return p.state().phase == Phase::BidSeat2; }, 10000));
        pressWhenEnabled(p.window->passButton(), *p.window);
        pressOnUntil(Phase::PlaySeat2, *p.window);
        QVERIFY(!p.window->hintAllowed());
        QTest::keyClick(p.window.get(), Qt::Key_H);
        // Gives a hint 300 ms to appear before checking that none did.
        QTest::qWait(300);
        QCOMPARE(p.window->scene().hintSlot, 0);
    }

    // The out parameter reports the letter chosen, and passing it back excludes it, so "Play" gets
    // L instead of P. For text without a usable letter, as in the Japanese case, the third
    // argument supplies one, written after the text in parentheses. Ampersands in the text are
    // doubled, and empty text stays empty.
    void buttonLettersDifferAndShowInEveryScript() {
        QChar first;
        QCOMPARE(withMnemonic("Pass", QChar(), u'A', &first), QString("&Pass"));
        QCOMPARE(first, QChar(u'P'));
        QCOMPARE(withMnemonic("Play", first, u'S'), QString("P&lay"));
        QCOMPARE(withMnemonic(QString::fromUtf8("Пас"), QChar(), u'A'), QString::fromUtf8("&Пас"));
        QCOMPARE(withMnemonic(QString::fromUtf8("パス"), QChar(), u'S'), QString::fromUtf8("パス(&S)"));
        QCOMPARE(withMnemonic("R&D", QChar(), u'A'), QString("&R&&D"));
        QCOMPARE(withMnemonic("", QChar(), u'A'), QString());
        // shownCaption strips the mnemonic and undoes the doubling.
        QCOMPARE(shownCaption("&R&&D"), QString("R&D"));
    }

    void bubblesAndLogFollowTheLanguage() {
        Program p;
        p.decks.queued.push_back(deckOf(kDeclaringDeal));
        p.start();
        pressWhenEnabled(p.window->actionButton(), *p.window);  // start: seat 1 opens 100
        QVERIFY(QTest::qWaitFor([&] { return p.state().phase == Phase::BidSeat2; }, 10000));
        pressWhenEnabled(p.window->actionButton(), *p.window);  // 105; seat 1 passes
        QVERIFY(QTest::qWaitFor([&] { return p.state().phase == Phase::AuctionOver; }, 10000));
        // The auction has finished here, and the bubble and log text are already in place before
        // the language changes.
        QVERIFY(settle(*p.window));
        struct Case {
            Language language;
            const char* bid;
            const char* pass;
        };
        const Case cases[] = {{Language::English, "I play 105", "PC: Pass"},
                              {Language::Russian, "Играю на 105", "PC: Пас"},
                              {Language::Japanese, "ビッド 105", "PC: パス"}};
        // After each change of language the same bubble and log rows are redrawn in that language.
        // Rows made only of a name and a number read the same in all three.
        for (const Case& c : cases) {
            p.window->setLanguage(c.language);
            QCOMPARE(bubbleText(*p.window, 2), QString::fromUtf8(c.bid));
            QCOMPARE(logText(*p.window, 0), QString("PC: 100"));
            QCOMPARE(logText(*p.window, 1), QString("Mr.X: 105"));
            QCOMPARE(logText(*p.window, 2), QString::fromUtf8(c.pass));
            QCOMPARE(p.window->scene().log[2].kind, 3);
        }
    }

    void windowSizeChangesAtOnce() {
        Program p;
        p.start();
        // Window size 4 gives cards 146 wide and puts the action button at twice the left edge
        // that size 1 gives.
        p.window->setScale(ScaleModel::forWindowSize(4));
        QCOMPARE(p.window->geometry().card().width, 146);
        QCOMPARE(p.window->actionButton()->geometry().left(), 2 * 596);
        p.window->setScale(ScaleModel::forWindowSize(1));
        QCOMPARE(p.window->actionButton()->geometry().left(), 596);
    }

    void contractDialogSteps() {
        const Texts texts;
        // The dialog opens at 120; the step-1 and step+1 buttons are disabled.
        ContractDialog dialog(120, true, texts, 1.0);
        QVERIFY(!dialog.findChild<QPushButton*>("step1")->isEnabled());
        QVERIFY(!dialog.findChild<QPushButton*>("step-1")->isEnabled());
        // Stepping down from 120 goes to 300, and stepping up by 10 from 300 returns to 120.
        QTest::mouseClick(dialog.findChild<QPushButton*>("step-5"), Qt::LeftButton);
        QCOMPARE(dialog.contract(), 300);
        QTest::mouseClick(dialog.findChild<QPushButton*>("step10"), Qt::LeftButton);
        QCOMPARE(dialog.contract(), 120);
        QTest::keyClick(&dialog, Qt::Key_Escape);  // cannot be closed but through "Ok"
        QCOMPARE(dialog.result(), 0);
    }
};

int main(int argc, char** argv) {
    // Always offscreen, whatever the environment says, unlike the gtest entry point, which keeps a
    // platform that is already set.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    WindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_test.moc"
