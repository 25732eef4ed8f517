/*
 * Points the shared log sink at this object's vector for its lifetime.
 */
#include "support/LogCapture.h"

#include "platform/Services.h"

namespace hdtest {

LogCapture::LogCapture() {
    pf::setLogSink([this](const std::string& line) { lines.push_back(line); });
}

LogCapture::~LogCapture() { pf::setLogSink({}); }

}  // namespace hdtest
