// The main window's background checks of the news and the chat against the club server we ship:
// the menu's markers, the news page opened, and the chat window at the table.
#include <QAction>
#include <QMenu>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "club_server.h"
#include "data/club_file_io.h"
#include "table/chat_board_view.h"
#include "table/chat_window.h"
#include "table/community_markers.h"
#include "table/main_window.h"
#include "table/menu_screen.h"
#include "table/pictures.h"
#include "table/sound_player.h"

namespace kirra {
namespace {

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The program over a data folder "<root>/Kirra", talking to the given club; its checks tick every
// millisecond, and the addresses it would open in a browser are noted.
struct Program {
    QTemporaryDir root;
    QString folder = root.filePath("Kirra");
    Settings settings;
    Random dealing{5}, random1{1};
    ShuffledDecks decks{dealing};
    SettingsEngineOptions options{settings};
    Engine engine{decks, options};
    Computer computer{1, random1, options};
    FlowController flow{engine};
    Pictures pictures;
    SoundPlayer sounds;
    ClubRecords records{folder};
    std::vector<QUrl> opened;
    std::unique_ptr<MainWindow> window;

    explicit Program(const ServiceEndpoints& endpoints) {
        writeClubFile(folder + "/Kirra.clb", installationClub());
        writeClubFile(folder + "/Kirra.net", installationClub());
        if (records.open()) qFatal("the club files did not open");
        engine.setComputer(&computer);
        sounds.setEnabled(false);
        ProgramParts parts{engine, flow, computer, pictures, sounds, settings, records, folder, 0.01};
        parts.endpoints = endpoints;
        parts.openAddress = [this](const QUrl& address) {
            opened.push_back(address);
            return true;
        };
        window = std::make_unique<MainWindow>(std::move(parts));
        window->show();
        window->showMenu();
        window->communityTimer().setInterval(1);
        window->startOnline();
    }
    CommunityMarkers& markers() { return window->menu().communityMarkers(); }
    QString shared(const char* name) const { return root.filePath(name); }
};

TEST(Community, TheNewsMarkerComesWhenThePageNumberGrows) {
    QTemporaryDir pages;
    const QString page = pages.filePath("news.html");
    ASSERT_TRUE(writeBytes(page, "<p>QivNews00003</p>"));
    ClubServer server({"--news", page});
    ASSERT_TRUE(server.running());
    Program program(server.endpoints());

    ASSERT_TRUE(QTest::qWaitFor([&] { return program.markers().newsShown(); }, 10000));
    EXPECT_TRUE(program.markers().isVisible());
    EXPECT_FALSE(program.markers().chatShown());

    // A click on the marker opens the page, and what it said is seen.
    const QRect marker = program.markers().newsRect();
    QTest::mouseClick(&program.markers(), Qt::LeftButton, {}, marker.center() - program.markers().pos());
    ASSERT_EQ(program.opened.size(), 1u);
    EXPECT_EQ(program.opened[0], QUrl(QString::fromStdString(server.endpoints().news)));
    EXPECT_FALSE(program.markers().isVisible());
    QFile seen(program.shared(kNewsStateFile));
    ASSERT_TRUE(seen.open(QIODevice::ReadOnly));
    EXPECT_EQ(seen.readAll(), "3\r\n");

    ASSERT_TRUE(writeBytes(page, "<p>QivNews00004</p>"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return program.markers().newsShown(); }, 10000));
}

TEST(Community, ANewMessageShowsTheChatMarkerAndOpensTheWindowAtTheTable) {
    ClubServer server;
    ASSERT_TRUE(server.running());
    Program program(server.endpoints());
    // The player wants the window to open by itself.
    ASSERT_TRUE(writeBytes(program.shared(kChatStateFile), "1\r\n0\r\n1\r\n"));

    // The table's popup item opens the window too.
    program.window->beginGame(kClubSlots + 1, ClubMember{.name = "Tester", .password = ""});
    QAction* item = nullptr;
    for (QAction* action : program.window->table().popupMenu()->actions())
        if (action->data().toInt() == static_cast<int>(Word::Chat)) item = action;
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    ASSERT_NE(program.window->chatWindow(), nullptr);
    EXPECT_TRUE(program.window->chatWindow()->boardView().rows()->front().empty()) << "the board is empty";
    program.window->chatWindow()->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.window->chatWindow() == nullptr; }, 5000));

    ChatBoard elsewhere(server.club(), program.root.filePath("elsewhere/Kirra"));
    ASSERT_TRUE(elsewhere.post({"Mira", "Brno", "1-016", 'W'}, "Hi!", QDateTime::currentDateTime()));
    ASSERT_TRUE(elsewhere.post({"Mira", "Brno", "1-016", 'W'}, "Anyone!", QDateTime::currentDateTime()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.window->chatWindow() != nullptr; }, 10000));
    EXPECT_TRUE(program.window->chatBoard().pending());
    EXPECT_TRUE(program.markers().chatShown());
    const auto& rows = program.window->chatWindow()->boardView().rows();
    ASSERT_TRUE(rows);
    EXPECT_EQ((*rows)[0].message, "Anyone!");
    // The empty board was all the player had seen.
    EXPECT_TRUE((*rows)[0].unseen);
    EXPECT_TRUE((*rows)[1].unseen);

    // Closing the window clears the chat: no marker until the next message.
    program.window->chatWindow()->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.window->chatWindow() == nullptr; }, 5000));
    EXPECT_FALSE(program.window->chatBoard().pending());
    EXPECT_FALSE(program.markers().chatShown());
}

}  // namespace
}  // namespace kirra
