/*
 * Defines the constructor of SaveData, which has no fields to set.
 */
#include "title/SaveData.h"

SaveData::SaveData() = default;
