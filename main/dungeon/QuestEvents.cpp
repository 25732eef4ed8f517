/*
 * Holds a plain pointer to the listener without owning it; set(nullptr) clears it.
 */
#include "dungeon/QuestEvents.h"

namespace {

QuestEvents* listener = nullptr;

}  // namespace

QuestEvents* QuestEvents::current() { return listener; }

void QuestEvents::set(QuestEvents* events) { listener = events; }
