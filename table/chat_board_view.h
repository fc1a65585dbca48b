#pragma once

#include <QWidget>

#include <optional>

#include "chat_rows.h"

namespace kirra {

class Pictures;

// The chat board: ten rows of 50 pixels (at the window's scale), each with the message's number in
// red, the flag, the sex icon and the heading in dark red, the message in navy below, and "GNew"
// on both lines of an unseen message; or the words of a failed read in their place.
class ChatBoardView : public QWidget {
    Q_OBJECT
public:
    ChatBoardView(Pictures& pictures, const QString& failedText, double scale, QWidget* parent = nullptr);

    // nullopt: the board could not be read.
    void setRows(const std::optional<ChatRows>& rows);
    const std::optional<ChatRows>& rows() const { return rows_; }
    QString failedText() const { return failedText_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int s(int size) const;
    void drawRow(QPainter& p, const ChatRow& row, int top);

    Pictures& pictures_;
    QString failedText_;
    double scale_;
    QFont headingFont_;
    QFont messageFont_;
    std::optional<ChatRows> rows_ = ChatRows{};
};

}  // namespace kirra
