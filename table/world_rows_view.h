#pragma once

#include <QWidget>

#include <optional>

#include "world_rows.h"

namespace kirra {

class Pictures;

// A panel of ten world table rows: the place, the flag, the sex icon, the nick, the city and the
// right-aligned value; or the words of a failed request in their place.
class WorldRowsView : public QWidget {
    Q_OBJECT
public:
    // failedText is what stands in the panel when its request failed; scale the window's common scale.
    WorldRowsView(Pictures& pictures, const QString& failedText, double scale, QWidget* parent = nullptr);

    // nullopt: the request failed.
    void setRows(const std::optional<WorldRows>& rows);
    const std::optional<WorldRows>& rows() const { return rows_; }
    QString failedText() const { return failedText_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int rowHeight() const;
    int s(int size) const;
    void drawRow(QPainter& p, const WorldRow& row, int top);

    Pictures& pictures_;
    QString failedText_;
    double scale_;
    std::optional<WorldRows> rows_ = WorldRows{};
};

}  // namespace kirra
