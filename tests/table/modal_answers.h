#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

namespace kirra::test {

// Answers the modal windows that open while the code under test runs: each answer takes one
// showing of a modal window, in order. It looks for them from the event loops the code runs
// (a dialog's exec, a request's wait), so it needs no time of its own.
class ModalAnswers {
public:
    using Answer = std::function<void(QWidget& modal)>;

    explicit ModalAnswers(std::vector<Answer> answers) : answers_(std::move(answers)) {
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
        timer_.start();
    }

    std::size_t given() const { return next_; }
    bool allGiven() const { return next_ == answers_.size(); }

private:
    void look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (answered_ && (answered_ != modal || !answered_->isVisible())) answered_.clear();
        if (!modal || modal == answered_ || !modal->isVisible() || allGiven()) return;
        answered_ = modal;
        answers_[next_++](*modal);
        // An answer that closed the window lets the next showing of the same window be answered.
        if (answered_ && !answered_->isVisible()) answered_.clear();
    }

    std::vector<Answer> answers_;
    std::size_t next_ = 0;
    QPointer<QWidget> answered_;
    QTimer timer_;
};

}  // namespace kirra::test
