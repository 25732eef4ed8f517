/*
 * Opens SQLite from assets, though the store's libraries belong to platform.
 */
#include <sqlite3.h>
int probeSqlite() { return SQLITE_OK; }
