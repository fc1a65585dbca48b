#pragma once

#include <QObject>
#include <QString>

#include <utility>
#include <vector>

#include "data/pack_download.h"

class QWidget;

namespace kirra {

class TQivCardsButton;

// The buttons that download missing packs. A button is enabled only while its pack is missing
// and no download runs; pressing it downloads the pack behind the window's wait cursor.
class PackButtons : public QObject {
    Q_OBJECT
public:
    PackButtons(QString dataFolder, QWidget* window);

    // Packs come from this address from the next download on.
    void setDownloadAddress(const QString& address);
    // A new button for the pack, kept in step with the others.
    TQivCardsButton* button(const QString& fileName);
    void refresh();

Q_SIGNALS:
    // "WToMenK" after a download, "WWrongs" after a failed one.
    void playSound(const QString& name);
    // A pack arrived; the buttons are already refreshed.
    void packArrived(const QString& fileName);

private:
    void start(const QString& fileName);
    void finish(const QString& fileName, bool ok);

    QString dataFolder_;
    QWidget* window_;
    PackDownload download_;
    std::vector<std::pair<TQivCardsButton*, QString>> buttons_;
};

}  // namespace kirra
