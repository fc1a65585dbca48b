// The chat window against the club server we ship: the board it draws, posting from its line, the
// pace between posts, the options, the passport, and what it shows when the server cannot be
// reached.
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "club_server.h"
#include "modal_answers.h"
#include "table/chat_board_view.h"
#include "table/chat_window.h"
#include "table/pictures.h"
#include "table/qiv_cards_button.h"

namespace kirra {

void PrintTo(const ChatRow& row, std::ostream* out) {
    *out << '{' << row.number.toStdString() << ' ' << row.flag.toStdString() << ' ' << row.sexPicture.toStdString()
         << " \"" << row.heading.toStdString() << "\" \"" << row.message.toStdString() << '"'
         << (row.unseen ? " new}" : "}");
}

namespace {

using test::ModalAnswers;
using namespace std::chrono_literals;

const Texts kTexts(Language::English);

Pictures& pictures() {
    static Pictures p;
    return p;
}

Settings passport(const char* nick, const char* city) {
    Settings s;
    s.nick = nick;
    s.city = city;
    s.countryCode = "1-016";
    s.sex = 'W';
    return s;
}

template <typename Widget>
Widget& part(const QWidget& window, const char* name) {
    auto* found = window.findChild<Widget*>(name);
    if (!found) throw std::runtime_error(std::string("no part ") + name);
    return *found;
}

QLineEdit& line(const QWidget& window) { return part<QLineEdit>(window, "message"); }

// A message box's text, and the box closed.
ModalAnswers::Answer readMessage(QString& text) {
    return [&text](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        ASSERT_NE(box, nullptr);
        text = box->text();
        box->buttons().front()->click();
    };
}

const QDateTime kEvening(QDate(2026, 12, 13), QTime(21, 5, 33));

// A club whose board holds two messages, and a player's installation beside it.
struct ChatClub {
    ClubServer server;
    QTemporaryDir root;
    ChatBoard board{server.club(), root.filePath("Kirra")};

    ChatClub() {
        ChatBoard others(server.club(), root.filePath("elsewhere/Kirra"));
        others.post({"Mira", "Brno", "1-016", 'W'}, "Hi all!", kEvening);
        others.post({"Борис", "Москва", "1-001", 'M'}, "Привет, Mira", kEvening.addSecs(90));
    }
    QByteArray stateFile() const {
        QFile file(board.statePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    std::unique_ptr<ChatWindow> open(Settings& settings, std::chrono::milliseconds pace = kChatPostPause) {
        return std::make_unique<ChatWindow>(board, settings, pictures(), kTexts, 1.0, nullptr, pace);
    }
};

const ChatRows& shown(const ChatWindow& window) {
    static const ChatRows none;
    const auto& rows = window.boardView().rows();
    EXPECT_TRUE(rows.has_value()) << "the board says " << window.boardView().failedText().toStdString();
    return rows ? *rows : none;
}

TEST(ChatWindow, DrawsTheBoardNewestFirstAndMarksWhatWasNotSeen) {
    ChatClub club;
    ASSERT_TRUE(club.server.running());
    Settings settings = passport("Ann", "Krasnodar");
    const auto window = club.open(settings);
    EXPECT_EQ(window->windowTitle(), "Qiv Games Chat");
    const ChatRows rows = shown(*window);
    // The first state file says message 1 was seen.
    EXPECT_EQ(rows[0], (ChatRow{"2.", "1-001", "FaceMan16", "Москва : 21-07-03 13.12.2026 Kirra 5.7f : Борис",
                                "Привет, Mira", true}));
    EXPECT_EQ(rows[1], (ChatRow{"1.", "1-016", "FaceWoman16", "Brno : 21-05-33 13.12.2026 Kirra 5.7f : Mira",
                                "Hi all!", false}));
    EXPECT_TRUE(rows[2].empty());
    // What the window showed is seen now, and the file says so at once.
    EXPECT_EQ(club.board.seenNumber(), 2);
    EXPECT_EQ(club.stateFile(), "2\r\n0\r\n0\r\n");

    // The order turns round (from the rows last read: the marks stay) and rests until the pace is over.
    auto& order = part<QCheckBox>(*window, "newestAtBottom");
    order.click();
    EXPECT_EQ(shown(*window)[9], rows[0]);
    EXPECT_EQ(shown(*window)[8], rows[1]);
    EXPECT_TRUE(shown(*window)[0].empty());
    EXPECT_FALSE(order.isEnabled());
    EXPECT_EQ(club.stateFile(), "2\r\n1\r\n0\r\n");
    part<QCheckBox>(*window, "openOnNewMessage").click();
    EXPECT_EQ(club.stateFile(), "2\r\n1\r\n1\r\n");

    // Opened again, the window keeps the options and has nothing new to mark.
    window->close();
    const auto again = club.open(settings);
    EXPECT_TRUE(part<QCheckBox>(*again, "newestAtBottom").isChecked());
    EXPECT_TRUE(part<QCheckBox>(*again, "openOnNewMessage").isChecked());
    EXPECT_FALSE(shown(*again)[9].unseen);
}

TEST(ChatWindow, PostsOnEnterThenRestsForThePace) {
    ChatClub club;
    ASSERT_TRUE(club.server.running());
    Settings settings = passport("Ann", "Krasnodar");
    const auto window = club.open(settings);
    window->show();
    auto& refresh = part<TQivCardsButton>(*window, "refresh");
    ASSERT_TRUE(line(*window).isEnabled());

    QTest::keyClicks(&line(*window), "Hi all! & a=b");
    QTest::keyClick(&line(*window), Qt::Key_Return);
    const ChatRow& posted = shown(*window)[0];
    EXPECT_EQ(posted.number, "3.");
    EXPECT_TRUE(posted.heading.startsWith("Krasnodar : ")) << posted.heading.toStdString();
    EXPECT_TRUE(posted.heading.endsWith(" Kirra 5.7f : Ann")) << posted.heading.toStdString();
    EXPECT_EQ(posted.message, "Hi all!   a b");
    EXPECT_FALSE(posted.unseen);
    EXPECT_EQ(club.board.seenNumber(), 3);
    // The line is empty and rests, the refresh button too; the 15 seconds are not waited for here.
    EXPECT_TRUE(line(*window).text().isEmpty());
    EXPECT_FALSE(line(*window).isEnabled());
    EXPECT_FALSE(part<TQivCardsButton>(*window, "send").isEnabled());
    EXPECT_FALSE(refresh.isVisible());
    QTest::qWait(0);
    EXPECT_FALSE(line(*window).isEnabled());
}

TEST(ChatWindow, ThePaceOverEverythingIsOpenAgain) {
    ChatClub club;
    ASSERT_TRUE(club.server.running());
    Settings settings = passport("Ann", "Krasnodar");
    const auto window = club.open(settings, 0ms);
    window->show();
    auto& refresh = part<TQivCardsButton>(*window, "refresh");
    auto& order = part<QCheckBox>(*window, "newestAtBottom");
    line(*window).setText("first");
    part<TQivCardsButton>(*window, "send").click();
    order.click();
    ASSERT_FALSE(line(*window).isEnabled());
    ASSERT_FALSE(order.isEnabled());
    ASSERT_FALSE(refresh.isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return line(*window).isEnabled(); }, 5000));
    EXPECT_TRUE(order.isEnabled());
    EXPECT_TRUE(refresh.isVisible());

    // Refresh reads the board again and rests by itself.
    ChatBoard(club.server.club(), club.root.filePath("elsewhere/Kirra")).post({"Mira", "Brno", "1-016", 'W'}, "again",
                                                                               kEvening);
    refresh.click();
    EXPECT_FALSE(refresh.isVisible());
    EXPECT_EQ(shown(*window)[9].message, "again");
    EXPECT_TRUE(shown(*window)[9].unseen);
    EXPECT_TRUE(line(*window).isEnabled());
}

TEST(ChatWindow, OnlyAValidPassportMayPost) {
    ChatClub club;
    ASSERT_TRUE(club.server.running());
    Settings settings = passport("Ann Lee", "Krasnodar");  // a space is no name character
    const auto window = club.open(settings);
    EXPECT_FALSE(line(*window).isEnabled());
    EXPECT_FALSE(part<TQivCardsButton>(*window, "send").isEnabled());
    EXPECT_EQ(line(*window).maxLength(), 80);

    // "My passport" opens the passport; a valid one given there opens the line.
    ModalAnswers answers({[](QWidget& dialog) {
        ASSERT_TRUE(dialog.inherits("kirra::PassportDialog"));
        part<QLineEdit>(dialog, "nick").setText("Ann");
        part<QLineEdit>(dialog, "city").setText("Краснодар");
        part<TQivCardsButton>(dialog, "ok").click();
    }});
    part<TQivCardsButton>(*window, "passport").click();
    ASSERT_TRUE(answers.allGiven());
    EXPECT_EQ(settings.nick, "Ann");
    EXPECT_TRUE(line(*window).isEnabled());
}

TEST(ChatWindow, WithoutTheServerTheBoardSaysNoConnectAndAPostFails) {
    DeadClub dead;
    QTemporaryDir root;
    ChatBoard board(*dead.club, root.filePath("Kirra"));
    Settings settings = passport("Ann", "Krasnodar");
    ChatWindow window(board, settings, pictures(), kTexts);
    EXPECT_FALSE(window.boardView().rows().has_value());
    EXPECT_EQ(window.boardView().failedText(), "No Connect");
    // Opening wrote the state file all the same.
    EXPECT_TRUE(QFile::exists(board.statePath()));

    QString told;
    ModalAnswers answers({readMessage(told)});
    line(window).setText("anyone?");
    window.send();
    EXPECT_EQ(told, "Unable to send a message!");
    EXPECT_EQ(line(window).text(), "anyone?") << "kept to send again";
    EXPECT_TRUE(line(window).isEnabled());
}

TEST(ChatWindow, RefusedWhileTheServicePausesTheChat) {
    EXPECT_FALSE(refuseChat(nullptr, true, kTexts));
    QString told;
    ModalAnswers answers({readMessage(told)});
    EXPECT_TRUE(refuseChat(nullptr, false, kTexts));
    EXPECT_EQ(told, "Chat is temporarily unavailable!");
}

}  // namespace
}  // namespace kirra
