/*
 * Places the intro title's letters and keeps its colour ring and the circling icons' positions.
 * introTitleLefts spaces letters 26 apart around x 381 with per-letter corrections. IntroColours
 * shifts its ring one letter every ten ticks. IntroIcon walks clockwise along kPath.
 */
#include "intro_title.h"

#include <algorithm>

namespace kirra {

namespace {

constexpr int kTitleCentre = 381;
constexpr int kLetterSpacing = 26;

// How a letter moves the title's start, the letters after it and itself.
struct LetterShift {
    QChar letter;
    int start;
    int later;
    int itself;
};

constexpr LetterShift kLetterShifts[] = {
    {QChar(u'W'), -5, 8, 0},  {QChar(u'M'), -5, 8, 0},  {QChar(u'М'), -5, 8, 0},
    {QChar(u'Ж'), -5, 8, 0},  {QChar(u'Ю'), -5, 8, 0},  {QChar(u'Q'), -4, 6, 0},
    {QChar(u'I'), 6, -12, 3}, {QChar(u'Í'), 6, -12, 3}, {QChar(u'-'), 6, -10, 3},
};

const LetterShift* shiftOf(QChar letter) {
    for (const LetterShift& s : kLetterShifts) {
        if (s.letter == letter) return &s;
    }
    return nullptr;
}

// Purple, aqua, orange, navy, red, green, yellow, blue, maroon, lime.
constexpr QRgb kStartColours[IntroColours::kCount] = {
    0x800080, 0x00FFFF, 0xFF8040, 0x000080, 0xFF0000,
    0x008000, 0xFFFF00, 0x0000FF, 0x800000, 0x00FF00,
};

}  // namespace

std::vector<int> introTitleLefts(const QString& title) {
    // Each letter takes 26, so the word starts 13 per letter left of the centre; five letters
    // start at 381 - 65 = 316.
    int start = kTitleCentre - 13 * static_cast<int>(title.size());
    std::vector<int> shifts(title.size(), 0);
    for (qsizetype k = 0; k < title.size(); ++k) {
        // A listed letter moves the whole word's start, adjusts itself, and adjusts every letter
        // after it.
        const LetterShift* s = shiftOf(title[k]);
        if (!s) continue;
        start += s->start;
        shifts[k] += s->itself;
        for (qsizetype later = k + 1; later < title.size(); ++later) shifts[later] += s->later;
    }
    std::vector<int> lefts;
    for (qsizetype k = 0; k < title.size(); ++k) {
        lefts.push_back(start + kLetterSpacing * static_cast<int>(k) + shifts[k]);
    }
    return lefts;
}

IntroColours::IntroColours() {
    for (int i = 0; i < kCount; ++i) ring_[i] = QColor::fromRgb(kStartColours[i]);
}

// Letter 11 wraps round to index 0.
QColor IntroColours::colour(int letter) const { return ring_[(letter - 1) % kCount]; }

void IntroColours::tick() {
    // The first rotation happens on the eleventh call, and then every tenth call. Rotating through
    // reverse iterators moves each colour one letter to the right and puts the last colour at the
    // front.
    if (ticks_ == kCount) {
        std::rotate(ring_.rbegin(), ring_.rbegin() + 1, ring_.rend());
        ticks_ = 0;
    }
    ++ticks_;
}

void IntroIcon::step() {
    const QRect& r = kPath;
    // Screen y grows downward, so the walk goes right along the top, down the right side and left
    // along the bottom. The final branch moves up the left side, and a corner takes the turn onto
    // the next edge.
    if (position_.y() == r.top() && position_.x() < r.right()) position_.rx() += 1;
    else if (position_.x() == r.right() && position_.y() < r.bottom()) position_.ry() += 1;
    else if (position_.y() == r.bottom() && position_.x() > r.left()) position_.rx() -= 1;
    else position_.ry() -= 1;
}

std::array<IntroIcon, 4> introIconsAtCorners() {
    const QRect& r = IntroIcon::kPath;
    return {IntroIcon(r.topLeft()), IntroIcon(r.topRight()), IntroIcon(r.bottomLeft()),
            IntroIcon(r.bottomRight())};
}

}  // namespace kirra
