/*
 * Builds the history dialog, with the history files listed on the left and a fixed-width grid of
 * the chosen file's games on the right. The constructor fills the list through listFiles, which
 * picks the file to preselect, and then shows that file's rows. Each later change of the current
 * list item reloads the grid through showFile. An event filter watches the grid's vertical scroll
 * bar, so the player column narrows when the bar appears and widens again when it goes.
 */
#include "history_window.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

#include "data/history_file_io.h"
#include "qiv_cards_button.h"

namespace kirra {

namespace {

constexpr int kWidth = 770;
constexpr int kHeight = 530;
constexpr int kListWidth = 180;
constexpr int kPlayerColumn = 2;
constexpr int kTypeColumn = 6;
constexpr int kPlayerWidthBesideScrollBar = 190;
// A short date must fit the narrow date column: a face of Arial's metrics, which fontconfig maps
// to a free one.
constexpr int kGridFontPixels = 11;
const char* const kGridFace = "Arial";

struct Column {
    Word heading;
    int width;
    Qt::Alignment alignment;
};
// Positions in this table are fixed. kPlayerColumn and kTypeColumn name entries 2 and 6, and
// showFile fills columns 0 to 5 in this order.
const Column kColumns[] = {
    {Word::Time, 45, Qt::AlignCenter},
    {Word::Date, 65, Qt::AlignCenter},
    {Word::Player, 210, Qt::AlignCenter},
    {Word::Games, 45, Qt::AlignRight | Qt::AlignVCenter},
    {Word::Result, 55, Qt::AlignRight | Qt::AlignVCenter},
    {Word::Rating, 55, Qt::AlignRight | Qt::AlignVCenter},
    {Word::Type, 80, Qt::AlignLeft | Qt::AlignVCenter},
};

// An invalid colour stands for the window's text colour.
struct KindLook {
    HistoryKind kind;
    Word word;
    QColor colour;
};
const KindLook kKinds[] = {
    {HistoryKind::Local, Word::Local, QColor()},
    {HistoryKind::Network, Word::Net, QColor(0, 128, 0)},
    {HistoryKind::Account, Word::Account, QColor(192, 0, 0)},
    {HistoryKind::Tournament, Word::Tourney, QColor(0, 0, 224)},
};

const KindLook& lookOf(HistoryKind kind) {
    const auto* look = std::find_if(std::begin(kKinds), std::end(kKinds), [kind](const KindLook& k) { return k.kind == kind; });
    // An unknown kind falls back to the Local look.
    return look == std::end(kKinds) ? kKinds[0] : *look;
}

const char* const kGridStyle =
    "QTableWidget { background: #fffbee; selection-background-color: #f3d98a; selection-color: black; }"
    "QHeaderView::section { background: #6b4a2b; color: white; border: 1px solid #4a321c; padding: 1px; }";

// The file chosen before while it is still listed, else the newest (the higher number on a tie).
int fileToSelect(const std::vector<HistoryFileInfo>& files, int lastFile) {
    if (files.empty()) return 0;
    // The earlier choice is kept only while a listed file still has that number. A value of 0, or
    // the number of a removed file, falls through to the newest file.
    const bool kept = std::any_of(files.begin(), files.end(), [&](const auto& f) { return f.number == lastFile; });
    if (kept) return lastFile;
    // Comparing (modified, number) pairs sends a tie on modification time to the higher number.
    return std::max_element(files.begin(), files.end(), [](const auto& a, const auto& b) {
               return std::pair(a.modified, a.number) < std::pair(b.modified, b.number);
           })->number;
}

QFont gridFont(QFont font) {
    font.setFamily(QString::fromLatin1(kGridFace));
    font.setPixelSize(kGridFontPixels);
    return font;
}

// The columns are narrow; a long heading gets a smaller font rather than being cut.
QTableWidgetItem* heading(const QString& text, int width, QFont font) {
    constexpr int kPadding = 6;
    constexpr int kSmallestPixels = 8;
    // The font shrinks one pixel at a time until the text fits the column less its padding. It
    // never goes below 8 pixels, so a very long heading can still be cut.
    while (font.pixelSize() > kSmallestPixels && QFontMetrics(font).horizontalAdvance(text) > width - kPadding) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    auto* item = new QTableWidgetItem(text);
    item->setFont(font);
    return item;
}

QTableWidgetItem* cell(const QString& text, int column) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(kColumns[column].alignment);
    return item;
}

}  // namespace

HistoryWindow::HistoryWindow(const Texts& texts, const QString& historyFolder, int lastFile, QWidget* parent)
    : QDialog(parent), texts_(texts), folder_(historyFolder), files_(new QListWidget), grid_(new QTableWidget) {
    setWindowTitle(texts(Word::HistoryOfGames));
    setFixedSize(kWidth, kHeight);

    files_->setFixedWidth(kListWidth);
    buildGrid();

    auto* ok = new TQivCardsButton(texts(Word::Ok));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* top = new QHBoxLayout;
    top->addWidget(files_);
    top->addWidget(grid_);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(bottom);

    listFiles(lastFile);
    connect(files_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        showFile(item ? item->data(Qt::UserRole).toInt() : 0);
    });
    showFile(selectedFile());
}

void HistoryWindow::buildGrid() {
    const QFont small = gridFont(grid_->font());
    grid_->setFont(small);
    grid_->horizontalHeader()->setFont(small);
    grid_->setColumnCount(std::size(kColumns));
    // The grid's width is the columns' total plus both frame edges. That only fits because the
    // horizontal scroll bar is turned off.
    int gridWidth = 2 * grid_->frameWidth();
    for (int c = 0; c < static_cast<int>(std::size(kColumns)); ++c) {
        grid_->setHorizontalHeaderItem(c, heading(texts_(kColumns[c].heading), kColumns[c].width, small));
        grid_->setColumnWidth(c, kColumns[c].width);
        gridWidth += kColumns[c].width;
    }
    grid_->setFixedWidth(gridWidth);
    grid_->setStyleSheet(kGridStyle);
    grid_->verticalHeader()->hide();
    // Row height follows the small grid font, with four pixels to spare, rather than the default
    // height.
    grid_->verticalHeader()->setDefaultSectionSize(QFontMetrics(small).height() + 4);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->horizontalHeader()->setHighlightSections(false);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setWordWrap(false);
    // The scroll bar's show and hide events reach eventFilter, which resizes the player column.
    grid_->verticalScrollBar()->installEventFilter(this);
}

void HistoryWindow::listFiles(int lastFile) {
    const std::vector<HistoryFileInfo> files = listHistoryFiles(folder_);
    if (files.empty()) {
        // With no files, the list holds one disabled placeholder item that has no number, so
        // selectedFile reports 0.
        files_->addItem(texts_(Word::NoHistoryFiles));
        files_->setEnabled(false);
        return;
    }
    const int chosen = fileToSelect(files, lastFile);
    for (const HistoryFileInfo& file : files) {
        const QString date = QLocale().toString(file.modified.date(), QLocale::ShortFormat);
        // The number is padded to four digits, so file 7 shows as I0007 followed by the short
        // local date.
        auto* item = new QListWidgetItem(texts_(Word::FileSpace) + QStringLiteral("I%1 ").arg(file.number, 4, 10, QLatin1Char('0')) + date);
        item->setData(Qt::UserRole, file.number);
        files_->addItem(item);
        // This runs before the currentItemChanged connection is made, so it shows no file. The
        // constructor shows the file once afterwards.
        if (file.number == chosen) files_->setCurrentItem(item);
    }
}

int HistoryWindow::selectedFile() const {
    const QListWidgetItem* item = files_->currentItem();
    // A disabled list means the placeholder is showing, so no file counts as selected.
    return item && files_->isEnabled() ? item->data(Qt::UserRole).toInt() : 0;
}

// A file damaged since it was listed shows no games.
void HistoryWindow::showFile(int number) {
    // The grid is cleared first, so a number of 0 or an unreadable file leaves an empty grid
    // rather than the previous file's rows.
    grid_->setRowCount(0);
    const auto rows = number > 0 ? readHistoryFile(folder_, number) : std::nullopt;
    if (!rows) return;
    // Taken once here and used for every kind without a colour of its own.
    const QColor text = palette().color(QPalette::WindowText);
    grid_->setRowCount(static_cast<int>(rows->size()));
    for (int r = 0; r < static_cast<int>(rows->size()); ++r) {
        const HistoryRow& row = (*rows)[r];
        const std::string* fields[] = {&row.time, &row.date, &row.players, &row.games, &row.result, &row.rating};
        for (int c = 0; c < static_cast<int>(std::size(fields)); ++c) grid_->setItem(r, c, cell(QString::fromStdString(*fields[c]), c));
        const KindLook& look = lookOf(row.kind);
        auto* type = cell(texts_(look.word), kTypeColumn);
        type->setForeground(look.colour.isValid() ? look.colour : text);
        grid_->setItem(r, kTypeColumn, type);
    }
}

bool HistoryWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_->verticalScrollBar() && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        fitPlayerColumn();
    }
    // The event is passed on, so the scroll bar still handles it normally.
    return QDialog::eventFilter(watched, event);
}

// The scroll bar takes its room from the player column, so no column is cut off.
void HistoryWindow::fitPlayerColumn() {
    // isVisibleTo(grid_) ignores whether the dialog itself is on screen, so the width is right
    // even before the dialog is first shown.
    const bool scrolling = grid_->verticalScrollBar()->isVisibleTo(grid_);
    grid_->setColumnWidth(kPlayerColumn, scrolling ? kPlayerWidthBesideScrollBar : kColumns[kPlayerColumn].width);
}

}  // namespace kirra
