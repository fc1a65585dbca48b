/*
 * Works out which cards of seat 2's hand the keyboard may pick, moves a focus among them, and adds
 * a keyboard letter to button captions.
 */
#include "keyboard_play.h"

#include <algorithm>

#include "engine/engine.h"

namespace kirra {

std::vector<int> keyboardSlots(const GameState& state) {
    std::vector<int> slots;
    // There is nothing to pick unless the table is active and startPending is 2.
    if (!state.tableActive || state.startPending != 2) return slots;
    const bool discarding = (state.phase == Phase::TalonTaken || state.phase == Phase::DiscardMarked) &&
                            state.declarer == 2;
    const bool playing = state.phase == Phase::PlaySeat2;
    if (!discarding && !playing) return slots;
    // Slots count from 1. While discarding, every card counts, legal or not.
    for (int slot = 1; slot <= state.hands[2].count(); ++slot)
        if (discarding || !isIllegalCard(state, 2, slot)) slots.push_back(slot);
    return slots;
}

int movedFocus(const std::vector<int>& slots, int focus, int step) {
    if (slots.empty()) return 0;
    // With slots {2, 4, 7}: focus 4 goes Right to 7, and 7 stays at 7. A focus of 5 goes Right to
    // 2 and Left to 7.
    const auto at = std::find(slots.begin(), slots.end(), focus);
    if (at == slots.end()) return step > 0 ? slots.front() : slots.back();
    if (step > 0) return std::next(at) == slots.end() ? *at : *std::next(at);
    return at == slots.begin() ? *at : *std::prev(at);
}

QString withMnemonic(const QString& caption, QChar taken, QChar fallback, QChar* chosen) {
    if (caption.isEmpty()) return caption;
    QString escaped = caption;
    // Ampersands are doubled so they show as text. They are not letters, so the loop below never
    // splits a doubled pair.
    escaped.replace(u'&', QStringLiteral("&&"));
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        const QChar c = escaped[i];
        const bool typed = (c.script() == QChar::Script_Latin || c.script() == QChar::Script_Cyrillic) && c.isLetter();
        if (!typed || c.toLower() == taken.toLower()) continue;
        if (chosen) *chosen = c;
        return escaped.left(i) + u'&' + escaped.mid(i);
    }
    if (chosen) *chosen = fallback;
    return escaped + QStringLiteral("(&") + fallback + u')';
}

}  // namespace kirra
