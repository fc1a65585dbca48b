#pragma once

#include <QDialog>
#include <QLineEdit>

#include <optional>

#include "data/club_file.h"
#include "start_validation.h"
#include "texts.h"

namespace kirra {

// FormPassword: who plays. A new player types a name and the password twice; a club member only
// his password. Ok closes only on a valid entry; Escape or Cancel closes without a game.
class StartDialog : public QDialog {
    Q_OBJECT
public:
    StartDialog(const Texts& texts, const QString& playerName, std::optional<ClubMember> member,
                bool netGame, QWidget* parent = nullptr);

    QString name() const;      // blanks trimmed
    QString password() const;  // trailing blanks removed

    void accept() override;

protected:
    // The captions that tell the dialog's uses apart.
    struct Look {
        Word title;
        Word nameLabel;
    };
    StartDialog(const Texts& texts, Look look, const QString& playerName,
                std::optional<ClubMember> member, bool netGame, QWidget* parent);

private:
    QLayout* buttonRow();
    QLineEdit* addField(const QString& objectName, int maxLength);
    void refuse(StartProblem problem);

    const Texts& texts_;
    std::optional<ClubMember> member_;
    int nameLimit_;
    QLineEdit* name_ = nullptr;  // none for a member, whose name is fixed
    QLineEdit* password_;
    QLineEdit* repetition_ = nullptr;
};

}  // namespace kirra
