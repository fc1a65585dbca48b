#pragma once

#include <QString>
#include <QWidget>

#include "menu_layout.h"

namespace kirra {

class AnimatedPicture;
class Pictures;

// The menu's markers of unread news and chat, under the account star: a turning siren for each
// (blue "GSirenaB" the news, red "GSirenaR" the chat), or in large windows the shelf "GPolkaNw"
// holding the newspaper "GNews072" and the speech bubbles "GChat072". A marker shows only while its
// news or chat waits; a click on it reports it, and its hint names it.
class CommunityMarkers : public QWidget {
    Q_OBJECT
public:
    CommunityMarkers(Pictures& pictures, QWidget* parent);

    // Takes the place and the form of the menu's layout.
    void place(const MenuLayout& layout);
    void setHints(const QString& news, const QString& chat);
    void setPending(bool news, bool chat);

    bool newsShown() const { return news_; }
    bool chatShown() const { return chat_; }
    bool onShelf() const { return onShelf_; }
    // Where each marker stands, in the menu's pixels.
    QRect newsRect() const { return newsRect_; }
    QRect chatRect() const { return chatRect_; }

Q_SIGNALS:
    void newsClicked();
    void chatClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void refresh();
    // The marker under a point of this widget: 1 news, 2 chat, 0 none.
    int markerAt(QPoint at) const;

    Pictures& pictures_;
    AnimatedPicture* sirens_[2];
    QString hints_[2];
    QRect newsRect_, chatRect_;
    bool onShelf_ = false;
    bool news_ = false;
    bool chat_ = false;
};

}  // namespace kirra
