#pragma once
#include <string>

namespace app {

struct Options;

// The files a run writes (--record, --report, --screenshot), tried before the run starts, so
// that a long run never ends in "cannot write". Each is opened for writing without emptying
// it: a file that is there keeps what it holds until the run writes it, and one made only for
// the try is removed again. False, with a line on stderr naming the first that cannot be
// written and why, when one cannot.
bool outputFilesWritable(const Options& options);

// "cannot write the report r.json: Permission denied", the path shown on one line.
std::string cannotWrite(const std::string& what, const std::string& path, const std::string& why = {});

}  // namespace app
