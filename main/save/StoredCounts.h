#pragma once

namespace pf {
class LocalStore;
class StoreValue;
}  // namespace pf

// The lasting counts of the store, read as outside input the way the banked progress is: a
// count that is no number counts 0, a negative one 0, and none goes past the cap, so adding
// to one never overflows. The descent, Continue and the medal checks all read them here.
namespace StoredCounts {

// A count as stored: 0 to the cap on stored values.
int count(const pf::StoreValue& value);
// The stat gems taken on a floor over all quests (`statgemsfound`).
int gemsTakenOn(const pf::LocalStore& store, int floor);
// The floors descended by stairs over all quests (`total_floors`).
int floorsDescended(const pf::LocalStore& store);
// The count after one more, still within the cap.
int oneMore(int count);

}  // namespace StoredCounts
