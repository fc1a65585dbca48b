#pragma once

#include <QWidget>

#include "online/name_validation.h"

namespace kirra {

class Pictures;

// "LampR24", "LampY24" or "LampG24": red, yellow or green.
QString lampPicture(NameValidity validity);

// The lamp beside a passport or account field: the verdict of its text at a glance.
class NameLamp : public QWidget {
    Q_OBJECT
public:
    NameLamp(Pictures& pictures, double scale, QWidget* parent = nullptr);

    void setValidity(NameValidity validity);
    NameValidity validity() const { return validity_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Pictures& pictures_;
    NameValidity validity_ = NameValidity::Invalid;
};

}  // namespace kirra
