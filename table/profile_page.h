#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <string>

#include "account_context.h"

class QLabel;
class QLineEdit;

namespace kirra {

class PhotoFrame;
class TQivCardsButton;

// A club member's public profile, its fourteen fields and photo: "About me" shows the logged-in
// account's and edits it, "President" shows the president's.
class ProfilePage : public QWidget {
    Q_OBJECT
public:
    enum class Whose { Own, President };
    // The JPEG file to upload; empty when the player chose none.
    using PhotoChooser = std::function<QString(QWidget* parent)>;

    ProfilePage(AccountContext& context, Whose whose, QWidget* parent = nullptr);

    void setPhotoChooser(PhotoChooser choose) { choose_ = std::move(choose); }

    // Reads the member's profile and photo and shows them; an empty nick empties the page.
    void read(const std::string& nick);

private:
    QLayout* fieldGrid();
    QLayout* buttonRow();
    void readProfile();
    void readPhoto();
    void showProfile(const TInfo14& info);
    void refreshButtons();
    void updateInformation();
    void updatePhoto();

    AccountContext& c_;
    Whose whose_;
    std::string nick_;
    PhotoChooser choose_;
    QLabel* heading_;
    PhotoFrame* photo_;
    std::array<QLineEdit*, TInfo14::kCount> fields_;
    QLabel* noConnect_;
    TQivCardsButton* updateInformation_ = nullptr;
    TQivCardsButton* updatePhoto_ = nullptr;
    bool informationChanged_ = false;
    bool photoSent_ = false;
};

}  // namespace kirra
