/*
 * Builds a notice dialog of up to three centred lines, the third rendered as a link, with an OK
 * button that accepts it. showNotice opens it window-modal through open(), returns at once, and
 * lets the dialog delete itself when closed.
 */
#include "notice_window.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

#include "qiv_cards_button.h"

namespace kirra {

namespace {

constexpr int kFontHeight = 20;
constexpr int kMargin = 50;
constexpr int kMinimumWidth = 400;

}  // namespace

NoticeWindow::NoticeWindow(const QString& line1, const QString& line2, const QString& link, const Texts& texts,
                           QWidget* parent)
    : QDialog(parent) {
    setObjectName("notice");
    setWindowTitle(texts(Word::Attention));
    QFont font("Comic Sans MS");
    font.setPixelSize(kFontHeight);
    const QFontMetrics metrics(font);
    auto* layout = new QVBoxLayout(this);
    int widest = 0;
    // The lines are copied into a local array so that the loop can recognise the link by its
    // address in the array. Empty entries add no label and do not widen the dialog.
    const QString lines[] = {line1, line2, link};
    for (const QString& line : lines) {
        if (line.isEmpty()) continue;
        auto* label = new QLabel;
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        if (&line == &lines[2]) {
            // The link is HTML-escaped both in the href and in the visible text, so quotes or
            // angle brackets in it cannot break the markup.
            label->setText("<a href=\"" + link.toHtmlEscaped() + "\">" + link.toHtmlEscaped() + "</a>");
            label->setOpenExternalLinks(true);
        } else {
            label->setText(line);
        }
        // The width is measured on the plain text rather than on the markup, using metrics of the
        // same font the labels use.
        widest = std::max(widest, metrics.horizontalAdvance(line));
        layout->addWidget(label);
    }
    auto* ok = new TQivCardsButton(texts(Word::Ok));
    connect(ok, &TQivCardsButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    // A widest line of 420 pixels gives 470. One of 300 gives 350, which is raised to 400.
    setFixedWidth(std::max(kMinimumWidth, widest + kMargin));
}

void showNotice(QWidget* parent, const QString& line1, const QString& line2, const QString& link,
                const Texts& texts) {
    auto* notice = new NoticeWindow(line1, line2, link, texts, parent);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->open();
}

}  // namespace kirra
