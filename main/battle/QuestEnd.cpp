/*
 * Keeps one plain pointer to the listener, without owning it.
 */
#include "battle/QuestEnd.h"

namespace {

QuestEnd* listener = nullptr;

}  // namespace

QuestEnd* QuestEnd::current() { return listener; }

void QuestEnd::set(QuestEnd* end) { listener = end; }
