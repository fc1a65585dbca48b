/*
 * Tests uploadPhoto against a real FTP server started as a child process on loopback, then
 * inspects what lands in its temporary root folder. FtpServer starts the server, takes the port
 * from its first output line, and reads or lists stored files. The PhotoUpload fixture builds one
 * server per test and fails setup when no port was read. Pictures are encoded in memory, so JPEG
 * detection and refusals are tested without fixture files.
 */
#include "online/photo_upload.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace kirra {
namespace {

// The single login the server is started with; every endpoint uses it unless a test overwrites a
// field.
const std::string kUser = "kirra";
const std::string kPassword = "s3cret";

// Encodes a 40×30 image of one colour in the given format. Two colours give two different files,
// so a replacing upload can be told apart from the first.
QByteArray picture(const char* format, QColor colour) {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Our throwaway FTP server on loopback, with one user whose root is a fresh folder.
class FtpServer {
public:
    // The avatars folder is created before the server starts so uploads into it can succeed;
    // "photos" is never created and serves as the missing folder.
    FtpServer() {
        QDir(root_.path()).mkpath("avatars");
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        process_.start(KIRRA_FTP_PYTHON, {KIRRA_FTP_SERVER, root_.path(), QString::fromStdString(kUser),
                                          QString::fromStdString(kPassword)});
        // The empty loop waits until a whole line is buffered, or until ten seconds pass with no
        // output.
        while (!process_.canReadLine() && process_.waitForReadyRead(10000)) {
        }
        const QString line = QString::fromUtf8(process_.readLine()).trimmed();
        // The port follows the 13-character "listening on " prefix. Any other first line leaves
        // port_ at 0, which SetUp reports.
        if (line.startsWith("listening on ")) port_ = line.mid(13).toUShort();
    }
    // Asks the server to stop and kills it after five seconds, then waits so no process outlives
    // the test.
    ~FtpServer() {
        process_.terminate();
        if (!process_.waitForFinished(5000)) process_.kill();
        process_.waitForFinished();
    }

    quint16 port() const { return port_; }
    // The folder is passed through unchanged, so tests can try "avatars/", an empty folder or a
    // missing one.
    FtpEndpoint endpoint(const std::string& folder = "avatars") const {
        return {"127.0.0.1", port_, kUser, kPassword, folder};
    }
    QByteArray stored(const QString& name) const {
        QFile file(root_.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }
    // Every file the server holds.
    QStringList files() const {
        // Paths are relative to the root and sorted, giving a stable string such as "Bob.2.jpg,
        // avatars/Ann.jpg".
        QStringList found;
        for (QDirIterator it(root_.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            found << QDir(root_.path()).relativeFilePath(it.next());
        found.sort();
        return found;
    }

private:
    QTemporaryDir root_;
    QProcess process_;
    quint16 port_ = 0;
};

class PhotoUpload : public testing::Test {
protected:
    // A port of 0 means the server's start line never arrived, and every fixture test depends on
    // it.
    void SetUp() override { ASSERT_NE(server.port(), 0) << "the FTP server did not start"; }
    FtpServer server;
    const QByteArray jpeg = picture("JPG", Qt::darkGreen);
};

TEST_F(PhotoUpload, StoresTheJpegAsFolderNickJpg) {
    ASSERT_TRUE(uploadPhoto(server.endpoint(), "Ann", jpeg));
    EXPECT_EQ(server.stored("avatars/Ann.jpg"), jpeg);

    const QByteArray newer = picture("JPG", Qt::yellow);
    ASSERT_TRUE(uploadPhoto(server.endpoint("avatars/"), "Ann", newer));
    EXPECT_EQ(server.stored("avatars/Ann.jpg"), newer) << "a new photo replaces the old one";
    // An empty folder stores the file at the root, and a dot inside the nick stays in the file
    // name.
    ASSERT_TRUE(uploadPhoto(server.endpoint(""), "Bob.2", jpeg));
    EXPECT_EQ(server.files().join(", ").toStdString(), "Bob.2.jpg, avatars/Ann.jpg");
}

TEST_F(PhotoUpload, AWrongLoginOrAMissingFolderFails) {
    FtpEndpoint wrong = server.endpoint();
    wrong.password = "guess";
    EXPECT_FALSE(uploadPhoto(wrong, "Ann", jpeg));
    wrong = server.endpoint();
    wrong.user = "nobody";
    EXPECT_FALSE(uploadPhoto(wrong, "Ann", jpeg));
    EXPECT_FALSE(uploadPhoto(server.endpoint("photos"), "Ann", jpeg));
    // Neither a wrong login nor a missing folder leaves any file behind.
    EXPECT_TRUE(server.files().isEmpty());
}

TEST_F(PhotoUpload, WhatIsNotAJpegOrNotAnAccountNickIsNeverSent) {
    // The login is right: anything sent would be stored.
    for (const QByteArray& bytes : {picture("PNG", Qt::red), QByteArray("not a picture"), QByteArray(),
                                    jpeg.left(2)})
        EXPECT_FALSE(uploadPhoto(server.endpoint(), "Ann", bytes));
    // Nicks the account window refuses are rejected, so nothing is stored: empty, with a slash or
    // space, Cyrillic, or 13 characters.
    for (const QString& nick : {QString(), QString("../Ann"), QString("a/b"), QString("Big Ben"),
                                QString::fromUtf8("Вася"), QString("Abcdefghijklm")})
        EXPECT_FALSE(uploadPhoto(server.endpoint(), nick, jpeg)) << nick.toStdString();
    EXPECT_TRUE(server.files().isEmpty()) << server.files().join(", ").toStdString();
}

// A server that accepts connections but never answers must be abandoned after the 400 ms limit.
// Meanwhile a 10 ms timer keeps ticking, which shows the wait runs the event loop instead of
// blocking.
TEST(PhotoUploadHost, ADeadHostGivesUpWhileTheEventLoopRuns) {
    const QByteArray jpeg = picture("JPG", Qt::blue);
    // Takes connections and never says a word.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(10);
    EXPECT_FALSE(uploadPhoto({"127.0.0.1", silent.serverPort(), kUser, kPassword, {}}, "Ann", jpeg,
                             std::chrono::milliseconds(400)));
    EXPECT_GT(ticks, 0) << "the window's timers and painting go on during an upload";

    // A port that was just closed and an unresolvable host name must fail as well.
    const quint16 closed = silent.serverPort();
    silent.close();
    EXPECT_FALSE(uploadPhoto({"127.0.0.1", closed, kUser, kPassword, {}}, "Ann", jpeg));
    EXPECT_FALSE(uploadPhoto({"no host", 21, kUser, kPassword, {}}, "Ann", jpeg));
}

}  // namespace
}  // namespace kirra

// QImage's JPEG reader needs the application's plugins; the event loop runs during uploads.
int main(int argc, char** argv) {
    // Chooses the offscreen platform unless one is already set, so the tests run without a
    // display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
