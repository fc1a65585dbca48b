/*
 * Shows the menu's news and chat markers as one widget. place() takes the rectangles from the menu
 * layout, setPending() records which markers wait, and refresh() turns that into running sirens
 * or, on the shelf, a repaint. The rectangles are kept in the menu's coordinates, so drawing, hit
 * tests and the sirens' geometry subtract or add this widget's position. Clicks and hints go
 * through markerAt, which finds only pending markers.
 */
#include "community_markers.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "animated_picture.h"
#include "pictures.h"

namespace kirra {

namespace {

QRect qrect(const Rect& r) { return {r.left, r.top, r.width, r.height}; }

}  // namespace

CommunityMarkers::CommunityMarkers(Pictures& pictures, QWidget* parent)
    : QWidget(parent),
      pictures_(pictures),
      sirens_{new AnimatedPicture(pictures, QStringLiteral("GSirenaB"), this),
              new AnimatedPicture(pictures, QStringLiteral("GSirenaR"), this)} {
    hide();
}

void CommunityMarkers::place(const MenuLayout& layout) {
    onShelf_ = layout.markersOnShelf;
    setGeometry(qrect(layout.markers));
    newsRect_ = qrect(layout.newsMarker);
    chatRect_ = qrect(layout.chatMarker);
    // The sirens are children, so their rectangles are moved into this widget's coordinates, using
    // the pos() just set by setGeometry.
    sirens_[0]->setGeometry(newsRect_.translated(-pos()));
    sirens_[1]->setGeometry(chatRect_.translated(-pos()));
    refresh();
}

void CommunityMarkers::setHints(const QString& news, const QString& chat) {
    hints_[0] = news;
    hints_[1] = chat;
}

void CommunityMarkers::setPending(bool news, bool chat) {
    news_ = news;
    chat_ = chat;
    refresh();
}

void CommunityMarkers::refresh() {
    const bool shown[2] = {news_, chat_};
    for (int i = 0; i < 2; ++i) {
        // On the shelf the sirens stay hidden and stopped, and paintEvent draws the pictures
        // instead.
        const bool siren = shown[i] && !onShelf_;
        sirens_[i]->setVisible(siren);
        sirens_[i]->setRunning(siren);
    }
    // With nothing pending the whole widget hides, so it takes no clicks and shows no hints.
    setVisible(news_ || chat_);
    update();
}

void CommunityMarkers::paintEvent(QPaintEvent*) {
    if (!onShelf_) return;  // the sirens draw themselves
    QPainter p(this);
    p.drawImage(0, 0, pictures_.picture(QStringLiteral("GPolkaNw"), size()));
    const auto draw = [&](const QRect& place, const char* name) {
        p.drawImage(place.translated(-pos()).topLeft(), pictures_.picture(QLatin1String(name), place.size()));
    };
    if (news_) draw(newsRect_, "GNews072");
    if (chat_) draw(chatRect_, "GChat072");
}

int CommunityMarkers::markerAt(QPoint at) const {
    const QPoint inMenu = at + pos();
    if (news_ && newsRect_.contains(inMenu)) return 1;
    if (chat_ && chatRect_.contains(inMenu)) return 2;
    return 0;
}

void CommunityMarkers::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    switch (markerAt(event->position().toPoint())) {
    case 1: Q_EMIT newsClicked(); break;
    case 2: Q_EMIT chatClicked(); break;
    default: break;
    }
}

bool CommunityMarkers::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const int marker = markerAt(help->pos());
    if (marker == 0) QToolTip::hideText();
    else QToolTip::showText(help->globalPos(), hints_[marker - 1], this);
    // Every tooltip event counts as handled, so the base widget shows no tooltip of its own.
    return true;
}

}  // namespace kirra
