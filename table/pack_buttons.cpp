/*
 * Ties pack download buttons to one PackDownload. Clicking a button starts its pack's download and
 * shows the wait cursor. When the download finishes, the finish slot restores the cursor,
 * re-enables the buttons and emits a sound and the arrived pack.
 */
#include "pack_buttons.h"

#include <QWidget>

#include "cursors.h"
#include "data/pack_files.h"
#include "qiv_cards_button.h"

namespace kirra {

PackButtons::PackButtons(QString dataFolder, QWidget* window)
    : QObject(window), dataFolder_(dataFolder), window_(window), download_(std::move(dataFolder)) {
    connect(&download_, &PackDownload::finished, this, &PackButtons::finish);
}

void PackButtons::setDownloadAddress(const QString& address) { download_.setAddress(address); }

TQivCardsButton* PackButtons::button(const QString& fileName) {
    auto* button = new TQivCardsButton(fileName);
    button->setObjectName("pack:" + fileName);
    connect(button, &TQivCardsButton::clicked, this, [this, fileName] { start(fileName); });
    // Buttons on pages may go before this object does.
    connect(button, &QObject::destroyed, this, [this, button] {
        // Dropping the entry keeps refresh from touching a deleted button.
        std::erase_if(buttons_, [button](const auto& entry) { return entry.first == button; });
    });
    buttons_.emplace_back(button, fileName);
    refresh();
    return button;
}

void PackButtons::refresh() {
    for (const auto& [button, fileName] : buttons_)
        button->setEnabled(!download_.running() && findPack(fileName, dataFolder_).isEmpty());
}

void PackButtons::start(const QString& fileName) {
    // When the download does not start, nothing changes: no cursor and no refresh.
    if (!download_.downloadPack(fileName)) return;
    window_->setCursor(cursor("CURWAIT"));
    refresh();
}

void PackButtons::finish(const QString& fileName, bool ok) {
    window_->unsetCursor();
    refresh();
    // Sound first, then packArrived, so listeners see buttons already refreshed.
    Q_EMIT playSound(ok ? "WToMenK" : "WWrongs");
    if (ok) Q_EMIT packArrived(fileName);
}

}  // namespace kirra
