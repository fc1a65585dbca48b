/*
 * Tests WaitDialog in both roles. As server it waits with a running animation, reveals the
 * second-player line once peerConnected is called, and closes confirmed only through Ok. As client
 * it closes confirmed as soon as the peer connects. Cancel calls the cancelled callback and closes
 * the dialog unconfirmed in either role. While shown, the dialog polls its connectProblem callback
 * and, once it returns true, switches its label to the no-games text and stays open. The last test
 * drives that poll from a real PeerLink aimed at a closed local port.
 */
#include <QLabel>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>
#include <gtest/gtest.h>

#include "table/animated_picture.h"
#include "table/pictures.h"
#include "table/wait_dialog.h"
#include "net/peer_link.h"

using namespace kirra;

namespace {

const Texts kEnglish;

// Children are found by object name; each test gets its own Pictures.
struct WaitDialogTest : testing::Test {
    QLabel* label(WaitDialog& dialog, const char* name) { return dialog.findChild<QLabel*>(name); }
    QPushButton* button(WaitDialog& dialog, const char* name) { return dialog.findChild<QPushButton*>(name); }

    Pictures pictures;
};

TEST_F(WaitDialogTest, theServerWaitsForAClientAndConfirmsWithOk) {
    WaitDialog dialog(pictures, kEnglish, true);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Please wait...");
    EXPECT_EQ(dialog.width(), 540);
    EXPECT_EQ(label(dialog, "waiting")->text(), "Waiting for other players to connect...");
    EXPECT_FALSE(label(dialog, "secondPlayer")->isVisible());
    EXPECT_FALSE(button(dialog, "ok")->isEnabled());
    EXPECT_TRUE(button(dialog, "cancel")->isEnabled());
    const auto* animation = dialog.findChild<AnimatedPicture*>();
    EXPECT_GT(animation->frameCount(), 1);
    EXPECT_TRUE(animation->isRunning());

    // After the peer connects Cancel is disabled and Escape is ignored, so only Ok can close the
    // dialog.
    dialog.peerConnected();
    EXPECT_TRUE(label(dialog, "secondPlayer")->isVisible());
    EXPECT_EQ(label(dialog, "secondPlayer")->text(), "The second player has connected...");
    EXPECT_TRUE(button(dialog, "ok")->isEnabled());
    EXPECT_FALSE(button(dialog, "cancel")->isEnabled());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible()) << "the handshake is done: only Ok leaves";

    button(dialog, "ok")->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.confirmed());
    // Closing the dialog stops the animation.
    EXPECT_FALSE(animation->isRunning());
}

TEST_F(WaitDialogTest, theClientsGameBeginsAsSoonAsTheServerAnswers) {
    WaitDialog dialog(pictures, kEnglish, false);
    dialog.show();
    EXPECT_EQ(label(dialog, "waiting")->text(), "Waiting for a game...");
    dialog.peerConnected();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.confirmed());
}

TEST_F(WaitDialogTest, cancelStopsTheLinkAndLeavesUnconfirmed) {
    for (const bool server : {true, false}) {
        WaitDialog dialog(pictures, kEnglish, server);
        int cancels = 0;
        dialog.cancelled = [&] { ++cancels; };
        dialog.show();
        button(dialog, "cancel")->click();
        EXPECT_EQ(cancels, 1) << server;
        EXPECT_FALSE(dialog.isVisible()) << server;
        EXPECT_FALSE(dialog.confirmed()) << server;
    }
}

TEST_F(WaitDialogTest, saysNoGamesAreAvailableOnceTheLinkReportsAProblem) {
    WaitDialog dialog(pictures, kEnglish, false);
    int asked = 0;
    bool problem = false;
    // asked counts the polls. The test waits for the first poll before setting problem, so the
    // label is seen unchanged first and only then switches.
    dialog.connectProblem = [&] {
        ++asked;
        return problem;
    };
    dialog.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked > 0; }, 5000));
    EXPECT_EQ(label(dialog, "waiting")->text(), "Waiting for a game...");
    problem = true;
    EXPECT_TRUE(QTest::qWaitFor([&] { return label(dialog, "waiting")->text() == "No games available"; }, 5000));
    EXPECT_TRUE(dialog.isVisible());
}

}  // namespace

// A client whose server is not there: the real link's refusal reaches the dialog's label.
TEST_F(WaitDialogTest, aClientWithNoServerHearsInRussianThatNoGamesAreAvailable) {
    // Listening on port 0 takes a free port. The probe is destroyed when the block ends, so
    // nothing listens there when the link connects.
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    PeerLink link;
    link.connectTo("127.0.0.1", closedPort, "Boris");
    const Texts russian(Language::Russian);
    WaitDialog dialog(pictures, russian, false);
    // The dialog polls the link's own problem report, so the refusal reaches the label through the
    // real connection code.
    dialog.connectProblem = [&] { return link.connectProblem(); };
    dialog.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return label(dialog, "waiting")->text() == "Нет доступных игр"; }, 5000));
    EXPECT_TRUE(dialog.isVisible());
}
